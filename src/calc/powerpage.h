#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
namespace tk {
class RadioGroup;
}

// The design shared by the notebook's three AC power pages (active, reactive
// and apparent power): a supply-type group ("Monofásica", "Trifásica"), a
// group for the quantity to calculate (the power P or the current I), and the
// formula row P = [√3] U X I [X factor], whose letter of the quantity sought
// is red over a disabled field that receives the result. Each page fills one
// of these with its own controls and places; the page's handlers delegate
// here. It holds no state: the state is the controls'.
struct PowerPage {
    // The lefts of the formula row while one quantity is sought.
    struct Places {
        int power;   // the power's letter and field
        int voltage; // the voltage's letter and field
        int current; // the current's letter and field
        int root;    // "√3"
        int bar;     // the bar over the 3
    };

    tk::RadioGroup *supply;
    tk::RadioGroup *quantity;
    QLabel *powerLabel;
    QLineEdit *power;
    QLabel *voltageLabel;
    QLineEdit *voltage;
    QLabel *currentLabel;
    QLineEdit *current;
    QLineEdit *factor;     // cos φ or sen φ as typed; none on the apparent-power page
    QLabel *operatorLabel; // between the first two terms right of "="
    QLabel *root;
    QLabel *bar;
    Places whenPower;   // item P selected
    Places whenCurrent; // item I selected

    // "Trifásica" shows √3 and its bar, "Monofásica" hides them.
    void supplyClick() const;
    // Arranges the row for the quantity now selected.
    void quantityClick() const;
    // Reads the given fields, computes the quantity sought at extended
    // precision and writes it, unrounded to double, into its field.
    void calculate() const;
};
