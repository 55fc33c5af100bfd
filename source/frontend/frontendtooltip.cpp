// The front end's tooltip: the element under the pointer answers through the front end's
// builder, else on the set-up screen the map's unit under the pointer; the one tooltip box
// shows it. It only reads.
#include "frontend/frontend.h"

#include "frontend/frontendsettings.h"
#include "frontend/frontendview.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "outliner/tooltipplacement.h"
#include "province/province.h"
#include "province/selectable.h"
#include "render/renderview.h"
#include "shell/clock.h"
#include "shell/mouse.h"

CTooltip CFrontEnd::GetCurrentTooltip()
{
    // Once a launch is requested the tooltip is empty, so neither elements nor units are looked up
    // while the front end hands over to the game.
    if (_bLaunchRequested)
        return CTooltip();
    // A hovered element ends the search even when its own tooltip turns out empty, so a unit lying
    // behind a window is not described through that window.
    if (_pGuiManager != nullptr && _pGuiManager->GetHovered() != nullptr)
        return GetTooltip(_pGuiManager->GetHovered());
    if (_iCurrentPanel != _PANEL_GAME_SETUP_ || g_pGraphicalMap == nullptr || _pMouse == nullptr)
        return CTooltip();

    // A unit on the set-up screen's map explains itself above the country shields.
    const CIntPair at = _pMouse->GetPosition();
    const CVector2 point(static_cast<float>(at.x), static_cast<float>(at.y));
    bool bOverSea = false;
    CSelectable* pPicked = g_pGraphicalMap->PickSelectable(point, nullptr, bOverSea);
    if (pPicked == nullptr
        || (pPicked->GetKind() != CSelectable::_KIND_ARMY_ && pPicked->GetKind() != CSelectable::_KIND_NAVY_))
        return CTooltip();
    // A pick without a province record leaves this null, and the unit's tooltip is then built with
    // a null province.
    CProvince* pProvince = nullptr;
    if (CProvinceGfx* pRecord = g_pGraphicalMap->PickProvince(point, _pView, bOverSea))
        pProvince = CProvince::FindProvince(pRecord->GetProvinceId());
    CTooltip tooltip = pPicked->GetTooltip(pProvince);
    // Overwrites the placement fields the unit's tooltip came with.
    tooltip._nX = 320;
    tooltip._nY = 700;
    tooltip._bBelow = false;
    return tooltip;
}

CTooltip CFrontEnd::GetTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return CTooltip();
    return BuildFrontEndTooltip(*this, *pElement);
}

// A front end without the set-up view gets an empty tooltip.
CTooltip CFrontEnd::GetGameSetupTooltip(CGuiElement& element)
{
    const CFrontEndView* pSetup = GetView(_PANEL_GAME_SETUP_);
    return pSetup != nullptr ? pSetup->GetTooltip(&element) : CTooltip();
}

std::int32_t CFrontEnd::GetSettingsDifficulty() const
{
    // A cast across the hierarchy: CSettingsMenu is no CFrontEndView, but CFrontEndSettingsMenu
    // derives from both. A missing view gives null as well, and the caller then gets -1.
    const CSettingsMenu* pMenu = dynamic_cast<const CSettingsMenu*>(GetView(_PANEL_SETTINGS_));
    return pMenu != nullptr ? pMenu->GetDifficulty() : -1;
}

std::int32_t CFrontEnd::GetScreenHeight() const
{
    // The view's height wins over the GUI manager's; with neither the answer is 0.
    if (_pView != nullptr)
        return static_cast<std::int32_t>(_pView->GetHeight());
    return _pGuiManager != nullptr ? _pGuiManager->GetScreenSize().y : 0;
}

CPoint16 CFrontEnd::GetElementPosition(const CGuiElement& element) const
{
    return GetElementScreenPosition(_pGuiManager, element);
}

void CFrontEnd::UpdateTooltip()
{
    if (_pTooltip == nullptr)
        return;
    // The fallbacks keep the display updated without a mouse, GUI manager or clock: pointer at 0,
    // 0, a screen of 1024 x 768 and time 0.
    const CIntPair pointer = _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(0, 0);
    const CIntPair screen = _pGuiManager != nullptr ? _pGuiManager->GetScreenSize() : CIntPair(1024, 768);
    const double fNow = _pFrameClock != nullptr ? _pFrameClock->Now() : 0.0;
    _TooltipDisplay.Update(_pTooltip, GetCurrentTooltip(), pointer, fNow, screen);
}
