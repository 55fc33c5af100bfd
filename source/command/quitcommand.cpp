/*
 * A command without effect or data of its own; it is valid at all times and still counts as a
 * lobby command.
 */
#include "command/quitcommand.h"

#include "command/commandfields.h"

CQuitCommand::CQuitCommand() : CCommand(_TYPE_, false, 0, 0) {}

void CQuitCommand::Execute()
{
    // Nothing: the keyword only has to be readable.
}

std::uint32_t CQuitCommand::GetType() const { return _TYPE_; }

bool CQuitCommand::IsLobbyCommand() const { return true; }

CCommand* CQuitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CQuitCommand::IsValid() { return true; }
