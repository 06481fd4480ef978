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
};

} // namespace tk
