#pragma once

#include <QPlainTextEdit>

namespace tk {

// A box of plain-text lines, where Enter starts a new line. Like every field
// that takes numbers, it takes the numeric keypad's decimal key as the
// decimal separator of the regional settings.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit Memo(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tk
