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

// One row of a window's control table: name, kind, text, left, top, width,
// height, and what differs from the defaults.
struct Control {
    const char *name;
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

// The controls of a window by name.
class Controls
{
public:
    template <typename T> T *get(const char *name) const
    {
        auto *widget = qobject_cast<T *>(m_byName.value(QLatin1String(name)));
        Q_ASSERT_X(widget, "tk::Controls::get", name);
        return widget;
    }
    void add(QWidget *widget) { m_byName.insert(widget->objectName(), widget); }

private:
    QHash<QString, QWidget *> m_byName;
};

// Builds the controls of a table on parent (a window's client area or a
// notebook page), in the table's order. labelFont is the font of labels whose
// row names none; other controls use the window font. A field that holds a
// result shows its text whole as its tooltip when it cuts it (cuttext.h).
Controls build(QWidget *parent, std::initializer_list<Control> table,
               const Typeface &labelFont = WindowFont);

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
