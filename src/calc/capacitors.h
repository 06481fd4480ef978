#pragma once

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
class TForm8 : public tk::Form
{
    Q_OBJECT

public:
    TForm8();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9,
        *Label10, *Label11;
    tk::DropDownList *Coseno;
    QPushButton *Boton1, *Boton2, *Boton3, *Boton4, *Button1, *Button2;
    QLineEdit *Potencia, *Condensador;
    QPlainTextEdit *Pot;

    // Rows 1 to 28 are list items 1 to 28; columns 2 to 5 are the targets of
    // Boton1 to Boton4.
    trebolux::data::CapacitorTable tablaCapacitores{};
    // The row the target buttons read: the list's selected item counted from
    // 1, or 0 when no item is selected.
    int filaCoseno = 0;

protected:
    void onClose() override;

private:
    void FormCreate();
    void CosenoChange();
    void Boton1Click();
    void Boton2Click();
    void Boton3Click();
    void Boton4Click();
    void Button2Click();
    void Button1Click();

    // What each target button does, with the table column of its target.
    void showFactor(int column);
};
