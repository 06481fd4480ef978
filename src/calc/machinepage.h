#pragma once

#include "calc/calculation.h"

class QLineEdit;
class QWidget;

// Pages 6 and 7 of the notebook, "&Bomba de Agua" and "&Ventilador": the
// power N of a water pump from its flow Q and head h, and of a fan from its
// flow Q and pressure H. One design configured twice: two fields, a fixed
// formula drawn as a fraction, and a result that is read-only, not disabled,
// so it can be selected and copied.
class MachinePage : public calc::Page
{
    Q_OBJECT

public:
    enum Machine { Pump, Fan };

    // Builds the controls of the page for that machine onto page.
    MachinePage(QWidget *page, Machine machine);

private:
    void calculate();

    Machine m_machine;
    double (*m_formula)(double flow, double second);
    QLineEdit *m_powerField = nullptr;
    QLineEdit *m_flowField = nullptr, *m_secondField = nullptr;
};
