#pragma once

#include "toolkit/form.h"

// The about window.
class TForm9 : public tk::Form
{
    Q_OBJECT

public:
    TForm9();

protected:
    void FormClose() override;
};
