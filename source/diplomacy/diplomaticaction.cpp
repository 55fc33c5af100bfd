/*
 * Implements what all diplomatic actions have in common: saving and loading, the tests on who may
 * send what, the wrapping into commands, and the answers of computer players. An action is cloned
 * into a command by CreateCommand, and an answer travels the same way, as the pending proposal
 * with its stage changed from sent to refused or accepted. Values that fail to load are kept as
 * recognisably bad numbers, which IsWellFormed then refuses. The factory turns a keyword into an
 * empty action of the right kind, ready to have its fields filled.
 */
#include "diplomacy/diplomaticaction.h"

#include "command/commandfields.h"
#include "command/diplomaticactioncommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "diplomacy/callaction.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/diplomacysupport.h"
#include "diplomacy/proposalrecord.h"
#include "diplomacy/requestpeaceaction.h"
// The marriage, alliance, trade and subjection kinds.
#include "diplomacy/allianceaction.h"
#include "diplomacy/annexationaction.h"
#include "diplomacy/embargoaction.h"
#include "diplomacy/royalmarriageaction.h"
#include "diplomacy/tradeagreementaction.h"
#include "diplomacy/vassalaction.h"
// The standing ties, access, insults and gifts, and the money actions.
#include "diplomacy/guaranteeaction.h"
#include "diplomacy/insultaction.h"
#include "diplomacy/loanaction.h"
#include "diplomacy/milaccessaction.h"
#include "diplomacy/sellprovaction.h"
#include "diplomacy/warsubsidyaction.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "foundation/random.h"

#include <functional>
#include <vector>

// Both dates start as the day of sending; CreateCommand moves the last command date on later. The
// value is held as a number rather than a bool so that loading can mark it as unreadable.
CDiplomaticAction::CDiplomaticAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date,
                                     std::int32_t iStage, bool bValue)
    : _actor(actor), _recipient(recipient), _iStage(iStage), _date(date), _lastCommandDate(date), _iValue(bValue ? 1 : 0)
{
}

// The last command date is not carried: the command and the pending list stamp their own.
CDiplomaticAction::CDiplomaticAction(const CDiplomaticAction& other)
    : CPersistent(other), _actor(other._actor), _recipient(other._recipient), _iStage(other._iStage),
      _date(other._date), _lastCommandDate(other._date), _iValue(other._iValue)
{
}

CDiplomaticAction::~CDiplomaticAction() = default;

// The "type" key holds the stage, not the kind. The kind is not among these keys, so the reading
// side must already have an object of the right class before HandleToken runs.
void CDiplomaticAction::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_TYPE_, _iStage);
    WriteCountryTag(writer, _KEYWORD_ACTOR_, _actor);
    WriteCountryTag(writer, _KEYWORD_RECIPIENT_, _recipient);
    writer.WriteString(_KEYWORD_DATE_, _date.ToString());
    writer.WriteBool(_KEYWORD_VALUE_, _iValue != 0);
    writer.WriteString(_KEYWORD_LAST_COMMAND_DATE_, _lastCommandDate.ToString());
}

void CDiplomaticAction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TYPE_:
        // A stage that cannot be read becomes -1, below the lowest valid stage, so IsWellFormed
        // rejects the action instead of taking it for a newly sent one.
        if (!reader.ReadInt(_iStage))
            _iStage = -1;
        break;
    case _KEYWORD_ACTOR_:
        _actor = ReadCountryTag(reader);
        break;
    case _KEYWORD_RECIPIENT_:
        _recipient = ReadCountryTag(reader);
        break;
    case _KEYWORD_DATE_:
    case _KEYWORD_LAST_COMMAND_DATE_:
    {
        CString sText;
        CDate& target = iKey == _KEYWORD_DATE_ ? _date : _lastCommandDate;
        // A date that does not read leaves the default day of year 1, which no answer matches.
        target = reader.ReadString(sText) ? CDate(sText) : CDate();
        break;
    }
    case _KEYWORD_VALUE_:
    {
        bool bValue = true;
        // Three outcomes are kept apart: 1 for yes, 0 for no and -1 for unreadable. GetValue would
        // report -1 as true, so IsWellFormed has to be asked before the value is relied on.
        _iValue = reader.ReadBool(bValue) ? (bValue ? 1 : 0) : -1;
        break;
    }
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// The command owns a clone, so later changes to this object, such as a new stage, do not reach a
// command already made.
std::unique_ptr<CDiplomaticActionCommand> CDiplomaticAction::CreateCommand()
{
    _lastCommandDate = GetGameDate();
    std::unique_ptr<CDiplomaticAction> pCopy = Clone();
    // The copy constructor resets this date to the day of sending, so it is stamped again. A
    // proposal sent on the 1st and answered on the 5th would otherwise carry the 1st.
    pCopy->SetLastCommandDate(_lastCommandDate);
    return std::make_unique<CDiplomaticActionCommand>(std::move(pCopy));
}

// The text key is built from the kind's keyword: "WAR" looks up "WARTITLE".
CString CDiplomaticAction::GetTitle() const
{
    return GetMessageText(GetKeyword() + "TITLE");
}

// The pause is tested before the diplomats, so when both reasons apply only "ENROUTE" is shown. An
// empty result also covers an actor that is not in the game.
CString CDiplomaticAction::GetDescription() const
{
    const CCountry* pActor = GetActorCountry();
    if (pActor == nullptr)
        return CString();
    if (pActor->HasRecentDiplomat(_recipient))
        return DiplomacySupport::FormatText("ENROUTE",
                                            {{"DATE", pActor->GetLastSendDiplomat(_recipient).ToLocalizedString()}});
    if (pActor->GetEnvoys(_DIPLOMATS_) < CFixedPoint(1))
        return GetMessageText("NODIPLOMATS");
    return CString();
}

bool CDiplomaticAction::CanSend() const
{
    const CCountry* pActor = GetActorCountry();
    return pActor != nullptr && !(pActor->GetEnvoys(_DIPLOMATS_) < CFixedPoint(1));
}

// The date is part of the terms, so an answer to an earlier proposal between the same two
// countries does not match a later one. Kinds with fields of their own must compare those in
// addition.
bool CDiplomaticAction::HasSameTerms(const CDiplomaticAction& other) const
{
    return GetType() == other.GetType() && _actor.GetIndex() == other._actor.GetIndex() &&
           _recipient.GetIndex() == other._recipient.GetIndex() && _date == other._date && _iValue == other._iValue;
}

// The raw value is tested here, not GetValue, because only the number still shows a failed read.
// Actor and recipient must be different countries that both exist.
bool CDiplomaticAction::IsWellFormed() const
{
    if (_iStage < _STAGE_SENT_ || _iStage > _STAGE_ACCEPTED_ || (_iValue != 0 && _iValue != 1))
        return false;
    if (GetActorCountry() == nullptr || GetRecipientCountry() == nullptr || _actor.GetIndex() == _recipient.GetIndex())
        return false;
    // An action dated today passes; one dated tomorrow is refused.
    return !(GetGameDate() < _date);
}

bool CDiplomaticAction::IsAlreadyPending() const
{
    // The record, not the recipient's list: a command's test reads it on every machine, and
    // the lists are each machine's view (a player's screen empties his own every frame).
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return false;
    for (const std::unique_ptr<CDiplomaticAction>& pProposal : pState->GetProposals().GetProposals())
    {
        // Date and value are left out of the comparison, so a waiting proposal also counts when
        // the new one has another day or would break the tie instead of establishing it.
        if (pProposal->GetType() == GetType() && pProposal->GetActor().GetIndex() == _actor.GetIndex() &&
            pProposal->GetRecipient().GetIndex() == _recipient.GetIndex())
            return true;
    }
    return false;
}

// The country is looked up at each call and no pointer is kept, so the action can be loaded before
// its country is available.
CCountry* CDiplomaticAction::GetActorCountry() const
{
    return _actor.NamesCountry() ? PeekCountry(_actor) : nullptr;
}

CCountry* CDiplomaticAction::GetRecipientCountry() const
{
    return _recipient.NamesCountry() ? PeekCountry(_recipient) : nullptr;
}

// With two null tags this action has no parties, so it never passes IsWellFormed.
CNullDiplomaticAction::CNullDiplomaticAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

std::unique_ptr<CDiplomaticAction> CNullDiplomaticAction::Clone() const
{
    return std::make_unique<CNullDiplomaticAction>();
}

// The result is never a null pointer; callers recognise an unknown keyword by GetType returning 0.
// A new kind needs a case here, or its keyword produces the null action.
std::unique_ptr<CDiplomaticAction> CreateDiplomaticAction(std::uint32_t iKeyword)
{
    switch (iKeyword)
    {
    case _KEYWORD_ROYAL_MARRIAGE_: return std::make_unique<CRoyalMarriageAction>();
    case _KEYWORD_DECLAREWAR_: return std::make_unique<CDeclareWarAction>();
    case _KEYWORD_REQUESTPEACE_: return std::make_unique<CRequestPeaceAction>();
    case _KEYWORD_ALLIANCEACTION_: return std::make_unique<CAllianceAction>();
    case _KEYWORD_EMBARGOACTION_: return std::make_unique<CEmbargoAction>();
    case _KEYWORD_TRADEAGREEMENTACTION_: return std::make_unique<CTradeAgreementAction>();
    case _KEYWORD_ANNEXATIONACTION_: return std::make_unique<CAnnexationAction>();
    case _KEYWORD_VASSALACTION_: return std::make_unique<CVassalAction>();
    case _KEYWORD_GUARANTEEACTION_: return std::make_unique<CGuaranteeAction>();
    case _KEYWORD_WARNINGACTION_: return std::make_unique<CWarningAction>();
    case _KEYWORD_MILACCESS_: return std::make_unique<CMilAccessAction>();
    case _KEYWORD_OFFERMILACCESS_: return std::make_unique<COfferMilAccessAction>();
    case _KEYWORD_INSULTACTION_: return std::make_unique<CInsultAction>();
    case _KEYWORD_GIFTACTION_: return std::make_unique<CGiftAction>();
    case _KEYWORD_CLAIMACTION_: return std::make_unique<CClaimAction>();
    case _KEYWORD_CALLACTION_: return std::make_unique<CCallAction>();
    case _KEYWORD_OFFERLOAN_: return std::make_unique<COfferLoanAction>();
    case _KEYWORD_WARSUBSIDY_: return std::make_unique<CWarSubsidyAction>();
    case _KEYWORD_SELLPROV_: return std::make_unique<CSellProvAction>();
    default: return std::make_unique<CNullDiplomaticAction>();
    }
}

namespace
{
    // Posts the answer of every proposal of stage 0 in the list that still waits in the record.
    // The list is left as it is on every machine: the answer takes its entry off when it
    // executes, the day's expiry the rest. This machine's entry takes the answer's stage, so
    // that an answer refused when its turn comes is not drawn again.
    void AnswerEach(CCountry& country, const std::function<std::int32_t(const CDiplomaticAction&)>& answer)
    {
        const CProposalRecord& proposals = GetGameState().GetProposals();
        // A copy of the list is walked, so entries taken off the country's list while answers are
        // posted do not upset the loop.
        const std::vector<CDiplomaticAction*> apPending = country.GetPendingList();
        for (CDiplomaticAction* pAction : apPending)
        {
            // Skipped are actions that need no answer, those this machine has answered already,
            // and those no longer waiting in the record.
            if (!pAction->IsProposal() || pAction->GetStage() != CDiplomaticAction::_STAGE_SENT_ ||
                proposals.Find(*pAction) == nullptr)
                continue;
            // The stage has to be set before CreateCommand, since the clone inside the command
            // carries it as the answer.
            pAction->SetStage(answer(*pAction));
            GetGameState().PostToScreenSession(pAction->CreateCommand().release());
        }
    }
}

void AnswerPendingProposals(CCountry& country, CRandom& generator)
{
    // One number is drawn for each proposal that is really answered; entries skipped by AnswerEach
    // use none, so the order of the list decides which draw each one gets.
    AnswerEach(country, [&generator](const CDiplomaticAction& action) {
        const int iChance = action.AIEvaluate();
        // With a chance of 30, a draw of 129 leaves 29 and accepts, while 130 leaves 30 and
        // refuses. The strict comparison makes 100 a certain yes.
        return generator.Next() % 100 < iChance ? CDiplomaticAction::_STAGE_ACCEPTED_
                                                : CDiplomaticAction::_STAGE_REFUSED_;
    });
}

void AcceptPendingProposals(CCountry& country)
{
    // The chance is not asked for and no random number is used, so even a proposal with a chance
    // of 0 is accepted.
    AnswerEach(country, [](const CDiplomaticAction&) { return CDiplomaticAction::_STAGE_ACCEPTED_; });
}
