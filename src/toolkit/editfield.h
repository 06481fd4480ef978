#pragma once

#include <QLineEdit>

#include <functional>

namespace tk {

// A single-line edit field with the exit event the calculators use: its
// handler runs, inside the central guard, when the keyboard focus moves from
// the field to another control of the same window (by Tab, a click, a click
// on a notebook tab), and not when another window or application takes the
// focus.
//
// The handler runs while the focus is moving, so when a mouse press moved
// it, the handler runs before the control pressed sees the press. When the
// handler fails, its error box opens in the middle of that press and takes
// its release; the press is then cancelled, so the control is neither
// pressed nor clicked and nothing acts on values the handler could not take.
// Once the box is answered the focus is back in the field with its text
// selected: leaving it again runs the handler again.
class EditField : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditField(QWidget *parent = nullptr);

    void setExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_exitHandler;
};

} // namespace tk
