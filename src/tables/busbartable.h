#pragma once

#include "tables/tablewindow.h"

class QLineEdit;
class QPushButton;

// The copper busbar capacity table: the current of one and of two bars of
// the chosen size.
class TForm6 : public TableWindow
{
    Q_OBJECT

public:
    TForm6();

    tk::DropDownList *dimension;
    QLineEdit *barra1, *barra2;
    QPushButton *Button1;

    trebolux::ReferenceTable tablaBarras;

protected:
    void FormClose() override;

private:
    void FormCreate();
    void dimensionChange();
    void Button1Click();
};
