#include "app/windows.h"

#include "app/about.h"
#include "app/mainmenu.h"
#include "calc/capacitors.h"
#include "calc/notebook.h"
#include "tables/busbartable.h"
#include "tables/motortable.h"
#include "tables/pvctable.h"
#include "tables/sintenaxtable.h"
#include "tables/tprtable.h"
#include "toolkit/application.h"

Windows::Windows()
{
    tk::beginProgram();
    // The main menu is on the screen as soon as it exists, before the other
    // windows are made, and painted as soon as the window system shows it.
    m_mainMenu = std::make_unique<MainMenu>();
    m_mainMenu->show();
    tk::waitUntilPainted(m_mainMenu.get(), 100);
    m_pvcTable = std::make_unique<PvcCableTable>();
    m_sintenaxTable = std::make_unique<SintenaxCableTable>();
    m_tprTable = std::make_unique<TprCableTable>();
    m_busbarTable = std::make_unique<BusbarTable>();
    m_motorTable = std::make_unique<MotorTable>();
    m_capacitorCalculator = std::make_unique<CapacitorCalculator>();
    m_aboutWindow = std::make_unique<AboutWindow>();
    m_notebook = std::make_unique<CalculationNotebook>();

    MainMenu &menu = *m_mainMenu;
    menu.opens(menu.motorTableButton, m_motorTable.get());
    menu.opens(menu.sintenaxTableButton, m_sintenaxTable.get());
    menu.opens(menu.pvcTableButton, m_pvcTable.get());
    menu.opens(menu.tprTableButton, m_tprTable.get());
    menu.opens(menu.busbarTableButton, m_busbarTable.get());
    menu.opens(menu.capacitorButton, m_capacitorCalculator.get());
    menu.opens(menu.aboutButton, m_aboutWindow.get());
    menu.opens(menu.notebookButton, m_notebook.get());
}

// The members go last made first.
Windows::~Windows() = default;
