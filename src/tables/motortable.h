#pragma once

#include "tables/tablewindow.h"

class QLineEdit;
class QPushButton;

// The motor table: for a three-phase 380 V motor chosen by its power in hp or
// in kW, its rated current and the protection and conductor it needs. The two
// lists stay in step.
class TForm1 : public TableWindow
{
    Q_OBJECT

public:
    TForm1();

    tk::DropDownList *potenciahp, *potenciakw;
    QLineEdit *corriente, *regulacion, *fusibles, *conductores, *guardamotor, *termomagnetico;
    QPushButton *Button1;

    trebolux::ReferenceTable tablaMotores;

protected:
    void FormClose() override;

private:
    void FormCreate();
    void potenciahpChange();
    void potenciakwChange();
    void Button1Click();
};
