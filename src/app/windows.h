#pragma once

#include <memory>

class AboutWindow;
class BusbarTable;
class CalculationNotebook;
class CapacitorCalculator;
class MainMenu;
class MotorTable;
class PvcCableTable;
class SintenaxCableTable;
class TprCableTable;

// The program's nine windows, each a single instance made once, in this
// order: the main menu first, shown and painted at once, then the other
// eight, hidden, each filling its tables as it is made. They are destroyed
// in the reverse order.
class Windows
{
public:
    Windows();
    ~Windows();
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    MainMenu *mainMenu() const { return m_mainMenu.get(); }
    PvcCableTable *pvcTable() const { return m_pvcTable.get(); }
    SintenaxCableTable *sintenaxTable() const { return m_sintenaxTable.get(); }
    TprCableTable *tprTable() const { return m_tprTable.get(); }
    BusbarTable *busbarTable() const { return m_busbarTable.get(); }
    MotorTable *motorTable() const { return m_motorTable.get(); }
    CapacitorCalculator *capacitorCalculator() const { return m_capacitorCalculator.get(); }
    AboutWindow *aboutWindow() const { return m_aboutWindow.get(); }
    CalculationNotebook *notebook() const { return m_notebook.get(); }

private:
    std::unique_ptr<MainMenu> m_mainMenu;
    std::unique_ptr<PvcCableTable> m_pvcTable;
    std::unique_ptr<SintenaxCableTable> m_sintenaxTable;
    std::unique_ptr<TprCableTable> m_tprTable;
    std::unique_ptr<BusbarTable> m_busbarTable;
    std::unique_ptr<MotorTable> m_motorTable;
    std::unique_ptr<CapacitorCalculator> m_capacitorCalculator;
    std::unique_ptr<AboutWindow> m_aboutWindow;
    std::unique_ptr<CalculationNotebook> m_notebook;
};
