#include "lobby/finduserresponcecommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "lobby/lobbykeywords.h"

CFindUserResponceCommand::CFindUserResponceCommand()
    : CLobbyAnswer(LobbyKeyword::FINDUSERRESPONCE, 0, 0), _iKind(0)
{
}

CFindUserResponceCommand::CFindUserResponceCommand(const CUserInfo& user, std::uint32_t iAddress, std::uint16_t iPort,
                                                   std::int32_t iKind)
    : CLobbyAnswer(LobbyKeyword::FINDUSERRESPONCE, iAddress, iPort), _User(user), _iKind(iKind)
{
}

void CFindUserResponceCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteObject(LobbyKeyword::USER, _User);
    writer.WriteInt(LobbyKeyword::TYPE, _iKind & 0xFF);
}

void CFindUserResponceCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::USER:
        _User = CUserInfo();
        reader.ReadObject(_User);
        break;
    case LobbyKeyword::TYPE:
        ReadKind(reader, _iKind);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CFindUserResponceCommand::Execute()
{
    const CId id = UserRecordReceiver(_iKind);
    if (id.IsNull())
        return;
    if (CLobbyAnswerSink* pSink = FindAnswerSink(id))
        pSink->OnFindUserResult(_User);
}

std::uint32_t CFindUserResponceCommand::GetType() const { return LobbyKeyword::FINDUSERRESPONCE; }

CCommand* CFindUserResponceCommand::Clone(const CString& sSessionName) const
{
    CFindUserResponceCommand* pCopy = new CFindUserResponceCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
