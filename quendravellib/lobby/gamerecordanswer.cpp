/*
 * Moves one game record through the stream: writing puts it under the "game" key after the
 * CCommand members, and reading takes that key and passes the rest on to CCommand. The record is
 * held by value, so a clone carries its own. Execute hands the record to the sink found under the
 * announce handler's id.
 */
#include "lobby/gamerecordanswer.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

CGameRecordAnswer::CGameRecordAnswer(std::uint32_t iType, const CGameRecord& game, std::uint32_t iAddress,
                                     std::uint16_t iPort)
    : CLobbyAnswer(iType, iAddress, iPort), _Game(game)
{
}

void CGameRecordAnswer::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteObject(_KEYWORD_GAME_, _Game);
}

void CGameRecordAnswer::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_GAME_)
    {
        CCommand::HandleToken(reader, iKey);
        return;
    }
    // A second record replaces the first.
    _Game = CGameRecord();
    reader.ReadObject(_Game);
}

// An empty record with address and port 0, ready for HandleToken to fill from the stream.
CAnnounceDoneCommand::CAnnounceDoneCommand()
    : CGameRecordAnswer(_KEYWORD_ANNOUNCEDONE_, CGameRecord(), 0, 0)
{
}

CAnnounceDoneCommand::CAnnounceDoneCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort)
    : CGameRecordAnswer(_KEYWORD_ANNOUNCEDONE_, game, iAddress, iPort)
{
}

void CAnnounceDoneCommand::Execute()
{
    // With no sink found under the id, the answer ends here without effect.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_ANNOUNCE_HANDLER))
        pSink->OnAnnounceDone(GetGame());
}

std::uint32_t CAnnounceDoneCommand::GetType() const { return _KEYWORD_ANNOUNCEDONE_; }

CCommand* CAnnounceDoneCommand::Clone(const CString& sSessionName) const
{
    CAnnounceDoneCommand* pCopy = new CAnnounceDoneCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
