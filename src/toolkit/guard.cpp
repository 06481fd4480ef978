#include "toolkit/guard.h"

#include <QApplication>
#include <QMessageBox>

#include "core/errors.h"
#include "toolkit/application.h"

namespace tk {

QString errorMessage(const std::exception &error)
{
    if (const auto *calculation = dynamic_cast<const trebolux::Error *>(&error))
        return trebolux::messageForBox(*calculation);
    return trebolux::messageForBox(QString::fromUtf8(error.what()));
}

void showError(const QString &message)
{
    if (isEnding())
        return;
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace tk
