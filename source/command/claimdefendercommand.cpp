/*
 * Makes a country the defender of its religion, brings its modifiers and manpower limit up to
 * date, charges the cost and reports the event. The state changes come first and do not depend on
 * who is playing; just the message differs from machine to machine.
 */
#include "command/claimdefendercommand.h"

#include "command/commandfields.h"
#include "command/commandmessages.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "database/religion.h"
#include "gamestate/gamestate.h"

CClaimDefenderCommand::CClaimDefenderCommand() : CCountryOrderCommand(_TYPE_) {}

CClaimDefenderCommand::CClaimDefenderCommand(const CCountryTag& country) : CCountryOrderCommand(_TYPE_, country) {}

void CClaimDefenderCommand::Execute()
{
    CCountry* pCountry = FindCountry();
    // Tested again here because the religion is used directly below.
    if (pCountry == nullptr || pCountry->GetReligion() == nullptr)
        return;
    const CCountryTag& tag = GetCountry();
    pCountry->GetReligion()->SetDefender(tag.GetText(), tag.GetIndex());
    pCountry->UpdateModifiers();
    pCountry->UpdateMaxManpower();
    // A country run by the computer becomes defender without paying.
    if (!GetGameState().IsComputerControlled(tag))
        pCountry->Spend(CCountryLedger::_EXPENSE_MISSIONARY_, pCountry->GetDefenderCost());
    // The claimant's own player gets one message, and another player gets the second if he knows
    // the claimant's capital. Otherwise nothing is posted.
    if (IsLocalPlayer(tag))
        PostCommandMessage("CLAIM_DEFENDER", CList<CMessageValue>(), tag, nullptr, CCountryTag(), true);
    else if (LocalPlayerKnowsCapitalOf(tag))
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("COUNTRY", tag.GetName()));
        PostCommandMessage("CLAIM_DEFENDER_OTHER", values, tag, nullptr, CCountryTag(), true);
    }
}

std::uint32_t CClaimDefenderCommand::GetType() const { return _TYPE_; }

CCommand* CClaimDefenderCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CClaimDefenderCommand::IsValid()
{
    const CCountry* pCountry = FindCountry();
    return pCountry != nullptr && pCountry->GetReligion() != nullptr && pCountry->CanClaimDefender();
}
