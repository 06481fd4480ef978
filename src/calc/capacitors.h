#pragma once

#include "toolkit/form.h"

// The capacitor calculator.
class TForm8 : public tk::Form
{
    Q_OBJECT

public:
    TForm8();

protected:
    void FormClose() override;
};
