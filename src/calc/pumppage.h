#pragma once

#include <QObject>

class QLineEdit;
class QPushButton;
class QWidget;

// Page 6 of the notebook, "&Bomba de Agua": the power N of a water pump from
// its flow Q and head h, the formula drawn as a fraction.
class PumpPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls onto page.
    explicit PumpPage(QWidget *page);

    // The result is read-only, not disabled: it can be selected and copied.
    QLineEdit *powerField;
    QLineEdit *flowField, *headField;
    QPushButton *calculateButton;

private:
    void calculate();
};
