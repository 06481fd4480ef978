#pragma once

class QWidget;

namespace tk {

// A disabled field takes no focus and no mouse, so its text could not be
// selected or copied. Over such a field, a right click (or the context-menu
// key) on the area that holds it offers "Copiar", which copies its whole
// text. Fields that are enabled or read-only keep their own menu.
void offerCopyOfDisabledFields(QWidget *area);

} // namespace tk
