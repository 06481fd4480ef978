// The toolkit rules the windows rely on, shown on small windows of their own.
#include <QLabel>
#include <QSignalSpy>

#include <functional>
#include <stdexcept>

#include "core/decimal.h"
#include "guitest.h"
#include "toolkit/controls.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/editfield.h"
#include "toolkit/form.h"
#include "toolkit/guard.h"
#include "toolkit/radiogroup.h"
#include "toolkit/shortcutfocus.h"

using namespace guitest;

using BuildOnParent = std::function<void(QWidget *)>;
Q_DECLARE_METATYPE(BuildOnParent)

namespace {

// A window with a list, two fields, a radio group and a button.
struct Window : tk::Form {
    Window() : tk::Form({.name = "Window", .caption = "Window", .width = 400, .height = 300})
    {
        // clang-format off
        tk::build(this, {
            {.name = {"list", list}, .kind = tk::Kind::List, .geometry = {8, 8, 60, 21},
             .items = {"1/2", "1", "1,5", "10"}},
            {{"edit", edit},   tk::Kind::Edit, "220", {8, 40, 60, 21}},
            {{"other", other}, tk::Kind::Edit, "",    {8, 70, 60, 21}},
            {.name = {"group", group}, .kind = tk::Kind::RadioGroup, .text = "Caída de Tensión:",
             .geometry = {96, 96, 233, 33}, .items = {"2% Iluminación", "5% Fza. Motriz"},
             .columns = 2},
            {{"button", button}, tk::Kind::Button, "&Botón", {8, 150, 75, 25}},
        });
        // clang-format on
    }
    void onClose() override { ++closes; }

    tk::DropDownList *list;
    tk::EditField *edit, *other;
    tk::RadioGroup *group;
    QPushButton *button;
    int closes = 0;
};

} // namespace

class TestToolkit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listPickSetsTextThenFiresOnce();
    void listRepickAfterTypingFires();
    void listTypingFiresEveryEditWithNoItem();
    void listProgramTextFiresNothing();
    void listKeepsItemsAndTypedText();
    void radioGroupFiresOnlyOnChange();
    void radioGroupFitsItsHeight();
    void radioItemTakesAClickAnywhere();
    void editExitOnlyWithinTheWindow();
    void failedExitCancelsThePressThatLeft_data();
    void failedExitCancelsThePressThatLeft();
    void acceleratorLeavesTheFieldFirst();
    void closeRunsHandlerAndHides();
    void guardShowsErrorAndStops();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();
    void bindingToAnotherClassFails_data();
    void bindingToAnotherClassFails();
    void lookupOfAnotherNameOrClassFails();
};

void TestToolkit::listPickSetsTextThenFiresOnce()
{
    Window w;
    w.show();
    QStringList seen;
    QList<int> positions;
    connect(w.list, &tk::DropDownList::change, [&] {
        seen << w.list->text();
        positions << w.list->itemIndex();
    });
    pick(w.list, 2);
    pick(w.list, 0);
    QCOMPARE(seen, (QStringList{"1,5", "1/2"}));
    QCOMPARE(positions, (QList<int>{2, 0}));

    // The keyboard picks as well: Down moves to the next item.
    w.list->setFocus();
    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(seen.last(), QStringLiteral("1"));
    QCOMPARE(positions.last(), 1);
}

void TestToolkit::listRepickAfterTypingFires()
{
    Window w;
    w.show();
    pick(w.list, 1);
    type(w.list, "/");
    QCOMPARE(w.list->text(), QStringLiteral("1/"));
    QCOMPARE(w.list->itemIndex(), -1);

    QSignalSpy changes(w.list, &tk::DropDownList::change);
    pick(w.list, 1); // the item Qt still holds as current
    QCOMPARE(changes.count(), 1);
    QCOMPARE(w.list->text(), QStringLiteral("1"));
    QCOMPARE(w.list->itemIndex(), 1);
}

void TestToolkit::listTypingFiresEveryEditWithNoItem()
{
    Window w;
    w.show();
    pick(w.list, 3);
    QStringList seen;
    connect(w.list, &tk::DropDownList::change, [&] {
        QCOMPARE(w.list->itemIndex(), -1);
        seen << w.list->text();
    });
    erase(w.list);
    type(w.list, "1,5");
    QCOMPARE(seen, (QStringList{"", "1", "1,", "1,5"}));
    // No completion: "1" stays "1" rather than becoming "1/2".
    erase(w.list);
    type(w.list, "1");
    QCOMPARE(w.list->text(), QStringLiteral("1"));
    QCOMPARE(w.list->itemIndex(), -1);
}

void TestToolkit::listProgramTextFiresNothing()
{
    Window w;
    w.show();
    QSignalSpy changes(w.list, &tk::DropDownList::change);
    w.list->setText("1,5");
    w.list->setText(QString());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(w.list->itemIndex(), -1);
    QCOMPARE(w.list->item(-1), QString());
    QCOMPARE(w.list->item(3), QStringLiteral("10"));
}

void TestToolkit::listKeepsItemsAndTypedText()
{
    Window w;
    w.show();
    type(w.list, "1,50");
    QTest::keyClick(w.list, Qt::Key_Return);
    QCOMPARE(w.list->count(), 4);
    // Leaving the list neither inserts the text nor swaps it for an item
    // that matches it but for case.
    erase(w.list);
    type(w.list, "1/2");
    QSignalSpy changes(w.list, &tk::DropDownList::change);
    QTest::keyClick(w.list, Qt::Key_Tab);
    QVERIFY(!w.list->hasFocus());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(w.list->text(), QStringLiteral("1/2"));
    QCOMPARE(w.list->itemIndex(), -1);
    QCOMPARE(w.list->count(), 4);
}

void TestToolkit::radioGroupFiresOnlyOnChange()
{
    Window w;
    w.show();
    QSignalSpy clicks(w.group, &tk::RadioGroup::click);
    QTest::mouseClick(w.group->button(0), Qt::LeftButton); // already selected
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(w.group->button(1), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(w.group->itemIndex(), 1);
    w.group->setItemIndex(0);
    QCOMPARE(clicks.count(), 1);
    // The arrow keys move the selection like a click.
    w.group->button(0)->setFocus();
    QTest::keyClick(w.group->button(0), Qt::Key_Right);
    QCOMPARE(w.group->itemIndex(), 1);
    QCOMPARE(clicks.count(), 2);
}

void TestToolkit::radioGroupFitsItsHeight()
{
    Window w;
    w.show();
    // A 33-pixel group: the caption and one row of items, both whole.
    const QFontMetrics fm(w.group->font());
    for (int i = 0; i < w.group->count(); ++i) {
        const QRect item = w.group->button(i)->geometry();
        QVERIFY(item.top() >= 13);
        QVERIFY(item.bottom() < w.group->height() - 1);
        QVERIFY(item.height() >= fm.height());
        QVERIFY(w.group->button(i)->sizeHint().width() <= item.width());
    }
}

void TestToolkit::radioItemTakesAClickAnywhere()
{
    Window w;
    w.show();
    // Right of the caption, on the item's share of the frame.
    QRadioButton *second = w.group->button(1);
    QVERIFY(second->sizeHint().width() < second->width() - 4);
    QTest::mouseClick(second, Qt::LeftButton, {},
                      QPoint(second->width() - 2, second->height() / 2));
    QCOMPARE(w.group->itemIndex(), 1);
}

void TestToolkit::editExitOnlyWithinTheWindow()
{
    Window w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    int exits = 0;
    w.edit->setExitHandler([&] { ++exits; });
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QCOMPARE(exits, 1); // by Tab, text unchanged

    w.edit->setFocus();
    QTest::mouseClick(w.button, Qt::LeftButton);
    QCOMPARE(exits, 2); // by a click on a button

    // Another window taking the focus is no exit; neither is coming back.
    w.edit->setFocus();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(exits, 2);
    QVERIFY(w.edit->hasFocus());
}

void TestToolkit::failedExitCancelsThePressThatLeft_data()
{
    QTest::addColumn<bool>("throughWindowSystem");
    QTest::newRow("press on the button") << false;
    QTest::newRow("press through the window system") << true;
}

// The exit handler fails in the middle of the press that moved the focus:
// its error box takes the release, and the press is cancelled, so the button
// is neither left down nor clicked. The focus is back in the field with its
// text selected, so the next press checks it again, and acts once the
// handler succeeds.
void TestToolkit::failedExitCancelsThePressThatLeft()
{
    QFETCH(bool, throughWindowSystem);
    Window w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    int exits = 0;
    bool valid = false;
    w.edit->setExitHandler([&] {
        ++exits;
        if (!valid)
            throw std::runtime_error("'22o' is not a valid floating point value");
    });
    QSignalSpy clicks(w.button, &QPushButton::clicked);
    auto press = [&] {
        if (throughWindowSystem)
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.button->geometry().center());
        else
            QTest::mouseClick(w.button, Qt::LeftButton);
    };
    w.edit->setFocus();
    ErrorBox box = answerErrorBox(press);
    QVERIFY(activate(&w)); // as the desktop does when the box goes
    QCOMPARE(box.count, 1);
    QCOMPARE(exits, 1);
    QVERIFY(!w.button->isDown());
    QCOMPARE(clicks.count(), 0);
    QTRY_VERIFY(w.edit->hasFocus());
    QCOMPARE(w.edit->selectedText(), w.edit->text());

    box = answerErrorBox(press);
    QVERIFY(activate(&w));
    QCOMPARE(box.count, 1);
    QCOMPARE(exits, 2);
    QCOMPARE(clicks.count(), 0);
    QTRY_VERIFY(w.edit->hasFocus());

    valid = true;
    box = answerErrorBox(press);
    QCOMPARE(box.count, 0);
    QCOMPARE(exits, 3);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(w.button->hasFocus());
}

// An accelerator acts as a click: the field is left first, and when its exit
// fails the accelerator does nothing and the field keeps the focus.
void TestToolkit::acceleratorLeavesTheFieldFirst()
{
    Window w;
    tk::takeFocusOnShortcut(w.button);
    w.show();
    QVERIFY(activate(&w));
    bool valid = false;
    w.edit->setExitHandler([&] {
        if (!valid)
            throw std::runtime_error("'22o' is not a valid floating point value");
    });
    QSignalSpy clicks(w.button, &QPushButton::clicked);
    w.edit->setFocus();
    const auto altB = [&] { QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier); };
    QCOMPARE(answerErrorBox(altB).count, 1);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(activate(&w)); // as the desktop does when the box goes
    QTRY_VERIFY(w.edit->hasFocus());

    valid = true;
    QCOMPARE(answerErrorBox(altB).count, 0);
    QTRY_COMPARE(clicks.count(), 1);
    QVERIFY(w.button->hasFocus());
}

void TestToolkit::closeRunsHandlerAndHides()
{
    Window w;
    w.show();
    QVERIFY(w.close());
    QCOMPARE(w.closes, 1);
    QVERIFY(!w.isVisible());
    // The outer size counts a 4-pixel border and a 19-pixel caption.
    QCOMPARE(w.size(), QSize(392, 273));
    QCOMPARE(w.outerWidth(), 400);
}

void TestToolkit::guardShowsErrorAndStops()
{
    int reached = 0;
    const ErrorBox box = answerErrorBox([&] {
        const bool completed = tk::guarded([&] {
            ++reached;
            throw std::runtime_error("Floating point division by zero");
            ++reached;
        });
        QVERIFY(!completed);
    });
    QCOMPARE(reached, 1);
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("tst_toolkit"));
    QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, 1);
    QVERIFY(box.modal);

    // A message that ends at or below '.' gets no second full stop.
    QCOMPARE(tk::errorMessage(std::runtime_error("'1,' is not a valid floating point value")),
             QStringLiteral("'1,' is not a valid floating point value."));
    QCOMPARE(tk::errorMessage(std::runtime_error("Done.")), QStringLiteral("Done."));
    QCOMPARE(tk::errorMessage(std::runtime_error("x ")), QStringLiteral("x "));
    QCOMPARE(tk::errorMessage(std::runtime_error("")), QString());
}

void TestToolkit::keypadDecimalKeyTypesTheSeparator_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed");
    QTest::newRow("keypad point, comma locale")
        << QChar(u',') << int(Qt::Key_Period) << true << "1,5";
    QTest::newRow("keypad comma, point locale")
        << QChar(u'.') << int(Qt::Key_Comma) << true << "1.5";
    QTest::newRow("keypad key matching the locale")
        << QChar(u',') << int(Qt::Key_Comma) << true << "1,5";
    QTest::newRow("main keyboard point stays")
        << QChar(u',') << int(Qt::Key_Period) << false << "1.5";
}

void TestToolkit::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(QChar, separator);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    const RegionalSeparator regional(separator);
    Window w;
    w.show();
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    for (QWidget *field : {static_cast<QWidget *>(w.other), static_cast<QWidget *>(w.list)}) {
        QWidget *target = field == w.list ? w.list->lineEdit() : field;
        field->setFocus();
        QTest::keyClick(target, Qt::Key_1);
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QTest::keyClick(target, Qt::Key_5);
    }
    QCOMPARE(w.other->text(), typed);
    QCOMPARE(w.list->text(), typed);
}

void TestToolkit::bindingToAnotherClassFails_data()
{
    // Each builds one control of a kind on parent, bound to a member of a
    // class that control is not.
    QTest::addColumn<BuildOnParent>("build");
    QTest::newRow("label as a field") << BuildOnParent([](QWidget *parent) {
        QLineEdit *member = nullptr;
        tk::build(parent, {{{"control", member}, tk::Kind::Label}});
    });
    QTest::newRow("output box as an edit field") << BuildOnParent([](QWidget *parent) {
        tk::EditField *member = nullptr;
        tk::build(parent, {{{"control", member}, tk::Kind::Output}});
    });
    QTest::newRow("list as a field") << BuildOnParent([](QWidget *parent) {
        QLineEdit *member = nullptr;
        tk::build(parent, {{{"control", member}, tk::Kind::List}});
    });
    QTest::newRow("radio button as a group") << BuildOnParent([](QWidget *parent) {
        tk::RadioGroup *member = nullptr;
        tk::build(parent, {{{"control", member}, tk::Kind::Radio}});
    });
}

void TestToolkit::bindingToAnotherClassFails()
{
    QFETCH(BuildOnParent, build);
    QWidget parent;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, build(&parent));
}

void TestToolkit::lookupOfAnotherNameOrClassFails()
{
    QWidget parent;
    const tk::Controls c = tk::build(&parent, {{"edit", tk::Kind::Edit}});
    QVERIFY(c.get<tk::EditField>("edit"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, c.get<tk::EditField>("edt"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, c.get<QPushButton>("edit"));
}

TREBOLUX_GUI_TEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
