// The in-game controller's map input: what is left of the frame's events once the GUI has
// taken its own becomes selections, orders, pause, speed and camera actions; and the cursor.
#include "ingame/qevidler.h"

#include <algorithm>
#include <cmath>

#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "gui/guimanager.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "map/provincetemplate.h"
#include "maprender/provincegfx.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/unit.h"
#include "render/linegraphobject.h"
#include "render/renderdevice.h"
#include "province/province.h"
#include "province/selectable.h"
#include "render/renderview.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"

namespace
{
    constexpr std::int32_t KEY_PAUSE = 0x13;
    constexpr std::int32_t KEY_HOME = 0x24;
    constexpr std::int32_t KEY_ESCAPE = 0x1B;
}

CProvince* CQevIdler::PickProvinceAt(float fX, float fY) const
{
    if (g_pGraphicalMap == nullptr || _pMapView == nullptr)
        return nullptr;
    bool bOverSea = false;
    CProvinceGfx* pRecord = g_pGraphicalMap->PickProvince(CVector2(fX, fY), _pMapView, bOverSea);
    return pRecord != nullptr ? CProvince::FindProvince(pRecord->GetProvinceId()) : nullptr;
}

CSelectable* CQevIdler::PickSelectableAt(float fX, float fY) const
{
    if (g_pGraphicalMap == nullptr)
        return nullptr;
    bool bOverSea = false;
    return g_pGraphicalMap->PickSelectable(CVector2(fX, fY), &_Selection, bOverSea);
}

bool CQevIdler::ScreenToMap(float fX, float fY, float afPoint[3]) const
{
    float fMapX = 0.0f, fMapZ = 0.0f;
    if (g_pGraphicalMap == nullptr || _pMapView == nullptr
        || !g_pGraphicalMap->ScreenToMap(CVector2(fX, fY), _pMapView, fMapX, fMapZ))
        return false;
    afPoint[0] = fMapX;
    afPoint[1] = 0.0f;
    afPoint[2] = fMapZ;
    return true;
}

bool CQevIdler::IsDragging(float fX, float fY) const
{
    float afPoint[3] = {0.0f, 0.0f, 0.0f};
    if (!_bDragPending || !_bDragStartOnMap || !ScreenToMap(fX, fY, afPoint))
        return false;
    const float fDX = afPoint[0] - _DragStart[0];
    const float fDZ = afPoint[2] - _DragStart[2];
    return std::sqrt(fDX * fDX + fDZ * fDZ) >= 1.0f;
}

void CQevIdler::SelectInBox(float fX, float fY, bool bShift)
{
    float afEnd[3] = {0.0f, 0.0f, 0.0f};
    if (!ScreenToMap(fX, fY, afEnd))
        return;
    const float fMinX = std::min(_DragStart[0], afEnd[0]), fMaxX = std::max(_DragStart[0], afEnd[0]);
    const float fMinZ = std::min(_DragStart[2], afEnd[2]), fMaxZ = std::max(_DragStart[2], afEnd[2]);
    // With Shift a box adds to the units in the unit panel; else it starts anew.
    if (!bShift || _SelectedUnitPanels.empty())
        StartNewSelection();
    const float fWidth = static_cast<float>(g_pGraphicalMap->GetMapWidth());
    CCountryDatabase* pCountries = PeekCountryDatabase();
    const CCountryTag player = GetPlayerTag();
    if (pCountries == nullptr || player.GetIndex() <= 0 || player.GetIndex() >= pCountries->GetCount())
        return;
    CCountry* pCountry = pCountries->GetCountry(player);
    if (pCountry == nullptr)
        return;
    for (CUnit* pUnit : pCountry->GetUnits())
    {
        const CProvince* pLocation = pUnit->GetLocation();
        // Armies aboard their fleets are not picked from the sea.
        if (pLocation == nullptr || (pUnit->IsArmy() && !pLocation->IsLand()))
            continue;
        float fUnitX = 0.0f, fUnitZ = 0.0f;
        if (!pUnit->GetMapPosition(pLocation, fUnitX, fUnitZ))
            continue;
        // The box's x is not wrapped: a box across the seam finds the unit a map width on.
        bool bInside = false;
        for (const float fShift : {0.0f, -fWidth, fWidth})
            bInside = bInside || (fUnitX + fShift >= fMinX && fUnitX + fShift <= fMaxX);
        if (!bInside || fUnitZ < fMinZ || fUnitZ > fMaxZ)
            continue;
        if (_Selection.CanAdd(pUnit))
        {
            _Selection.Add(pUnit);
            _nSelectionCycle = -1;
        }
    }
}

void CQevIdler::SelectAfterMouse(CSelectable* pPicked, bool bShift)
{
    if (bShift && pPicked != nullptr)
    {
        if (pPicked->IsSelected())
        {
            RemoveFromSelection(pPicked);
            return;
        }
        if (_Selection.CanAdd(pPicked))
        {
            _Selection.Add(pPicked);
            _nSelectionCycle = -1;
            return;
        }
        if (!_Selection.IsEmpty())
            return;
    }
    StartNewSelection();
    if (pPicked != nullptr && _Selection.CanAdd(pPicked))
    {
        _Selection.Add(pPicked);
        _nSelectionCycle = -1;
    }
    // A land province chosen on the map opens its panel through its own selection handler
    // (OnProvinceSelected); a sea zone opens nothing.
}

void CQevIdler::StartNewSelection()
{
    ClearSelection();
    _SelectedUnitPanels.clear();
    ClosePeaceView();
    if (_bDomesticPanelShown)
        ToggleDomesticPanel();
}

bool CQevIdler::IsDragSelecting() const
{
    if (!_bDragPending || _pMouse == nullptr)
        return false;
    const CIntPair position = _pMouse->GetPosition();
    return IsDragging(static_cast<float>(position.x), static_cast<float>(position.y));
}

void CQevIdler::DrawDragBox()
{
    float afEnd[3] = {0.0f, 0.0f, 0.0f};
    const CIntPair position = _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(0, 0);
    if (_pSelectionLine == nullptr || _pMapView == nullptr || _pCamera == nullptr || _pGraphics == nullptr
        || !ScreenToMap(static_cast<float>(position.x), static_cast<float>(position.y), afEnd))
        return;
    DrawMapBox(*_pGraphics, *_pSelectionLine, *_pCamera, *_pMapView, _DragStart[0], _DragStart[2], afEnd[0], afEnd[2]);
}

void CQevIdler::HandleQueuedInput()
{
    const bool bShift = _pKeyboard != nullptr && _pKeyboard->IsShiftDown();
    for (CInputEvent& event : _InputEvents)
    {
        const bool bKey = event.GetKind() == CInputEvent::_KIND_KEY_;
        const std::int32_t iKey = bKey ? (event.GetKey().GetCode() & 0xFF) : -1;
        // The pause key.
        if (bKey && iKey == KEY_PAUSE && event.GetKey().GetCode() == KEY_PAUSE)
            TogglePause();
        CIntPair pointer(0, 0);
        if (_pMouse != nullptr)
            pointer = _pMouse->GetPosition();
        const float fX = static_cast<float>(pointer.x);
        const float fY = static_cast<float>(pointer.y);
        if (!bKey)
        {
            const std::int32_t iCode = event.GetCode();
            const std::int32_t iValue = event.GetValue();
            if (iCode == CInputEvent::_CODE_BUTTON_PRESSED_ && iValue == CInputEvent::_BUTTON_LEFT_)
            {
                _bDragPending = true;
                _bLeftPressed = true;
                _bDragStartOnMap = ScreenToMap(fX, fY, _DragStart);
                if (!_bDragStartOnMap)
                    _DragStart[0] = _DragStart[1] = _DragStart[2] = 0.0f;
            }
            else if (iCode == CInputEvent::_CODE_BUTTON_RELEASED_ && iValue == CInputEvent::_BUTTON_LEFT_)
            {
                // A release a map unit or more from the press is a box, else a click.
                if (_bLeftPressed)
                {
                    _bLeftPressed = false;
                    if (IsDragging(fX, fY))
                        SelectInBox(fX, fY, bShift);
                    else
                        SelectAfterMouse(PickSelectableAt(fX, fY), bShift);
                    _bDragPending = false;
                }
            }
            else if (iCode == CInputEvent::_CODE_BUTTON_RELEASED_ && iValue == CInputEvent::_BUTTON_RIGHT_)
            {
                // Orders go out as commands (the units post them through the session).
                if (CProvince* pTarget = PickProvinceAt(fX, fY))
                    if (!_Selection.IsEmpty())
                        _Selection.OrderAll(pTarget, bShift);
            }
        }
        else
        {
            // Keys by their low byte; the console's toggle before the digits.
            if (!HandleConsoleKey(event))
            {
                if (iKey == '+')
                    IncreaseSpeed();
                else if (iKey == '-')
                    DecreaseSpeed();
                else if (iKey == KEY_HOME)
                    OnHomeButton();
                // A digit, with Ctrl as a key-down, else as a character.
                else if (event.GetKey().GetCode() >= '0' && event.GetKey().GetCode() <= '9')
                    HandleUnitGroupKey(event.GetKey().GetCode() - '0');
            }
        }
        if (!event.IsHandled())
        {
            if (!bKey && event.GetValue() == CInputEvent::_BUTTON_WHEEL_ && _pCamera != nullptr)
                _pCamera->EnableWheelZoom();
            if (bKey && event.GetKey().GetCode() == KEY_ESCAPE)
            {
                // The province's panel shows what was selected: it goes with the selection.
                ClearSelection();
                DeselectProvince();
            }
        }
    }
}

void CQevIdler::UpdateCursor()
{
    std::int32_t iCursor = 0;
    if (IsDragSelecting())
        iCursor = 3;
    else if (!_Selection.IsEmpty() && !_bDragPending)
    {
        CSelectable* pFirst = _Selection.GetObjects().GetHead()->GetValue();
        const int iKind = pFirst->GetKind();
        if (iKind == CSelectable::_KIND_PROVINCE_)
        {
            // A selected province is marked on the map.
            if (_Selection.GetObjects().GetCount() == 1 && pFirst->IsSelected())
                _iMarkedProvince = dynamic_cast<CProvince*>(pFirst) != nullptr ? dynamic_cast<CProvince*>(pFirst)->GetId() : -1;
        }
        else if (iKind != CSelectable::_KIND_PORT_ && iKind != CSelectable::_KIND_CENTER_OF_TRADE_
                 && iKind != CSelectable::_KIND_CONSTRUCTION_)
            iCursor = _pGuiManager != nullptr && _pGuiManager->GetHovered() != nullptr ? 4 : GetOrderCursor(*pFirst);
    }
    _iCursor = iCursor;
    if (_pMouse != nullptr)
        _pMouse->SetCursor(iCursor);
}

std::int32_t CQevIdler::GetOrderCursor(const CSelectable& first) const
{
    enum { NORMAL = 0, SELECTED = 4, NO_MOVE = 5, MOVE = 6, ATTACK = 7, EMBARK = 8, EXPLORE = 9 };
    const int iKind = first.GetKind();
    const CIntPair pointer = _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(0, 0);
    bool bOverSea = false;
    CSelectable* pTarget =
        g_pGraphicalMap != nullptr
            ? g_pGraphicalMap->PickSelectable(CVector2(static_cast<float>(pointer.x), static_cast<float>(pointer.y)), nullptr, bOverSea)
            : nullptr;
    const bool bUnits = iKind == CSelectable::_KIND_ARMY_ || iKind == CSelectable::_KIND_NAVY_;
    if (pTarget == nullptr)
        return bUnits ? SELECTED : NORMAL;
    const CCountryTag player = GetPlayerTag();
    CCountryDatabase* pCountries = PeekCountryDatabase();
    const CCountry* pPlayer = pCountries != nullptr && player.GetIndex() > 0 && player.GetIndex() < pCountries->GetCount()
                                  ? pCountries->GetCountry(player)
                                  : nullptr;
    const auto atWar = [pPlayer](const CCountryTag& tag) { return pPlayer != nullptr && pPlayer->IsAtWarWith(tag); };
    if (const CUnit* pUnit = dynamic_cast<const CUnit*>(pTarget))
    {
        if (pUnit->GetOwnerTag().GetIndex() == player.GetIndex())
            return SELECTED;
        if (!atWar(pUnit->GetOwnerTag()))
            return NO_MOVE;
        return pUnit->IsNavy() == (iKind == CSelectable::_KIND_NAVY_) ? ATTACK : NO_MOVE;
    }
    const CProvince* pProvince = dynamic_cast<const CProvince*>(pTarget);
    if (pProvince == nullptr)
        return SELECTED;
    const bool bOwn = pProvince->GetOwnerTag().GetIndex() == player.GetIndex();
    const bool bDiscovered = pProvince->IsDiscoveredBy(player);
    const bool bMayEnter = pPlayer != nullptr && pPlayer->CanEnterProvince(*pProvince);
    if (iKind == CSelectable::_KIND_NAVY_)
    {
        if (!pProvince->IsLand())
        {
            for (const CUnit* pUnit : pProvince->GetUnits())
                if (pUnit->IsNavy() && atWar(pUnit->GetOwnerTag()))
                    return ATTACK;
            return bDiscovered ? MOVE : EXPLORE;
        }
        if (!pProvince->HasPort())
            return NO_MOVE;
        return bOwn || bMayEnter ? MOVE : NO_MOVE;
    }
    if (iKind != CSelectable::_KIND_ARMY_)
        return SELECTED;
    const CUnit* pArmy = dynamic_cast<const CUnit*>(&first);
    const CProvince* pAt = pArmy != nullptr ? pArmy->GetLocation() : nullptr;
    if (pAt != nullptr && !pAt->IsLand())
        return pProvince->HasPort() && bMayEnter ? EMBARK : NO_MOVE;
    if (bOwn)
        return MOVE;
    if (atWar(pProvince->GetOwnerTag()))
        return ATTACK;
    if (!pProvince->IsLand())
    {
        for (const CUnit* pUnit : pProvince->GetUnits())
        {
            const CNavy* pNavy = pUnit->GetOwnerTag().GetIndex() == player.GetIndex() ? dynamic_cast<const CNavy*>(pUnit) : nullptr;
            if (pNavy != nullptr && pArmy != nullptr && pNavy->CanCarry(dynamic_cast<const CArmy*>(pArmy)))
                return EMBARK;
        }
        return NO_MOVE;
    }
    // Friends' land: an alliance, their access given to the player, a truce or a union.
    const CCountry* pOwner = pCountries != nullptr && pProvince->GetOwnerTag().NamesCountry()
                                     && pProvince->GetOwnerTag().GetIndex() < pCountries->GetCount()
                                 ? pCountries->GetCountry(pProvince->GetOwnerTag())
                                 : nullptr;
    const CRelation* pRelation = pPlayer != nullptr && pOwner != nullptr ? pPlayer->GetRelation(pProvince->GetOwnerTag()) : nullptr;
    const CRelation* pGiven = pOwner != nullptr && pPlayer != nullptr ? pOwner->GetRelation(player) : nullptr;
    if ((pRelation != nullptr
         && (pRelation->HasAlliance() || pRelation->HasTruce(GetGameState().GetDate()) || pRelation->IsUnion()))
        || (pGiven != nullptr && pGiven->GivesMilitaryAccess()))
        return MOVE;
    return bDiscovered ? NO_MOVE : EXPLORE;
}
