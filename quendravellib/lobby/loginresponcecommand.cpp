/*
 * Brings the outcome of a login back to the client. The server builds it with the requester's
 * address and port, WriteMembers and HandleToken move the fields under the same four keys, and
 * Execute passes them to the answer sink that the handler reference names.
 */
#include "lobby/loginresponcecommand.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

namespace
{
    // A failed read leaves the field as it was. A wider value is cut, not refused: 261 (0x105)
    // becomes 5 and -1 becomes 255.
    void ReadLowByte(CPersistentReader& reader, std::uint8_t& iOut)
    {
        std::int32_t iValue = 0;
        if (reader.ReadInt(iValue))
            iOut = static_cast<std::uint8_t>(iValue & 0xFF);
    }
}

// The starting point for reading: HandleToken fills the fields, and a key that does not come
// leaves its 0, so a missing result reads as an unreadable account.
CLoginResponceCommand::CLoginResponceCommand()
    : CLobbyAnswer(_KEYWORD_LOGINRESPONCE_, 0, 0), _iResult(0), _iUserId(0), _iUserType(0)
{
}

CLoginResponceCommand::CLoginResponceCommand(std::uint8_t iResult, const CHandlerRef& handler, std::uint32_t iAddress,
                                             std::uint16_t iPort, std::uint32_t iUserId, std::uint8_t iUserType)
    : CLobbyAnswer(_KEYWORD_LOGINRESPONCE_, iAddress, iPort), _Handler(handler), _iResult(iResult),
      _iUserId(iUserId), _iUserType(iUserType)
{
}

void CLoginResponceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    _Handler.Write(writer, _KEYWORD_LOGINCLIENT_);
    writer.WriteInt(_KEYWORD_LOGINRESULT_, _iResult);
    writer.WriteUnsigned(_KEYWORD_USER_, _iUserId);
    writer.WriteInt(_KEYWORD_TYPE_, _iUserType);
}

void CLoginResponceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_LOGINCLIENT_:
        _Handler.Read(reader);
        break;
    case _KEYWORD_LOGINRESULT_:
        ReadLowByte(reader, _iResult);
        break;
    case _KEYWORD_USER_:
        reader.ReadUnsigned(_iUserId);
        break;
    case _KEYWORD_TYPE_:
        ReadLowByte(reader, _iUserType);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CLoginResponceCommand::Execute()
{
    // With no sink under that id the answer is silently dropped.
    if (CLobbyAnswerSink* pSink = FindAnswerSink(_Handler.GetId()))
        pSink->OnLoginResponce(_iResult, _iUserId, _iUserType);
}

std::uint32_t CLoginResponceCommand::GetType() const { return _KEYWORD_LOGINRESPONCE_; }

CCommand* CLoginResponceCommand::Clone(const CString& sSessionName) const
{
    CLoginResponceCommand* pCopy = new CLoginResponceCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
