#pragma once

class QWidget;

namespace tk {

// The control's accelerator (a button's "&Calcular", a notebook tab's
// "&Sección") moves the keyboard focus to it before it acts, as a click
// does: the field being left runs its exit handler first. When that handler
// fails the focus stays in the field, and the accelerator does nothing.
void takeFocusOnShortcut(QWidget *control);

} // namespace tk
