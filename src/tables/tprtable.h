#pragma once

#include "toolkit/form.h"

// The TPR cable table.
class TForm5 : public tk::Form
{
    Q_OBJECT

public:
    TForm5();

protected:
    void FormClose() override;
};
