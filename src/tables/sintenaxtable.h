#pragma once

#include "tables/tablewindow.h"

class QLineEdit;
class QPushButton;

// The Sintenax cable table: admissible current and breaker in air at 40 ºC
// and buried at 25 ºC of a cable chosen by its formation.
class TForm4 : public TableWindow
{
    Q_OBJECT

public:
    TForm4();

    tk::DropDownList *seccion2;
    QLineEdit *Intencidad2, *Interruptor2, *intencidad3, *interruptor3;
    QPushButton *Button1;

    trebolux::ReferenceTable tablaSintenax;

protected:
    void FormClose() override;

private:
    void FormCreate();
    void seccion2Change();
    void Button1Click();
};
