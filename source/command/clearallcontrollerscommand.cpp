/*
 * Walks through the game's countries and hands each to the computer, then clears the countries of
 * the players, so that neither side still points at the other.
 */
#include "command/clearallcontrollerscommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "gamestate/gamestate.h"

CClearAllControllersCommand::CClearAllControllersCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CClearAllControllersCommand::Execute()
{
    CGameState& state = GetGameState();
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        // A country slot may be empty and is then skipped.
        if (const CCountry* pCountry = state.GetCountry(i))
            state.SetController(pCountry->GetTag(), CGameState::_CONTROLLER_COMPUTER_);
    }
    state.ClearPlayerCountries();
}

std::uint32_t CClearAllControllersCommand::GetType() const { return _TYPE_; }

bool CClearAllControllersCommand::IsLobbyCommand() const { return true; }

CCommand* CClearAllControllersCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

// The order carries no data, so there is nothing to test.
bool CClearAllControllersCommand::IsValid() { return true; }
