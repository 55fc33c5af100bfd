#include "lobby/gamerecordanswer.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbykeywords.h"

CGameRecordAnswer::CGameRecordAnswer(std::uint32_t iType, const CGameRecord& game, std::uint32_t iAddress,
                                     std::uint16_t iPort)
    : CLobbyAnswer(iType, iAddress, iPort), _Game(game)
{
}

void CGameRecordAnswer::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteObject(LobbyKeyword::GAME, _Game);
}

void CGameRecordAnswer::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != LobbyKeyword::GAME)
    {
        CCommand::HandleToken(reader, iKey);
        return;
    }
    // A second record replaces the first.
    _Game = CGameRecord();
    reader.ReadObject(_Game);
}

CAnnounceDoneCommand::CAnnounceDoneCommand()
    : CGameRecordAnswer(LobbyKeyword::ANNOUNCEDONE, CGameRecord(), 0, 0)
{
}

CAnnounceDoneCommand::CAnnounceDoneCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort)
    : CGameRecordAnswer(LobbyKeyword::ANNOUNCEDONE, game, iAddress, iPort)
{
}

void CAnnounceDoneCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_ANNOUNCE_HANDLER))
        pSink->OnAnnounceDone(GetGame());
}

std::uint32_t CAnnounceDoneCommand::GetType() const { return LobbyKeyword::ANNOUNCEDONE; }

CCommand* CAnnounceDoneCommand::Clone(const CString& sSessionName) const
{
    CAnnounceDoneCommand* pCopy = new CAnnounceDoneCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
