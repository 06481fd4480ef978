#include "toolkit/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include <stdexcept>
#include <string>

#include "toolkit/cuttext.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/editfield.h"
#include "toolkit/firstcontrol.h"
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

QWidget *childNamed(QWidget *parent, const char *name)
{
    auto *child = parent->findChild<QWidget *>(QLatin1String(name));
    if (!child)
        throw std::logic_error(std::string("no control ") + name + " to name");
    return child;
}

QWidget *create(const Control &c, QWidget *parent, const Typeface &labelFont)
{
    const QString text = QString::fromUtf8(c.text);
    const bool symbol = c.font && QLatin1String(c.font->family) == QLatin1String("Symbol");
    switch (c.kind) {
    case Kind::Label: {
        auto *label = new QLabel(symbol ? symbolText(text) : text, parent);
        label->setFont(font(c.font ? *c.font : labelFont));
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case Kind::Button:
        return new PushButton(text, parent);
    case Kind::Edit: {
        auto *edit = new EditField(parent);
        edit->setText(text);
        return edit;
    }
    case Kind::List: {
        auto *list = new DropDownList(parent);
        list->setItems(c.items);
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
        auto *group = new RadioGroup(text, c.items, c.columns, parent);
        group->setItemIndex(c.selected);
        return group;
    }
    case Kind::Radio: {
        auto *radio = new RadioButton(parent);
        radio->setText(text);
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

} // namespace

Controls build(QWidget *parent, std::initializer_list<Control> table, const Typeface &labelFont)
{
    Controls controls;
    for (const Control &c : table) {
        QWidget *widget = create(c, parent, labelFont);
        widget->setObjectName(QLatin1String(c.name.text()));
        if (!c.name.bind(widget))
            throw std::logic_error(std::string("control ") + c.name.text() + " is not of the " +
                                   "class of the member it is bound to");
        if (c.kind != Kind::Label && c.font)
            widget->setFont(font(*c.font));
        if (c.colour.isValid())
            setFontColour(widget, c.colour);
        widget->setGeometry(c.geometry);
        if (c.kind == Kind::Label) {
            // Labels size themselves to their text from their stated place,
            // when their window is first shown (sizing needs the font's
            // metrics, which a window that is never opened need not load).
            widget->setProperty(kAutoSize, true);
        }
        if (c.flags & Checked)
            static_cast<QRadioButton *>(widget)->setChecked(true);
        if (c.flags & ReadOnly)
            static_cast<QLineEdit *>(widget)->setReadOnly(true);
        if (c.flags & Disabled)
            widget->setEnabled(false);
        if (c.flags & Hidden)
            widget->hide();
        if (auto *field = qobject_cast<QLineEdit *>(widget))
            showCutTextAsToolTip(field);
        controls.add(widget);
    }
    return controls;
}

void Controls::missing(const char *name)
{
    throw std::logic_error(std::string("no control ") + name + " of the class asked for");
}

void nameControls(QWidget *parent, std::initializer_list<LabelledBy> names)
{
    for (const LabelledBy &n : names) {
        QWidget *control = childNamed(parent, n.control);
        const auto labels = [parent](const QStringList &names) {
            QObjectList labels;
            for (const QString &name : names)
                labels << childNamed(parent, qPrintable(name));
            return QVariant::fromValue(labels);
        };
        control->setProperty(kNamedBy, labels(n.labels));
        control->setProperty(kUnit, labels(n.unit));
        control->setAccessibleName(composeName(control));
    }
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

void setTabOrder(std::initializer_list<QWidget *> order)
{
    QWidget *previous = nullptr;
    auto chain = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget *widget : order) {
        if (auto *group = qobject_cast<RadioGroup *>(widget)) {
            for (int i = 0; i < group->count(); ++i)
                chain(group->button(i));
        } else {
            chain(widget);
        }
    }
    rememberTabOrder(order);
}

void setFontColour(QWidget *label, const QColor &colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    pal.setColor(QPalette::Active, QPalette::Text, colour);
    pal.setColor(QPalette::Inactive, QPalette::Text, colour);
    label->setPalette(pal);
}

QColor fontColour(const QWidget *label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText);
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
