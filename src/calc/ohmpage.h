#pragma once

#include "calc/calculation.h"

class QLabel;
class QLineEdit;
class QWidget;
namespace tk {
class RadioButton;
class RadioGroup;
} // namespace tk

// Page 1 of the notebook, "Ley de &Ohm": U = R X I, R = U / I or
// R = þ X L / S, I = U / R and P = U X I. The quantity sought stands at the
// left of the first row, its letter red over the field that receives the
// result; R has a second row for its second formula.
class OhmPage : public calc::Page
{
    Q_OBJECT

public:
    // Builds the page's controls onto page.
    explicit OhmPage(QWidget *page);

private:
    void onSoughtChanged();
    void onOhmsLawChosen();
    void onConductorChosen();
    void calculate();

    tk::RadioGroup *m_soughtGroup = nullptr;
    // The first row: the letters U, R and I over their fields, "=" and the
    // operator. P, when sought, takes the letter and the field of R.
    QLabel *m_voltageLetter = nullptr, *m_resistanceLetter = nullptr, *m_currentLetter = nullptr,
           *m_equalsSign = nullptr, *m_operatorSign = nullptr;
    QLineEdit *m_voltageField = nullptr, *m_resistanceField = nullptr, *m_currentField = nullptr;
    // The second row, R = þ X L / S, shown while R is sought.
    QLabel *m_conductorLetter = nullptr, *m_lengthLetter = nullptr, *m_sectionLetter = nullptr,
           *m_secondEqualsSign = nullptr, *m_resistivitySign = nullptr, *m_divisionSign = nullptr;
    QLineEdit *m_conductorField = nullptr, *m_lengthField = nullptr, *m_sectionField = nullptr;
    // The formula for R: the first row's, or the second row's.
    tk::RadioButton *m_ohmsLawFormula = nullptr, *m_conductorFormula = nullptr;
};
