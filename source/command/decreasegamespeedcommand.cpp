/*
 * Lowers the game speed by one from whatever it is at execution, so two commands in a row take
 * speed 3 to 1.
 */
#include "command/decreasegamespeedcommand.h"

#include "gamestate/gamestate.h"

CDecreaseGameSpeedCommand::CDecreaseGameSpeedCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CDecreaseGameSpeedCommand::Execute()
{
    CGameState& state = GetGameState();
    // At 0 this asks for -1 and relies on SetSpeed to clamp it.
    state.SetSpeed(state.GetSpeed() - 1);
}

std::uint32_t CDecreaseGameSpeedCommand::GetType() const { return _TYPE_; }

bool CDecreaseGameSpeedCommand::IsLobbyCommand() const { return false; }

CCommand* CDecreaseGameSpeedCommand::Clone(const CString&) const
{
    CDecreaseGameSpeedCommand* pCopy = new CDecreaseGameSpeedCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CDecreaseGameSpeedCommand::IsValid() { return true; }
