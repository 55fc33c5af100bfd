// The in-game controller's tooltip sections for the battle and siege windows.
#include "ingame/qevidler.h"

#include "panels/combatview.h"

CTooltip CQevIdler::GetCombatViewTooltip(CGuiElement& element)
{
    auto* pView = dynamic_cast<CCombatView*>(_pCombatView.get());
    return pView != nullptr ? pView->GetTooltip(element) : CTooltip();
}

const CCombat* CQevIdler::GetSiegeWindowSubject() { return _pSiegeView != nullptr ? _pSiegeView->GetSubject() : nullptr; }
