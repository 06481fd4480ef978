#pragma once

#include <QLineEdit>

namespace tk {

// A single-line edit field with the exit event the calculators use: it fires
// when the keyboard focus moves from the field to another control of the same
// window (by Tab, a click, a click on a notebook tab), and not when another
// window or application takes the focus.
//
// The exit handler runs while the focus is moving, so when a mouse press
// moved it, the handler runs before the control pressed sees the press. If
// the handler raises an error, its box opens in the middle of that press and
// takes the press's release; the press is then cancelled: the control is
// neither pressed nor clicked, so no button stays down and nothing acts on
// values the failed handler left as they were. The focus stays where the
// press put it, as after Tab.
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
