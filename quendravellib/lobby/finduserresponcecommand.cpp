/*
 * Brings the result of a user look-up back to the window that asked for it. The kind travels with
 * the record unchanged in meaning, and Execute turns it into the id of the receiving sink.
 */
#include "lobby/finduserresponcecommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

CFindUserResponceCommand::CFindUserResponceCommand()
    : CLobbyAnswer(_KEYWORD_FINDUSERRESPONCE_, 0, 0), _iKind(0)
{
}

CFindUserResponceCommand::CFindUserResponceCommand(const CUserInfo& user, std::uint32_t iAddress, std::uint16_t iPort,
                                                   std::int32_t iKind)
    : CLobbyAnswer(_KEYWORD_FINDUSERRESPONCE_, iAddress, iPort), _User(user), _iKind(iKind)
{
}

void CFindUserResponceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteObject(_KEYWORD_USER_, _User);
    // Only the low 8 bits are written: 1 stays 1, and 257 would also arrive as 1.
    writer.WriteInt(_KEYWORD_TYPE_, _iKind & 0xFF);
}

void CFindUserResponceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_USER_:
        // Reading fills only the fields that are present, so the record is reset first; otherwise
        // a repeated "user" block could keep values of the earlier one.
        _User = CUserInfo();
        reader.ReadObject(_User);
        break;
    case _KEYWORD_TYPE_:
        ReadKind(reader, _iKind);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CFindUserResponceCommand::Execute()
{
    // A kind without a receiver gives a null id, and the result is dropped before any sink is
    // searched.
    const CId id = UserRecordReceiver(_iKind);
    if (id.IsNull())
        return;
    if (CLobbyAnswerSink* pSink = FindAnswerSink(id))
        pSink->OnFindUserResult(_User);
}

std::uint32_t CFindUserResponceCommand::GetType() const { return _KEYWORD_FINDUSERRESPONCE_; }

CCommand* CFindUserResponceCommand::Clone(const CString& sSessionName) const
{
    CFindUserResponceCommand* pCopy = new CFindUserResponceCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
