#pragma once

#include "tables/tablewindow.h"

class QLineEdit;
class QPushButton;

// The PVC cable table: diameter, weight, resistance, voltage drop,
// admissible current and breaker of a PVC cable chosen by its section.
class TForm3 : public TableWindow
{
    Q_OBJECT

public:
    TForm3();

    tk::DropDownList *seccion;
    QLineEdit *diametro, *peso, *resistencia, *tension, *intencidad, *interruptor;
    QPushButton *Button1;

    trebolux::ReferenceTable tablaPVC;

protected:
    void FormClose() override;

private:
    void FormCreate();
    void seccionChange();
    void Button1Click();
};
