// Writes the program's icon for the desktop's icon theme: the SVG and PNGs
// at the usual sizes, drawn from the same figures as the window icon.
#include <QDir>
#include <QFile>

#include <cstdio>

#include "app/artwork.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY ICON-NAME\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out.filePath(QStringLiteral("scalable/apps")));
    QFile svg(out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(artwork::iconSvg().toUtf8()) < 0)
        return 1;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1x%1/apps").arg(side);
        QDir().mkpath(out.filePath(dir));
        if (!artwork::iconImage(side).save(out.filePath(dir + QStringLiteral("/%1.png").arg(name))))
            return 1;
    }
    return 0;
}
