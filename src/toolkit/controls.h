#pragma once

#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

#include "toolkit/fonts.h"

class QLabel;

namespace tk {

// The kinds of control the windows are made of, and the Qt class of each.
enum class Kind {
    Label,      // QLabel, sized to its text
    Button,     // tk::PushButton (QPushButton); "&" marks its Alt accelerator
    Edit,       // tk::EditField (QLineEdit)
    List,       // tk::DropDownList (editable QComboBox)
    Output,     // read-only QLineEdit with centred text
    Memo,       // tk::Memo (QPlainTextEdit) one line high: Enter starts a new line
    RadioGroup, // tk::RadioGroup (QGroupBox of QRadioButtons)
    Radio,      // tk::RadioButton, a group of its own with its siblings
    Line,       // QFrame drawn as a 1-pixel black line
    Picture,    // QLabel showing a picture from its top-left corner
};

enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Checked = 1u << 2, // a radio button selected at start
    ReadOnly = 1u << 3,
};

inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Navy{0x00, 0x00, 0x80};

// The objectName of a control and, where the window's code works with it, the
// member that receives it when the table is built: the name is written once,
// beside the member. Binding a member of a class the control is not fails.
class Name
{
public:
    Name(const char *name) : m_name(name) {}
    template <typename T> Name(const char *name, T *&member) : m_name(name), m_member(&member)
    {
        m_bind = [](void *member, QWidget *widget) {
            auto *control = qobject_cast<T *>(widget);
            *static_cast<T **>(member) = control;
            return control != nullptr;
        };
    }

    const char *text() const { return m_name; }
    // Stores widget in the bound member; false when it is not of its class.
    bool bind(QWidget *widget) const { return !m_member || m_bind(m_member, widget); }

private:
    const char *m_name;
    void *m_member = nullptr;
    bool (*m_bind)(void *, QWidget *) = nullptr;
};

// One row of a window's control table: name, kind, text, left, top, width,
// height, and what differs from the defaults.
struct Control {
    Name name;
    Kind kind;
    const char *text = "";
    QRect geometry = {};
    unsigned flags = 0;
    const Typeface *font = nullptr; // the window's label font when null
    QColor colour = {};             // the window-text colour when invalid
    QStringList items = {};         // of a list or a radio group
    int columns = 1;                // of a radio group
    int selected = 0;               // the item of a radio group selected at start, or -1
};

// The controls of a window by name, for the few places that look one up.
class Controls
{
public:
    // The control of that name and class; throws std::logic_error when there
    // is none, in every build type.
    template <typename T> T *get(const char *name) const
    {
        auto *widget = qobject_cast<T *>(m_byName.value(QLatin1String(name)));
        if (!widget)
            missing(name);
        return widget;
    }
    void add(QWidget *widget) { m_byName.insert(widget->objectName(), widget); }

private:
    [[noreturn]] static void missing(const char *name);
    QHash<QString, QWidget *> m_byName;
};

// Builds the controls of a table on parent (a window's client area or a
// notebook page), in the table's order, and binds the members the rows name.
// labelFont is the font of labels whose row names none; other controls use
// the window font. A row whose member is not of its control's class throws
// std::logic_error: the table and the code disagree. A field that holds a
// result shows its text whole as its tooltip when it cuts it (cuttext.h).
Controls build(QWidget *parent, std::initializer_list<Control> table,
               const Typeface &labelFont = WindowFont);

// What names a field, list or output box for screen readers: the labels
// beside it, read in order, and those of its unit ("mm" and a raised "2").
// Its accessible name is their texts, "Corriente Nominal, A", and follows a
// label whose caption changes.
struct LabelledBy {
    const char *control;
    QStringList labels;
    QStringList unit = {};
};

// Gives the controls of parent their accessible names from the labels that
// name them. Throws std::logic_error for a name that is not parent's.
void nameControls(QWidget *parent, std::initializer_list<LabelledBy> names);

// Sizes the labels of a window to their texts; its first showing does it.
void sizeLabels(QWidget *window);

// Keyboard focus moves through these controls in this order; a radio group
// stands for its items. The first that can take the focus has it each time its
// window is shown.
void setTabOrder(std::initializer_list<QWidget *> order);

// The colour of a label's text, as handlers change it.
void setFontColour(QWidget *label, const QColor &colour);
QColor fontColour(const QWidget *label);

// A label's text, resized to fit it as labels do.
void setCaption(QLabel *label, const QString &text);

} // namespace tk
