/*
 * Carries a seed and a draw count through the session and hands both to the game state when
 * executed. The two fields are written after the base keys and read back by key, so a key missing
 * from the stream leaves the constructor's value in place.
 */
#include "command/setrandomcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

CSetRandomCommand::CSetRandomCommand() : CCommand(_TYPE_, false, 0, 0), _iSeed(0), _iCount(0) {}

CSetRandomCommand::CSetRandomCommand(std::int32_t iSeed, std::int32_t iCount)
    : CCommand(_TYPE_, false, 0, 0), _iSeed(iSeed), _iCount(iCount)
{
}

void CSetRandomCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_SEED_, _iSeed);
    writer.WriteInt(_KEYWORD_COUNT_, _iCount);
}

void CSetRandomCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SEED_:
        reader.ReadInt(_iSeed);
        break;
    case _KEYWORD_COUNT_:
        reader.ReadInt(_iCount);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSetRandomCommand::Execute() { GetGameState().SetRandomState(_iSeed, static_cast<std::uint32_t>(_iCount)); }

std::uint32_t CSetRandomCommand::GetType() const { return _TYPE_; }

bool CSetRandomCommand::IsLobbyCommand() const { return true; }

CCommand* CSetRandomCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

// Must hold before Execute, which casts the count to unsigned: -1 would turn into 4294967295 draws
// to replay. A count of 0 is accepted.
bool CSetRandomCommand::IsValid() { return _iCount >= 0; }
