#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace tk {

// How a window is described: instance name, caption, outer size (frame
// included), place (centred on the screen unless given) and background.
struct WindowLook {
    const char *name;
    const char *caption;
    int width;
    int height;
    std::optional<QPoint> position = std::nullopt;
    QColor background = {};
};

// A top-level window of the program. It is created once, hidden, and lives
// until the program ends: the menu shows it by making it visible and its
// return paths hide it again (returnToMenu). Each time it is shown, the focus
// is on the first control of its tab order (see firstcontrol.h). Closing it
// runs its close handler and hides it; closing the main window ends the
// program at once. Escape closes every window but the main one, as its close
// box does.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(const WindowLook &look);

    // The outer size as the windows state it: a 4-pixel border and a 19-pixel
    // caption around the client area, where the controls stand.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 27;
    void setOuterSize(int width, int height);
    int outerWidth() const { return width() + kFrameWidth; }
    int outerHeight() const { return height() + kFrameHeight; }

    // The main window: closing it ends the program.
    void setMainWindow(bool main) { m_main = main; }

    void setVisible(bool visible) override;

    // The control that opened the window, a menu button. Every way back to
    // the menu gives it the focus again, its window made the active one when
    // the user left from this window, as a dialog gives the focus back to the
    // control that opened it.
    void setOpener(QWidget *opener) { m_opener = opener; }

Q_SIGNALS:
    // The user left the window for the menu; the window is hidden already.
    void returnedToMenu();

protected:
    // The window's close handler; the window is hidden after it in any case.
    virtual void onClose() {}

    // What every way back to the menu begins with: hide the window, then
    // announce it (the menu unlocks its buttons), then give the focus back
    // to the control that opened the window.
    void returnToMenu();

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> m_opener;
    bool m_main = false;
    bool m_shown = false;
    bool m_centre = false;
};

// Waits for a window that was just shown to be put on the screen and
// painted, handling no user input, for at most `limit` milliseconds: the
// user sees it painted at once, before the program goes on starting up.
void waitUntilPainted(QWidget *window, int limit);

} // namespace tk
