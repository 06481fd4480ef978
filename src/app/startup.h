#pragma once

// Creates the nine windows in their fixed order: the main menu first, shown
// at once, then the other eight, hidden. Each fills its tables as it is
// created.
void createForms();

// Destroys the windows, last created first, once the event loop has ended.
void destroyForms();

class QApplication;

// What the application object is given before the windows are made: the
// window icon and the desktop entry the windows belong to.
void setUpApplication(QApplication &app);

// The whole program: the application object, the windows and the event loop.
int runProgram(int &argc, char **argv);
