/*
 * Carries a list of user records and a kind number, then hands the list to a sink when it is
 * executed. WriteMembers and HandleToken work on the same two keys, with the base class's fields
 * written first and unknown keys passed back to it. Execute chooses the receiver from the kind
 * alone.
 */
#include "lobby/alluserlistcommand.h"

#include "foundation/id.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbyanswersink.h"
#include "foundation/keywords.h"

CAllUserListCommand::CAllUserListCommand()
    : CLobbyAnswer(_KEYWORD_ALLUSERLIST_, 0, 0), _iKind(0)
{
}

CAllUserListCommand::CAllUserListCommand(std::uint32_t iAddress, std::uint16_t iPort, const CList<CUserInfo>& aUsers,
                                         std::int32_t iKind)
    : CLobbyAnswer(_KEYWORD_ALLUSERLIST_, iAddress, iPort), _aUsers(aUsers), _iKind(iKind)
{
}

void CAllUserListCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    // An empty list leaves the whole block out, so the reading side keeps the empty list it was
    // constructed with.
    if (!_aUsers.IsEmpty())
    {
        writer.WriteKey(_KEYWORD_USERSLIST_);
        writer.BeginBlock();
        for (const CUserInfo& user : _aUsers)
            writer.WriteObject(_KEYWORD_USER_, user);
        writer.EndBlock();
    }
    // Only the low byte goes out: a kind of 257 is written as 1.
    writer.WriteInt(_KEYWORD_TYPE_, _iKind & 0xFF);
}

void CAllUserListCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_USERSLIST_:
        ReadUserList(reader, _aUsers);
        break;
    case _KEYWORD_TYPE_:
        ReadKind(reader, _iKind);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CAllUserListCommand::Execute()
{
    const CId id = UserRecordReceiver(_iKind);
    if (id.IsNull())
        return;
    if (CLobbyAnswerSink* pSink = FindAnswerSink(id))
        pSink->OnUserList(_aUsers);
}

std::uint32_t CAllUserListCommand::GetType() const { return _KEYWORD_ALLUSERLIST_; }

CCommand* CAllUserListCommand::Clone(const CString& sSessionName) const
{
    CAllUserListCommand* pCopy = new CAllUserListCommand(*this);
    pCopy->SetSessionName(sSessionName);
    return pCopy;
}
