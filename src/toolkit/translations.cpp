#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tk {

void installQtTranslations(QCoreApplication *app)
{
    auto *translator = new QTranslator(app);
    // The languages of the user's settings in their order, each with its
    // country and without it: es_AR finds qtbase_es.
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace tk
