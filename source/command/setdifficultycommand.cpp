/*
 * Stores one difficulty in both the running game and the settings. The range is tested in IsValid
 * alone; Execute passes on whatever value it holds.
 */
#include "command/setdifficultycommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "shell/qevsettings.h"

// The starting 0 is itself a valid level, so a command read without its key sets the lowest
// difficulty.
CSetDifficultyCommand::CSetDifficultyCommand() : CCommand(_TYPE_, false, 0, 0), _iDifficulty(0) {}

CSetDifficultyCommand::CSetDifficultyCommand(int iDifficulty) : CCommand(_TYPE_, false, 0, 0), _iDifficulty(iDifficulty)
{
}

void CSetDifficultyCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_DIFFICULTY_, _iDifficulty);
}

void CSetDifficultyCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_DIFFICULTY_:
        reader.ReadInt(_iDifficulty);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSetDifficultyCommand::Execute()
{
    GetGameState().SetDifficulty(_iDifficulty);
    GetQevSettings().SetDifficulty(_iDifficulty);
}

std::uint32_t CSetDifficultyCommand::GetType() const { return _TYPE_; }

bool CSetDifficultyCommand::IsLobbyCommand() const { return true; }

CCommand* CSetDifficultyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSetDifficultyCommand::IsValid()
{
    // Both ends are allowed: 0 and 4 pass, -1 and 5 do not. The lower test is needed because the
    // value is read as a signed integer.
    return _iDifficulty >= CQevSettings::_DIFFICULTY_VERY_EASY_ && _iDifficulty <= CQevSettings::_DIFFICULTY_VERY_HARD_;
}
