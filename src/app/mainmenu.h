#pragma once

#include "toolkit/form.h"

class QLabel;
class QPushButton;

// The main menu: opens the tables, the calculators and the about window, and
// holds the menu lock over seven of its buttons.
class MainMenu : public tk::Form
{
    Q_OBJECT

public:
    MainMenu();

    // The button opens the window, and the window's way back gives the menu
    // back.
    void opens(QPushButton *button, tk::Form *window);

    // The menu lock: the seven buttons that open the five tables, the
    // capacitor window and the about window, all enabled or all disabled.
    // It counts nothing; the notebook's button and "&Salir" are never locked.
    void lockMenu() { setMenuButtonsEnabled(false); }
    void unlockMenu() { setMenuButtonsEnabled(true); }

    QLabel *banner;
    QPushButton *motorTableButton, *sintenaxTableButton, *pvcTableButton, *tprTableButton,
        *busbarTableButton, *capacitorButton, *notebookButton, *aboutButton, *exitButton;

private:
    void open(QWidget *window);
    void setMenuButtonsEnabled(bool enabled);
};
