#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

namespace tk {

// A font as the windows describe it: family, pixel height and style. The
// windows were drawn with the classic Windows families; the program asks for
// those names and maps them once, at start-up, to metric-compatible fonts.
struct FontSpec {
    const char *family;
    int pixelSize;
    bool italic = false;
    bool underline = false;
    bool black = false; // the heaviest weight, as of "Arial Black"
    int stretch = 100;  // QFont::setStretch, to condense a text that overruns
};

inline constexpr FontSpec WindowFont{"MS Sans Serif", 11};
inline constexpr FontSpec Symbol11{"Symbol", 11};
inline constexpr FontSpec Times9{"Times New Roman", 9};
inline constexpr FontSpec Times13{"Times New Roman", 13};
inline constexpr FontSpec Times13Underlined{"Times New Roman", 13, false, true};
inline constexpr FontSpec Times21{"Times New Roman", 21};
inline constexpr FontSpec Times35Italic{"Times New Roman", 35, true};
inline constexpr FontSpec SansSerif19{"MS Sans Serif", 19};
// The notebook's tab captions, condensed so that all seven fit in one row.
inline constexpr FontSpec NotebookTabFont{"MS Sans Serif", 11, false, false, false, 85};
inline constexpr FontSpec ArialBlack48Italic{"Arial Black", 48, true, false, true};

// Maps the classic families to the installed ones: "MS Sans Serif" and
// "Arial Black" to Liberation Sans, "Times New Roman" and "Symbol" to
// Liberation Serif (the same metrics as Times New Roman).
void installFontSubstitutes();

// The QFont for a description, built once and shared.
QFont font(const FontSpec &spec);

// Text written in the "Symbol" font's code page, as the Unicode characters
// that font draws: "j" is φ, "Ö" (0xD6) is √, Latin letters are Greek.
QString symbolText(QStringView text);

} // namespace tk
