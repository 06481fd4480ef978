#include "toolkit/style.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace tk {

namespace {
constexpr int kComboArrowWidth = 15;
constexpr int kComboFrame = 2;
} // namespace

Style::Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                            SubControl subControl, const QWidget *widget) const
{
    if (control == CC_ComboBox) {
        const QRect r = option->rect;
        QRect result;
        switch (subControl) {
        case SC_ComboBoxArrow:
            result = QRect(r.right() - kComboArrowWidth + 1, r.top(), kComboArrowWidth, r.height());
            return visualRect(option->direction, r, result);
        case SC_ComboBoxEditField:
            result = QRect(r.left() + kComboFrame, r.top() + kComboFrame,
                           r.width() - kComboArrowWidth - 2 * kComboFrame + 1,
                           r.height() - 2 * kComboFrame);
            return visualRect(option->direction, r, result);
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

} // namespace tk
