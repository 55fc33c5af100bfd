#include "ingame/standinwindows.h"

#include "foundation/idregistry.h"
#include "foundation/textrequest.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "ingame/qevidler.h"
#include "military/combat.h"
#include "military/unit.h"
#include "province/province.h"
#include "shell/qevsettings.h"

namespace
{
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    CUnit* FindUnit(const CId& id) { return id.IsNull() ? nullptr : dynamic_cast<CUnit*>(FindIdObject(id)); }
}

CStandInPlate::CStandInPlate(CQevIdler& idler, const char* pType, const CString& sTitle) : _pWindow(nullptr)
{
    CGuiManager* pManager = idler.GetGuiManager();
    if (pManager != nullptr && pManager->FindType(pType) != nullptr)
        _pWindow = pManager->CreateWindow(pType, idler.GetScene());
    if (_pWindow != nullptr)
        _pWindow->Hide();
    SetTitle(sTitle);
}

CStandInPlate::~CStandInPlate()
{
    if (_pClose != nullptr)
        _pClose->RemoveListener(_pCloseDelegate);
    if (_pWindow != nullptr)
        _pWindow->Close();
}

void CStandInPlate::Show()
{
    _bShown = true;
    if (_pWindow != nullptr)
        _pWindow->Show();
}

void CStandInPlate::Hide()
{
    _bShown = false;
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CStandInPlate::SetTitle(const CString& sTitle)
{
    if (CTextBox* pTitle = _pWindow != nullptr ? _pWindow->FindTextBox("standin_title") : nullptr)
        pTitle->SetText(sTitle);
}

void CStandInPlate::BindClose(CGuiDelegate* pDelegate)
{
    _pClose = _pWindow != nullptr ? _pWindow->FindButton("closebutton") : nullptr;
    _pCloseDelegate = pDelegate;
    if (_pClose != nullptr)
        _pClose->AddListener(pDelegate);
}

CStandInBattleWindow::CStandInBattleWindow(CQevIdler& idler, const std::shared_ptr<CCombat>& pBattle)
    : _Idler(idler),
      _pBattle(pBattle),
      _CloseDelegate(this, &CStandInBattleWindow::OnClose),
      _Plate(idler, "standin_battle", pBattle != nullptr ? pBattle->GetName() : CString())
{
    _Plate.BindClose(&_CloseDelegate);
    _Plate.Show();
}

void CStandInBattleWindow::Update()
{
    // The last thing the update does: the controller drops this window once it returns.
    if (_bClosed)
        _Idler.ClearSelection();
}

CStandInSiegeWindow::CStandInSiegeWindow(CQevIdler& idler, const std::shared_ptr<CCombat>& pSiege)
    : _Idler(idler),
      _pSiege(pSiege),
      _pProvince(pSiege != nullptr ? pSiege->GetLocation() : nullptr),
      _CloseDelegate(this, &CStandInSiegeWindow::OnClose),
      _Plate(idler, "standin_siege", pSiege != nullptr ? pSiege->GetName() : CString())
{
    _Plate.BindClose(&_CloseDelegate);
    _Plate.Show();
}

bool CStandInSiegeWindow::Update()
{
    const std::shared_ptr<CCombat> pSiege = _pSiege.lock();
    // An ended or replaced siege is never read.
    if (pSiege == nullptr || _pProvince == nullptr || _pProvince->GetSiege() != pSiege)
        return false;
    if (pSiege->GetAttacker().GetCountries().IsEmpty())
        return false;
    if (_bClosed)
    {
        _Idler.ClearSelection();
        return false;
    }
    return true;
}

CStandInUnitEntry::CStandInUnitEntry(CQevIdler& idler, CUnit* pUnit)
    : _pUnit(pUnit), _Plate(idler, "standin_unitpanel", CString())
{
}

void CStandInUnitEntry::Refresh()
{
    if (_pUnit == nullptr)
        return;
    _Plate.SetTitle(_pUnit->GetName() + " (" + CString(_pUnit->GetNumSubUnits()) + ")");
    _Plate.Show();
}

CStandInUnitDetail::CStandInUnitDetail(CQevIdler& idler) : _Plate(idler, "standin_single_unitpanel", CString()) {}

void CStandInUnitDetail::SetUnit(CUnit* pUnit) { _UnitId = pUnit != nullptr ? pUnit->GetId() : CId(); }

void CStandInUnitDetail::Refresh()
{
    CUnit* pUnit = FindUnit(_UnitId);
    if (pUnit == nullptr)
    {
        _Plate.Hide();
        return;
    }
    _Plate.SetTitle(pUnit->GetName());
    _Plate.Show();
}

CStandInReorgWindow::CStandInReorgWindow(CQevIdler& idler) : _Plate(idler, "standin_reorg", Localised("REORG_TITLE")) {}

void CStandInReorgWindow::SetUnits(CUnit* pFirst, CUnit* pSecond)
{
    _First = pFirst != nullptr ? pFirst->GetId() : CId();
    _Second = pSecond != nullptr ? pSecond->GetId() : CId();
}

bool CStandInReorgWindow::IsConsistent() const
{
    const CUnit* pFirst = FindUnit(_First);
    const CUnit* pSecond = FindUnit(_Second);
    return pFirst != nullptr && pSecond != nullptr && pFirst->GetLocation() == pSecond->GetLocation();
}

CStandInEmpireWindow::CStandInEmpireWindow(CQevIdler& idler) : _Plate(idler, "standin_empire", Localised("HRE_WINDOW_TITLE"))
{
}

CStandInPapacyWindow::CStandInPapacyWindow(CQevIdler& idler)
    : _Plate(idler, "standin_papacy", Localised("PAPACY_WINDOW_TITLE"))
{
}

CStandInPeaceWindow::CStandInPeaceWindow(CQevIdler& idler) : _Plate(idler, "standin_peace", CString()) {}

void CStandInPeaceWindow::Open(const CCountryTag& other)
{
    _Other = other;
    _Plate.SetTitle(Localised("PEACE_WINDOW_TITLE") + " " + other.GetName());
    _Plate.Show();
}

CStandInGotoBox::CStandInGotoBox(CQevIdler& idler) : _Plate(idler, "standin_goto", Localised("GOTO_BOX_TITLE")) {}

CStandInOutliner::CStandInOutliner(CQevIdler& idler) : _Plate(idler, "standin_outliner", Localised("OUTLINER_TITLE")) {}

CStandInLedger::CStandInLedger(CQevIdler& idler, std::int32_t iPage)
    : _iPage(iPage), _Plate(idler, "standin_ledger", Localised("LEDGER_TITLE"))
{
}
