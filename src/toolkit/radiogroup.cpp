#include "toolkit/radiogroup.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include "toolkit/fonts.h"

namespace tk {

namespace {
// Height of the caption line in the window font; the layout of the items was
// designed around it.
constexpr int kCaptionHeight = 13;

// An item of a group: a click anywhere on its share of the frame selects it,
// not only a click on its circle or caption.
class GroupItem : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
} // namespace

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int columns,
                       QWidget *parent)
    : QGroupBox(caption, parent), m_columns(columns)
{
    m_group.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new GroupItem(items.at(i), this);
        m_group.addButton(button, i);
        m_buttons.append(button);
        button->installEventFilter(this);
    }
    connect(&m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        updateTabStops();
        if (!m_settingIndex)
            Q_EMIT click();
    });
    updateTabStops();
}

int RadioGroup::itemIndex() const { return m_group.checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    m_settingIndex = true;
    if (index >= 0 && index < count()) {
        m_buttons.at(index)->setChecked(true);
    } else if (QAbstractButton *checked = m_group.checkedButton()) {
        m_group.setExclusive(false);
        checked->setChecked(false);
        m_group.setExclusive(true);
    }
    m_settingIndex = false;
    updateTabStops();
}

void RadioGroup::updateTabStops()
{
    // Only the selected item (or the first, when none is) takes the focus by
    // Tab; a click still focuses any item.
    const int selected = std::max(itemIndex(), 0);
    for (int i = 0; i < count(); ++i)
        m_buttons.at(i)->setFocusPolicy(i == selected ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow keys select the next or previous item, wrapping around.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    int step = 0;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        step = 1;
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        step = -1;
    if (step == 0 || static_cast<QKeyEvent *>(event)->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int from = int(m_buttons.indexOf(static_cast<QRadioButton *>(watched)));
    for (int n = 1; n < count(); ++n) {
        QRadioButton *next = m_buttons.at((from + step * n + count() * n) % count());
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            next->setChecked(true);
            break;
        }
    }
    return true;
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::arrangeButtons()
{
    if (m_buttons.isEmpty())
        return;
    const int perColumn = (count() + m_columns - 1) / m_columns;
    const int buttonWidth = (width() - 10) / m_columns;
    const int free = height() - kCaptionHeight - 5;
    const int buttonHeight = free / perColumn;
    const int top = kCaptionHeight + 1 + (free % perColumn) / 2;
    for (int i = 0; i < count(); ++i) {
        m_buttons.at(i)->setGeometry((i / perColumn) * buttonWidth + 8,
                                     (i % perColumn) * buttonHeight + top, buttonWidth,
                                     buttonHeight);
    }
}

void RadioGroup::paintEvent(QPaintEvent *)
{
    // The frame starts halfway down the caption, which interrupts its top
    // line; drawn here so that a frame as low as the caption plus one row of
    // items still shows both whole. It is an etched line in the palette's
    // colours, drawn where it is asked for: the style's group-box frame
    // moves itself down by a margin of its own under a caption, through the
    // first row of items.
    QPainter p(this);
    qDrawShadeRect(&p, rect().adjusted(0, kCaptionHeight / 2, 0, 0), palette(), true, 1, 0);

    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(title());
    const QRect captionRect(6, 0, textWidth + 4, kCaptionHeight);
    p.fillRect(captionRect, palette().brush(backgroundRole()));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, title());
}

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            Q_EMIT click();
    });
}

bool RadioButton::isSmall() const
{
    return text().isEmpty() &&
           height() < style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
}

void RadioButton::paintEvent(QPaintEvent *event)
{
    if (!isSmall()) {
        QRadioButton::paintEvent(event);
        return;
    }
    // The style draws the indicator to the size of the rectangle it is given.
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int side = std::min(width(), height());
    option.rect = QRect(0, (height() - side) / 2, side, side);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &p, this);
}

bool RadioButton::hitButton(const QPoint &pos) const { return rect().contains(pos); }

} // namespace tk
