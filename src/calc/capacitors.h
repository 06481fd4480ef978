#pragma once

#include <array>

#include "core/referencedata.h"
#include "toolkit/form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace tk {
class DropDownList;
}

// The capacitor calculator: the capacitor power per kW that raises the
// existing cos φ picked from the list to the target cos φ of the button
// clicked, and, once a power is typed, the capacitor power for it. The window
// is small until a target is clicked, which opens its lower part for the power.
class CapacitorCalculator : public tk::Form
{
    Q_OBJECT

public:
    CapacitorCalculator();

    tk::DropDownList *cosineList;
    // The targets 0,85, 0,90, 0,95 and 1: the columns 2 to 5 of the table.
    std::array<QPushButton *, 4> targetButtons;
    QLineEdit *factorBox;
    QPushButton *menuButton;
    // The lower part: the power typed, "OK", and the capacitor power.
    QLabel *powerLabel, *powerUnit;
    QPlainTextEdit *powerInput;
    QPushButton *calculateButton;
    QLabel *capacitorLabel, *capacitorUnit;
    QLineEdit *capacitorBox;

    // Rows 1 to 28 are list items 1 to 28; columns 2 to 5 are the targets.
    trebolux::data::CapacitorTable factors{};
    // The row the target buttons read: the list's selected item counted from
    // 1, or 0 when no item is selected.
    int cosineRow = 0;

protected:
    void onClose() override;

private:
    void onCosineChanged();
    // What each target button does, with the table column of its target.
    void showFactor(int column);
    void calculate();

    // The window without its lower part, "Menú" moved up; and with it.
    void shrink();
    void grow();
};
