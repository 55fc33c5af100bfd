// What the value tooltips read of the in-game screen's windows. Only reads.
#include "ingame/qevidler.h"

#include "domestic/economyview.h"
#include "panels/provincepanel.h"

namespace
{
    // The domestic tabs in the order the screen makes them: the economy tab is the third.
    constexpr int ECONOMY_TAB = 2;
}

float CQevIdler::GetBudgetSliderValue(int iRow) const
{
    const auto* pEconomy = dynamic_cast<const CEconomyView*>(GetDomesticTab(ECONOMY_TAB));
    return pEconomy != nullptr ? pEconomy->GetSliderValue(iRow) : 0.0f;
}

const CProvince* CQevIdler::GetPanelProvince() const
{
    return _pProvincePanel != nullptr ? _pProvincePanel->GetProvince() : nullptr;
}
