#pragma once

#include "toolkit/form.h"

// The copper busbar capacity table.
class TForm6 : public tk::Form
{
    Q_OBJECT

public:
    TForm6();

protected:
    void FormClose() override;
};
