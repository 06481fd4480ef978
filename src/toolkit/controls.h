#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "toolkit/fonts.h"

class QAbstractButton;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tk {

class DropDownList;
class EditField;
class Memo;
class PushButton;
class RadioButton;
class RadioGroup;

// A window is described once, by a table of its controls that reads like a
// screen description: one row a control, in the order the controls are made.
// A row says everything about its control: its objectName (the name the
// outside world uses), kind, text, place and size, its state at start, the
// labels that name it for screen readers, its place in the tab order, the
// member of the window that holds it, the handler of its event and, in a
// table window, the table column it shows:
//
//     // clang-format off
//     static constexpr auto kControls = tk::controlTable<MotorTable>({
//         tk::label("Label3", "Corriente Nominal", {48, 56, 96, 15}),
//         tk::label("Label5", "A", {216, 64, 10, 15}),
//         tk::output("corriente", {152, 56, 57,
//         20}).tab(3).namedBy("Label3").unit("Label5").column(2), tk::button("Button1", "Menú",
//         {272, 224, 57, 25}).tab(9).on<&MotorTable::leave>(),
//     });
//     // clang-format on
//
// The table is checked as it is compiled: names are unique, the labels a
// control is named by are labels of the table, the tab places run 1, 2, 3...
// without a gap, and every member bound is of a class the control is.

// The kinds of control the windows are made of, and the Qt class of each.
enum class Kind : std::uint8_t {
    Label,      // QLabel, sized to its text
    Button,     // tk::PushButton (QPushButton); "&" marks its Alt accelerator
    Edit,       // tk::EditField (QLineEdit)
    List,       // tk::DropDownList (editable QComboBox)
    Output,     // read-only QLineEdit with centred text
    Memo,       // tk::Memo (QPlainTextEdit) one line high; Enter starts a new line
                // unless the box is given its button (Memo::setEnterButton)
    RadioGroup, // tk::RadioGroup (QGroupBox of QRadioButtons)
    Radio,      // tk::RadioButton, a group of its own with its siblings
    Line,       // QFrame drawn as a 1-pixel black line
    Picture,    // QLabel showing a picture from its top-left corner
};

// The colour of a control's text.
enum class Colour : std::uint8_t { WindowText, Red, Navy };
QColor toQColor(Colour colour);
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kNavy{0x00, 0x00, 0x80};

namespace detail {

// Whether a member of class T can hold the control made for a kind: the Qt
// class made for it or one of its bases. Told by name, so that the classes
// need not be complete where a table is written.
template <typename T, typename... Classes>
constexpr bool isOneOf = (std::is_same_v<T, Classes> || ...);
template <Kind K, typename T> constexpr bool holds()
{
    if constexpr (K == Kind::Label || K == Kind::Picture)
        return isOneOf<T, QWidget, QFrame, QLabel>;
    else if constexpr (K == Kind::Button)
        return isOneOf<T, QWidget, QAbstractButton, QPushButton, PushButton>;
    else if constexpr (K == Kind::Edit)
        return isOneOf<T, QWidget, QLineEdit, EditField>;
    else if constexpr (K == Kind::List)
        return isOneOf<T, QWidget, QComboBox, DropDownList>;
    else if constexpr (K == Kind::Output)
        return isOneOf<T, QWidget, QLineEdit>;
    else if constexpr (K == Kind::Memo)
        return isOneOf<T, QWidget, QPlainTextEdit, Memo>;
    else if constexpr (K == Kind::RadioGroup)
        return isOneOf<T, QWidget, QGroupBox, RadioGroup>;
    else if constexpr (K == Kind::Radio)
        return isOneOf<T, QWidget, QAbstractButton, QRadioButton, RadioButton>;
    else
        return isOneOf<T, QWidget, QFrame>;
}

// The address identifies a class of members at compile time.
template <typename T> inline constexpr char kTypeTag = 0;

template <typename T> struct MemberOf;
template <typename Class, typename Pointer> struct MemberOf<Pointer Class::*> {
    using Owner = Class;
    using Control = std::remove_pointer_t<Pointer>;
};

template <typename T> struct MethodOf;
template <typename Class> struct MethodOf<void (Class::*)()> {
    using Owner = Class;
    static constexpr bool kTakesArgument = false;
};
template <typename Class> struct MethodOf<void (Class::*)(int)> {
    using Owner = Class;
    static constexpr bool kTakesArgument = true;
};

} // namespace detail

// Stores a made control in the member a row names, in the object of members.
using Binder = void (*)(void *members, QWidget *control);
// Runs the handler a row names on its owner (the window or notebook page).
using Handler = void (*)(QObject *owner, int argument);

// One row of a control table. The functions below make a row of each kind;
// the row's member functions add what differs from the defaults, each
// returning the row changed.
struct Control {
    const char *name = "";
    Kind kind = Kind::Label;
    const char *text = "";
    QRect geometry = {};
    bool isHidden = false;
    bool isDisabled = false;
    bool isChecked = false;             // a radio button selected at start
    bool isReadOnly = false;            // an edit field that takes no input
    const Typeface *typeface = nullptr; // the window's label font for a label when null
    Colour textColour = Colour::WindowText;
    std::span<const char *const> itemTexts = {}; // of a list or a radio group
    int itemColumns = 1;                         // of a radio group
    int selectedItem = 0;                        // of a radio group, or -1
    int tabPlace = 0;                            // from 1; 0 when it takes no part
    std::array<const char *, 4> labels = {};     // what names it for screen readers,
    std::array<const char *, 2> unitLabels = {}; // and its unit ("mm" and a raised "2")
    int tableColumn = 0;                         // in a table window, from 1
    const char *columnHeader = nullptr;          // the column's heading, with its unit
    // Whether the row binds a member and has a handler: the check of a table
    // reads these, as a sanitizing build cannot compare a function's address
    // with null at compile time.
    bool bindsMember = false;
    bool hasHandler = false;
    Binder binder = nullptr;
    const void *membersType = nullptr;
    Handler handler = nullptr;
    const QMetaObject *handlerClass = nullptr;
    int handlerArgument = 0;

    constexpr Control hidden() const
    {
        return with([](Control &c) { c.isHidden = true; });
    }
    constexpr Control disabled() const
    {
        return with([](Control &c) { c.isDisabled = true; });
    }
    constexpr Control checked() const
    {
        return with([](Control &c) { c.isChecked = true; });
    }
    constexpr Control readOnly() const
    {
        return with([](Control &c) { c.isReadOnly = true; });
    }
    constexpr Control font(const Typeface &face) const
    {
        Control c = *this;
        c.typeface = &face;
        return c;
    }
    constexpr Control colour(Colour colour) const
    {
        Control c = *this;
        c.textColour = colour;
        return c;
    }
    constexpr Control items(std::span<const char *const> texts) const
    {
        Control c = *this;
        c.itemTexts = texts;
        return c;
    }
    // A radio group's items in that many columns.
    constexpr Control columns(int count) const
    {
        Control c = *this;
        c.itemColumns = count;
        return c;
    }
    constexpr Control selected(int item) const
    {
        Control c = *this;
        c.selectedItem = item;
        return c;
    }
    // Its place in the window's tab order, counted from 1; a radio group
    // stands for its items.
    constexpr Control tab(int place) const
    {
        Control c = *this;
        c.tabPlace = place;
        return c;
    }
    // The labels beside it, read in order, name it: "Corriente Nominal".
    template <typename... Names> constexpr Control namedBy(Names... names) const
    {
        static_assert(sizeof...(Names) <= 4, "at most four labels name a control");
        Control c = *this;
        c.labels = {names...};
        return c;
    }
    // The labels of its unit, read together: "mm" and "2" make "mm2".
    template <typename... Names> constexpr Control unit(Names... names) const
    {
        static_assert(sizeof...(Names) <= 2, "a unit is at most two labels");
        Control c = *this;
        c.unitLabels = {names...};
        return c;
    }
    // The column of the window's reference table it shows, with the heading
    // that names that column in a grid of the whole table.
    constexpr Control column(int number, const char *header = nullptr) const
    {
        Control c = *this;
        c.tableColumn = number;
        c.columnHeader = header;
        return c;
    }
    // The handler of its event: a button's or radio button's click, a list's
    // change, a radio group's click, an edit field's exit. It runs inside the
    // central error guard. A handler that takes an int is given argument.
    template <auto Method> constexpr Control on(int argument = 0) const
    {
        using Info = detail::MethodOf<decltype(Method)>;
        using Owner = typename Info::Owner;
        static_assert(std::is_base_of_v<QObject, Owner>, "a handler is a method of a QObject");
        Control c = *this;
        c.handler = [](QObject *owner, int value) {
            if constexpr (Info::kTakesArgument)
                (static_cast<Owner *>(owner)->*Method)(value);
            else
                (static_cast<Owner *>(owner)->*Method)();
        };
        c.hasHandler = true;
        c.handlerClass = &Owner::staticMetaObject;
        c.handlerArgument = argument;
        return c;
    }

    // Binds the member that holds the control, made for kind K.
    template <auto Member, Kind K> constexpr Control bound() const
    {
        if constexpr (std::is_same_v<decltype(Member), std::nullptr_t>) {
            return *this;
        } else {
            using Info = detail::MemberOf<decltype(Member)>;
            using Held = typename Info::Control;
            static_assert(detail::holds<K, Held>(), "the member cannot hold this kind of control");
            Control c = *this;
            c.binder = [](void *members, QWidget *control) {
                static_cast<typename Info::Owner *>(members)->*Member =
                    static_cast<Held *>(control);
            };
            c.bindsMember = true;
            c.membersType = &detail::kTypeTag<typename Info::Owner>;
            return c;
        }
    }

private:
    template <typename Change> constexpr Control with(Change change) const
    {
        Control c = *this;
        change(c);
        return c;
    }
};

template <Kind K, auto Member>
constexpr Control makeRow(const char *name, const char *text, QRect geometry)
{
    Control c;
    c.name = name;
    c.kind = K;
    c.text = text;
    c.geometry = geometry;
    return c.bound<Member, K>();
}

// The rows of each kind. Member, where given, is a pointer to the member of
// the window (or page) that holds the control: &MotorTable::m_kwList.
template <auto Member = nullptr>
constexpr Control label(const char *name, const char *text, QRect geometry)
{
    return makeRow<Kind::Label, Member>(name, text, geometry);
}
template <auto Member = nullptr>
constexpr Control button(const char *name, const char *caption, QRect geometry)
{
    return makeRow<Kind::Button, Member>(name, caption, geometry);
}
template <auto Member = nullptr>
constexpr Control edit(const char *name, QRect geometry, const char *text = "")
{
    return makeRow<Kind::Edit, Member>(name, text, geometry);
}
template <auto Member = nullptr> constexpr Control list(const char *name, QRect geometry)
{
    return makeRow<Kind::List, Member>(name, "", geometry);
}
template <auto Member = nullptr> constexpr Control output(const char *name, QRect geometry)
{
    return makeRow<Kind::Output, Member>(name, "", geometry);
}
template <auto Member = nullptr> constexpr Control memo(const char *name, QRect geometry)
{
    return makeRow<Kind::Memo, Member>(name, "", geometry);
}
template <auto Member = nullptr>
constexpr Control radioGroup(const char *name, const char *caption, QRect geometry,
                             std::span<const char *const> items)
{
    return makeRow<Kind::RadioGroup, Member>(name, caption, geometry).items(items);
}
template <auto Member = nullptr> constexpr Control radio(const char *name, QRect geometry)
{
    return makeRow<Kind::Radio, Member>(name, "", geometry);
}
// The place of a row that a configured table leaves out (a page of one design
// that lacks a control of it): no control is made.
inline constexpr Control absent()
{
    Control c;
    c.name = nullptr;
    return c;
}
inline constexpr Control line(const char *name, QRect geometry)
{
    return makeRow<Kind::Line, nullptr>(name, "", geometry);
}
template <auto Member = nullptr> constexpr Control picture(const char *name, QRect geometry)
{
    return makeRow<Kind::Picture, Member>(name, "", geometry);
}

namespace detail {

constexpr bool same(const char *a, const char *b)
{
    return std::string_view(a) == std::string_view(b);
}

// The index of the row of that name, or -1. (Indices, not pointers: a
// pointer into the rows, which are a temporary, is no constant.)
constexpr int find(std::span<const Control> rows, const char *name)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name && same(rows[i].name, name))
            return int(i);
    return -1;
}

constexpr bool hasEvent(Kind kind)
{
    return kind == Kind::Button || kind == Kind::Edit || kind == Kind::List ||
           kind == Kind::RadioGroup || kind == Kind::Radio;
}

constexpr bool isLabel(std::span<const Control> rows, const char *name)
{
    const int at = find(rows, name);
    return at >= 0 && rows[std::size_t(at)].kind == Kind::Label;
}

// Throws, which stops the compilation of a control table, at the first fault.
constexpr void check(std::span<const Control> rows, const void *membersType)
{
    int places = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Control &row = rows[i];
        if (!row.name)
            continue;
        if (find(rows, row.name) != int(i))
            throw "two controls have the same name";
        if (row.bindsMember && row.membersType != membersType)
            throw "a row binds a member of another class than the table's";
        if (row.hasHandler && !hasEvent(row.kind))
            throw "a handler is given to a control that has no event";
        for (const char *name : row.labels)
            if (name && !isLabel(rows, name))
                throw "a control is named by a label that is not in the table";
        for (const char *name : row.unitLabels)
            if (name && !isLabel(rows, name))
                throw "a unit label is not in the table";
        if (row.tabPlace < 0)
            throw "a tab place is counted from 1";
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (j == i || !rows[j].name)
                continue;
            if (row.tabPlace > 0 && rows[j].tabPlace == row.tabPlace)
                throw "two controls have the same tab place";
            if (row.tableColumn > 0 && rows[j].tableColumn == row.tableColumn)
                throw "two controls show the same table column";
        }
        if (row.tabPlace > 0)
            ++places;
    }
    for (const Control &row : rows)
        if (row.name && row.tabPlace > places)
            throw "the tab places leave a gap";
}

} // namespace detail

// A checked control table whose rows bind members of a Members object: its
// first count rows, the absent ones left out.
template <typename Members, std::size_t N> struct ControlTable {
    std::array<Control, N> all;
    std::size_t count = 0;
    constexpr std::span<const Control> rows() const { return {all.data(), count}; }
};

// The rows, checked as they are compiled: a fault in the table is a compile
// error naming it. Members is the class whose members the rows bind (void
// when they bind none).
template <typename Members = void, std::size_t N>
consteval ControlTable<Members, N> controlTable(const Control (&rows)[N])
{
    detail::check(rows, &detail::kTypeTag<Members>);
    ControlTable<Members, N> table{};
    for (const Control &row : rows)
        if (row.name)
            table.all[table.count++] = row;
    return table;
}

// Makes the controls of rows on parent (a window's client area or a notebook
// page) in the rows' order, binds the members of members, connects each
// event to its handler on owner, names the controls for screen readers and
// chains the tab order. labelFont is the font of labels whose row names none;
// other controls use the window font. Returns the controls in the rows'
// order. A handler of another class than owner's throws std::logic_error.
std::vector<QWidget *> buildControls(QWidget *parent, void *members, QObject *owner,
                                     std::span<const Control> rows,
                                     const Typeface &labelFont = kWindowFont);

template <typename Members, std::size_t N>
std::vector<QWidget *> build(QWidget *parent, Members *members, QObject *owner,
                             const ControlTable<Members, N> &table,
                             const Typeface &labelFont = kWindowFont)
{
    return buildControls(parent, members, owner, table.rows(), labelFont);
}
template <std::size_t N>
std::vector<QWidget *> build(QWidget *parent, QObject *owner, const ControlTable<void, N> &table,
                             const Typeface &labelFont = kWindowFont)
{
    return buildControls(parent, nullptr, owner, table.rows(), labelFont);
}

// Sizes the labels of a window to their texts; its first showing does it.
void sizeLabels(QWidget *window);

// The colour of a label's or field's text, as handlers change it.
void setFontColour(QWidget *control, const QColor &colour);
QColor fontColour(const QWidget *control);

// A label's text, resized to fit it as labels do; the controls it names are
// then called by the new text.
void setCaption(QLabel *label, const QString &text);

} // namespace tk
