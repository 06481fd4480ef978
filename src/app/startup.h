#pragma once

class QApplication;

// What the application object is given before the windows are made: the
// window icon and the desktop entry the windows belong to.
void setUpApplication(QApplication &app);

// The whole program: the application object, the windows and the event loop.
int runProgram(int &argc, char **argv);
