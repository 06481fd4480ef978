#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

namespace tk {

// A font as the windows describe it: family, pixel height and style. The
// windows were drawn with the classic Windows families; the program asks for
// those names and maps them once, at start-up, to metric-compatible fonts.
struct Typeface {
    const char *family;
    int pixelSize;
    bool italic = false;
    bool underline = false;
    bool black = false; // the heaviest weight, as of "Arial Black"
    int stretch = 100;  // QFont::setStretch, to condense a text that overruns
};

inline constexpr Typeface kWindowFont{"MS Sans Serif", 11};
inline constexpr Typeface kSymbol11{"Symbol", 11};
inline constexpr Typeface kTimes9{"Times New Roman", 9};
inline constexpr Typeface kTimes13{"Times New Roman", 13};
inline constexpr Typeface kTimes13Underlined{"Times New Roman", 13, false, true};
inline constexpr Typeface kTimes21{"Times New Roman", 21};
inline constexpr Typeface kTimes35Italic{"Times New Roman", 35, true};
inline constexpr Typeface kSansSerif19{"MS Sans Serif", 19};
// The notebook's tab captions, condensed so that all seven fit in one row.
inline constexpr Typeface kNotebookTabFont{"MS Sans Serif", 11, false, false, false, 85};
inline constexpr Typeface kArialBlack48Italic{"Arial Black", 48, true, false, true};

// Maps the classic families to the installed ones: "MS Sans Serif" and
// "Arial Black" to Liberation Sans, "Times New Roman" and "Symbol" to
// Liberation Serif (the same metrics as Times New Roman).
void installFontSubstitutes();

// The QFont for a description, built once and shared.
QFont font(const Typeface &face);

// Text written in the "Symbol" font's code page, as the Unicode characters
// that font draws: "j" is φ, "Ö" (0xD6) is √, Latin letters are Greek.
QString symbolText(QStringView text);

} // namespace tk
