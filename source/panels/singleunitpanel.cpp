/*
 * Fills and drives the window for one selected unit. SetUnit only stores a reference; Refresh then
 * rebuilds the regiment rows and ends in Update, which rewrites the rows and sets the buttons for
 * a fleet or an army. When Update finds that the row count no longer fits the unit, it hands back
 * to Refresh. Clicks leave through the host as commands or as a new selection. The unit is looked
 * up again from its reference on each call, so code here has to cope with a null unit at every
 * entry.
 */
#include "panels/singleunitpanel.h"

#include "command/attacknativescommand.h"
#include "command/burncolonycommand.h"
#include "command/seizecolonycommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "foundation/textrequest.h"
#include "gamestate/gameidler.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "panels/diplomacyview.h"
#include "panels/unitwindowhost.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

namespace
{
    const char* const ACTIONS[3] = {"attacknatives_button", "burncolony_button", "seizecolony_button"};
    const char* const STEPS[2] = {"next_unit_button", "prev_unit_button"};

    // Joins the two halves of an id with an underscore: type 4 and number 17 give "4_17".
    CString SubUnitIdText(const CId& id)
    {
        return CString(static_cast<std::int32_t>(id.GetType())) + "_" + CString(static_cast<std::int32_t>(id.GetNumber()));
    }
}

// ---- CSubUnitEntry

CSubUnitEntry::CSubUnitEntry(CUnitWindowHost& host, CSubUnit* pSubUnit)
    : CListEntry(host.GetScreen().GetGuiManager(), host.GetScreen().GetScene(), CString("subunit_entry")), _SubUnit(pSubUnit)
{
    // Without a window there is nothing to fill or name; Update and Show make the same check.
    if (GetWindow() == nullptr)
        return;
    if (pSubUnit != nullptr && !pSubUnit->IsMercenary())
        if (CIcon* pBand = GetWindow()->FindIcon(CString("band_mercenary_regiment")))
            pBand->Hide();
    Update();
    SetName(SubUnitIdText(_SubUnit.GetId()));
}

void CSubUnitEntry::Update()
{
    // The reference is resolved on each call because the regiment can vanish between frames. The
    // row then keeps its last texts until the list is rebuilt.
    CSubUnit* pSubUnit = _SubUnit.Get();
    CWindow* pWindow = GetWindow();
    if (pSubUnit == nullptr || pWindow == nullptr)
        return;
    const CUnitType* pType = pSubUnit->GetUnitType();
    const std::pair<const char*, CString> aTexts[3] = {{"subunit_name", pSubUnit->GetName()},
                                                       {"subunit_amount", pSubUnit->GetSizeText()},
                                                       {"subunit_type", pType != nullptr ? pType->GetName() : CString()}};
    for (const auto& [pName, sText] : aTexts)
        if (CInstantTextBox* pBox = pWindow->FindInstantTextBox(CString(pName)))
            pBox->SetText(sText);
    // Frame 0 is kept for a regiment without a type, so categories are shifted by one: category 0
    // shows frame 1, category 2 shows frame 3.
    if (CIcon* pIcon = pWindow->FindIcon(CString("icon_type")))
        pIcon->SetFrame(pType != nullptr ? pType->GetCategory() + 1 : 0);
}

void CSubUnitEntry::Show()
{
    // The base call comes first so that the band's state, set below, has the last word on whether
    // it is visible.
    CListEntry::Show();
    const CSubUnit* pSubUnit = _SubUnit.Get();
    if (pSubUnit == nullptr || GetWindow() == nullptr)
        return;
    if (CIcon* pBand = GetWindow()->FindIcon(CString("band_mercenary_regiment")))
    {
        if (pSubUnit->IsMercenary())
            pBand->Show();
        else
            pBand->Hide();
    }
}

// ---- CSingleUnitPanel

CSingleUnitPanel::CSingleUnitPanel(std::unique_ptr<CUnitWindowHost> pHost)
    : _pHost(std::move(pHost)),
      _AttackNativesDelegate(this, &CSingleUnitPanel::OnAttackNativesClick),
      _BurnColonyDelegate(this, &CSingleUnitPanel::OnBurnColonyClick),
      _SeizeColonyDelegate(this, &CSingleUnitPanel::OnSeizeColonyClick),
      _NextUnitDelegate(this, &CSingleUnitPanel::OnNextUnitClick),
      _PrevUnitDelegate(this, &CSingleUnitPanel::OnPrevUnitClick)
{
    _pWindow = MakeUnitWindow(_pHost->GetScreen(), _Lookup, "single_unitpanel");
    if (_pWindow == nullptr)
        return;
    CGuiOwnerDelegate<CSingleUnitPanel>* apDelegates[5] = {&_AttackNativesDelegate, &_BurnColonyDelegate,
                                                           &_SeizeColonyDelegate, &_NextUnitDelegate, &_PrevUnitDelegate};
    // Runs parallel to apDelegates: name i belongs to delegate i. The destructor builds the same
    // two arrays, and both pairs must stay in step or a button would be asked to remove a delegate
    // it was never given.
    const char* const apNames[5] = {ACTIONS[0], ACTIONS[1], ACTIONS[2], STEPS[0], STEPS[1]};
    for (int i = 0; i < 5; ++i)
        if (CEngineButton* pButton = _Lookup.Button(_pWindow, apNames[i]))
            pButton->AddListener(apDelegates[i]);
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    // The window starts hidden; Refresh shows it once there is a unit.
    _pWindow->Hide();
}

CSingleUnitPanel::~CSingleUnitPanel()
{
    // These are borrowed pointers to rows of the list box, so they are dropped, not deleted,
    // before the window closes.
    _Rows.clear();
    if (_pWindow == nullptr)
        return;
    CGuiOwnerDelegate<CSingleUnitPanel>* apDelegates[5] = {&_AttackNativesDelegate, &_BurnColonyDelegate,
                                                           &_SeizeColonyDelegate, &_NextUnitDelegate, &_PrevUnitDelegate};
    const char* const apNames[5] = {ACTIONS[0], ACTIONS[1], ACTIONS[2], STEPS[0], STEPS[1]};
    // The delegates are members and die with the panel, so each button has to let go of its own
    // before that happens.
    for (int i = 0; i < 5; ++i)
        if (CEngineButton* pButton = _pWindow->FindButton(CString(apNames[i])))
            pButton->RemoveListener(apDelegates[i]);
    _pWindow->Close();
}

bool CSingleUnitPanel::IsShown() const { return _pWindow != nullptr && _pWindow->IsShown(); }

void CSingleUnitPanel::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CSingleUnitPanel::Refresh()
{
    CUnit* pUnit = _Unit.Get();
    if (_pWindow == nullptr)
        return;
    CListBox* pList = FindListBoxOrLog(_Lookup, _pWindow, "subunitlist");
    // _Rows is emptied together with the list box, since its pointers would dangle after
    // DeleteAllRows. This also happens when there is no unit, so a hidden window keeps no rows.
    _Rows.clear();
    if (pList != nullptr)
        pList->DeleteAllRows();
    if (pUnit == nullptr)
    {
        _pWindow->Hide();
        return;
    }
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    _pWindow->Show();
    if (pList != nullptr)
        for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
        {
            // The list box takes the row; _Rows keeps a second pointer so that Update can reach
            // the entries without casting.
            auto* pRow = new CSubUnitEntry(*_pHost, pSubUnit);
            pList->AddRow(pRow, false);
            _Rows.push_back(pRow);
        }
    if (CTextBox* pCapacity = _Lookup.TextBox(_pWindow, "load_capacity"))
    {
        if (pUnit->IsNavy())
        {
            // The transport count is written here only; Update merely shows or hides the box.
            CText text = CTextRequest(__FILE__, __LINE__).GetText("LOAD_CAPACITY_LABEL");
            text.SetArgument("NUM", CString(static_cast<std::int32_t>(pUnit->GetNumTransports())));
            pCapacity->SetText(text.GetString(GetQevSettings().GetLanguage()));
        }
        else
            pCapacity->Hide();
    }
    // The rows keep their own names, their regiments' ids: the tooltips find them by those.
    if (pList != nullptr)
        pList->Refresh();
    // Sets the buttons and the capacity box for the new unit. The rows just added must number what
    // GetNumSubUnits reports, or Update would call Refresh again without end.
    Update();
}

void CSingleUnitPanel::Update()
{
    CUnit* pUnit = _Unit.Get();
    if (_pWindow == nullptr || pUnit == nullptr)
        return;
    const CListBox* pList = dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("subunitlist")));
    // With five rows and four regiments left, the whole list is rebuilt. Refresh has already ended
    // in a nested Update by then, so this call returns instead of doing the work twice.
    if (pList != nullptr && pList->GetRowCount() != pUnit->GetNumSubUnits())
    {
        Hide();
        Refresh();
        return;
    }
    for (CSubUnitEntry* pRow : _Rows)
        pRow->Update();
    CTextBox* pCapacity = _pWindow->FindTextBox(CString("load_capacity"));
    // A fleet has no province actions: its buttons are hidden and the method ends before the
    // owner's rights are asked.
    if (pUnit->IsNavy())
    {
        for (const char* pName : ACTIONS)
            if (CEngineButton* pButton = _pWindow->FindButton(CString(pName)))
                pButton->Hide();
        if (pCapacity != nullptr)
            pCapacity->Show();
        return;
    }
    if (pCapacity != nullptr)
        pCapacity->Hide();
    const CCountry* pOwner = PeekCountry(pUnit->GetOwnerTag());
    // In the order of ACTIONS, as the loop below pairs them by index. A unit whose owner cannot be
    // found gets all three buttons disabled.
    const bool abAllowed[3] = {pOwner != nullptr && pOwner->CanAttackNatives(*pUnit),
                               pOwner != nullptr && pOwner->CanBurnColony(*pUnit),
                               pOwner != nullptr && pOwner->CanSeizeColony(*pUnit)};
    for (int i = 0; i < 3; ++i)
        if (CEngineButton* pButton = _pWindow->FindButton(CString(ACTIONS[i])))
        {
            if (abAllowed[i])
                pButton->Enable();
            else
                pButton->Disable();
        }
}

void CSingleUnitPanel::OnAttackNativesClick()
{
    // The unit may have gone since the last frame; then neither the command nor the sound goes
    // out. The other two actions follow the same pattern.
    if (CUnit* pUnit = _Unit.Get())
    {
        _pHost->GetScreen().PostCommand(new CAttackNativesCommand(pUnit));
        PlaySoundOnce("attacknatives");
    }
}

void CSingleUnitPanel::OnBurnColonyClick()
{
    if (CUnit* pUnit = _Unit.Get())
    {
        _pHost->GetScreen().PostCommand(new CBurnColonyCommand(pUnit));
        PlaySoundOnce("burncolony");
    }
}

void CSingleUnitPanel::OnSeizeColonyClick()
{
    if (CUnit* pUnit = _Unit.Get())
    {
        _pHost->GetScreen().PostCommand(new CSeizeColonyCommand(pUnit));
        PlaySoundOnce("seizecolony");
    }
}

void CSingleUnitPanel::OnNextUnitClick() { Step(1); }

void CSingleUnitPanel::OnPrevUnitClick() { Step(-1); }

// Moves the selection by one place in the owner's unit list, wrapping at both ends. It leaves
// _Unit alone, which changes only through SetUnit.
void CSingleUnitPanel::Step(int iDirection)
{
    CUnit* pUnit = _Unit.Get();
    CCountry* pOwner = pUnit != nullptr ? PeekCountry(pUnit->GetOwnerTag()) : nullptr;
    if (pOwner == nullptr)
        return;
    std::vector<CUnit*> apUnits;
    for (CUnit* pOther : pOwner->GetUnits())
        apUnits.push_back(pOther);
    const int iCount = static_cast<int>(apUnits.size());
    // A lone unit would only step to itself.
    if (iCount <= 1)
        return;
    int iIndex = -1;
    for (int i = 0; i < iCount && iIndex < 0; ++i)
        if (apUnits[static_cast<std::size_t>(i)] == pUnit)
            iIndex = i;
    if (iIndex < 0)
        return;
    // Adding iCount keeps the left side of % from going negative, which would give a negative
    // index. With three units, stepping back from 0 gives (0 - 1 + 3) % 3 = 2, and stepping on
    // from 2 gives (2 + 1 + 3) % 3 = 0.
    CUnit* pNext = apUnits[static_cast<std::size_t>((iIndex + iDirection + iCount) % iCount)];
    if (pNext == nullptr)
        return;
    // The old selection is queued for removal before the new unit is selected; keep this order.
    _pHost->QueueDeselect(nullptr);
    _pHost->Select(pNext);
    // A unit without a location is still selected, but the map stays where it is.
    if (pNext->GetLocation() != nullptr)
        _pHost->GetScreen().CenterOnProvince(pNext->GetLocation());
}
