#pragma once

#include "toolkit/form.h"

class QPushButton;

// The about window: who made the program and where to buy it.
class AboutWindow : public tk::Form
{
    Q_OBJECT

public:
    AboutWindow();

    QPushButton *menuButton;

private:
    void onClose() override;
};
