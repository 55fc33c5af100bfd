// The in-game controller's tooltip: what the pointer points at (an element of a window, which
// the dispatch answers, or what the map shows under it) and the one tooltip box that shows
// it. It only reads.
#include "ingame/qevidler.h"

#include "foundation/textrequest.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "outliner/ingametooltips.h"
#include "outliner/tooltipplacement.h"
#include "panels/alertmanager.h"
#include "panels/diplomessagehandler.h"
#include "panels/provincepanel.h"
#include "province/province.h"
#include "province/selectable.h"
#include "render/renderview.h"
#include "shell/clock.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"

namespace
{
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // The anchor at the middle of the panel's top edge.
    void AnchorAtPanelTop(CTooltip& tooltip, const CProvincePanel& panel)
    {
        const CIntPair position = panel.GetPosition();
        tooltip._nX = static_cast<std::int16_t>(position.x + panel.GetSize().x / 2);
        tooltip._nY = static_cast<std::int16_t>(position.y);
    }
}

CTooltip CQevIdler::GetCurrentTooltip()
{
    // A window's element wins over the map behind it.
    if (_pGuiManager != nullptr && _pGuiManager->GetHovered() != nullptr)
    {
        // The building the panel's town points at explains itself there.
        if (_pProvincePanel != nullptr && _pProvincePanel->IsBuildingHovered())
        {
            CTooltip tooltip = _pProvincePanel->GetBuildingTooltip();
            AnchorAtPanelTop(tooltip, *_pProvincePanel);
            return tooltip;
        }
        return GetTooltip(_pGuiManager->GetHovered());
    }

    // What the map shows under the pointer: a unit, else the province.
    const CIntPair pointer = GetMousePosition();
    const CVector2 point(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
    bool bNoTerrain = false;
    CSelectable* pPicked = g_pGraphicalMap != nullptr ? g_pGraphicalMap->PickSelectable(point, &_Selection, bNoTerrain)
                                                      : nullptr;
    CTooltip tooltip;
    if (pPicked != nullptr)
    {
        CProvince* pProvince = nullptr;
        bool bIgnored = false;
        if (CProvinceGfx* pRecord = g_pGraphicalMap->PickProvince(point, _pMapView, bIgnored))
            pProvince = CProvince::FindProvince(pRecord->GetProvinceId());
        tooltip = pPicked->GetTooltip(pProvince);
    }
    else if (bNoTerrain)
        tooltip = CTooltip(Localised("PTI"), Localised("PTI_DESC"));
    else
        tooltip = CTooltip(Localised("TERRA_INCOGNITA"), CString());

    // The box stands over the province panel's top while it is shown, else above a point left
    // of and above the minimap.
    tooltip._bBelow = false;
    if (_pProvincePanel != nullptr && _pProvincePanel->IsShown())
        AnchorAtPanelTop(tooltip, *_pProvincePanel);
    else if (_pMinimapPicture != nullptr)
    {
        const CPoint16 minimap = _pMinimapPicture->GetPosition();
        tooltip._nX = static_cast<std::int16_t>(static_cast<std::int16_t>(minimap.x) - 60);
        tooltip._nY = static_cast<std::int16_t>(static_cast<std::int16_t>(minimap.y) - 20);
    }
    return tooltip;
}

CTooltip CQevIdler::GetTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return CTooltip();
    return BuildInGameTooltip(*this, *pElement);
}

CTooltip CQevIdler::GetCommonTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return CTooltip();
    return BuildCommonTooltip(*this, *pElement);
}

CTooltip CQevIdler::GetDiploMessageTooltip(CGuiElement& element)
{
    return _pDiploRequests != nullptr ? _pDiploRequests->GetTooltip(element) : CTooltip();
}

CTooltip CQevIdler::GetAlertTooltip(CGuiElement& element)
{
    return _pAlertManager != nullptr ? _pAlertManager->GetTooltip(element) : CTooltip();
}

CTooltip CQevIdler::GetProvincePanelTooltip(CGuiElement& element)
{
    return _pProvincePanel != nullptr ? _pProvincePanel->GetTooltip(&element) : CTooltip();
}

std::int32_t CQevIdler::GetScreenHeight() const
{
    if (_pMapView != nullptr)
        return static_cast<std::int32_t>(_pMapView->GetHeight());
    return _pGuiManager != nullptr ? _pGuiManager->GetScreenSize().y : 0;
}

CPoint16 CQevIdler::GetElementPosition(const CGuiElement& element) const
{
    return GetElementScreenPosition(_pGuiManager, element);
}

void CQevIdler::UpdateTooltip()
{
    if (_pTooltip == nullptr)
        return;
    CIntPair screen(1024, 768);
    if (_pMapView != nullptr)
        screen = CIntPair(static_cast<std::int32_t>(_pMapView->GetWidth()), static_cast<std::int32_t>(_pMapView->GetHeight()));
    const double fNow = _pGameClock != nullptr ? _pGameClock->Now() : 0.0;
    _TooltipDisplay.Update(_pTooltip, GetCurrentTooltip(), GetMousePosition(), fNow, screen);
}
