#include "toolkit/controls.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "toolkit/cuttext.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/editfield.h"
#include "toolkit/firstcontrol.h"
#include "toolkit/guard.h"
#include "toolkit/memo.h"
#include "toolkit/pushbutton.h"
#include "toolkit/radiogroup.h"

namespace tk {

namespace {

constexpr char kAutoSize[] = "tkAutoSize";
// On a control named by labels: the labels (a QObjectList) and its unit's.
constexpr char kNamedBy[] = "tkNamedBy";
constexpr char kUnit[] = "tkUnit";

QString composeName(const QWidget *control)
{
    const auto texts = [control](const char *property) {
        QStringList texts;
        for (const QObject *label : control->property(property).value<QObjectList>())
            texts << static_cast<const QLabel *>(label)->text();
        return texts;
    };
    const QString unit = texts(kUnit).join(QString());
    const QString name = texts(kNamedBy).join(u' ');
    return unit.isEmpty() ? name : name + QStringLiteral(", ") + unit;
}

QStringList toStringList(std::span<const char *const> texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

QWidget *create(const Control &c, QWidget *parent, const Typeface &labelFont)
{
    const QString text = QString::fromUtf8(c.text);
    const bool symbol = c.typeface && QLatin1String(c.typeface->family) == QLatin1String("Symbol");
    switch (c.kind) {
    case Kind::Label: {
        auto *label = new QLabel(symbol ? symbolText(text) : text, parent);
        label->setFont(font(c.typeface ? *c.typeface : labelFont));
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Button:
        return new PushButton(text, parent);
    case Kind::Edit: {
        auto *edit = new EditField(parent);
        edit->setText(text);
        edit->setReadOnly(c.isReadOnly);
        return edit;
    }
    case Kind::List: {
        auto *list = new DropDownList(parent);
        list->setItems(toStringList(c.itemTexts));
        list->setText(text);
        return list;
    }
    case Kind::Output: {
        auto *box = new QLineEdit(parent);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignHCenter);
        return box;
    }
    case Kind::Memo: {
        auto *memo = new Memo(parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setTabChangesFocus(true);
        QTextOption option = memo->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        memo->document()->setDefaultTextOption(option);
        memo->document()->setDocumentMargin(1);
        return memo;
    }
    case Kind::RadioGroup: {
        auto *group = new RadioGroup(text, toStringList(c.itemTexts), c.itemColumns, parent);
        group->setItemIndex(c.selectedItem);
        return group;
    }
    case Kind::Radio: {
        auto *radio = new RadioButton(parent);
        radio->setText(text);
        radio->setChecked(c.isChecked);
        return radio;
    }
    case Kind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, Qt::black);
        line->setPalette(pal);
        return line;
    }
    case Kind::Picture: {
        auto *picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    Q_UNREACHABLE();
}

// Runs the row's handler, through the guard, on each of the control's events.
void connectHandler(const Control &c, QWidget *control, QObject *owner)
{
    if (!owner || !owner->metaObject()->inherits(c.handlerClass))
        throw std::logic_error(std::string("the handler of ") + c.name + " is not the owner's");
    const Handler handler = c.handler;
    const int argument = c.handlerArgument;
    const auto run = [owner, handler, argument] { guarded([&] { handler(owner, argument); }); };
    switch (c.kind) {
    case Kind::Button:
        QObject::connect(static_cast<QPushButton *>(control), &QPushButton::clicked, owner, run);
        break;
    case Kind::List:
        QObject::connect(static_cast<DropDownList *>(control), &DropDownList::change, owner, run);
        break;
    case Kind::RadioGroup:
        QObject::connect(static_cast<RadioGroup *>(control), &RadioGroup::click, owner, run);
        break;
    case Kind::Radio:
        QObject::connect(static_cast<RadioButton *>(control), &RadioButton::click, owner, run);
        break;
    case Kind::Edit:
        // The exit handler runs inside the guard already (editfield.h).
        static_cast<EditField *>(control)->setExitHandler(
            [owner, handler, argument] { handler(owner, argument); });
        break;
    default:
        break;
    }
}

// Chains the tab order of the rows that take part in it, by their places.
void chainTabOrder(std::span<const Control> rows, const std::vector<QWidget *> &controls)
{
    std::vector<std::pair<int, QWidget *>> order;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].tabPlace > 0)
            order.emplace_back(rows[i].tabPlace, controls[i]);
    std::sort(order.begin(), order.end());

    QWidget *previous = nullptr;
    auto chain = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    QList<QWidget *> places;
    for (const auto &[place, widget] : order) {
        places << widget;
        if (auto *group = qobject_cast<RadioGroup *>(widget)) {
            for (int i = 0; i < group->count(); ++i)
                chain(group->button(i));
        } else {
            chain(widget);
        }
    }
    rememberTabOrder(places);
}

} // namespace

QColor toQColor(Colour colour)
{
    switch (colour) {
    case Colour::Red:
        return kRed;
    case Colour::Navy:
        return kNavy;
    case Colour::WindowText:
        break;
    }
    return {};
}

std::vector<QWidget *> buildControls(QWidget *parent, void *members, QObject *owner,
                                     std::span<const Control> rows, const Typeface &labelFont)
{
    std::vector<QWidget *> controls;
    controls.reserve(rows.size());
    QHash<QLatin1String, QWidget *> byName;
    for (const Control &c : rows) {
        QWidget *widget = create(c, parent, labelFont);
        widget->setObjectName(QLatin1String(c.name));
        if (c.binder)
            c.binder(members, widget);
        if (c.kind != Kind::Label && c.typeface)
            widget->setFont(font(*c.typeface));
        if (c.textColour != Colour::WindowText)
            setFontColour(widget, toQColor(c.textColour));
        widget->setGeometry(c.geometry);
        if (c.kind == Kind::Label) {
            // Labels size themselves to their text from their stated place,
            // when their window is first shown (sizing needs the font's
            // metrics, which a window that is never opened need not load).
            widget->setProperty(kAutoSize, true);
        }
        if (c.isDisabled)
            widget->setEnabled(false);
        if (c.isHidden)
            widget->hide();
        if (auto *field = qobject_cast<QLineEdit *>(widget))
            showCutTextAsToolTip(field);
        if (c.handler)
            connectHandler(c, widget, owner);
        controls.push_back(widget);
        byName.insert(QLatin1String(c.name), widget);
    }

    // Each control named by labels is called by their texts, and follows a
    // label whose caption changes (setCaption).
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Control &c = rows[i];
        if (!c.labels[0])
            continue;
        const auto labels = [&byName](const auto &names) {
            QObjectList labels;
            for (const char *name : names)
                if (name)
                    labels << byName.value(QLatin1String(name));
            return QVariant::fromValue(labels);
        };
        controls[i]->setProperty(kNamedBy, labels(c.labels));
        controls[i]->setProperty(kUnit, labels(c.unitLabels));
        controls[i]->setAccessibleName(composeName(controls[i]));
    }
    chainTabOrder(rows, controls);
    return controls;
}

void sizeLabels(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->property(kAutoSize).toBool()) {
            label->setProperty(kAutoSize, QVariant());
            label->adjustSize();
        }
    }
}

void setFontColour(QWidget *control, const QColor &colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    pal.setColor(QPalette::Active, QPalette::Text, colour);
    pal.setColor(QPalette::Inactive, QPalette::Text, colour);
    control->setPalette(pal);
}

QColor fontColour(const QWidget *control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}

void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setProperty(kAutoSize, QVariant());
    label->adjustSize();
    // The controls it names are now called by the new caption.
    for (QWidget *control : label->window()->findChildren<QWidget *>()) {
        if (control->property(kNamedBy).value<QObjectList>().contains(label) ||
            control->property(kUnit).value<QObjectList>().contains(label))
            control->setAccessibleName(composeName(control));
    }
}

} // namespace tk
