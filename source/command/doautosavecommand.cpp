/*
 * Carries one flag to the current screen, which keeps it as its autosave-pending state. The
 * command itself saves nothing.
 */
#include "command/doautosavecommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"

// The flag starts as false, so a command read without the "start" key clears the pending state.
CDoAutosaveCommand::CDoAutosaveCommand() : CCommand(_TYPE_, false, 0, 0), _bStart(false) {}

CDoAutosaveCommand::CDoAutosaveCommand(bool bStart) : CCommand(_TYPE_, false, 0, 0), _bStart(bStart) {}

void CDoAutosaveCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteBool(_KEYWORD_START_, _bStart);
}

void CDoAutosaveCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_START_:
        reader.ReadBool(_bStart);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CDoAutosaveCommand::Execute()
{
    // A machine with no screen at this moment ignores the command.
    if (CGameIdler* pScreen = GetGameState().GetScreen())
        pScreen->SetAutosavePending(_bStart);
}

std::uint32_t CDoAutosaveCommand::GetType() const { return _TYPE_; }

bool CDoAutosaveCommand::IsLobbyCommand() const { return false; }

CCommand* CDoAutosaveCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

// Valid in any state, since Execute copes with a missing screen by itself.
bool CDoAutosaveCommand::IsValid() { return true; }
