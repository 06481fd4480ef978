#pragma once

#include "calc/powerpage.h"
#include "toolkit/form.h"

class QFrame;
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
//
// The pages are built and handled in files of their own: ohmpage.cpp (1),
// powerpages.cpp (2 to 4), sectionpage.cpp (5), pumpfanpages.cpp (6 and 7).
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

    // Page 2, "Potencia &Activa".
    QLabel *Label3, *Label4, *Label6, *lblCos, *lblP2, *lblU2, *lblI2, *lblfi, *Label12, *Label13;
    tk::RadioGroup *rgCorriente, *rgVar;
    QLineEdit *edP, *edU2, *edI2, *edfi;
    QPushButton *Button2;

    // Page 3, "Potencia &Reactiva".
    QLabel *lblP3, *Label8, *Label9, *Label10, *lblU3, *Label14, *lblI3, *Label16, *Label17,
        *Label18;
    tk::RadioGroup *rgCorriente2, *rgVar2;
    QLineEdit *edP2, *edU3, *edI3, *edfi2;
    QPushButton *Button3;

    // Page 4, "Potencia A&parente".
    QLabel *lblP4, *Label11, *Label15, *Label20, *lblI4, *Label25, *lblU4;
    tk::RadioGroup *rgCorriente3, *rgVar3;
    QLineEdit *edP3, *edU4, *edI4;
    QPushButton *Button4;

    // Page 5, "&Sección".
    QLabel *lblS2, *Label19, *lbl3, *Label22, *lblL2, *Label24, *lblI5, *Label27, *Label28,
        *Label29, *Label30, *lbl2, *Label7, *lbld, *Label21;
    tk::RadioGroup *rgTension, *rgVar4, *rgCorriente4;
    QLineEdit *EdS2, *EdL2, *edI5, *edcos;
    QPushButton *Button5;
    QLineEdit *edd;
    tk::EditField *EdU5;

    // Page 6, "&Bomba de Agua".
    QLabel *Label23, *Label26, *Label31, *Label32, *Label33, *Label34, *Label35, *Label36, *Label37,
        *Label38, *Label39, *Label40;
    QFrame *Shape1;
    QLineEdit *edN, *edQ, *edh;
    QPushButton *Button6;

    // Page 7, "&Ventilador". edH2 is a label, the field for H is edH3.
    QLabel *Label41, *Label42, *edH2, *Label44, *Label45, *Label46, *Label47, *Label48;
    QFrame *Shape2;
    QLineEdit *edN2, *edQ2, *edH3;
    QPushButton *Button7;

protected:
    void onClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The page of the notebook counted from 1, where its controls stand.
    QWidget *page(int number) const;

    void buildOhmPage();
    void buildPowerPages();
    void buildSectionPage();
    void buildPumpFanPages();

    // Page 1.
    void RadioGroup1Click();
    void chk1Click();
    void chk2Click();
    void Button1Click();

    // Pages 2 to 4, one design each configured by its controls and places.
    PowerPage activePower{}, reactivePower{}, apparentPower{};
    void rgCorrienteClick();
    void rgVarClick();
    void Button2Click();
    void rgCorriente2Click();
    void rgVar2Click();
    void Button3Click();
    void rgCorriente3Click();
    void rgVar3Click();
    void Button4Click();

    // Page 5.
    void rgCorriente4Click();
    void rgVar4Click();
    void rgTensionClick();
    void EdU5Exit();
    void Button5Click();
    // The allowed drop into edd: the selected percentage of the voltage.
    void showAllowedDrop();

    // Pages 6 and 7.
    void Button6Click();
    void Button7Click();
};
