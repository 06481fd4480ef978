#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace tk {
class EditField;
class RadioGroup;
} // namespace tk

// Page 5 of the notebook, "&Sección": the section of a copper line from the
// voltage drop allowed, or the voltage drop (§) of a line of given section.
class SectionPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls onto page.
    explicit SectionPage(QWidget *page);

    tk::RadioGroup *supplyGroup, *soughtGroup;
    // The formula row: S = 2 * þ / § * I * L(m) * cos ø, the section and the
    // drop trading places, "2  *" giving way to √3 and its bar on three phases.
    QLabel *sectionLetter, *dropLetter, *twoTimesSign, *rootSign, *rootBar;
    QLineEdit *sectionField, *dropField, *currentField, *lengthField, *factorField;
    // The drop allowed: the percentage of the voltage.
    tk::RadioGroup *percentGroup;
    QLabel *voltageLabel;
    tk::EditField *voltageField;
    QPushButton *calculateButton;

private:
    void onSupplyChanged();
    void onSoughtChanged();
    void onPercentChanged();
    void onVoltageLeft();
    void calculate();
    // The allowed drop into the drop field: the selected percentage of the
    // voltage.
    void showAllowedDrop();
};
