#include "calc/notebook.h"

#include <QEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "toolkit/copymenu.h"
#include "toolkit/fonts.h"
#include "toolkit/guard.h"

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
    // A click on a tab takes the focus, as on a classic tab control: the
    // field being left runs its exit handler before the page changes, and
    // when that handler fails the click is cancelled with the page as it was.
    TabbedNotebook1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (const char *caption :
         {"Ley de &Ohm", "Potencia &Activa", "Potencia &Reactiva", "Potencia A&parente", "&Sección",
          "&Bomba de Agua", "&Ventilador"}) {
        // Pages in the dialog colour, as the rest of the window.
        auto *pageWidget = new QWidget;
        pageWidget->setAutoFillBackground(true);
        // The results stand in disabled fields: they can be copied all the
        // same.
        tk::offerCopyOfDisabledFields(pageWidget);
        TabbedNotebook1->addTab(pageWidget, QString::fromUtf8(caption));
    }
    TabbedNotebook1->setCurrentIndex(0);

    buildOhmPage();
    buildPowerPages();
    buildSectionPage();
    buildPumpFanPages();

    // Alt+C reaches the current page's "&Calcular" alone, the others being
    // hidden with their pages; each takes the focus first (eventFilter).
    for (QPushButton *calcular : {Button1, Button2, Button3, Button4, Button5, Button6, Button7})
        calcular->installEventFilter(this);
}

QWidget *TForm10::page(int number) const { return TabbedNotebook1->widget(number - 1); }

bool TForm10::eventFilter(QObject *watched, QEvent *event)
{
    // A "&Calcular" pressed by its accelerator takes the focus first, as a
    // click does, so that the field being left runs its exit handler before
    // the calculation (a voltage typed on "&Sección" gives its drop). When
    // that handler fails, the button does not act.
    if (event->type() == QEvent::Shortcut) {
        const int errorsBefore = tk::errorCount();
        static_cast<QPushButton *>(watched)->setFocus(Qt::ShortcutFocusReason);
        if (tk::errorCount() != errorsBefore)
            return true;
    }
    return tk::Form::eventFilter(watched, event);
}

void TForm10::onClose() { returnToMenu(); }
