// The in-game controller's windows of other screens (ingamewindows.h): their makers, and their
// set-up and teardown with the screen.
#include "ingame/qevidler.h"

#include "domestic/hreview.h"
#include "domestic/papacyview.h"
#include "domestic/peaceview.h"
#include "ingame/qevoutlinerhost.h"
#include "ingame/qevunitwindowhost.h"
#include "outliner/outliner.h"
#include "ledger/ledgerhost.h"
#include "ledger/statisticsledger.h"
#include "panels/buildconfirmdialog.h"
#include "panels/combatview.h"
#include "panels/siegeview.h"
#include "panels/gotobox.h"
#include "panels/reorgwindow.h"
#include "panels/singleunitpanel.h"
#include "panels/unitpanel.h"
#include "session/command.h"
#include "session/session.h"

// This and the other makers return the window under its base type and leave ownership with the
// caller. The window is built on a reference or pointer to this controller, so it has to be
// destroyed before the controller is.
std::unique_ptr<CBattleWindow> CQevIdler::MakeCombatView(const std::shared_ptr<CCombat>& pBattle)
{
    return std::make_unique<CCombatView>(*this, pBattle);
}

std::unique_ptr<CSiegeWindow> CQevIdler::MakeSiegeView(const std::shared_ptr<CCombat>& pSiege)
{
    return std::make_unique<CSiegeView>(*this, pSiege);
}

std::unique_ptr<CUnitEntryWindow> CQevIdler::MakeUnitPanel(CUnit* pUnit)
{
    // Each unit window is given a host of its own, moved in with the call. The hosts hold nothing
    // but a reference to the controller, so the separate copies all act on the same selection.
    return std::make_unique<CUnitPanel>(pUnit, std::make_unique<CQevUnitWindowHost>(*this));
}

std::unique_ptr<CUnitDetailWindow> CQevIdler::MakeSingleUnitPanel()
{
    return std::make_unique<CSingleUnitPanel>(std::make_unique<CQevUnitWindowHost>(*this));
}

std::unique_ptr<CUnitReorgWindow> CQevIdler::MakeReorgWindow()
{
    return std::make_unique<CReorgWindow>(std::make_unique<CQevUnitWindowHost>(*this));
}

std::unique_ptr<CEmpireWindow> CQevIdler::MakeHreView() { return std::make_unique<CHreView>(this); }

std::unique_ptr<CPapacyWindow> CQevIdler::MakePapacyView() { return std::make_unique<CPapacyView>(this); }

std::unique_ptr<CPeaceWindow> CQevIdler::MakePeaceView() { return std::make_unique<CPeaceView>(this); }

std::unique_ptr<CGotoWindow> CQevIdler::MakeGotoBox() { return std::make_unique<CGotoBox>(*this); }

std::unique_ptr<COutlinerWindow> CQevIdler::MakeOutliner()
{
    return std::make_unique<COutliner>(std::make_unique<CQevOutlinerHost>(*this));
}

namespace
{
    // The controller as the ledger sees it; the controller outlives every ledger it makes.
    class CQevLedgerHost : public CLedgerHost
    {
    public:
        explicit CQevLedgerHost(CQevIdler& idler) : _Idler(idler) {}
        // Passed on as a request because the ledger owns this host: destroying the ledger during
        // the call would destroy the host that is still running it.
        void RequestLedgerClose(std::int32_t iPage) override { _Idler.RequestLedgerClose(iPage); }
        void CenterOnProvinceId(std::int32_t iProvinceId) override { _Idler.CenterOnProvinceId(iProvinceId); }
        void CenterOnProvince(CProvince* pProvince) override { _Idler.CenterOnProvince(pProvince); }
        void SelectProvinceId(std::int32_t iProvinceId) override { _Idler.OnProvinceClickedById(iProvinceId); }
        void AddToSelection(CSelectable* pObject) override { _Idler.AddToSelection(pObject); }
        void PostCommand(CCommand* pCommand) override
        {
            // The command arrives as a raw pointer that the caller gives up. With no session to
            // take it, it is deleted here, or it would leak; either way the caller must not use it
            // after the call.
            CSession* pSession = _Idler.GetSession();
            if (pSession == nullptr)
            {
                delete pCommand;
                return;
            }
            pSession->PostCommand(pCommand);
        }
        void OpenBuildConfirm(const CBuilding* pBuilding, const CProvince* pProvince) override
        {
            // Nothing here keeps or deletes the dialog; the pointer is handed to the controller
            // through AddDialog.
            auto* pDialog = new CBuildConfirmDialog(&_Idler, pBuilding, pProvince);
            pDialog->BringToFront();
            _Idler.AddDialog(pDialog);
        }

    private:
        CQevIdler& _Idler;
    };
}

std::unique_ptr<CLedgerWindow> CQevIdler::MakeLedger(std::int32_t iPage)
{
    // The ledger is not among the windows InitSelectionWindows makes, so _pLedger can still be
    // empty when ExitSelectionWindows resets it.
    return std::make_unique<CStatisticsLedger>(GetGuiManager(), GetGraphics(), GetScene(), nullptr,
                                               std::make_unique<CQevLedgerHost>(*this), iPage);
}

// The multi-unit panel, the menu bar and the top bar are not made here; they have to exist before
// this call for the bindings below to reach their buttons.
void CQevIdler::InitSelectionWindows()
{
    // Made once for the game, shut until asked for.
    _pSingleUnitPanel = MakeSingleUnitPanel();
    _pSingleUnitPanel->Hide();
    _pReorgWindow = MakeReorgWindow();
    // The reorganise window, the papacy view and the outliner get no Hide or Close here, so they
    // start in whatever state their constructors leave them.
    _pHreView = MakeHreView();
    _pHreView->Close();
    _pPapacyView = MakePapacyView();
    _pPeaceView = MakePeaceView();
    _pPeaceView->Close();
    _pGotoBox = MakeGotoBox();
    _pGotoBox->Hide();
    _pOutliner = MakeOutliner();

    // Buttons are named by string, so renaming one in the interface data means changing it here as
    // well.
    Bind(_pMultiUnitPanel, "mergebutton", _MergeDelegate);
    Bind(_pMultiUnitPanel, "reorganizebutton", _ReorganiseDelegate);
    Bind(_pMenuBar, "hre_button", _HreDelegate);
    Bind(_pMenuBar, "vatican_button", _VaticanDelegate);
    Bind(_pMenuBar, "button_goto", _GotoDelegate);
    Bind(_pMenuBar, "ledger_button", _LedgerDelegate);
    Bind(_pTopBar, "button_outliner", _OutlinerDelegate);

    UpdateFogOfWar();
}

void CQevIdler::ExitSelectionWindows()
{
    // The entries go with their units, while the windows they place are still there.
    _Selection.Clear();
    _SelectedUnitPanels.clear();
    // The view on show and the one still closing are separate objects and both have to go.
    // _ShownBattle is cleared with them so it does not refer to a combat whose view is gone; the
    // siege trio below follows the same pattern.
    _pClosingCombatView.reset();
    _pCombatView.reset();
    _ShownBattle.reset();
    _pClosingSiegeView.reset();
    _pSiegeView.reset();
    _ShownSiege.reset();
    _pSingleUnitPanel.reset();
    _pReorgWindow.reset();
    _pHreView.reset();
    _pPapacyView.reset();
    _pPeaceView.reset();
    _pGotoBox.reset();
    _pOutliner.reset();
    _pLedger.reset();
    // A request still pending has no ledger left to close; clearing it keeps it from being applied
    // to a ledger made later.
    _bLedgerCloseRequested = false;
}
