#pragma once

#include "toolkit/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace tk {
class EditField;
class RadioButton;
class RadioGroup;
} // namespace tk

// The notebook of electrical calculators: seven pages, one calculator each.
// Closing the window only hides it: every page keeps its values, choices and
// arrangement, and the current page, from one opening to the next.
class TForm10 : public tk::Form
{
    Q_OBJECT

public:
    TForm10();

    QTabWidget *TabbedNotebook1;

protected:
    void FormClose() override;

private:
    // The page of the notebook counted from 1, where its controls stand.
    QWidget *page(int number) const;
};
