#include "calc/notebook.h"

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "calc/fanpage.h"
#include "calc/ohmpage.h"
#include "calc/powerpage.h"
#include "calc/pumppage.h"
#include "calc/sectionpage.h"
#include "toolkit/copymenu.h"
#include "toolkit/fonts.h"
#include "toolkit/shortcutfocus.h"

CalculationNotebook::CalculationNotebook()
    : Form({.name = "Form10",
            // "Cálculols" is the caption's own spelling, as the program has
            // always shown it.
            .caption = "Tabla de Cálculols Eléctricos",
            .width = 499,
            .height = 269,
            .position = QPoint(225, 192)})
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabbedNotebook1"));
    m_tabs->setGeometry(0, 0, 489, 241);
    m_tabs->tabBar()->setFont(tk::font(tk::NotebookTabFont));
    m_tabs->setUsesScrollButtons(false);
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->tabBar()->setDrawBase(true);
    // A click on a tab takes the focus, as on a classic tab control: the
    // field being left runs its exit handler before the page changes, and
    // when that handler fails the click is cancelled with the page as it was.
    m_tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (const char *caption :
         {"Ley de &Ohm", "Potencia &Activa", "Potencia &Reactiva", "Potencia A&parente", "&Sección",
          "&Bomba de Agua", "&Ventilador"}) {
        // Pages in the dialog colour, as the rest of the window.
        auto *pageWidget = new QWidget;
        pageWidget->setAutoFillBackground(true);
        // The results stand in disabled fields: they can be copied all the
        // same.
        tk::offerCopyOfDisabledFields(pageWidget);
        m_tabs->addTab(pageWidget, QString::fromUtf8(caption));
    }
    m_tabs->setCurrentIndex(0);

    // Each calculator builds its controls onto its page, page after page.
    m_ohmPage = std::make_unique<OhmPage>(page(1));
    m_activePowerPage = std::make_unique<PowerPage>(page(2), PowerPage::Active);
    m_reactivePowerPage = std::make_unique<PowerPage>(page(3), PowerPage::Reactive);
    m_apparentPowerPage = std::make_unique<PowerPage>(page(4), PowerPage::Apparent);
    m_sectionPage = std::make_unique<SectionPage>(page(5));
    m_pumpPage = std::make_unique<PumpPage>(page(6));
    m_fanPage = std::make_unique<FanPage>(page(7));

    // Alt+C reaches the current page's "&Calcular" alone, the others being
    // hidden with their pages. It takes the focus first, as a click does, so
    // that the field being left runs its exit handler before the calculation
    // (a voltage typed on "&Sección" gives its drop); so do the tabs'
    // accelerators before the page changes. When that handler fails, the
    // accelerator does nothing.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_ohmPage->calculateButton, m_activePowerPage->calculateButton,
             m_reactivePowerPage->calculateButton, m_apparentPowerPage->calculateButton,
             m_sectionPage->calculateButton, m_pumpPage->calculateButton,
             m_fanPage->calculateButton, m_tabs->tabBar()})
        tk::takeFocusOnShortcut(control);
}

// The calculators go before the controls they handle.
CalculationNotebook::~CalculationNotebook() = default;

QWidget *CalculationNotebook::page(int number) const { return m_tabs->widget(number - 1); }

void CalculationNotebook::onClose() { returnToMenu(); }
