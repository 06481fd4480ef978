#pragma once

#include "calc/calculation.h"
#include "toolkit/controls.h"

class QLabel;
class QLineEdit;
class QWidget;

// Pages 2 to 4 of the notebook, "Potencia &Activa", "Potencia &Reactiva" and
// "Potencia A&parente": one design configured three times. A supply-type
// group ("Monofásica", "Trifásica"), a group for the quantity to calculate
// (the power P or the current I), and the formula row P = [√3] U X I
// [X factor], whose letter of the quantity sought is red over a disabled
// field that receives the result. It holds no state: the state is the
// controls'.
class PowerPage : public calc::Page
{
    Q_OBJECT

public:
    enum Power { Active, Reactive, Apparent };

    // Builds the controls of the page for that power onto page.
    PowerPage(QWidget *page, Power power);

    // The lefts of the formula row while one quantity is sought.
    struct Places {
        int power;   // the power's letter and field
        int voltage; // the voltage's letter and field
        int current; // the current's letter and field
        int root;    // "√3"
        int bar;     // the bar over the 3
    };

    // How one of the three pages is configured: its names, texts and places.
    struct Design;

private:
    static constexpr std::size_t kRows = 17;
    static consteval tk::ControlTable<PowerPage, kRows> controlsOf(const Design &design);

    // "Trifásica" shows √3 and its bar, "Monofásica" hides them.
    void onSupplyChanged();
    // Arranges the row for the quantity now selected.
    void onSoughtChanged();
    // Reads the given fields, computes the quantity sought at extended
    // precision and writes it, unrounded to double, into its field.
    void calculate();

    const Design &m_design;
    tk::RadioGroup *m_supplyGroup = nullptr;
    tk::RadioGroup *m_soughtGroup = nullptr;
    QLabel *m_powerLetter = nullptr, *m_voltageLetter = nullptr, *m_currentLetter = nullptr;
    QLineEdit *m_powerField = nullptr, *m_voltageField = nullptr, *m_currentField = nullptr;
    // cos φ or sen φ as typed; none on the apparent-power page.
    QLineEdit *m_factorField = nullptr;
    QLabel *m_operatorSign = nullptr; // between the first two terms right of "="
    QLabel *m_rootSign = nullptr, *m_rootBar = nullptr;
};
