#pragma once

class QKeyEvent;
class QWidget;

namespace tk {

// The numeric keypad's decimal key types the decimal separator of the
// regional settings, whatever the keyboard layout puts on it, so that a
// keypad with "." types "1,5" where the separator is ",". Called from the
// key handling of every field and list: returns true when it typed the
// separator into target in place of the key.
bool typeKeypadSeparator(QWidget *target, QKeyEvent *event);

} // namespace tk
