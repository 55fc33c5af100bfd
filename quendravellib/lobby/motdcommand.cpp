/*
 * Carries a text from the server to one client and hands it to the sink found for connection
 * status. The server builds it with text and address; on the receiving side HandleToken fills an
 * empty one, and Execute then delivers the text.
 */
#include "lobby/motdcommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

CMotdCommand::CMotdCommand()
    : CLobbyAnswer(_KEYWORD_MOTD_, 0, 0)
{
}

CMotdCommand::CMotdCommand(const CString& sText, std::uint32_t iAddress, std::uint16_t iPort)
    : CLobbyAnswer(_KEYWORD_MOTD_, iAddress, iPort), _sText(sText)
{
}

void CMotdCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_CHATTEXT_, _sText);
}

void CMotdCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_CHATTEXT_)
        reader.ReadString(_sText, true);
    else
        CCommand::HandleToken(reader, iKey);
}

void CMotdCommand::Execute()
{
    // Without a sink the text is dropped.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(FIXED_ID_CONNECTION_STATUS))
        pSink->OnMotd(_sText);
}

std::uint32_t CMotdCommand::GetType() const { return _KEYWORD_MOTD_; }

CCommand* CMotdCommand::Clone(const CString& sSessionName) const
{
    // The copy keeps the text and takes the given session name; the caller receives a new object
    // to own.
    CMotdCommand* pCopy = new CMotdCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
