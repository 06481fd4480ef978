// A seeded random user: drives the real program with clicks, picks, typed
// texts, Tab and Alt keys, tab changes and window closes, and after every
// event checks what must always hold. On a failure it prints the seed and
// the events so far, which replay it:
//
//     trebolux-monkey [--seed N] [--events N]
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/mainmenu.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "app/windows.h"
#include "calc/notebook.h"
#include "core/decimal.h"
#include "core/errors.h"
#include "tables/busbartable.h"
#include "tables/motortable.h"
#include "tables/pvctable.h"
#include "tables/sintenaxtable.h"
#include "tables/tprtable.h"
#include "toolkit/application.h"
#include "toolkit/dropdownlist.h"
#include "toolkit/form.h"

namespace {

// The program's windows, made again each time the program starts again.
std::unique_ptr<Windows> windows;

// run() draws events by weight and calls check() after each one. Random choices are all drawn from
// m_random through below(), so the same seed gives the same choices as long as the draws keep
// their order and the windows answer alike. Adding, removing or reordering a draw changes every
// later event of a given seed.
class Monkey
{
public:
    explicit Monkey(quint64 seed) : m_seed(seed), m_random(seed) {}

    int run(long events);

private:
    // Events.
    void clickButton();
    void clickRadio();
    void pickItem();
    void typeIntoList();
    void typeIntoField();
    // Both an event and a check: it fails by itself if typing alters a locked field.
    void typeIntoLockedField();
    void pressTab();
    void pressAlt();
    void changeTab();
    void closeWindow();
    void quitAndRestart();
    // Replaces the windows once the program has ended, whether by quitAndRestart or by an
    // accelerator.
    void startAgain();

    // What must always hold.
    void check();
    void checkMenuLock();
    void checkTableBoxes();
    void checkLockedFields();
    void snapshotLockedFields();

    // Types text as a user does: keys for plain characters, the clipboard
    // for the rest (a tab, a line break, an accented letter).
    static void enter(QWidget *field, const QString &text);

    // Ends the process, so callers need no path for going on after a failure.
    [[noreturn]] void fail(const QString &what);
    void log(const QString &event) { m_events << event; }

    QList<tk::Form *> visibleWindows() const;
    // With enabledOnly false, disabled widgets are found as well, which the locked-field event
    // needs.
    template <typename T> QList<T *> visible(bool enabledOnly = true) const;
    QString randomText();
    template <typename T> T *choose(const QList<T *> &items)
    {
        // An empty list gives null and draws no number; callers then skip the event.
        return items.isEmpty() ? nullptr : items.at(below(int(items.size())));
    }
    // Gives 0 to n - 1, each equally likely. n must be at least 1, or the distribution's range is
    // invalid.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // Gives the window and the control, such as "Form7.Button1". A control without a name is shown
    // by its class instead.
    static QString name(const QWidget *w)
    {
        return w->window()->objectName() + u'.' +
               (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName());
    }

    quint64 m_seed;
    std::mt19937_64 m_random;
    QStringList m_events;
    // Holds the text each field had at the snapshot. The keys are plain pointers that own nothing,
    // so the table must be emptied before the windows are destroyed.
    QHash<QWidget *, QString> m_locked; // disabled or read-only fields before an event
    int m_errors = 0;
};

// A field is a line edit or a multi-line box; locked, it is disabled or
// read-only.
QString textOf(const QWidget *field)
{
    // Anything that is not a line edit is cast to a multi-line box without a check, so callers
    // must pass only these two kinds.
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    return static_cast<const QPlainTextEdit *>(field)->toPlainText();
}

bool isLocked(const QWidget *field)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return !edit->isEnabled() || edit->isReadOnly();
    auto *memo = static_cast<const QPlainTextEdit *>(field);
    return !memo->isEnabled() || memo->isReadOnly();
}

// The local list hides the global of the same name within this method.
QList<tk::Form *> Monkey::visibleWindows() const
{
    QList<tk::Form *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<tk::Form *>(w); form && form->isVisible())
            windows << form;
    // topLevelWidgets() promises no order. Sorting by name makes the same random index choose the
    // same window on a replay. The order is that of text, so Form10 comes before Form3, which does
    // no harm as long as it is fixed.
    std::sort(windows.begin(), windows.end(),
              [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    return windows;
}

// Goes window by window in name order and then through each window's children, so the result has a
// stable order to draw from. It includes the line edits inside editable lists, which callers
// filter out where they don't want them.
template <typename T> QList<T *> Monkey::visible(bool enabledOnly) const
{
    QList<T *> found;
    for (tk::Form *form : visibleWindows())
        for (T *w : form->findChildren<T *>())
            if (w->isVisible() && (!enabledOnly || w->isEnabled()))
                found << w;
    return found;
}

// Chooses one of four kinds with equal odds: a fixed awkward text, a list item or its beginning, a
// well-formed number, or garbage.
QString Monkey::randomText()
{
    // Besides half-typed and malformed numbers, these reach the limits of a double: 1E400 is too
    // large for it, 1E-400 too small, and 1E-320 lies below the smallest normal value.
    static const QStringList fixed = {
        "",         "0",      "-0",    ",",      "1",      "10",        "220",
        "380",      "0,8",    "1,5",   "-10",    "+7",     "5E",        "5E+",
        "1e3",      "2,5E-3", "1E400", "-1E400", "1E-400", "1E5000",    "1.5",
        "1,2,3",    " 12,5 ", "abc",   "4x1",    "4X4",    "3x25 + 16", "1/2",
        "1/",       "7,5",    "0,40",  "12x2",   "40x1",   "1E308",     "1E-320",
        "9,99E307", "\t",     "E5",    "--1",    "1E",     "0,00001",   "123456789012345678"};
    switch (below(4)) {
    case 0:
        return fixed.at(below(int(fixed.size())));
    // Disabled lists count too, because only their items are wanted here, not the lists
    // themselves.
    case 1: { // a list's item or a prefix of it
        const auto lists = visible<QComboBox>(false);
        if (lists.isEmpty())
            return QStringLiteral("1");
        QComboBox *list = lists.at(below(int(lists.size())));
        const QString item = list->itemText(below(list->count()));
        // The prefix has from one character up to the whole item: "1/2" can give "1", "1/" or
        // "1/2". Such texts pass through the states a user's typing leaves between two keys.
        return below(2) ? item : item.left(1 + below(int(item.size())));
    }
    case 2: { // a number
        // Built from parts: 0 to 99999, then half the time a fraction, one time in four an
        // exponent from -350 to 349, and one time in three a minus sign. Drawing 220, 8 and 338
        // with a comma locale and a sign gives "-220,8E-12". The exponents go past both ends of a
        // double's range.
        QString number = QString::number(below(100000));
        if (below(2))
            number += trebolux::decimalSeparator() + QString::number(below(1000));
        if (below(4) == 0)
            number += QStringLiteral("E") + QString::number(below(700) - 350);
        if (below(3) == 0)
            number.prepend(u'-');
        return number;
    }
    default: { // garbage, sometimes very long
        static const QString alphabet = QStringLiteral("0123456789,.eE+- xX/abcñ%\t");
        // One text in eight has 200 to 499 characters; the others have 1 to 12.
        const int length = below(8) == 0 ? 200 + below(300) : 1 + below(12);
        QString text;
        for (int i = 0; i < length; ++i)
            text += alphabet.at(below(int(alphabet.size())));
        return text;
    }
    }
}

// Sends the whole text by one route: if a single character is not plain, all of it is pasted. An
// empty text counts as plain and sends no key.
void Monkey::enter(QWidget *field, const QString &text)
{
    bool plain = true;
    // Plain means printable ASCII, from the space up to '~'.
    for (QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (plain) {
        QTest::keyClicks(field, text);
    } else {
        // A tab sent as a key could move the focus instead of entering the field. Pasting also
        // makes the whole text arrive as one edit, and replaces what the clipboard held.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
}

void Monkey::clickButton()
{
    QList<QPushButton *> buttons = visible<QPushButton>();
    // Its click must come from within a running event loop, which quitAndRestart provides.
    buttons.removeAll(windows->mainMenu()->exitButton); // "&Salir" has an event of its own
    if (QPushButton *button = choose(buttons)) {
        // Logged before the click, so the event is already on the list if a failure is reported
        // while the click is being handled. The other events keep the same order.
        log(QStringLiteral("click %1").arg(name(button)));
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void Monkey::clickRadio()
{
    if (QRadioButton *radio = choose(visible<QRadioButton>())) {
        log(QStringLiteral("click %1 '%2'").arg(name(radio), radio->text()));
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    }
}

// Picks an item either with the mouse in the open list or with one arrow key, since the two reach
// the list's change handling by different ways.
void Monkey::pickItem()
{
    QComboBox *list = choose(visible<QComboBox>());
    if (!list)
        return;
    // Drawn for both ways, though the arrow key doesn't use it. Moving the draw into the first
    // branch would shift the random numbers that follow.
    const int index = below(list->count());
    if (below(2)) {
        log(QStringLiteral("pick %1 item %2").arg(name(list)).arg(index));
        list->showPopup();
        QAbstractItemView *view = list->view();
        const QModelIndex item = view->model()->index(index, 0);
        // An item scrolled out of sight has no place in the viewport to click, so it must be
        // brought into view before its rectangle is read.
        view->scrollTo(item);
        const QPoint centre = view->visualRect(item).center();
        QTest::mouseMove(view->viewport(), centre);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        // A list still open after the click would get in the way of the next event.
        if (view->isVisible())
            list->hidePopup();
    } else {
        const bool down = below(2);
        log(QStringLiteral("key %1 %2").arg(down ? "Down" : "Up", name(list)));
        list->setFocus();
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
    }
}

void Monkey::typeIntoList()
{
    QComboBox *list = choose(visible<QComboBox>());
    if (!list)
        return;
    const QString text = randomText();
    // Two times in three the old text is replaced; otherwise the new text joins what is there,
    // which gives mixtures that neither text would give alone.
    const bool erase = below(3) != 0;
    log(QStringLiteral("type %1 %2'%3'").arg(name(list), erase ? "over " : "", text));
    list->setFocus();
    if (erase) {
        // Erasing by keys, not by setting the text, makes the list treat it as a user's edit and
        // fire its change signal.
        QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
    }
    enter(list->lineEdit(), text);
}

void Monkey::typeIntoField()
{
    QList<QWidget *> fields;
    // Line edits inside lists are left out, since typeIntoList covers them.
    for (QLineEdit *edit : visible<QLineEdit>())
        if (!edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget()))
            fields << edit;
    for (QPlainTextEdit *memo : visible<QPlainTextEdit>())
        if (!memo->isReadOnly())
            fields << memo;
    QWidget *field = choose(fields);
    if (!field)
        return;
    const QString text = randomText();
    const bool erase = below(3) != 0;
    // This local hides the method of the same name, which is why the call below is written
    // Monkey::enter.
    const bool enter = below(8) == 0;
    log(QStringLiteral("type %1 %2'%3'%4")
            .arg(name(field), erase ? "over " : "", text, enter ? " Enter" : ""));
    field->setFocus();
    if (erase) {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
    }
    Monkey::enter(field, text);
    if (enter)
        QTest::keyClick(field, Qt::Key_Return);
}

// Sends Delete, some text and Backspace straight to a disabled or read-only field and requires
// that its text stays the same.
void Monkey::typeIntoLockedField()
{
    QList<QWidget *> fields;
    // Disabled fields must be included here, as being disabled is one of the two ways of being
    // locked.
    for (QLineEdit *edit : visible<QLineEdit>(false))
        if (isLocked(edit))
            fields << edit;
    for (QPlainTextEdit *memo : visible<QPlainTextEdit>(false))
        if (isLocked(memo))
            fields << memo;
    QWidget *field = choose(fields);
    if (!field)
        return;
    const QString text = randomText();
    log(QStringLiteral("type into locked %1 '%2'").arg(name(field), text));
    // Taken before the first key, so that a change by Delete is noticed as well as one by the
    // typed text.
    const QString before = textOf(field);
    QTest::keyClick(field, Qt::Key_Delete);
    enter(field, text);
    QTest::keyClick(field, Qt::Key_Backspace);
    if (textOf(field) != before)
        fail(QStringLiteral("the user changed %1").arg(name(field)));
}

void Monkey::pressTab()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    // One time in three the focus goes backwards.
    const bool back = below(3) == 0;
    log(QStringLiteral("key %1 at %2").arg(back ? "Backtab" : "Tab", name(focus)));
    QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab);
}

void Monkey::pressAlt()
{
    tk::Form *window = choose(visibleWindows());
    if (!window)
        return;
    // A letter that stands twice, such as P or B, is twice as likely as one that stands once. S
    // can set off "&Salir", after which run() finds the program ending and starts it again.
    static const char letters[] = "MXPTBCAEOARPSBVCK";
    // sizeof counts the closing zero of the string, so one is taken off to draw from the 17
    // letters only.
    const char letter = letters[below(int(sizeof letters) - 1)];
    log(QStringLiteral("Alt+%1 in %2").arg(QChar::fromLatin1(letter)).arg(window->objectName()));
    window->activateWindow();
    // The key goes to the focused control when it lies in this window, and otherwise to the window
    // itself.
    QWidget *target = QApplication::focusWidget() && QApplication::focusWidget()->window() == window
                          ? QApplication::focusWidget()
                          : window;
    // Qt's letter keys follow one another as in ASCII: 'S' is 18 after 'A', so this gives Key_S.
    QTest::keyClick(target, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    // An accelerator presses its button and clicks it a moment later: wait
    // for that click, so that it lands within this event.
    const auto pressed = [] {
        // All top-level windows are searched, not only the one that got the key.
        for (QWidget *top : QApplication::topLevelWidgets())
            for (QPushButton *button : top->findChildren<QPushButton *>())
                if (button->isDown())
                    return true;
        return false;
    };
    // qWait runs the event loop, which the delayed click needs in order to happen. The wait goes
    // in steps of 10 ms and gives up after 2000 ms, so a button that stays down cannot hang the
    // run.
    for (int waited = 0; pressed() && waited < 2000; waited += 10)
        QTest::qWait(10);
}

void Monkey::changeTab()
{
    // Either step can give null, and a notebook that is not on screen has no tab to click, so the
    // event then does nothing.
    auto *notebook = windows->notebook() ? windows->notebook()->findChild<QTabWidget *>() : nullptr;
    if (!notebook || !notebook->isVisible())
        return;
    QTabBar *bar = notebook->tabBar();
    // The current tab can be drawn too; clicking it again is a fair thing for a user to do.
    const int tab = below(bar->count());
    log(QStringLiteral("tab %1").arg(tab));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void Monkey::closeWindow()
{
    QList<tk::Form *> others = visibleWindows();
    // The main menu is not closed here: ending the program is left to quitAndRestart and the
    // accelerator.
    others.removeAll(windows->mainMenu());
    if (tk::Form *window = choose(others)) {
        log(QStringLiteral("close %1").arg(window->objectName()));
        window->close();
    }
}

// Leaves the program by its exit button and checks two things: that the event loop returns, and
// that the program then counts itself as ending.
void Monkey::quitAndRestart()
{
    log(QStringLiteral("click Form7.Button1 (Salir), then start again"));
    // As in the program: the click comes from within the event loop, which
    // it ends.
    QTimer::singleShot(0, windows->mainMenu()->exitButton,
                       [] { QTest::mouseClick(windows->mainMenu()->exitButton, Qt::LeftButton); });
    // If the click did not end the loop, exec() below would never return. After 10 seconds this
    // timer fires inside that same loop and reports the failure.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout,
                     [this] { fail(QStringLiteral("\"&Salir\" did not end the event loop")); });
    watchdog.start(10000);
    QApplication::exec();
    watchdog.stop();
    // The loop could also return for some other reason, so the program's own ending state is
    // checked separately.
    if (!tk::isEnding())
        fail(QStringLiteral("\"&Salir\" did not end the program"));
    startAgain();
}

void Monkey::startAgain()
{
    log(QStringLiteral("(the program ended; start it again)"));
    // Ended outside a running event loop, the program leaves Qt refusing to
    // run another (every error box would close at once): one short loop
    // clears that, as the real program's end of its loop does.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    // checkLockedFields follows these pointers, so entries kept past this point would lead to
    // destroyed widgets.
    m_locked.clear(); // those fields are gone with their windows
    // The old windows go first. Assigning the new set directly would build it while the old one
    // still existed, so two sets would be alive at once.
    windows.reset();
    windows = std::make_unique<Windows>();
}

// The seven lockable buttons must be enabled or disabled together, while the notebook and exit
// buttons must stay enabled throughout.
void Monkey::checkMenuLock()
{
    const QList<QPushButton *> lockable = {
        windows->mainMenu()->motorTableButton,  windows->mainMenu()->sintenaxTableButton,
        windows->mainMenu()->pvcTableButton,    windows->mainMenu()->tprTableButton,
        windows->mainMenu()->busbarTableButton, windows->mainMenu()->capacitorButton,
        windows->mainMenu()->aboutButton};
    int enabled = 0;
    // Each enabled button adds 1, so only the sums 0 and 7 are valid; 3 would mean that some
    // handler locked or unlocked just a part of them.
    for (QPushButton *button : lockable)
        enabled += button->isEnabled();
    if (enabled != 0 && enabled != 7)
        fail(QStringLiteral("the menu lock is split: %1 of 7 buttons enabled").arg(enabled));
    if (!windows->mainMenu()->notebookButton->isEnabled() ||
        !windows->mainMenu()->exitButton->isEnabled())
        fail(QStringLiteral("a menu button that is never locked is disabled"));
}

// The boxes of each table window must be either all empty or together equal to one row of its
// table. This catches boxes filled from different rows and boxes left over from an earlier choice.
void Monkey::checkTableBoxes()
{
    struct Boxes {
        const QWidget *window;
        trebolux::ReferenceTable table;
        QList<const QLineEdit *> boxes; // columns 2, 3, ...
    };
    // The order of the boxes is part of the check, as the position gives the column. In the TPR
    // table the breaker stands in column 2 and the current in column 3, so its breaker box comes
    // first.
    const Boxes all[] = {
        {windows->motorTable(),
         windows->motorTable()->table(),
         {windows->motorTable()->currentBox, windows->motorTable()->thermalRelayBox,
          windows->motorTable()->fuseBox, windows->motorTable()->sectionBox,
          windows->motorTable()->motorSwitchBox, windows->motorTable()->breakerBox}},
        {windows->pvcTable(),
         windows->pvcTable()->table(),
         {windows->pvcTable()->diameterBox, windows->pvcTable()->weightBox,
          windows->pvcTable()->resistanceBox, windows->pvcTable()->voltageDropBox,
          windows->pvcTable()->currentBox, windows->pvcTable()->breakerBox}},
        {windows->sintenaxTable(),
         windows->sintenaxTable()->table(),
         {windows->sintenaxTable()->airCurrentBox, windows->sintenaxTable()->airBreakerBox,
          windows->sintenaxTable()->buriedCurrentBox, windows->sintenaxTable()->buriedBreakerBox}},
        {windows->tprTable(),
         windows->tprTable()->table(),
         {windows->tprTable()->breakerBox, windows->tprTable()->currentBox}},
        {windows->busbarTable(),
         windows->busbarTable()->table(),
         {windows->busbarTable()->oneBarBox, windows->busbarTable()->twoBarsBox}},
    };
    for (const Boxes &w : all) {
        bool empty = true;
        // Only a fully empty set is excused; one filled box is enough to require a matching row.
        for (const QLineEdit *box : w.boxes)
            empty = empty && box->text().isEmpty();
        if (empty)
            continue;
        bool found = false;
        // Rows count from 1. The search stops at the first match, so it doesn't matter if several
        // rows show the same values.
        for (int row = 1; row <= w.table.rows() && !found; ++row) {
            bool same = true;
            // Box 0 belongs to column 2, hence i + 2. The first column is not compared. The texts
            // must be equal as written, not just in value.
            for (int i = 0; i < w.boxes.size(); ++i)
                same = same && w.boxes.at(i)->text() == w.table.cell(row, i + 2);
            found = same;
        }
        if (!found)
            fail(QStringLiteral("%1 shows boxes that are no row of its table")
                     .arg(w.window->objectName()));
    }
}

// Records every locked field before an event, for checkLockedFields to compare with afterwards.
void Monkey::snapshotLockedFields()
{
    m_locked.clear();
    // Hidden windows are included, because a handler may write into a window that is not on
    // screen.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QLineEdit *edit : top->findChildren<QLineEdit *>())
            if (isLocked(edit))
                m_locked.insert(edit, edit->text());
        for (QPlainTextEdit *memo : top->findChildren<QPlainTextEdit *>())
            if (isLocked(memo))
                m_locked.insert(memo, memo->toPlainText());
    }
}

// A field that was locked before the event and still is can only have been
// written by a handler: what a handler writes reads back as a number (the
// table windows' boxes are checked against their tables instead).
void Monkey::checkLockedFields()
{
    for (auto it = m_locked.cbegin(); it != m_locked.cend(); ++it) {
        QWidget *field = it.key();
        const QString now = textOf(field);
        // A field that has been unlocked may hold whatever the user typed, and an unchanged or
        // cleared one has nothing to read, so only new text in a still locked field is parsed.
        if (!isLocked(field) || now == it.value() || now.isEmpty())
            continue;
        const QWidget *window = field->window();
        if (window == windows->motorTable() || window == windows->pvcTable() ||
            window == windows->sintenaxTable() || window == windows->tprTable() ||
            window == windows->busbarTable())
            continue;
        try {
            // The value is not used; what matters is whether the parse throws.
            trebolux::ParseDecimal(now);
        } catch (const trebolux::Error &) {
            fail(QStringLiteral("%1 was given '%2', which is not a number").arg(name(field), now));
        }
    }
}

// Called after each event, once pending work has been processed and ended windows have been
// replaced, since the checks read the current windows.
void Monkey::check()
{
    // By now the timer in run() should have answered any box, so a modal window still open is a
    // failure.
    if (QApplication::activeModalWidget())
        fail(QStringLiteral("an error box stayed open"));
    checkMenuLock();
    checkTableBoxes();
    checkLockedFields();
}

void Monkey::fail(const QString &what)
{
    std::fprintf(stderr, "MONKEY FAILURE after %lld events: %s\nseed %llu; events:\n",
                 static_cast<long long>(m_events.size()), qPrintable(what),
                 static_cast<unsigned long long>(m_seed));
    // Events are numbered from 1 in the order they were logged. An event that found nothing to act
    // on has no line, and a restart adds one of its own.
    for (qsizetype i = 0; i < m_events.size(); ++i)
        std::fprintf(stderr, "%6lld %s\n", static_cast<long long>(i + 1),
                     qPrintable(m_events.at(i)));
    std::fprintf(stderr, "replay: trebolux-monkey --seed %llu --events %lld\n",
                 static_cast<unsigned long long>(m_seed), static_cast<long long>(m_events.size()));
    // Leaves at once with status 1, even when called from a timer inside a nested event loop,
    // where a return would only go back to that loop.
    std::exit(1);
}

// Takes a snapshot, performs one event, lets Qt finish what it started and then checks, as many
// times as asked. A failed check ends the process, so returning at all means that every check
// passed.
int Monkey::run(long events)
{
    windows = std::make_unique<Windows>();
    // Answers every error box at once, as a user pressing OK.
    QTimer dismiss;
    // With interval 0 the timer fires whenever an event loop runs, including the one a modal box
    // runs for itself. Without that, the click that opened the box would never return.
    dismiss.setInterval(0);
    QObject::connect(&dismiss, &QTimer::timeout, [this] {
        // Does nothing while no modal window is open or the open one is not a message box.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++m_errors;
            box->button(QMessageBox::Ok)->click();
        }
    });
    dismiss.start();

    using Event = void (Monkey::*)();
    // An event's chance is its weight divided by the sum of all weights.
    struct Weighted {
        int weight;
        Event event;
    };
    const Weighted table[] = {
        {22, &Monkey::clickButton},   {10, &Monkey::clickRadio},
        {10, &Monkey::pickItem},      {10, &Monkey::typeIntoList},
        {22, &Monkey::typeIntoField}, {3, &Monkey::typeIntoLockedField},
        {8, &Monkey::pressTab},       {3, &Monkey::pressAlt},
        {5, &Monkey::changeTab},      {4, &Monkey::closeWindow},
    };
    int total = 0;
    // Summed from the table, so a weight or an event can be changed without adjusting anything
    // else.
    for (const Weighted &w : table)
        total += w.weight;

    for (long n = 0; n < events; ++n) {
        // Must come before the event, or the changes it makes would be taken for the old state.
        snapshotLockedFields();
        // Restarting is kept out of the table because it is rare: about ten times in 20000 events.
        if (below(2000) == 0) {
            quitAndRestart();
        } else {
            // The weights add up to 97, so this gives 0 to 96. With 35, clickButton takes off 22
            // and leaves 13, clickRadio takes off 10 and leaves 3, and 3 is below pickItem's 10,
            // so pickItem runs.
            int pickWeight = below(total);
            for (const Weighted &w : table) {
                if (pickWeight < w.weight) {
                    (this->*w.event)();
                    break;
                }
                pickWeight -= w.weight;
            }
        }
        // Lets queued work, such as posted events and timers that are due, take effect within this
        // event and not during the next one.
        QCoreApplication::processEvents();
        // The restart must come before check(), which needs the windows of a running program.
        if (tk::isEnding())
            startAgain(); // "&Salir" by its accelerator
        check();
    }
    dismiss.stop();
    // Setting the variable to any value prints the events of a successful run too, on standard
    // output.
    if (qEnvironmentVariableIsSet("MONKEY_LOG"))
        for (const QString &e : std::as_const(m_events))
            std::printf("%s\n", qPrintable(e));
    std::printf("monkey: %ld events, seed %llu, %d error boxes answered, all invariants held\n",
                events, static_cast<unsigned long long>(m_seed), m_errors);
    // The windows are held by a global, which would outlive the application object in main().
    // Widgets must be destroyed before it, so they are released here.
    windows.reset();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any window or picture is made, and outlives run(), which releases the
    // windows itself.
    tk::Application app(argc, argv);
    app.setWindowIcon(pictures::windowIcon());
    // A fixed default, so runs without arguments start from the same random sequence.
    quint64 seed = 20261215;
    long events = 20000;
    const QStringList args = QCoreApplication::arguments();
    // Options are read in pairs, a name followed by its value, and may come in either order. An
    // unknown name stops the program with the usage text.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--seed"))
            seed = args.at(i + 1).toULongLong();
        else if (args.at(i) == QLatin1String("--events"))
            events = args.at(i + 1).toLong();
        else
            qFatal("usage: trebolux-monkey [--seed N] [--events N]");
    }
    return Monkey(seed).run(events);
}
