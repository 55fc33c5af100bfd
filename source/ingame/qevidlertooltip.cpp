// The in-game controller's tooltip: what the pointer points at (an element of a window, or
// what the map shows under it) and the one tooltip box that shows it. It only reads.
#include "ingame/qevidler.h"

#include <cmath>

#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "gui/tooltipbox.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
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

    // Where the pointer last moved and when (whole seconds), for the whole program run.
    CIntPair s_LastPointer(0, 0);
    std::int64_t s_iLastMoveSecond = 0;
}

std::uint32_t CQevIdler::PackAnchor(std::int32_t iX, std::int32_t iY)
{
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(iX))
           | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(iY)) << 16);
}

CTooltip CQevIdler::GetTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return CTooltip();
    // The panels' own tooltips come with their windows; the domestic tabs answer for theirs.
    if (pElement->GetOwnerName() == "message_setting_item")
        return GetMessageSettingTooltip(pElement);
    const CString& sWord = pElement->GetOwnerName();
    for (const char* pTabWord : {"domestic_view", "country_overview", "court_view", "religion_view", "policy_view",
                                 "military_view", "leader_view"})
        if (sWord == pTabWord)
            return GetDomesticTabTooltip(pElement);
    if (_pProvincePanel != nullptr && (sWord == "province_view" || sWord == "diplomacy_view" ||
                                       sWord == "colony_view" || sWord == "spy_view"))
        return _pProvincePanel->GetTooltip(pElement);
    return CTooltip();
}

CTooltip CQevIdler::GetMouseOverTooltip()
{
    // 1, 2. A window's element wins over the map behind it.
    if (_pGuiManager != nullptr && _pGuiManager->GetHovered() != nullptr)
        return GetTooltip(_pGuiManager->GetHovered());

    // 3. What the map shows under the pointer.
    const CIntPair pointer = _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(0, 0);
    const CVector2 point(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
    bool bNoTerrain = false;
    CSelectable* pPicked = g_pGraphicalMap != nullptr ? g_pGraphicalMap->PickSelectable(point, &_Selection, bNoTerrain)
                                                      : nullptr;

    // 4. The box stands above a point left of and above the minimap.
    CTooltip tooltip;
    if (_pMinimapPicture != nullptr)
    {
        const CPoint16 minimap = _pMinimapPicture->GetPosition();
        tooltip._iWord = PackAnchor(minimap.x - 60, minimap.y - 20);
    }
    tooltip._bFlag = false;

    // 5.
    if (pPicked != nullptr)
    {
        CProvince* pProvince = nullptr;
        bool bIgnored = false;
        if (CProvinceGfx* pRecord = g_pGraphicalMap->PickProvince(point, _pMapView, bIgnored))
            pProvince = CProvince::FindProvince(pRecord->GetProvinceId());
        const CTooltip picked = pPicked->GetTooltip(pProvince);
        tooltip._sText = picked._sText;
        tooltip._sDelayedText = picked._sDelayedText;
    }
    else if (bNoTerrain)
    {
        tooltip._sText = Localised("PTI");
        tooltip._sDelayedText = Localised("PTI_DESC");
    }
    else
    {
        tooltip._sText = Localised("TERRA_INCOGNITA");
    }
    return tooltip;
}

void CQevIdler::UpdateTooltip()
{
    if (_pTooltip == nullptr)
        return;
    // 1, 2.
    const CIntPair pointer = _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(0, 0);
    const CTooltip tip = GetMouseOverTooltip();
    CString sText = tip._sText;

    // 3, 4. The delayed text once the pointer has rested for more than a second.
    const double fNow = _pGameClock != nullptr ? _pGameClock->Now() : 0.0;
    if (pointer.x != s_LastPointer.x || pointer.y != s_LastPointer.y)
    {
        s_iLastMoveSecond = static_cast<std::int64_t>(fNow);
        s_LastPointer = pointer;
    }
    if (fNow - static_cast<double>(s_iLastMoveSecond) > 1.0 && !tip._sDelayedText.IsEmpty())
        sText += "\n--------------\n" + tip._sDelayedText;

    // 5.
    ShowTooltipText(*_pTooltip, _TooltipText, sText);
    if (sText.IsEmpty())
        return;

    // 6. At the anchor, over it when the anchor is the box's bottom, kept on the screen.
    const CPoint16 size = _pTooltip->GetTextSize();
    std::int32_t iX = static_cast<std::int16_t>(tip._iWord & 0xFFFF);
    std::int32_t iY = static_cast<std::int16_t>(tip._iWord >> 16);
    if (!tip._bFlag)
        iY -= size.y;
    std::int32_t iWidth = 1024;
    std::int32_t iHeight = 768;
    if (_pMapView != nullptr)
    {
        iWidth = static_cast<std::int32_t>(_pMapView->GetWidth());
        iHeight = static_cast<std::int32_t>(_pMapView->GetHeight());
    }
    if (iX + size.x > iWidth)
        iX = iWidth - size.x;
    if (iY + size.y > iHeight)
        iY = iHeight - size.y;
    _pTooltip->SetPosition(PackAnchor(iX, iY));
}
