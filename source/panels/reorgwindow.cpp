/*
 * Fills and runs the exchange between a pair of units. SetUnits stores the pair, Show builds a row
 * for each subunit aimed at the opposite unit, and Update goes back through Show when a row count
 * no longer matches its unit. A click on a row moves nothing by itself: it posts a command, and
 * the lists follow once the units' counts differ. SetUnits has to come before Show, which does
 * nothing without two living units; Close only hides the window, so it can be shown again, and the
 * destructor gives it up.
 */
#include "panels/reorgwindow.h"

#include "command/disbandunitcommand.h"
#include "command/transfersubunitcommand.h"
#include "database/unittype.h"
#include "gamestate/gameidler.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "panels/diplomacyview.h"
#include "panels/unitwindowhost.h"
#include "shell/soundsystem.h"

namespace
{
    // A template without the named box simply lacks that text; the lookup is silent.
    void SetRowText(CWindow* pWindow, const char* pName, const CString& sText)
    {
        if (CInstantTextBox* pBox = pWindow->FindInstantTextBox(CString(pName)))
            pBox->SetText(sText);
    }
}

// ---- CReorgEntry

CReorgEntry::CReorgEntry(CUnitWindowHost& host, CSubUnit* pSubUnit, CUnit* pTarget, const CString& sTemplate)
    : CListEntry(host.GetScreen().GetGuiManager(), host.GetScreen().GetScene(), sTemplate),
      _SubUnit(pSubUnit),
      _Target(pTarget),
      _Host(host),
      _TransferDelegate(this, &CReorgEntry::OnTransferClick)
{
    // A row without a window or subunit stays bare: no texts, no listener.
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr || pSubUnit == nullptr)
        return;
    SetRowText(pWindow, "subunit_name", pSubUnit->GetName());
    const CUnitType* pType = pSubUnit->GetUnitType();
    // Frame 0 is for a subunit without a type; known types start at 1, so category 0 shows frame 1
    // and category 2 shows frame 3.
    if (CIcon* pIcon = pWindow->FindIcon(CString("unit_type")))
        pIcon->SetFrame(pType != nullptr ? pType->GetCategory() + 1 : 0);
    if (CEngineButton* pButton = pWindow->FindButton(CString("transferbutton")))
        pButton->AddListener(&_TransferDelegate);
    SetRowText(pWindow, "subunit_type", pType != nullptr ? pType->GetName() : CString());
    SetRowText(pWindow, "subunit_strength", pSubUnit->GetSizeText());
    // One band a row, also when the row is shown again.
    if (CIcon* pBand = pWindow->FindIcon(CString(pSubUnit->IsMercenary() ? "band_reorg_regiment" : "band_reorg_mercenary_regiment")))
        pBand->HideForGood();
}

CReorgEntry::~CReorgEntry()
{
    // The delegate is a member of this row, so the button must let go of it first or it would keep
    // a dangling pointer.
    if (GetWindow() != nullptr)
        if (CEngineButton* pButton = GetWindow()->FindButton(CString("transferbutton")))
            pButton->RemoveListener(&_TransferDelegate);
}

void CReorgEntry::OnTransferClick()
{
    // Both ends are resolved at the click, as either may have gone since the row was built; the
    // sound plays only when a command follows.
    CUnit* pTarget = _Target.Get();
    CSubUnit* pSubUnit = _SubUnit.Get();
    if (pTarget == nullptr || pSubUnit == nullptr)
        return;
    PlaySoundOnce("transferregimentship");
    _Host.GetScreen().PostCommand(new CTransferSubunitCommand(pTarget->GetId(), pSubUnit, false));
}

// ---- CReorgWindow

CReorgWindow::CReorgWindow(std::unique_ptr<CUnitWindowHost> pHost)
    : _pHost(std::move(pHost)), _CloseDelegate(this, &CReorgWindow::OnCloseClick)
{
    _pWindow = MakeUnitWindow(_pHost->GetScreen(), _Lookup, "reorg_window");
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pClose = _Lookup.Button(_pWindow, "closebutton"))
        pClose->AddListener(&_CloseDelegate);
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    _pWindow->Hide();
}

CReorgWindow::~CReorgWindow()
{
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pClose = _pWindow->FindButton(CString("closebutton")))
        pClose->RemoveListener(&_CloseDelegate);
    _pWindow->Close();
}

// Null when the window or the list is absent or the list is of another class; Update then leaves
// that side out of its count check.
CListBox* CReorgWindow::GetList(bool bRight) const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(CString(bRight ? "right_list" : "left_list")))
                               : nullptr;
}

// Rows already built keep their old target until Show fills the lists again.
void CReorgWindow::SetUnits(CUnit* pLeft, CUnit* pRight)
{
    _Left = CUnitRef(pLeft);
    _Right = CUnitRef(pRight);
}

void CReorgWindow::FillList(CListBox* pList, CUnit* pListed, CUnit* pTarget, const char* pTemplate)
{
    if (pList == nullptr)
        return;
    // Clearing comes before the check of the unit, so a null unit leaves an empty list instead of
    // old rows, and a repeated Show does not double them.
    pList->DeleteAllRows();
    if (pListed == nullptr)
        return;
    for (CSubUnit* pSubUnit : pListed->GetSubUnits())
        pList->AddRow(new CReorgEntry(*_pHost, pSubUnit, pTarget, CString(pTemplate)), true);
}

void CReorgWindow::Show()
{
    CUnit* pLeft = _Left.Get();
    CUnit* pRight = _Right.Get();
    if (_pWindow == nullptr || pLeft == nullptr || pRight == nullptr)
        return;
    // Each side lists its own subunits with the other unit as target, so a left row transfers to
    // the right and a right row to the left.
    FillList(FindListBoxOrLog(_Lookup, _pWindow, "left_list"), pLeft, pRight, "reorg_entry");
    FillList(FindListBoxOrLog(_Lookup, _pWindow, "right_list"), pRight, pLeft, "reorg_entry_right");
    if (CInstantTextBox* pName = _Lookup.InstantTextBox(_pWindow, "unitname_1"))
        pName->SetText(pLeft->GetName());
    if (CInstantTextBox* pName = _Lookup.InstantTextBox(_pWindow, "unitname_2"))
        pName->SetText(pRight->GetName());
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    _pWindow->BringToFront();
    _pWindow->Show();
    _bShown = true;
}

bool CReorgWindow::Update()
{
    CUnit* pLeft = _Left.Get();
    CUnit* pRight = _Right.Get();
    if (pLeft == nullptr || pRight == nullptr || pLeft->GetLocation() != pRight->GetLocation())
        return false;
    // Example: units of 5 and 3 become 4 and 4 after one transfer to the right; the lists still
    // hold 5 and 3 rows, so both are filled anew.
    const CListBox* pLeftList = GetList(false);
    const CListBox* pRightList = GetList(true);
    // A transfer (or any change) rebuilds both lists in the frame it shows.
    if ((pLeftList != nullptr && pLeftList->GetRowCount() != pLeft->GetNumSubUnits())
        || (pRightList != nullptr && pRightList->GetRowCount() != pRight->GetNumSubUnits()))
    {
        if (_pWindow != nullptr)
            _pWindow->Hide();
        Show();
    }
    return true;
}

// Emptiness is judged here and not after each transfer, so this window leaves a unit at 0 alone
// while it is open.
void CReorgWindow::Close()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
    // A unit left without regiments or ships goes; a unit gone already needs nothing.
    for (CUnitRef* pRef : {&_Left, &_Right})
        if (CUnit* pUnit = pRef->Get())
            if (pUnit->GetNumSubUnits() == 0)
                _pHost->GetScreen().PostCommand(new CDisbandUnitCommand(pUnit));
    _bShown = false;
}

// Closing is handed to the host, and no member is touched after the call.
void CReorgWindow::OnCloseClick() { _pHost->CloseReorgWindow(); }
