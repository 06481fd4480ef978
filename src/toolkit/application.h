#pragma once

#include <QApplication>

namespace tk {

// The application object: one look for every window (the Fusion style and
// its palette, the classic font families mapped to installed ones, the same
// icon on every window), Qt's own texts in the user's language, the decimal
// separator re-read when the system's regional settings change, and an end
// that does not wait for the windows. Alt with a key that is no accelerator
// types nothing into a field or list: it was meant as an accelerator.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The program is running: windows run their close handlers and errors are
// shown. Called as the windows are created.
void beginProgram();

// Ends the event loop at once: no window is asked to close and no close
// handler runs. From here on the windows are only torn down.
void endProgram();
bool isEnding();

// The caption of the error box: the program file's name without directory
// and without everything from its first full stop on, its first character
// unchanged and the rest in lower case.
QString applicationTitle();

} // namespace tk
