#include "lobby/userinfo.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbykeywords.h"
#include "lobby/lobbylists.h"

namespace
{
    // The low 8 bits of an unsigned value; 0 when it does not convert.
    void ReadByteValue(CPersistentReader& reader, std::int32_t& iOut)
    {
        std::uint32_t iValue = 0;
        if (!reader.ReadUnsigned(iValue))
            iValue = 0;
        iOut = static_cast<std::int32_t>(iValue & 0xFF);
    }
}

CUserInfo::CUserInfo()
    : _iType(0), _bLoggedIn(false), _iStatus(0), _iId(0), _iStarted(-1), _iFinish(-1), _iLoss(-1), _iWin(-1),
      _iDraw(-1), _iScore(-1), _iRank(-1)
{
}

CUserInfo::CUserInfo(std::uint32_t iId, const CString& sName, std::int32_t iType, bool bLoggedIn,
                     std::int32_t iStatus)
    : _sName(sName), _iType(iType), _bLoggedIn(bLoggedIn), _iStatus(iStatus), _iId(iId), _iStarted(0), _iFinish(0),
      _iLoss(0), _iWin(0), _iDraw(0), _iScore(0), _iRank(0)
{
}

void CUserInfo::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(LobbyKeyword::NAME, _sName);
    writer.WriteInt(LobbyKeyword::TYPE, _iType);
    writer.WriteBool(LobbyKeyword::LOGGEDIN, _bLoggedIn);
    writer.WriteInt(LobbyKeyword::STATUS, _iStatus);
    if (_iScore == -1)
        return;
    writer.WriteInt(LobbyKeyword::STARTED, _iStarted);
    writer.WriteInt(LobbyKeyword::FINISH, _iFinish);
    writer.WriteInt(LobbyKeyword::WIN, _iWin);
    writer.WriteInt(LobbyKeyword::LOSS, _iLoss);
    writer.WriteInt(LobbyKeyword::DRAW, _iDraw);
    writer.WriteInt(LobbyKeyword::SCORE, _iScore);
    writer.WriteInt(LobbyKeyword::RANK, _iRank);
}

void CUserInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::NAME:
        reader.ReadString(_sName, false);
        break;
    case LobbyKeyword::TYPE:
        ReadByteValue(reader, _iType);
        break;
    case LobbyKeyword::LOGGEDIN:
        reader.ReadBool(_bLoggedIn);
        break;
    case LobbyKeyword::STATUS:
        ReadByteValue(reader, _iStatus);
        break;
    case LobbyKeyword::STARTED:
        reader.ReadInt(_iStarted);
        break;
    case LobbyKeyword::FINISH:
        reader.ReadInt(_iFinish);
        break;
    case LobbyKeyword::WIN:
        reader.ReadInt(_iWin);
        break;
    case LobbyKeyword::LOSS:
        reader.ReadInt(_iLoss);
        break;
    case LobbyKeyword::DRAW:
        reader.ReadInt(_iDraw);
        break;
    case LobbyKeyword::SCORE:
        reader.ReadInt(_iScore);
        break;
    case LobbyKeyword::RANK:
        reader.ReadInt(_iRank);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

void CUserInfo::SetLadder(std::int32_t iStarted, std::int32_t iFinish, std::int32_t iLoss, std::int32_t iWin,
                          std::int32_t iDraw, std::int32_t iScore, std::int32_t iRank)
{
    _iStarted = iStarted;
    _iFinish = iFinish;
    _iLoss = iLoss;
    _iWin = iWin;
    _iDraw = iDraw;
    _iScore = iScore;
    _iRank = iRank;
}

void ReadUserList(CPersistentReader& reader, CList<CUserInfo>& aUsers)
{
    ReadStatementList(reader, [&aUsers](CPersistentReader& elementReader) {
        CUserInfo user;
        elementReader.ReadObject(user);
        aUsers.AddTail(user);
    });
}
