#pragma once

#include <QObject>

class QLineEdit;
class QPushButton;
class QWidget;

// Page 7 of the notebook, "&Ventilador": the power N of a fan from its flow Q
// and pressure H, the formula drawn as a fraction.
class FanPage : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls onto page.
    explicit FanPage(QWidget *page);

    // The result is read-only, not disabled: it can be selected and copied.
    QLineEdit *powerField;
    QLineEdit *flowField, *pressureField;
    QPushButton *calculateButton;

private:
    void calculate();
};
