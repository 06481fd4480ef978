#pragma once

#include "toolkit/form.h"

// The PVC cable table.
class TForm3 : public tk::Form
{
    Q_OBJECT

public:
    TForm3();

protected:
    void FormClose() override;
};
