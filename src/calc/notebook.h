#pragma once

#include "toolkit/form.h"

// The notebook of electrical calculators.
class TForm10 : public tk::Form
{
    Q_OBJECT

public:
    TForm10();

protected:
    void FormClose() override;
};
