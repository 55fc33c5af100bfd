/*
 * Lays out the buildings page, one button with an overlay mark for each building shown and a
 * single button that stands for the next fortress level. The constructor reads the layout from the
 * order of the database's ids, and AddSlot makes each pair and records it in _aSlots, which the
 * other methods walk. A button's frame is its building's id: AddSlot and Refresh set it, and
 * OnBuild reads it back to choose the order, so the two must stay in step. Refresh sets the
 * enabled state and the marks from the province, while GetTooltip puts the reasons into words.
 */
#include "panels/buildingsview.h"

#include "command/constructbuildingcommand.h"
#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/gamelogchannel.h"
#include "database/graphicalculturetype.h"
#include "database/technologydatabase.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/logstream.h"
#include "gamestate/gameidler.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/multispritebutton.h"
#include "panels/buildconfirmdialog.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "panels/subviewsupport.h"
#include "province/buildingconstruction.h"
#include "province/construction.h"
#include "province/province.h"

using namespace SubViewSupport;

namespace
{
    // A null entry counts as not ordinary, so the scans in the constructor end at a hole instead
    // of reading through it.
    bool IsOrdinary(const CBuilding* pBuilding) { return pBuilding != nullptr && !pBuilding->IsManufactory() && !pBuilding->IsFort(); }

    // The building of the last building construction under way, or null.
    const CBuilding* UnderConstruction(const CProvince& province)
    {
        const CBuilding* pFound = nullptr;
        for (const CConstruction* pConstruction : province.GetConstructions())
            if (const auto* pBuilding = dynamic_cast<const CBuildingConstruction*>(pConstruction))
                pFound = pBuilding->GetBuilding();
        return pFound;
    }

    // The first in the province's list, whatever kind of non-military work it is; GetTooltip takes
    // its end date.
    const CConstruction* FirstNonMilitary(const CProvince& province)
    {
        for (const CConstruction* pConstruction : province.GetConstructions())
            if (!pConstruction->IsMilitary())
                return pConstruction;
        return nullptr;
    }
}

CBuildingsView::CBuildingsView(CProvincePanel* pPanel, CWindow* pWindow)
    : CProvinceSubView(pPanel, pWindow),
      _BackDelegate(this, &CBuildingsView::OnBack),
      _BuildDelegate(this, &CBuildingsView::OnBuild),
      _iOverlayCount(0),
      _iFirstFort(0),
      _bFullLayout(false)
{
    if (CEngineButton* pBack = _Lookup.Button(_pWindow, "Back_Button"))
        pBack->AddListener(&_BackDelegate);
    CGuiManager* pManager = ManagerOf(_pPanel);
    // These are running positions, not fixed ones: AddSlot takes a row by reference and moves it
    // on by the step, so the order of the calls below decides the order on screen.
    CIntPair aRows[3] = {CIntPair(0, 0), CIntPair(0, 0), CIntPair(0, 0)};
    CIntPair step(0, 0);
    PositionOf(pManager, _Lookup, "buildingbutton_row_1", aRows[0]);
    PositionOf(pManager, _Lookup, "buildingbutton_row_2", aRows[1]);
    PositionOf(pManager, _Lookup, "buildingbutton_row_3", aRows[2]);
    PositionOf(pManager, _Lookup, "buildingbutton_horizontal_offset", step);
    const CBuildingDatabase* pDatabase = GetBuildingDatabase();
    const int iCount = pDatabase != nullptr ? pDatabase->GetCount() : 0;
    const CBuilding* pFort = pDatabase != nullptr ? pDatabase->Find(CString("fort1")) : nullptr;
    const CBuilding* pRefinery = pDatabase != nullptr ? pDatabase->Find(CString("refinery")) : nullptr;
    // Id 0 stands for "not found". The order test wants the refinery at 1 or above and the fort
    // after it, so a lack of either leads to the reduced layout.
    const int iFort = pFort != nullptr ? pFort->GetId() : 0;
    const int iRefinery = pRefinery != nullptr ? pRefinery->GetId() : 0;
    // Ordinary ids below the refinery, manufactories up to the first fortress, fortresses to the end.
    bool bOrdered = iRefinery >= 1 && iFort > iRefinery && iFort < iCount;
    // Stops at the first id out of place. With the refinery at 10, fort1 at 16 and 20 entries, ids
    // 1 to 9 must be ordinary, 10 to 15 manufactories and 16 to 19 fortresses.
    for (int i = 1; bOrdered && i < iCount; ++i)
    {
        const CBuilding* pBuilding = pDatabase->Get(i);
        bOrdered = i < iRefinery ? IsOrdinary(pBuilding) : i < iFort ? pBuilding->IsManufactory() : pBuilding->IsFort();
    }
    int iOrdinaryEnd = iRefinery;
    if (!bOrdered)
    {
        // The reduced layout keeps the unbroken run of ordinary buildings from id 1. Without a
        // database the count is 0, so the end stays at 1 and no slot is made.
        iOrdinaryEnd = 1;
        while (iOrdinaryEnd < iCount && IsOrdinary(pDatabase->Get(iOrdinaryEnd)))
            ++iOrdinaryEnd;
        if (pDatabase != nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "The buildings page needs the ordinary buildings, then the manufactories from \"refinery\", then the "
                   "fortress levels from \"fort1\"; it shows the first "
                << iOrdinaryEnd - 1 << " ordinary buildings only." << std::endl;
    }
    _bFullLayout = bOrdered;
    // Zero tells NextFortress that the page has no fortress slot.
    _iFirstFort = bOrdered ? iFort : 0;
    // The end is one past the last ordinary id. With an end of 10 the first row takes ids 1 to 5
    // and the second 6 to 9; with an end of 9 they take 1 to 4 and 5 to 8.
    const int iRowOneEnd = iOrdinaryEnd / 2;
    for (int p = 1; p < iOrdinaryEnd; ++p)
        AddSlot(p, false, CString("build_building_button_") + CString(p), p <= iRowOneEnd ? aRows[0] : aRows[1], step);
    if (!bOrdered)
        return;
    // Must follow the ordinary buildings: it takes the place the second row's position has reached
    // after them.
    AddSlot(iFort, true, CString("build_building_button_fort"), aRows[1], step);
    for (int i = iRefinery; i < iFort; ++i)
        AddSlot(i, false, CString("build_building_button_manifacture") + CString(i), aRows[2], step);
}

// Makes a button and its mark at the given position, or neither. The position moves on only for a
// slot that was made, so a failure leaves no gap in the row.
void CBuildingsView::AddSlot(int iBuilding, bool bFort, const CString& sName, CIntPair& position, const CIntPair& step)
{
    CProvincePanelHost* pHost = _pPanel != nullptr ? _pPanel->GetIdler() : nullptr;
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    if (pManager == nullptr)
        return;
    CMultiSpriteButton* pButton = pManager->CreateMultiSpriteButton(CString("build_building_button"));
    CIcon* pOverlay = pManager->CreateIcon(CString("building_overlay"), pHost->GetScene());
    // Half a slot is of no use: the one that was made is closed again before it is added to the
    // window or recorded.
    if (pButton == nullptr || pOverlay == nullptr)
    {
        _Lookup.LogMissing(nullptr, CString(pButton == nullptr ? "build_building_button" : "building_overlay"));
        if (pButton != nullptr)
            pButton->Close();
        if (pOverlay != nullptr)
            pOverlay->Close();
        return;
    }
    _aSlots.push_back({iBuilding, bFort, pButton, pOverlay});
    // The frame doubles as the building's id, which OnBuild reads back from the clicked button.
    pButton->SetFrame(iBuilding);
    pOverlay->SetFrame(_OVERLAY_NONE_);
    pButton->SetPosition(CPoint16(static_cast<std::uint16_t>(position.x), static_cast<std::uint16_t>(position.y)));
    pOverlay->SetPosition(position);
    if (_pWindow != nullptr)
    {
        _pWindow->AddElement(sName, pButton);
        // Marks are numbered from 0 in the order they are made, and Show finds them by these
        // names. The count rises only for a finished slot, so the numbers have no holes.
        _pWindow->AddElement(CString("build_building_overlay_") + CString(_iOverlayCount), pOverlay);
    }
    // The fortress button is the last in its row, so the position need not move on.
    if (!bFort)
        position += step;
    pButton->Hide();
    pOverlay->Hide();
    // An icon takes the clicks over it like a button; disabled, the mark lets them through
    // to its button and still draws its frame and answers for its tooltip.
    pOverlay->Disable();
    // All slots share one delegate, which is why OnBuild has to find out which button was clicked.
    pButton->AddListener(&_BuildDelegate);
    ++_iOverlayCount;
}

CBuildingsView::~CBuildingsView()
{
    // The delegates are members of this view and die with it, so no button may keep a pointer to
    // them.
    for (const SSlot& slot : _aSlots)
        slot._pButton->RemoveListener(&_BuildDelegate);
    if (_pWindow != nullptr)
        if (CEngineButton* pBack = _pWindow->FindButton(CString("Back_Button")))
            pBack->RemoveListener(&_BackDelegate);
}

CCountry* CBuildingsView::Owner() const
{
    return _pProvince != nullptr ? CountryOf(_pProvince->GetOwnerTag()) : nullptr;
}

// Dresses the buttons in the style of the province owner's culture; without an owner or a culture
// they keep the sprite they have.
void CBuildingsView::Show()
{
    const CCountry* pOwner = Owner();
    const CGraphicalCultureType* pCulture = pOwner != nullptr ? pOwner->GetGraphicalCulture() : nullptr;
    // By the tag: a sprite's name must not change with the language.
    if (pCulture != nullptr)
        for (const SSlot& slot : _aSlots)
            slot._pButton->SetSprite(CString("GFX_building_") + pCulture->GetTag());
    // Puts the marks in front of the buttons, which share their positions and would otherwise be
    // able to cover them.
    if (_pWindow != nullptr)
        for (int k = 0; k < _iOverlayCount; ++k)
            _pWindow->RaiseElement(CString("build_building_overlay_") + CString(k));
    CProvinceSubView::Show();
}

// The lowest fortress level the province lacks, or the last level once all stand. With levels 16
// to 19 and 16 and 17 built it gives 18. Without a province it gives the first level, without a
// fortress slot null.
const CBuilding* CBuildingsView::NextFortress() const
{
    const CBuildingDatabase* pDatabase = GetBuildingDatabase();
    if (_iFirstFort <= 0 || pDatabase == nullptr)
        return nullptr;
    for (int k = _iFirstFort; k < pDatabase->GetCount(); ++k)
        if (_pProvince == nullptr || !_pProvince->HasBuilding(pDatabase->Get(k)))
            return pDatabase->Get(k);
    return pDatabase->Get(pDatabase->GetCount() - 1);
}

// For the fortress slot the stored id is only the first level; the building meant depends on the
// province, so it is worked out at each call.
const CBuilding* CBuildingsView::BuildingOf(const SSlot& slot) const
{
    if (slot._bFort)
        return NextFortress();
    const CBuildingDatabase* pDatabase = GetBuildingDatabase();
    return pDatabase != nullptr && slot._iBuilding < pDatabase->GetCount() ? pDatabase->Get(slot._iBuilding) : nullptr;
}

// Two countries take part: the player must be allowed to build here, while the price is the
// owner's and is held against the owner's treasury. A price equal to the treasury passes.
bool CBuildingsView::CanOrder(const CBuilding* pBuilding) const
{
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    const CCountry* pOwner = Owner();
    return pPlayer != nullptr && pOwner != nullptr && pPlayer->CanBuild(pBuilding, _pProvince)
           && !(pOwner->GetBuildCost(pBuilding) > pOwner->GetTreasury());
}

// The order of the tests is the priority of the marks: a standing building shows as built even if
// the technology is lacking. Needs a province, which Refresh has checked.
int CBuildingsView::OverlayFrame(const CBuilding* pBuilding, int iCurrent) const
{
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    const CCountry* pOwner = Owner();
    if (_pProvince->HasBuilding(pBuilding))
        return _OVERLAY_BUILT_;
    if (pPlayer == nullptr || pPlayer->GetTechnology() == nullptr || !pPlayer->GetTechnology()->EnablesBuilding(pBuilding))
        return _OVERLAY_NO_TECHNOLOGY_;
    // The building under way is left out of the money test; otherwise its mark would vanish
    // whenever the treasury falls below its price.
    if (pBuilding != UnderConstruction(*_pProvince) && pOwner != nullptr
        && pOwner->GetBuildCost(pBuilding) > pOwner->GetTreasury())
        return _OVERLAY_NONE_;
    // Any non-military work marks every building that gets this far, not just the one being built.
    if (_pProvince->HasNonMilitaryConstruction())
        return _OVERLAY_UNDER_WAY_;
    if (!pPlayer->CanBuild(pBuilding, _pProvince))
        return _OVERLAY_NONE_;
    // No rule applies, so the mark stays as Refresh left it.
    return iCurrent;
}

void CBuildingsView::Refresh()
{
    if (_pProvince == nullptr)
        return;
    const CBuildingDatabase* pDatabase = GetBuildingDatabase();
    for (const SSlot& slot : _aSlots)
    {
        const CBuilding* pBuilding = nullptr;
        if (!slot._bFort)
        {
            pBuilding = BuildingOf(slot);
            if (CanOrder(pBuilding))
            {
                slot._pButton->Enable();
                // Cleared before OverlayFrame runs, since that returns the current frame when no
                // rule applies and an old mark would stay on.
                slot._pOverlay->SetFrame(_OVERLAY_NONE_);
            }
            else
                slot._pButton->Disable();
        }
        else
        {
            // Ends at the first level the province lacks. The slot exists only in the full layout,
            // which needs a database.
            for (int k = _iFirstFort; k < pDatabase->GetCount() && pBuilding == nullptr; ++k)
                if (!_pProvince->HasBuilding(pDatabase->Get(k)))
                {
                    pBuilding = pDatabase->Get(k);
                    slot._pButton->Enable();
                    slot._pOverlay->SetFrame(_OVERLAY_NONE_);
                    // Moves the button to the level found, so that a click orders this level and
                    // not the one shown before.
                    slot._pButton->SetFrame(k);
                }
            // Every level stands: the last one, and the frame the button last showed.
            if (pBuilding == nullptr)
                pBuilding = pDatabase->Get(pDatabase->GetCount() - 1);
            // The loop above enables the button without asking whether the level can be ordered;
            // this takes it back.
            if (!CanOrder(pBuilding))
                slot._pButton->Disable();
        }
        if (pBuilding != nullptr)
            slot._pOverlay->SetFrame(OverlayFrame(pBuilding, slot._pOverlay->GetFrame()));
    }
}

void CBuildingsView::OnBack()
{
    if (_pPanel != nullptr)
        _pPanel->ReturnToProvinceView();
}

// Finds the clicked button by the mouse and handles that one slot only, so a click leads to at
// most one order or one dialog.
void CBuildingsView::OnBuild()
{
    const CBuildingDatabase* pDatabase = GetBuildingDatabase();
    for (const SSlot& slot : _aSlots)
    {
        if (!slot._pButton->IsMouseOver())
            continue;
        // For the fortress button this is the level Refresh last set. Ids run from 1 to the count
        // less one; any other frame orders nothing.
        const int iFrame = slot._pButton->GetFrame();
        if (pDatabase == nullptr || iFrame < 1 || iFrame >= pDatabase->GetCount() || _pProvince == nullptr)
            return;
        const CBuilding* pBuilding = pDatabase->Get(iFrame);
        CProvincePanelHost* pHost = _pPanel->GetIdler();
        if (!pBuilding->NeedsConfirm())
        {
            Post(_pPanel, new CConstructBuildingCommand(pBuilding, _pProvince->GetId()));
            return;
        }
        // The dialog goes through the screen's dialog list, which owns it.
        auto* pIdler = dynamic_cast<CGameIdler*>(pHost);
        // The dialog needs a CGameIdler, which the panel's host may not be. A null host fails the
        // cast too, so the host is not null further down.
        if (pIdler == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The buildings page's screen keeps no dialogs." << std::endl;
            return;
        }
        auto* pDialog = new CBuildConfirmDialog(pIdler, pBuilding, _pProvince);
        pDialog->SetPosition(_pPanel->GetPosition());
        pDialog->BringToFront();
        pHost->AddDialog(pDialog);
        return;
    }
}

// The player's price and time, worded as in CBuildConfirmDialog's constructor; a change to one
// should be made to the other so that tooltip and question agree.
CString CBuildingsView::CostText(const CBuilding* pBuilding) const
{
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    CText text = Text("COST_MONTHS");
    const float fCost = pPlayer != nullptr ? static_cast<float>(pPlayer->GetBuildCost(pBuilding).ToDouble()) : 0.0f;
    text.SetArgument(CString("AMOUNT"), Number(Printed("%.2f", fCost)));
    text.SetArgument(CString("TIME"), Number(CString(pPlayer != nullptr ? pPlayer->GetBuildTime(pBuilding) : 0)));
    return Finished(text);
}

// Gives the first reason that fits, so the order of the tests decides what the player reads when
// several things stand in the way.
CTooltip CBuildingsView::GetTooltip(CGuiElement* pElement)
{
    if (pElement == nullptr)
        return CTooltip();
    // The type name is shared by all slots, unlike the numbered names AddSlot gives, so the slot
    // itself is then found by comparing pointers.
    const CString sName = pElement->GetTypeName();
    if (sName == "Back_Button")
        return CTooltip(Localised("BACK_TO_MAIN"), CString());
    if (sName != "build_building_button" && sName != "building_overlay")
        return CTooltip();
    const SSlot* pSlot = nullptr;
    for (const SSlot& slot : _aSlots)
        if (static_cast<CGuiElement*>(slot._pButton) == pElement || static_cast<CGuiElement*>(slot._pOverlay) == pElement)
        {
            pSlot = &slot;
            break;
        }
    const CBuilding* pBuilding = pSlot != nullptr ? BuildingOf(*pSlot) : nullptr;
    const CCountry* pPlayer = PlayerCountryOf(_pPanel);
    const CCountry* pOwner = Owner();
    if (pBuilding == nullptr || _pProvince == nullptr || pPlayer == nullptr)
        return CTooltip();
    const CString sHead = pBuilding->GetName() + "\n";
    const CString sEffects = pBuilding->GetEffectText();
    const CString sCost = CostText(pBuilding);
    if (pPlayer->CanBuild(pBuilding, _pProvince))
    {
        if (pOwner != nullptr && pOwner->GetBuildCost(pBuilding) >= pOwner->GetTreasury())
        {
            CText price = Text("BUILDPRICE");
            price.SetArgument(CString("PRICE"), CString(pPlayer->GetBuildCost(pBuilding), 2));
            return CTooltip(sHead + Finished(price), sEffects);
        }
        return CTooltip(sHead + sCost, sEffects);
    }
    if (_pProvince->HasBuilding(pBuilding))
        return CTooltip(sHead + Localised("ALLREADYTHERE"), sEffects);
    // Covers any non-military work in the province, so the date may belong to something other than
    // the building pointed at.
    if (const CConstruction* pWork = FirstNonMilitary(*_pProvince))
    {
        CText finished = Text("FINISHED_ON");
        finished.SetArgument(CString("DATE"), pWork->GetEndDate().ToLocalizedString());
        return CTooltip(sHead + Localised("ONGOINGBUILD"), sEffects + "\n" + sCost + "\n" + Finished(finished));
    }
    if (pPlayer->GetTechnology() == nullptr || !pPlayer->GetTechnology()->EnablesBuilding(pBuilding))
    {
        int iLevel = -1;
        CString sTable;
        const CTechnologyDatabase* pTechnologies = GetTechnologyDatabase();
        // Looks for the first level that enables the building, table by table. The break leaves
        // only the inner loop; the level found ends the outer one.
        for (int t = 0; pTechnologies != nullptr && t < pTechnologies->GetTableCount() && iLevel < 0; ++t)
        {
            const CTechnologyTable* pTable = pTechnologies->GetTable(t);
            for (int l = 0; l < pTable->GetLevelCount(); ++l)
                if (pTable->GetLevel(l)->EnablesBuilding(pBuilding))
                {
                    iLevel = pTable->GetLevel(l)->GetId();
                    sTable = pTable->GetName();
                    break;
                }
        }
        CText notech = Text("NOTECH");
        notech.SetArgument(CString("LVL"), Number(CString(iLevel)));
        notech.SetArgument(CString("TABLE"), Number(sTable));
        return CTooltip(sHead + Finished(notech), sEffects + "\n" + sCost);
    }
    // Names just the first excluding building that stands; the next loop likewise names the first
    // prerequisite that is missing.
    for (const CBuilding* pExclusion : pBuilding->GetExclusions())
        if (_pProvince->HasBuilding(pExclusion))
            return CTooltip(sHead + Localised("ISBLOCKED") + " " + pExclusion->GetName(), sEffects);
    for (const CBuilding* pPrerequisite : pBuilding->GetPrerequisites())
        if (!_pProvince->HasBuilding(pPrerequisite))
            return CTooltip(sHead + Localised("REQ") + " " + pPrerequisite->GetName(), sEffects + "\n" + sCost);
    if (pBuilding->IsCapitalOnly() && _pProvince->GetId() != pPlayer->GetCapital())
    {
        CText text = Text("NOT_IN_CAPITAL");
        text.SetArgument(CString("BUILDING"), pBuilding->GetName());
        return CTooltip(Finished(text), CString());
    }
    if (pBuilding->NeedsPort() && !_pProvince->HasPort())
    {
        CText text = Text("NOT_IN_PORT");
        text.SetArgument(CString("BUILDING"), pBuilding->GetName());
        return CTooltip(Finished(text), CString());
    }
    // Reached when CanBuild refuses for a reason none of the tests above names.
    return CTooltip(sHead + Localised("NOTBUILD"), sEffects);
}
