#pragma once

#include "toolkit/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace tk {
class RadioButton;
class RadioGroup;
} // namespace tk

// The notebook of electrical calculators: seven pages, one calculator each.
// Closing the window only hides it: every page keeps its values, choices and
// arrangement, and the current page, from one opening to the next.
//
// The pages are built and handled in files of their own: ohmpage.cpp (1).
class TForm10 : public tk::Form
{
    Q_OBJECT

public:
    TForm10();

    QTabWidget *TabbedNotebook1;

    // Page 1, "Ley de &Ohm".
    QLabel *lblI, *lblR, *lblU, *Label1, *Label2, *lblR2, *lblL, *lblS, *lblX, *lblp, *lbl0;
    tk::RadioGroup *RadioGroup1;
    QLineEdit *EdU, *EdR, *EdI;
    QPushButton *Button1;
    QLineEdit *EdR2, *EdL, *EdS;
    tk::RadioButton *chk1, *chk2;

protected:
    void FormClose() override;

private:
    // The page of the notebook counted from 1, where its controls stand.
    QWidget *page(int number) const;

    void buildOhmPage();

    // Page 1.
    void RadioGroup1Click();
    void chk1Click();
    void chk2Click();
    void Button1Click();
};
