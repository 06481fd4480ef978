#include "calc/notebook.h"

#include <QTabBar>
#include <QTabWidget>

#include "app/forms.h"
#include "app/mainmenu.h"
#include "toolkit/fonts.h"

TForm10::TForm10()
    : Form({.name = "Form10",
            .caption = "Tabla de Cálculols Eléctricos",
            .width = 499,
            .height = 269,
            .position = QPoint(225, 192)})
{
    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->setGeometry(0, 0, 489, 241);
    TabbedNotebook1->tabBar()->setFont(tk::font(tk::NotebookTabFont));
    TabbedNotebook1->setUsesScrollButtons(false);
    TabbedNotebook1->tabBar()->setExpanding(false);
    TabbedNotebook1->tabBar()->setDrawBase(true);
    for (const char *caption :
         {"Ley de &Ohm", "Potencia &Activa", "Potencia &Reactiva", "Potencia A&parente", "&Sección",
          "&Bomba de Agua", "&Ventilador"}) {
        // Pages in the dialog colour, as the rest of the window.
        auto *pageWidget = new QWidget;
        pageWidget->setAutoFillBackground(true);
        TabbedNotebook1->addTab(pageWidget, QString::fromUtf8(caption));
    }
    TabbedNotebook1->setCurrentIndex(0);

    buildOhmPage();
    buildPowerPages();
}

QWidget *TForm10::page(int number) const { return TabbedNotebook1->widget(number - 1); }

void TForm10::FormClose()
{
    hide();
    Form7->EnableMenuButtons();
}
