#pragma once

#include <QProxyStyle>

namespace tk {

// The program's look: Qt's Fusion style, with the few metrics changed that
// the windows' small controls need: the drop-down lists give their text the
// width a classic list gave it.
class Style : public QProxyStyle
{
    Q_OBJECT

public:
    Style();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    // A notebook's pages start this far in from its left and top edges.
    static constexpr int kNotebookPageLeft = 4;
    static constexpr int kNotebookPageTop = 24;
};

} // namespace tk
