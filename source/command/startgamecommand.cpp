/*
 * Forwards the start of the game to whichever screen is current when the command executes, and
 * carries no state of its own.
 */
#include "command/startgamecommand.h"

#include "command/commandfields.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

CStartGameCommand::CStartGameCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CStartGameCommand::Execute()
{
    // Without a current screen the command has no effect.
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->StartGame();
}

std::uint32_t CStartGameCommand::GetType() const { return _TYPE_; }

bool CStartGameCommand::IsLobbyCommand() const { return true; }

CCommand* CStartGameCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CStartGameCommand::IsValid() { return true; }
