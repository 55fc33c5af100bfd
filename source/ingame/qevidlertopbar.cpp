// The in-game controller's top bar: the date, the country's figures and the speed, read from
// the game state once a frame; its pause and speed controls; and the list of open dialogs
// that the top bar's icon blinkers live in.
#include "ingame/qevidler.h"

#include <algorithm>

#include "command/decreasegamespeedcommand.h"
#include "command/increasegamespeedcommand.h"
#include "command/pausegamecommand.h"
#include "ingame/ingamelobby.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "dialogs/diplomacydialogs.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "panels/diplomessagehandler.h"
#include "dialogs/loandialogs.h"
#include "diplomacy/diplomaticaction.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/iconblinker.h"
#include "gui/icon.h"
#include "gui/idlerdialog.h"
#include "gui/multispritebutton.h"
#include "gui/textbox.h"
#include "military/subunit.h"
#include "render/graphicsobject.h"
#include "session/session.h"
#include "shell/qevsettings.h"
#include "shell/soundsystem.h"

namespace
{
    // A value shown as a whole number: toward zero.
    std::int32_t Whole(CFixedPoint fValue) { return static_cast<std::int32_t>(fValue.ToDouble()); }

    struct SEnvoyRow
    {
        const char* _pText;
        const char* _pIcon;
    };
    // By envoy kind: colonists, merchants, missionaries, spies, diplomats.
    const SEnvoyRow ENVOY_ROWS[5] = {{"text_settlers", "icon_settler"},
                                     {"text_merchants", "icon_merchant"},
                                     {"text_missionaries", "icon_missionary"},
                                     {"text_spies", "icon_spy"},
                                     {"text_diplomats", "icon_diplomat"}};

    // Colonists are white from 1 to 4 and green otherwise; the others are green at exactly 5
    // and dark green at none or more than 5.
    const char* EnvoyColour(int iKind, std::int32_t iCount)
    {
        if (iCount >= 1 && iCount <= 4)
            return "\xA7W";
        if (iKind == 0 || iCount == 5)
            return "\xA7G";
        return "\xA7g";
    }
}

void CQevIdler::IncreaseSpeed()
{
    CSession* pSession = GetSession();
    if (_bMultiplayer && (pSession == nullptr || !pSession->HasAuthority()))
        return;
    PostToSession(new CIncreaseGameSpeedCommand());
    PlaySoundOnce("click");
}

void CQevIdler::DecreaseSpeed()
{
    CSession* pSession = GetSession();
    if (_bMultiplayer && (pSession == nullptr || !pSession->HasAuthority()))
        return;
    PostToSession(new CDecreaseGameSpeedCommand());
    PlaySoundOnce("click");
}

void CQevIdler::TogglePause()
{
    // A tutorial's text page keeps the game as it is.
    if (_pTutorial != nullptr && !_pTutorial->IsPageInteractive())
        return;
    // Every machine pauses when the command executes; none flips a flag of its own first.
    // Nobody pauses before the lobby has started the game.
    if (_bMultiplayer)
    {
        if (_pInGameLobby != nullptr && !_pInGameLobby->HasGameStarted())
            return;
        PostToSession(new CPauseGameCommand(_LaunchInfo.GetPlayerName(), false));
        return;
    }
    _bPaused = !_bPaused;
}

void CQevIdler::RefreshTopBar()
{
    if (_pTopBar == nullptr)
        return;
    const CGameState& state = GetGameState();
    const CCountryTag player = GetPlayerTag();

    // The date, in words only when it changed.
    if (state.GetDate() != _LastShownDate)
    {
        _LastShownDate = state.GetDate();
        if (CTextBox* pDate = _pTopBar->FindTextBox("DateText"))
            pDate->SetText(_LastShownDate.FormatDate("dw w d , w mw w y", GetQevSettings().GetLanguage()));
    }

    // The nation.
    if (CTextBox* pName = _pTopBar->FindTextBox("PlayerNationText"))
        pName->SetText(player.GetName());
    if (CEngineButton* pShield = _pTopBar->FindButton("player_shield"))
        if (CMultiSpriteButton* pShieldButton = dynamic_cast<CMultiSpriteButton*>(pShield))
            if (CGraphicsObject* pFlag = pShieldButton->GetDisplayObject())
                pFlag->SetOwner(player.GetIndex());

    const CCountry* pCountry = player.NamesCountry() && player.GetIndex() < state.GetCountryCount()
                                   ? state.GetCountry(player.GetIndex())
                                   : nullptr;
    if (pCountry != nullptr)
    {
        // Treasury and manpower.
        if (CTextBox* pGold = _pTopBar->FindTextBox("text_gold"))
            pGold->SetText(CString(Whole(pCountry->GetTreasury())));
        if (CTextBox* pManpower = _pTopBar->FindTextBox("text_manpower"))
            pManpower->SetText(FormatMenCount(pCountry->GetManpower()));

        // Stability: the sign from the exact value, the number toward zero.
        const std::int32_t iStability = Whole(pCountry->GetStability());
        if (CTextBox* pStability = _pTopBar->FindTextBox("text_stability"))
            pStability->SetText(pCountry->GetStability() >= CFixedPoint(0) ? CString("+") + CString(iStability)
                                                                           : CString(iStability));
        if (_bTopBarShown && iStability != _iShownStability)
            if (CIcon* pIcon = _pTopBar->FindIcon("icon_stability"))
                AddDialog(new CIconBlinker(pIcon));
        _iShownStability = iStability;

        // The five envoy pools.
        for (int iKind = 0; iKind < 5; ++iKind)
        {
            const std::int32_t iCount = Whole(pCountry->GetEnvoys(iKind));
            if (CTextBox* pText = _pTopBar->FindTextBox(ENVOY_ROWS[iKind]._pText))
                pText->SetText(CString(EnvoyColour(iKind, iCount)) + CString(iCount) + "\xA7W");
            if (_bTopBarShown && iCount != _aiShownEnvoys[iKind])
                if (CIcon* pIcon = _pTopBar->FindIcon(ENVOY_ROWS[iKind]._pIcon))
                    AddDialog(new CIconBlinker(pIcon));
            // The ledger's pages show the merchants at hand: a change rebuilds the open one.
            if (iKind == 1 && _bTopBarShown && iCount != _aiShownEnvoys[iKind])
                RefreshLedger();
            _aiShownEnvoys[iKind] = iCount;
        }
    }

    // The speed: frame 1 while paused, else the speed index + 2.
    if (CIcon* pSpeed = _pTopBar->FindIcon("speed_indicator"))
        pSpeed->SetFrame(_bPaused ? 1 : state.GetSpeed() + 2);

    _bTopBarShown = true;
}

void CQevIdler::AddDialog(CIdlerDialog* pDialog)
{
    if (pDialog != nullptr)
        _Dialogs.push_back(pDialog);
}

void CQevIdler::OnPlayerLoanDue(CLoan* pLoan, const CCountryTag& debtor, const CDate& today)
{
    AddDialog(MakeRepayLoanDialog(this, pLoan, debtor, today));
}

void CQevIdler::AddDiploMessage(CDialog* pDialog, std::int32_t iType, const CCountryTag& sender, const CDate& arrival)
{
    if (pDialog == nullptr)
        return;
    if (_pDiploRequests == nullptr || !GetGameState().FindLocalPlayer().GetFlag())
    {
        // The primary player's machine answers; the record expires the proposal everywhere.
        CLogStream(__FILE__, __LINE__, _LOG_GAME_)
            << "Proposal from " << sender.GetLetters() << " left to the country's primary player." << std::endl;
        delete pDialog;
        return;
    }
    _pDiploRequests->AddIcon(pDialog, iType, sender, arrival);
}

void CQevIdler::OpenDiplomaticRequests()
{
    CCountry* pCountry = PeekCountry(GetPlayerTag());
    if (pCountry == nullptr || pCountry->GetPendingList().empty())
        return;
    for (CDiplomaticAction* pAction : pCountry->GetPendingList())
    {
        std::int32_t iType = 0;
        CDialog* pDialog = MakeRequestDialog(this, *pAction, iType);
        AddDiploMessage(pDialog, iType, pAction->GetActor(), pAction->GetLastCommandDate());
    }
    pCountry->ClearPendingList();
}

void CQevIdler::RestoreDiploMessages()
{
    const CCountryTag player = GetPlayerTag();
    const auto isOpen = [this](const CDiplomaticAction& proposal) {
        if (_pDiploRequests != nullptr && _pDiploRequests->HoldsProposal(proposal))
            return true;
        for (CIdlerDialog* pDialog : _Dialogs)
            if (const auto* pOpen = dynamic_cast<const CProposalDialog*>(pDialog))
                if (pOpen->GetAction().HasSameTerms(proposal))
                    return true;
        return false;
    };
    for (const auto& pProposal : GetGameState().GetProposals().GetProposals())
    {
        if (pProposal->GetRecipient().GetIndex() != player.GetIndex() || player.GetIndex() == 0 || isOpen(*pProposal))
            continue;
        std::int32_t iType = 0;
        CDialog* pDialog = MakeRequestDialog(this, *pProposal, iType);
        AddDiploMessage(pDialog, iType, pProposal->GetActor(), pProposal->GetLastCommandDate());
    }
    // What had arrived is in the record already.
    if (CCountry* pCountry = PeekCountry(player))
        pCountry->ClearPendingList();
}

std::int32_t CQevIdler::AnsweredCountry()
{
    const CPlayerRecord& local = GetGameState().FindLocalPlayer();
    return local.GetFlag() ? local.GetTag().GetIndex() : 0;
}

void CQevIdler::WatchPrimaryMark()
{
    const std::int32_t iCountry = AnsweredCountry();
    if (iCountry != 0 && iCountry != _iPrimaryCountry)
        RestoreDiploMessages();
    _iPrimaryCountry = iCountry;
}

void CQevIdler::UpdateDialogs()
{
    // Every dialog is updated before any is removed; a dialog may add another while updated.
    std::vector<CIdlerDialog*> apFinished;
    for (std::size_t i = 0; i < _Dialogs.size(); ++i)
        if (!_Dialogs[i]->Update())
            apFinished.push_back(_Dialogs[i]);
    for (CIdlerDialog* pDialog : apFinished)
    {
        _Dialogs.erase(std::find(_Dialogs.begin(), _Dialogs.end(), pDialog));
        delete pDialog;
    }
}

void CQevIdler::DeleteDialogs()
{
    // The icons' dialogs first: they never reached the list.
    if (_pDiploRequests != nullptr)
        _pDiploRequests->Clear();
    std::vector<CIdlerDialog*> apDialogs;
    apDialogs.swap(_Dialogs);
    for (CIdlerDialog* pDialog : apDialogs)
        delete pDialog;
}
