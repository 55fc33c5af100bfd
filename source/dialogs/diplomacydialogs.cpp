/*
 * Turns diplomatic actions that await an answer into dialogs, and the player's click into a
 * command. MakeRequestDialog chooses the dialog class by the action's type; the proposal dialogs
 * share a base that clones the action and uses the clone's stage as the record of whether an
 * answer was given. Buttons, a passed deadline and a subject that has lapsed all end in Answer,
 * which posts at most one command and closes the dialog. The succession war dialog stands apart:
 * it holds two country tags instead of an action and builds its command from them.
 */
#include "dialogs/diplomacydialogs.h"

#include "command/createsuccessionwarcommand.h"
#include "command/diplomaticactioncommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "country/relation.h"
#include "database/gamelogchannel.h"
#include "dialogs/dialogtexts.h"
#include "dialogs/loandialogs.h"
#include "diplomacy/callaction.h"
#include "diplomacy/loanaction.h"
#include "diplomacy/requestpeaceaction.h"
#include "diplomacy/sellprovaction.h"
#include "foundation/logstream.h"
#include "gui/dialogwindow.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "military/war.h"
#include "province/province.h"

namespace
{
using dialogtexts::PEACE_THRESHOLD;
using dialogtexts::PROPOSAL_THRESHOLD;

// Looks the relation up from the first country's side. The result is null when that country is not
// found, when the second tag names no country or when GetRelation has none, so callers must test
// it.
CRelation* RelationOf(const CCountryTag& from, const CCountryTag& to)
{
    const CCountry* pFrom = PeekCountry(from);
    return pFrom != nullptr && to.NamesCountry() ? pFrom->GetRelation(to) : nullptr;
}

CWar* WarOf(const CCountryTag& from, const CCountryTag& to)
{
    const CRelation* pRelation = RelationOf(from, to);
    return pRelation != nullptr ? pRelation->GetWar() : nullptr;
}

bool Contains(const CList<CCountryTag>& tags, const CCountryTag& tag)
{
    for (const CCountryTag& entry : tags)
        if (entry.GetIndex() == tag.GetIndex())
            return true;
    return false;
}

// The head of a side's list counts as its leader; an empty list has no leader, and the test for it
// must come before the head is read.
bool Leads(const CList<CCountryTag>& tags, const CCountryTag& tag)
{
    return !tags.IsEmpty() && tags.GetHead()->GetValue().GetIndex() == tag.GetIndex();
}

void LogNotAProposal(const char* pWhat)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
        << "Atempted to open " << pWhat << " screen when not actually a proposal" << std::endl;
}
}

// The clone gives the dialog an action of its own, so Answer can change the stage while the
// caller's action stays as it was.
CProposalDialog::CProposalDialog(CGameIdler* pIdler, const CDiplomaticAction& action, const char*)
    : CDialog(pIdler, CString("DefaultDialog")), _pAction(action.Clone())
{
}

CProposalDialog::~CProposalDialog() = default;

// When this answers false, the derived constructor leaves the texts out. The first poll then
// removes the dialog, because IsValid requires the sent stage too, and Answer posts nothing for
// any other stage.
bool CProposalDialog::IsProposalCopy(const char* pWhat) const
{
    if (_pAction->GetStage() == CDiplomaticAction::_STAGE_SENT_)
        return true;
    LogNotAProposal(pWhat);
    return false;
}

// pArgument is the placeholder that receives the actor's name, and it must be the one the
// description text uses: some keys go with "ACTOR", others with "COUNTRY". sList is used only when
// bList is set.
void CProposalDialog::Fill(const char* pDescriptionKey, const char* pArgument, std::int32_t iThreshold,
                           const CString& sList, bool bList)
{
    SetLeftShield(_pAction->GetActor());
    SetRightShield(_pAction->GetRecipient());
    CText description = dialogtexts::Text(pDescriptionKey);
    description.SetArgument(CString(pArgument), dialogtexts::CountryName(_pAction->GetActor()));
    if (bList)
        description.SetArgument(CString("LIST"), sList);
    SetDescription(dialogtexts::Format(description));
    SetTitle(_pAction->GetTitle());
    dialogtexts::SetCaptions(*this, "ACCEPT", "DECLINE");
    // Must come after the title and description are set, since the growth is measured from them.
    _iGrowth = dialogtexts::Grow(*this, iThreshold);
}

void CProposalDialog::Answer(std::int32_t iStage)
{
    // Answered once: a later click, icon or deadline in the same frame posts nothing more.
    if (_pAction->GetStage() != CDiplomaticAction::_STAGE_SENT_ || IsClosed())
    {
        Close();
        return;
    }
    // The stage is set before the command is created, so that the command is made from the
    // answered action. It also closes the way to a second answer, as the test above no longer
    // finds the sent stage.
    _pAction->SetStage(iStage);
    Post(_pAction->CreateCommand().release());
    Close();
}

void CProposalDialog::OnAgree() { Answer(CDiplomaticAction::_STAGE_ACCEPTED_); }

void CProposalDialog::OnDecline() { Answer(CDiplomaticAction::_STAGE_REFUSED_); }

// Refuses on the player's behalf once the deadline has passed. The comparison is strict: a
// proposal dated 10 March has its deadline on 10 May, can still be answered that day and is
// refused from 11 May on. A true result means the dialog is finished, so an IsValid that calls
// this must answer false at once.
bool CProposalDialog::RefusedByTime()
{
    CDate deadline = _pAction->GetDate();
    deadline.AddMonths(2);
    // A dialog the screen could not show refuses as its deadline would.
    if (deadline < GetGameState().GetDate() || !HasWindow())
    {
        OnDecline();
        return true;
    }
    return false;
}

bool CProposalDialog::IsValid()
{
    if (RefusedByTime())
        return false;
    // Once a button has been answered the stage is no longer the sent one, so this check ends the
    // dialog as well as the closed flag does.
    return _pAction->GetStage() == CDiplomaticAction::_STAGE_SENT_;
}

CRoyalMarriageRequestDialog::CRoyalMarriageRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "marriage proposal")
{
    if (IsProposalCopy("marriage proposal"))
        Fill("MARREQDESC", "ACTOR", PROPOSAL_THRESHOLD);
}

CAllianceRequestDialog::CAllianceRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "alliance proposal")
{
    if (IsProposalCopy("alliance proposal"))
        Fill("ALLIANCEREQDESC", "ACTOR", PROPOSAL_THRESHOLD);
}

bool CAllianceRequestDialog::IsValid()
{
    if (RefusedByTime())
        return false;
    const CRelation* pRelation = RelationOf(_pAction->GetActor(), _pAction->GetRecipient());
    // An alliance made by other means while the dialog was open leaves nothing to accept. The
    // proposal is refused with a command, not just dropped, so the sender still gets an answer.
    if (pRelation != nullptr && pRelation->GetAlliance() != nullptr)
    {
        OnDecline();
        return false;
    }
    return _pAction->GetStage() == CDiplomaticAction::_STAGE_SENT_;
}

CTradeRequestDialog::CTradeRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "trade proposal")
{
    if (IsProposalCopy("trade proposal"))
        Fill("TRADEREQDESC", "COUNTRY", PROPOSAL_THRESHOLD);
}

CAnnexRequestDialog::CAnnexRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "annex proposal")
{
    if (IsProposalCopy("annex proposal"))
        Fill("ANNEXREQDESC", "COUNTRY", PROPOSAL_THRESHOLD);
}

CVassalRequestDialog::CVassalRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "vassal proposal")
{
    if (IsProposalCopy("vassal proposal"))
        Fill("VASSALREQDESC", "COUNTRY", PROPOSAL_THRESHOLD);
}

CMilitaryAccessRequestDialog::CMilitaryAccessRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "military access proposal")
{
    if (IsProposalCopy("military access proposal"))
        Fill("MILACCREQDESC", "COUNTRY", PROPOSAL_THRESHOLD);
}

CCallToArmsRequestDialog::CCallToArmsRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "call to arms proposal")
{
    if (!IsProposalCopy("call to arms proposal"))
        return;
    const auto* pCall = dynamic_cast<const CCallAction*>(_pAction.get());
    // The war is the one between the caller and the country it calls against, not one of the
    // recipient's. It is null when the action is no call or the two are not at war.
    const CWar* pWar = pCall != nullptr ? WarOf(pCall->GetActor(), pCall->GetVersus()) : nullptr;
    const CCountryTag actor = _pAction->GetActor();
    // The text lists the side opposite the caller: an attacker's call shows the defenders, a
    // defender's call the attackers. If the caller is found on neither side, or there is no war,
    // the text is filled without a list.
    if (pWar != nullptr && Contains(pWar->GetAttackers(), actor))
        Fill("CALLREQDESC", "COUNTRY", PROPOSAL_THRESHOLD, FormatCountryList(pWar->GetDefenders()), true);
    else if (pWar != nullptr && Contains(pWar->GetDefenders(), actor))
        Fill("CALLREQDESC", "COUNTRY", PROPOSAL_THRESHOLD, FormatCountryList(pWar->GetAttackers()), true);
    else
        Fill("CALLREQDESC", "COUNTRY", PROPOSAL_THRESHOLD);
}

CPeaceOfferDialog::CPeaceOfferDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "peace offer")
{
    const CCountryTag proposer = _pAction->GetActor();
    const CCountryTag recipient = _pAction->GetRecipient();
    const CWar* pWar = WarOf(proposer, recipient);
    const auto* pPeace = dynamic_cast<const CRequestPeaceAction*>(_pAction.get());
    // The text needs a war between the two, peace terms and a leader on both sides, so anything
    // less is logged and the window is left unfilled. With no war left, the first poll also
    // refuses the offer.
    if (_pAction->GetStage() != CDiplomaticAction::_STAGE_SENT_ || pWar == nullptr || pPeace == nullptr ||
        pWar->GetAttackers().IsEmpty() || pWar->GetDefenders().IsEmpty())
    {
        LogNotAProposal("peace offer");
        return;
    }
    SetLeftShield(proposer);
    SetRightShield(recipient);
    SetTitle(_pAction->GetTitle());
    const CPeaceOffer terms = pPeace->GetTerms();
    // The direction of the terms depends on who asks. If A demands from B, A gains and B concedes;
    // if A offers to B, B gains and A concedes.
    const CCountryTag gaining = terms.IsDemand() ? proposer : recipient;
    const CCountryTag conceding = terms.IsDemand() ? recipient : proposer;
    CText head = dialogtexts::Text("PEACEOFFERDESC");
    head.SetArgument(CString("COUNTRY"), dialogtexts::CountryName(proposer));
    // A country leads if it heads either side, so the same test serves for proposer and recipient
    // without knowing which of them attacked.
    const auto leads = [pWar](const CCountryTag& tag) {
        return Leads(pWar->GetAttackers(), tag) || Leads(pWar->GetDefenders(), tag);
    };
    CString sDescription = dialogtexts::Format(head) + "\n";
    // The text speaks from the recipient's side: "we" is the recipient and "they" is the proposer.
    sDescription += dialogtexts::Localised(leads(recipient) ? "PO_WELEAD" : "PO_WENOTLEAD");
    sDescription += dialogtexts::Localised(leads(proposer) ? "PO_THEYLEAD" : "PO_THEYNOTLEAD");
    sDescription += "\n";
    sDescription += terms.Describe(gaining, conceding);
    if (terms.IsBetter())
        sDescription += dialogtexts::Localised("PEACEBETTER");
    SetDescription(sDescription);
    dialogtexts::SetCaptions(*this, "ACCEPT", "DECLINE");
    _iGrowth = dialogtexts::Grow(*this, PEACE_THRESHOLD);
}

bool CPeaceOfferDialog::IsValid()
{
    if (RefusedByTime())
        return false;
    // The war can end while the offer is open, for example through another peace. The offer is
    // then refused so that it does not stay unanswered.
    if (WarOf(_pAction->GetActor(), _pAction->GetRecipient()) == nullptr)
    {
        OnDecline();
        return false;
    }
    return _pAction->GetStage() == CDiplomaticAction::_STAGE_SENT_;
}

CSellProvRequestDialog::CSellProvRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action)
    : CProposalDialog(pIdler, action, "sellprov")
{
    const auto* pSale = dynamic_cast<const CSellProvAction*>(_pAction.get());
    if (IsProposalCopy("sellprov") && pSale != nullptr)
    {
        SetLeftShield(_pAction->GetActor());
        SetRightShield(_pAction->GetRecipient());
        CText description = dialogtexts::Text("SELLPROV_REQDESC");
        description.SetArgument(CString("ACTOR"), _pAction->GetActor().GetText());
        const std::vector<CProvince*>& apProvinces = GetProvinceList();
        const std::int32_t iProvince = pSale->GetProvinceId();
        // The id comes from the action and is checked before it is used as an index. With a list
        // of 5 entries, ids 1 to 4 are looked up, while 0, negative ids and 5 give null, and the
        // text then shows an empty name.
        const CProvince* pProvince = iProvince > 0 && static_cast<std::size_t>(iProvince) < apProvinces.size()
                                         ? apProvinces[static_cast<std::size_t>(iProvince)]
                                         : nullptr;
        description.SetArgument(CString("PROV"), pProvince != nullptr ? pProvince->GetName() : CString());
        description.SetArgument(CString("PRICE"), CString(pSale->GetAmount()));
        SetDescription(dialogtexts::Format(description));
        SetTitle(_pAction->GetTitle());
        dialogtexts::SetCaptions(*this, "ACCEPT", "DECLINE");
    }
    _iGrowth = dialogtexts::Grow(*this, PROPOSAL_THRESHOLD);
}

CSuccessionWarDialog::CSuccessionWarDialog(CGameIdler* pIdler, const CCountryTag& first, const CCountryTag& second)
    : CDialog(pIdler, CString("DefaultDialog")), _first(first), _second(second)
{
    SetLeftShield(second);
    SetRightShield(first);
    SetTitle(dialogtexts::Localised("SUCCWAR_TITLE"));
    SetDescription(dialogtexts::Localised("SUCCWAR_DESC"));
    // Captions and handlers must stay paired: the agree button carries the first country's name
    // and OnAgree backs the first, the decline button does the same for the second. Here declining
    // is a choice too, not a refusal.
    if (CDialogWindow* pWindow = GetWindow())
    {
        pWindow->SetAgreeText(first.GetName());
        pWindow->SetDeclineText(second.GetName());
    }
    _iGrowth = dialogtexts::Grow(*this, PROPOSAL_THRESHOLD);
}

// The order of the tags carries the choice: the country the player backs goes first, its rival
// second.
void CSuccessionWarDialog::Back(const CCountryTag& chosen, const CCountryTag& other)
{
    Post(new CCreateSuccessionWarCommand(GetGameState().GetPlayerTag(), chosen, other));
}

void CSuccessionWarDialog::OnAgree() { Back(_first, _second); }

void CSuccessionWarDialog::OnDecline() { Back(_second, _first); }

// The question lapses when either country is gone or the two are already at war; no command is
// posted then. Two countries without a relation count as not at war, so the dialog stays.
bool CSuccessionWarDialog::IsValid()
{
    const CCountry* pFirst = PeekCountry(_first);
    const CCountry* pSecond = PeekCountry(_second);
    if (pFirst == nullptr || pSecond == nullptr || !pFirst->Exists() || !pSecond->Exists())
        return false;
    const CRelation* pRelation = RelationOf(_first, _second);
    return pRelation == nullptr || !pRelation->IsAtWar();
}

// Returns a new dialog that the caller must take over, or null when there is nothing to ask. iKind
// is a number from 1 to 11 exactly when a dialog is returned, and 0 otherwise.
CDialog* MakeRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action, std::int32_t& iKind)
{
    iKind = 0;
    if (action.GetStage() != CDiplomaticAction::_STAGE_SENT_)
        return nullptr;
    switch (action.GetType())
    {
    case _KEYWORD_OFFERLOAN_:
    {
        // The static casts in this switch rely on the type keyword matching the action's class; a
        // new case must keep to that.
        const auto& offer = static_cast<const COfferLoanAction&>(action);
        iKind = 10;
        // Clone returns a pointer to the base class, while the loan dialog takes the derived one.
        // The copy is therefore released and wrapped again, and the dialog ends up as its owner.
        std::unique_ptr<CDiplomaticAction> pCopy = offer.Clone();
        return new CIncomingLoanOfferDialog(
            pIdler, offer.FindLoan(), offer.GetRecipient(),
            std::unique_ptr<COfferLoanAction>(static_cast<COfferLoanAction*>(pCopy.release())));
    }
    case _KEYWORD_SELLPROV_:
        iKind = 11;
        return new CSellProvRequestDialog(pIdler, action);
    case _KEYWORD_REQUESTPEACE_:
    {
        const auto& peace = static_cast<const CRequestPeaceAction&>(action);
        if (!peace.IsAcceptedUnasked())
        {
            iKind = 2;
            return new CPeaceOfferDialog(pIdler, action);
        }
        // Nothing left to defend: the terms are taken at once, answered by the machine that
        // answers for the country.
        if (pIdler != nullptr && GetGameState().FindLocalPlayer().GetFlag())
        {
            // The action is const here, so the acceptance is set on a clone, and the command is
            // made from that.
            std::unique_ptr<CDiplomaticAction> pAnswer = peace.Clone();
            pAnswer->SetStage(CDiplomaticAction::_STAGE_ACCEPTED_);
            pIdler->PostCommand(pAnswer->CreateCommand().release());
        }
        // No dialog opens for such a peace, whether or not this machine posted the answer, and
        // iKind is still 0.
        return nullptr;
    }
    // Loans, province sales and peace offers are handled above and so open whatever the action's
    // value is; the types below are also subject to the value test that follows.
    default:
        break;
    }
    // The rest only for what establishes.
    if (!action.GetValue())
        return nullptr;
    switch (action.GetType())
    {
    case _KEYWORD_ROYAL_MARRIAGE_:
        iKind = 1;
        return new CRoyalMarriageRequestDialog(pIdler, action);
    case _KEYWORD_ALLIANCEACTION_:
        iKind = 3;
        return new CAllianceRequestDialog(pIdler, action);
    case _KEYWORD_TRADEAGREEMENTACTION_:
        iKind = 4;
        return new CTradeRequestDialog(pIdler, action);
    case _KEYWORD_ANNEXATIONACTION_:
        iKind = 5;
        return new CAnnexRequestDialog(pIdler, action);
    case _KEYWORD_VASSALACTION_:
        iKind = 6;
        return new CVassalRequestDialog(pIdler, action);
    case _KEYWORD_MILACCESS_:
        iKind = 7;
        return new CMilitaryAccessRequestDialog(pIdler, action);
    // An offer of access opens the same dialog, with the same text, as a request for it; only the
    // kind, 8 instead of 7, tells the caller which it was.
    case _KEYWORD_OFFERMILACCESS_:
        iKind = 8;
        return new CMilitaryAccessRequestDialog(pIdler, action);
    case _KEYWORD_CALLACTION_:
        iKind = 9;
        return new CCallToArmsRequestDialog(pIdler, action);
    default:
        return nullptr;
    }
}
