#pragma once

#include "toolkit/form.h"

// The Sintenax cable table.
class TForm4 : public tk::Form
{
    Q_OBJECT

public:
    TForm4();

protected:
    void FormClose() override;
};
