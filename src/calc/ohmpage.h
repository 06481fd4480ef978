#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace tk {
class RadioButton;
class RadioGroup;
} // namespace tk

// Page 1 of the notebook, "Ley de &Ohm": U = R X I, R = U / I or
// R = þ X L / S, I = U / R and P = U X I. The quantity sought stands at the
// left of the first row, its letter red over the field that receives the
// result; R has a second row for its second formula.
class OhmPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls onto page.
    explicit OhmPage(QWidget *page);

    tk::RadioGroup *soughtGroup;
    // The first row: the letters U, R and I over their fields, "=" and the
    // operator. P, when sought, takes the letter and the field of R.
    QLabel *voltageLetter, *resistanceLetter, *currentLetter, *equalsSign, *operatorSign;
    QLineEdit *voltageField, *resistanceField, *currentField;
    // The second row, R = þ X L / S, shown while R is sought.
    QLabel *conductorLetter, *lengthLetter, *sectionLetter, *secondEqualsSign, *resistivitySign,
        *divisionSign;
    QLineEdit *conductorField, *lengthField, *sectionField;
    // The formula for R: the first row's, or the second row's.
    tk::RadioButton *ohmsLawFormula, *conductorFormula;
    QPushButton *calculateButton;

private:
    void onSoughtChanged();
    void onOhmsLawChosen();
    void onConductorChosen();
    void calculate();
};
