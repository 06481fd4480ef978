#pragma once

#include <QLineEdit>

namespace tk {

// A single-line edit field with the exit event the calculators use: it fires
// when the keyboard focus moves from the field to another control of the same
// window (by Tab, a click, a click on a notebook tab), and not when another
// window or application takes the focus.
class EditField : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditField(QWidget *parent = nullptr);

Q_SIGNALS:
    void exit();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tk
