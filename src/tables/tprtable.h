#pragma once

#include "tables/tablewindow.h"

class QLineEdit;
class QPushButton;

// The TPR cable table: admissible current and breaker of a four-conductor
// TPR cable chosen by its section. The boxes are named crosswise to their
// labels: interruptor4, the upper box beside "Intencidad admisible", shows
// the current, and intencidad4, the lower box beside "Interruptor", the
// breaker.
class TForm5 : public TableWindow
{
    Q_OBJECT

public:
    TForm5();

    tk::DropDownList *seccion3;
    QLineEdit *intencidad4, *interruptor4;
    QPushButton *Button1;

    trebolux::ReferenceTable tablaTPR;

protected:
    void FormClose() override;

private:
    void FormCreate();
    void seccion3Change();
    void Button1Click();
};
