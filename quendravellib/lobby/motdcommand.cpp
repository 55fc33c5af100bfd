#include "lobby/motdcommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbykeywords.h"

CMotdCommand::CMotdCommand()
    : CLobbyAnswer(LobbyKeyword::MOTD, 0, 0)
{
}

CMotdCommand::CMotdCommand(const CString& sText, std::uint32_t iAddress, std::uint16_t iPort)
    : CLobbyAnswer(LobbyKeyword::MOTD, iAddress, iPort), _sText(sText)
{
}

void CMotdCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(LobbyKeyword::CHATTEXT, _sText);
}

void CMotdCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == LobbyKeyword::CHATTEXT)
        reader.ReadString(_sText, true);
    else
        CCommand::HandleToken(reader, iKey);
}

void CMotdCommand::Execute()
{
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_CONNECTION_STATUS))
        pSink->OnMotd(_sText);
}

std::uint32_t CMotdCommand::GetType() const { return LobbyKeyword::MOTD; }

CCommand* CMotdCommand::Clone(const CString& sSessionName) const
{
    CMotdCommand* pCopy = new CMotdCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
