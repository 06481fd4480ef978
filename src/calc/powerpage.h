#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace tk {
class RadioGroup;
}

// Pages 2 to 4 of the notebook, "Potencia &Activa", "Potencia &Reactiva" and
// "Potencia A&parente": one design configured three times. A supply-type
// group ("Monofásica", "Trifásica"), a group for the quantity to calculate
// (the power P or the current I), and the formula row P = [√3] U X I
// [X factor], whose letter of the quantity sought is red over a disabled
// field that receives the result. It holds no state: the state is the
// controls'.
class PowerPage : public QObject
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

    tk::RadioGroup *supplyGroup;
    tk::RadioGroup *soughtGroup;
    QLabel *powerLetter;
    QLineEdit *powerField;
    QLabel *voltageLetter;
    QLineEdit *voltageField;
    QLabel *currentLetter;
    QLineEdit *currentField;
    // cos φ or sen φ as typed; none on the apparent-power page.
    QLineEdit *factorField = nullptr;
    QLabel *operatorSign; // between the first two terms right of "="
    QLabel *rootSign;
    QLabel *rootBar;
    QPushButton *calculateButton;

private:
    void buildActivePage(QWidget *page);
    void buildReactivePage(QWidget *page);
    void buildApparentPage(QWidget *page);

    // "Trifásica" shows √3 and its bar, "Monofásica" hides them.
    void onSupplyChanged();
    // Arranges the row for the quantity now selected.
    void onSoughtChanged();
    // Reads the given fields, computes the quantity sought at extended
    // precision and writes it, unrounded to double, into its field.
    void calculate();

    Places m_whenPower{};   // item P selected
    Places m_whenCurrent{}; // item I selected
};
