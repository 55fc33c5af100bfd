/*
 * Passes the order on to the current screen, which does the clearing; with no screen it does
 * nothing. It carries no data of its own, so it is valid at any time.
 */
#include "command/clearbookmarkcommand.h"

#include "command/commandfields.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

CClearBookmarkCommand::CClearBookmarkCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CClearBookmarkCommand::Execute()
{
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->ClearBookmark();
}

std::uint32_t CClearBookmarkCommand::GetType() const { return _TYPE_; }

bool CClearBookmarkCommand::IsLobbyCommand() const { return true; }

CCommand* CClearBookmarkCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CClearBookmarkCommand::IsValid() { return true; }
