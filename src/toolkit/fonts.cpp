#include "toolkit/fonts.h"

#include <QHash>

namespace tk {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("Liberation Serif"));
}

QFont font(const Typeface &face)
{
    // Few distinct typefaces exist; each QFont is resolved once and then copied,
    // which shares its private data.
    static QHash<QString, QFont> cache;
    const QString key = QStringLiteral("%1/%2/%3%4%5/%6")
                            .arg(QLatin1String(face.family))
                            .arg(face.pixelSize)
                            .arg(face.italic)
                            .arg(face.underline)
                            .arg(face.black)
                            .arg(face.stretch);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont f(QString::fromLatin1(face.family));
    f.setPixelSize(face.pixelSize);
    f.setItalic(face.italic);
    f.setUnderline(face.underline);
    if (face.black)
        f.setWeight(QFont::Black);
    if (face.stretch != 100)
        f.setStretch(face.stretch);
    f.setStyleStrategy(QFont::PreferAntialias);
    return *cache.insert(key, f);
}

QString symbolText(QStringView text)
{
    // The letters of the Symbol code page, 'A'..'Z' then 'a'..'z'.
    static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    static const char16_t lower[] = u"αβχδεφγηιφκλμνοπθρστυϖωξψζ";
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            out += QChar(upper[u - 'A']);
        else if (u >= 'a' && u <= 'z')
            out += QChar(lower[u - 'a']);
        else if (u == 0xD6)
            out += QChar(0x221A); // the radical sign
        else
            out += c;
    }
    return out;
}

} // namespace tk
