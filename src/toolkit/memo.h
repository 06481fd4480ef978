#pragma once

#include <QPlainTextEdit>
#include <QPointer>

class QAbstractButton;

namespace tk {

// A box of plain-text lines, where Enter starts a new line, unless the box is
// given the button that acts on what it holds: Return and the keypad's Enter
// then click that button (a held key clicks once) and type nothing. A line
// break pasted into the box stays in its text. Like every field that takes
// numbers, it takes the numeric keypad's decimal key as the decimal
// separator of the regional settings.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

    void setEnterButton(QAbstractButton *button) { m_enterButton = button; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QAbstractButton> m_enterButton;
};

} // namespace tk
