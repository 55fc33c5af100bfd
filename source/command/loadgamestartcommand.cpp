/*
 * Tells the current screen that a load is starting; the command holds no state of its own, so
 * every instance is valid, and without a screen executing it does nothing.
 */
#include "command/loadgamestartcommand.h"

#include "command/commandfields.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

CLoadGameStartCommand::CLoadGameStartCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CLoadGameStartCommand::Execute()
{
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->LoadGameStart();
}

std::uint32_t CLoadGameStartCommand::GetType() const { return _TYPE_; }

bool CLoadGameStartCommand::IsLobbyCommand() const { return true; }

CCommand* CLoadGameStartCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CLoadGameStartCommand::IsValid() { return true; }
