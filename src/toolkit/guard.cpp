#include "toolkit/guard.h"

#include <QApplication>
#include <QMessageBox>

#include "toolkit/application.h"

namespace tk {

QString errorMessage(const std::exception &error)
{
    // The box ends every message with a full stop, unless it is empty or
    // already ends in a character at or below '.'.
    QString message = QString::fromUtf8(error.what());
    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += u'.';
    return message;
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
