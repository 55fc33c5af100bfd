/*
 * Raises the game speed by one step, relative to the speed at the moment of execution.
 */
#include "command/increasegamespeedcommand.h"

#include "gamestate/gamestate.h"

CIncreaseGameSpeedCommand::CIncreaseGameSpeedCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CIncreaseGameSpeedCommand::Execute()
{
    CGameState& state = GetGameState();
    // No upper test here: at index 4 this asks for 5 and relies on SetSpeed to clamp it.
    state.SetSpeed(state.GetSpeed() + 1);
}

std::uint32_t CIncreaseGameSpeedCommand::GetType() const { return _TYPE_; }

bool CIncreaseGameSpeedCommand::IsLobbyCommand() const { return false; }

CCommand* CIncreaseGameSpeedCommand::Clone(const CString&) const
{
    // Copy first, then clear: the copy constructor brings the session name along with the base
    // fields.
    CIncreaseGameSpeedCommand* pCopy = new CIncreaseGameSpeedCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CIncreaseGameSpeedCommand::IsValid() { return true; }
