// The in-game controller's side windows: the empire and papacy windows, which exclude each
// other, the peace window opened from the province panel, the go-to box, the ledger with the
// pause that goes with it, the outliner, and the countdown of a multiplayer pause.
#include "ingame/qevidler.h"

#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gui/textbox.h"
#include "panels/provincepanel.h"
#include "province/province.h"
#include "session/session.h"
#include "shell/qevsettings.h"

void CQevIdler::ToggleHreView()
{
    if (_pHreView == nullptr)
        return;
    if (_pHreView->IsShown())
    {
        CloseHreView();
        return;
    }
    _pHreView->Refresh();
    ClosePapacyView();
    RequestLedgerClose(_iLedgerPage);
    ClearSelection();
    if (_bDomesticPanelShown)
        ToggleDomesticPanel();
    ClosePapacyView();
    HideGameMenu();
}

CTooltip CQevIdler::GetHreViewTooltip(CGuiElement& element)
{
    return _pHreView != nullptr ? _pHreView->GetTooltip(&element) : CTooltip();
}

CTooltip CQevIdler::GetPapacyViewTooltip(CGuiElement& element)
{
    return _pPapacyView != nullptr ? _pPapacyView->GetTooltip(&element) : CTooltip();
}

CTooltip CQevIdler::GetPeaceViewTooltip(CGuiElement& element)
{
    return _pPeaceView != nullptr ? _pPeaceView->GetTooltip(&element) : CTooltip();
}

void CQevIdler::CloseHreView()
{
    if (_pHreView != nullptr)
        _pHreView->Close();
}

void CQevIdler::TogglePapacyView()
{
    if (_pPapacyView == nullptr)
        return;
    if (_pPapacyView->IsShown())
    {
        ClosePapacyView();
        return;
    }
    _pPapacyView->Open();
    CloseHreView();
    RequestLedgerClose(_iLedgerPage);
    ClearSelection();
    if (_bDomesticPanelShown)
        ToggleDomesticPanel();
    CloseHreView();
    HideGameMenu();
}

void CQevIdler::ClosePapacyView()
{
    if (_pPapacyView != nullptr)
        _pPapacyView->Close();
}

void CQevIdler::RefreshPapacyWindow()
{
    if (_pPapacyView != nullptr && _pPapacyView->IsShown())
        _pPapacyView->Refresh();
}

void CQevIdler::OpenPeaceView()
{
    if (_pPeaceView == nullptr || _pProvincePanel == nullptr || !_pProvincePanel->IsShown())
        return;
    const CProvince* pProvince = _pProvincePanel->GetProvince();
    if (pProvince == nullptr)
        return;
    _pPeaceView->Open(pProvince->GetOwnerTag());
    ClearSelection();
    HideProvincePanel();
    _pPeaceView->ShowPrePeace();
}

void CQevIdler::ClosePeaceView()
{
    if (_pPeaceView != nullptr)
        _pPeaceView->Close();
}

void CQevIdler::SelectProvince(CProvince* pProvince)
{
    if (pProvince != nullptr && !pProvince->IsSelected())
        AddToSelection(pProvince);
}

void CQevIdler::ShowProvince(CProvince* pProvince) { OnProvinceClicked(pProvince); }

void CQevIdler::ToggleGotoBox()
{
    if (_pGotoBox == nullptr)
        return;
    if (_pGotoBox->IsShown())
        _pGotoBox->Hide();
    else
        _pGotoBox->Show();
}

void CQevIdler::ToggleLedger()
{
    HideProvincePanel();
    if (_bDomesticPanelShown)
        ToggleDomesticPanel();
    ClosePapacyView();
    CloseHreView();
    if (_pLedger != nullptr)
    {
        RequestLedgerClose(_pLedger->GetPage());
        return;
    }
    _bPausedBeforeLedger = _bPaused;
    // A multiplayer game runs on behind the ledger.
    if (!_bMultiplayer && !_bPaused)
        TogglePause();
    _pLedger = MakeLedger(_iLedgerPage);
    _pLedger->Show();
}

void CQevIdler::RequestLedgerClose(std::int32_t iPage)
{
    _bLedgerCloseRequested = true;
    _iLedgerPage = iPage;
}

void CQevIdler::RefreshLedger()
{
    if (_pLedger != nullptr)
        _pLedger->RefreshPage();
}

void CQevIdler::UpdateLedgerClose()
{
    if (!_bLedgerCloseRequested)
        return;
    _bLedgerCloseRequested = false;
    // Only a ledger that was open gives its pause back (the empire and papacy windows ask
    // for the close whether one is open or not), and only the pause it took itself: in a
    // multiplayer game it took none and posts none.
    if (_pLedger == nullptr)
        return;
    _pLedger.reset();
    if (!_bMultiplayer && !_bPausedBeforeLedger && _bPaused)
        TogglePause();
}

void CQevIdler::ToggleOutliner()
{
    if (_pOutliner == nullptr)
        return;
    if (_pOutliner->IsShown())
        _pOutliner->Close();
    else
        _pOutliner->Rebuild();
}

void CQevIdler::ShowOutlinerConfiguration(CGuiElement*)
{
    if (_pOutliner != nullptr)
        _pOutliner->ShowConfiguration();
}

CTooltip CQevIdler::GetOutlinerTooltip(CGuiElement& element)
{
    return _pOutliner != nullptr ? _pOutliner->GetTooltip(element) : CTooltip();
}

void CQevIdler::UpdatePauseCountdownText()
{
    if (!_bMultiplayer || _pPauseText == nullptr || _PauseRequester.IsEmpty())
        return;
    // The seconds left come from this machine's session tick against the command's stamp:
    // every machine counts the same ticks.
    CSession* pSession = GetSession();
    const std::uint16_t iTick = pSession != nullptr ? static_cast<std::uint16_t>(pSession->GetCurrentTick()) : 0;
    const int iLeft = _PauseState.GetCountdownSeconds(iTick);
    if (_pPauseText->IsShown() && iLeft == _iShownCountdown)
        return;
    _iShownCountdown = iLeft;
    const auto iLanguage = GetQevSettings().GetLanguage();
    CText name = CTextRequest(__FILE__, __LINE__).GetText("CORE_MP_PAUSED_NAME");
    name.SetArgument("PLAYER", _PauseRequester);
    CText countdown = CTextRequest(__FILE__, __LINE__).GetText("CORE_MP_PAUSED");
    countdown.SetArgument("TIME", static_cast<std::int32_t>(iLeft));
    _pPauseText->SetText(name.GetString(iLanguage) + "\n" + countdown.GetString(iLanguage));
    if (_pPauseText2 != nullptr)
        _pPauseText2->Show();
}
