#pragma once

class QCoreApplication;

namespace tk {

// Qt's own texts in the user's language: the context menus of fields and
// lists ("Deshacer", "Copiar", "Pegar", ...) and the standard dialog buttons.
// They come from Qt's translations (Debian's qt6-translations-l10n); where
// those are not installed, or not for that language, Qt's English stays. The
// program's own texts are never translated.
void installQtTranslations(QCoreApplication *app);

} // namespace tk
