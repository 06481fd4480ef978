#pragma once

// The nine windows of the program, each a single instance created once at
// start-up (see startup.h) and reachable from every other window.
class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;

extern TForm7 *Form7;   // main menu
extern TForm3 *Form3;   // PVC cable table
extern TForm4 *Form4;   // Sintenax cable table
extern TForm5 *Form5;   // TPR cable table
extern TForm6 *Form6;   // copper busbar capacity table
extern TForm1 *Form1;   // motor table
extern TForm8 *Form8;   // capacitor calculator
extern TForm9 *Form9;   // about window
extern TForm10 *Form10; // notebook of electrical calculators
