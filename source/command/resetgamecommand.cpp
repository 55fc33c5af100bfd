/*
 * Passes a reset on to the game setup listener, which is looked up at execution, so the command
 * itself holds no pointer to it.
 */
#include "command/resetgamecommand.h"

#include "command/commandfields.h"
#include "gamestate/gamesetuplistener.h"

CResetGameCommand::CResetGameCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CResetGameCommand::Execute()
{
    if (CGameSetupListener* pSetup = CGameSetupListener::Find())
        pSetup->Reset();
}

std::uint32_t CResetGameCommand::GetType() const { return _TYPE_; }

bool CResetGameCommand::IsLobbyCommand() const { return true; }

CCommand* CResetGameCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

// Valid even without a listener, since Execute then does nothing.
bool CResetGameCommand::IsValid() { return true; }
