#include "toolkit/style.h"

#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace tk {

namespace {
constexpr int kComboArrowWidth = 15;
constexpr int kComboFrame = 2;
constexpr int kTabPadding = 4; // each side of a tab's caption
constexpr int kTabHeight = 21;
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

QRect Style::subElementRect(SubElement element, const QStyleOption *option,
                            const QWidget *widget) const
{
    const QRect r = option->rect;
    switch (element) {
    case SE_TabWidgetTabBar: {
        const QRect bar = QProxyStyle::subElementRect(element, option, widget);
        return QRect(r.left() + 2, r.top(), bar.width(), kTabHeight);
    }
    case SE_TabWidgetTabPane:
        return QRect(r.left(), r.top() + kTabHeight - 1, r.width(), r.height() - kTabHeight + 1);
    case SE_TabWidgetTabContents:
        return QRect(r.left() + kNotebookPageLeft, r.top() + kNotebookPageTop,
                     r.width() - 2 * kNotebookPageLeft, r.height() - kNotebookPageTop - 4);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                              const QWidget *widget) const
{
    if (type == CT_TabBarTab)
        return QSize(size.width() + 2 * kTabPadding, kTabHeight);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int Style::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                     QStyleHintReturn *returnData) const
{
    // A list drops its items below itself, as on a classic desktop, rather
    // than opening a menu over itself at the current item.
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace tk
