#pragma once

#include "toolkit/form.h"

class QLabel;
class QPushButton;

// What every return path of the other windows begins with: hide the window,
// then give the menu back (EnableMenuButtons).
void giveMenuBack(QWidget *window);

// The main menu: opens the tables, the calculators and the about window, and
// holds the menu lock over seven of its buttons.
class TForm7 : public tk::Form
{
    Q_OBJECT

public:
    TForm7();

    // The menu lock: the seven buttons that open the five tables, the
    // capacitor window and the about window, all enabled or all disabled.
    // It counts nothing; the notebook's button and "&Salir" are never locked.
    void DisableMenuButtons();
    void EnableMenuButtons();

    QLabel *Label3, *Label4, *Label5, *Label6, *Label7;
    QLabel *Image1;
    QPushButton *Tabla_Motores, *Tabla_Cables1, *Tabla_Cables2, *Tabla_Cables3, *Tabla_Cables4,
        *Tabla_Capacitores, *Button1, *Button2, *Acerca;

private:
    void Tabla_MotoresClick();
    void Tabla_Cables1Click();
    void Tabla_Cables2Click();
    void Tabla_Cables3Click();
    void Tabla_Cables4Click();
    void Tabla_CapacitoresClick();
    void AcercaClick();
    void Button2Click();
    void Button1Click();

    void open(QWidget *window);
    void setMenuButtonsEnabled(bool enabled);
};
