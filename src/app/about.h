#pragma once

#include "toolkit/form.h"

class QPushButton;

// The about window: who made the program and where to buy it.
class TForm9 : public tk::Form
{
    Q_OBJECT

public:
    TForm9();

    QPushButton *Button1;

protected:
    void FormClose() override;

private:
    void Button1Click();
};
