#pragma once

#include <memory>

#include "toolkit/form.h"

class QTabWidget;
class FanPage;
class OhmPage;
class PowerPage;
class PumpPage;
class SectionPage;

// The notebook of electrical calculators: seven pages, one calculator each.
// Closing the window only hides it: every page keeps its values, choices and
// arrangement, and the current page, from one opening to the next.
class CalculationNotebook : public tk::Form
{
    Q_OBJECT

public:
    CalculationNotebook();
    ~CalculationNotebook() override;

    QTabWidget *tabs() const { return m_tabs; }
    OhmPage *ohmPage() const { return m_ohmPage.get(); }
    PowerPage *activePowerPage() const { return m_activePowerPage.get(); }
    PowerPage *reactivePowerPage() const { return m_reactivePowerPage.get(); }
    PowerPage *apparentPowerPage() const { return m_apparentPowerPage.get(); }
    SectionPage *sectionPage() const { return m_sectionPage.get(); }
    PumpPage *pumpPage() const { return m_pumpPage.get(); }
    FanPage *fanPage() const { return m_fanPage.get(); }

protected:
    void onClose() override;

private:
    // The page of the notebook counted from 1, where its controls stand.
    QWidget *page(int number) const;

    QTabWidget *m_tabs;
    std::unique_ptr<OhmPage> m_ohmPage;
    std::unique_ptr<PowerPage> m_activePowerPage, m_reactivePowerPage, m_apparentPowerPage;
    std::unique_ptr<SectionPage> m_sectionPage;
    std::unique_ptr<PumpPage> m_pumpPage;
    std::unique_ptr<FanPage> m_fanPage;
};
