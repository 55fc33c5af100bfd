/*
 * Wraps a single diplomatic action so that it can be read, tested, and carried out as a command.
 * HandleToken builds the action from its own keyword, CanExecute tests it against the current game
 * state, and ExecuteAction applies it to both countries and to the game's record of proposals.
 * IsValid and MayComeFrom both rest on CanExecute, while ExecuteAction repeats just part of that
 * test, so a caller that goes straight to it skips the age, pause and record checks.
 */
#include "command/diplomaticactioncommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "diplomacy/diplomacysupport.h"
#include "diplomacy/diplomaticaction.h"
#include "diplomacy/proposalrecord.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    // A stage 0 action older than this is refused: no proposal is kept for less.
    constexpr int SEND_DAYS = 3;

    const CNullDiplomaticAction& NullAction()
    {
        // One shared instance, built on first use, lets GetAction return a reference even when the
        // command is empty.
        static const CNullDiplomaticAction s_null;
        return s_null;
    }
}

CDiplomaticActionCommand::CDiplomaticActionCommand() : CCommand(_TYPE_, false, 0, 0) {}

CDiplomaticActionCommand::CDiplomaticActionCommand(std::unique_ptr<CDiplomaticAction> pAction)
    : CCommand(_TYPE_, false, 0, 0), _pAction(std::move(pAction))
{
}

CDiplomaticActionCommand::CDiplomaticActionCommand(const CDiplomaticActionCommand& other)
    : CCommand(other), CCountryOrder(other), _bVoid(other._bVoid)
{
    // The action is owned through a unique_ptr, so a copy needs a clone of its own. The last
    // command date is set separately so that the copy has it whatever Clone itself carries over.
    if (other._pAction != nullptr)
    {
        _pAction = other._pAction->Clone();
        _pAction->SetLastCommandDate(other._pAction->GetLastCommandDate());
    }
}

CDiplomaticActionCommand::~CDiplomaticActionCommand() = default;

// Callers can read the result without a null test; type 0 tells them that there is no action.
const CDiplomaticAction& CDiplomaticActionCommand::GetAction() const
{
    if (_pAction != nullptr)
        return *_pAction;
    return NullAction();
}

void CDiplomaticActionCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    // An empty command writes the base keys alone, because type 0 is no keyword that could be read
    // back as an action.
    if (_pAction != nullptr && _pAction->GetType() != 0)
        writer.WriteObject(_pAction->GetType(), *_pAction);
}

void CDiplomaticActionCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Every key is first tried as an action kind. A result of type 0 means the key names none, and
    // it then goes to the base class.
    std::unique_ptr<CDiplomaticAction> pRead = CreateDiplomaticAction(iKey);
    if (pRead->GetType() == 0)
    {
        CCommand::HandleToken(reader, iKey);
        return;
    }
    if (_pAction != nullptr)
    {
        // One command, one action: a second block voids the command rather than replace or
        // leak the first.
        _bVoid = true;
        // The unwanted block must still be consumed, or the reader would take its contents for
        // keys of this command.
        reader.SkipValue();
        return;
    }
    reader.ReadObject(*pRead);
    _pAction = std::move(pRead);
}

bool CDiplomaticActionCommand::CanExecute() const
{
    // The order matters: the null test guards the calls after it, and IsWellFormed comes before
    // the actor is looked up and dereferenced below.
    if (_bVoid || _pAction == nullptr || _pAction->GetType() == 0 || !_pAction->IsWellFormed())
        return false;
    const CDiplomaticAction& action = *_pAction;
    const CGameState& state = GetGameState();
    if (action.GetStage() == CDiplomaticAction::_STAGE_SENT_)
    {
        // The limit is inclusive. An action dated the 10th gives the 13th here, so it still passes
        // on the 13th and is refused from the 14th.
        CDate oldest = action.GetDate();
        oldest.AddDays(SEND_DAYS);
        if (oldest < state.GetDate() || action.GetActorCountry()->HasRecentDiplomat(action.GetRecipient()) ||
            !action.MayBePosted())
            return false;
    }
    else if (state.GetProposals().Find(action) == nullptr)
        return false;
    return action.IsPossible();
}

bool CDiplomaticActionCommand::IsValid() { return CanExecute(); }

// The full test runs first, so the machine's id range is looked at just for an action that could
// be executed here.
bool CDiplomaticActionCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    return CanExecute() && GetAction().IsFromMachine(iMachineId);
}

void CDiplomaticActionCommand::Execute() { ExecuteAction(); }

// An action that is no longer possible changes neither country nor the record, but the screen is
// still notified. Without an action, nothing happens at all.
void CDiplomaticActionCommand::ExecuteAction()
{
    if (_pAction == nullptr)
        return;
    CDiplomaticAction& action = *_pAction;
    CCountry* pActor = action.GetActorCountry();
    CCountry* pRecipient = action.GetRecipientCountry();
    if (pActor != nullptr && pRecipient != nullptr && action.IsPossible())
    {
        CGameState& state = GetGameState();
        // The stage decides the direction: a sent action ends up pending with the recipient, an
        // answer with the actor.
        const bool bSent = action.GetStage() == CDiplomaticAction::_STAGE_SENT_;
        if (bSent)
        {
            // This is the date HasRecentDiplomat depends on for the actor's pause, and it is the
            // action's own date, not the current one.
            pActor->SetLastSendDiplomat(action.GetRecipient(), action.GetDate());
            pActor->UseEnvoy(CDiplomaticAction::_DIPLOMATS_);
            if (action.IsProposal())
                state.GetProposals().File(action, state.GetDate());
        }
        else
        {
            // An answer uses up its proposal in both places, the game's record and the recipient's
            // pending list, so a second answer to it no longer finds a match in CanExecute.
            state.GetProposals().Take(action);
            pRecipient->TakePendingProposal(action);
        }
        // The effect comes before the clone is made, so the pending copy holds the action as it
        // stands afterwards. release() hands the raw pointer to the country.
        action.DoEffect();
        (bSent ? pRecipient : pActor)->AddPendingAction(action.Clone().release());
    }
    DiplomacySupport::NotifyScreen();
}

std::uint32_t CDiplomaticActionCommand::GetType() const { return _TYPE_; }

bool CDiplomaticActionCommand::IsLobbyCommand() const { return false; }

CCommand* CDiplomaticActionCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CDiplomaticActionCommand::MayClientSend() const { return true; }

// Without an action the default tag is returned, as the null action has no party to answer for.
CCountryTag CDiplomaticActionCommand::GetOrderingCountry() const
{
    const CDiplomaticAction& action = GetAction();
    if (action.GetType() == 0)
        return CCountryTag();
    return action.GetStage() == CDiplomaticAction::_STAGE_SENT_ ? action.GetActor() : action.GetRecipient();
}
