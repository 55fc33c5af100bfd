/*
 * Holds one user's account data and ladder figures and converts them to and from keyword tokens. A
 * score of -1 marks a user without ladder figures: the default constructor sets it, SetLadder
 * replaces it and WriteMembers tests it. The id is neither written nor read here, so a user that
 * arrives through ReadUserList has id 0.
 */
#include "lobby/userinfo.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"

namespace
{
    // The low 8 bits of an unsigned value; 0 when it does not convert.
    void ReadByteValue(CPersistentReader& reader, std::int32_t& iOut)
    {
        // A failed read stores 0 and thereby overwrites the earlier value. Otherwise the result
        // lies between 0 and 255; 258, for instance, gives 2.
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

// Starts the ladder figures at 0, not -1, so a user built this way is written with all seven of
// them even if SetLadder is never called.
CUserInfo::CUserInfo(std::uint32_t iId, const CString& sName, std::int32_t iType, bool bLoggedIn,
                     std::int32_t iStatus)
    : _sName(sName), _iType(iType), _bLoggedIn(bLoggedIn), _iStatus(iStatus), _iId(iId), _iStarted(0), _iFinish(0),
      _iLoss(0), _iWin(0), _iDraw(0), _iScore(0), _iRank(0)
{
}

void CUserInfo::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteInt(_KEYWORD_TYPE_, _iType);
    writer.WriteBool(_KEYWORD_LOGGEDIN_, _bLoggedIn);
    writer.WriteInt(_KEYWORD_STATUS_, _iStatus);
    // The score alone decides for all seven ladder fields; leaving them out keeps the reader's
    // defaults of -1 in place.
    if (_iScore == -1)
        return;
    writer.WriteInt(_KEYWORD_STARTED_, _iStarted);
    writer.WriteInt(_KEYWORD_FINISH_, _iFinish);
    writer.WriteInt(_KEYWORD_WIN_, _iWin);
    writer.WriteInt(_KEYWORD_LOSS_, _iLoss);
    writer.WriteInt(_KEYWORD_DRAW_, _iDraw);
    writer.WriteInt(_KEYWORD_SCORE_, _iScore);
    writer.WriteInt(_KEYWORD_RANK_, _iRank);
}

void CUserInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName, false);
        break;
    case _KEYWORD_TYPE_:
        ReadByteValue(reader, _iType);
        break;
    case _KEYWORD_LOGGEDIN_:
        reader.ReadBool(_bLoggedIn);
        break;
    case _KEYWORD_STATUS_:
        ReadByteValue(reader, _iStatus);
        break;
    case _KEYWORD_STARTED_:
        reader.ReadInt(_iStarted);
        break;
    case _KEYWORD_FINISH_:
        reader.ReadInt(_iFinish);
        break;
    case _KEYWORD_WIN_:
        reader.ReadInt(_iWin);
        break;
    case _KEYWORD_LOSS_:
        reader.ReadInt(_iLoss);
        break;
    case _KEYWORD_DRAW_:
        reader.ReadInt(_iDraw);
        break;
    case _KEYWORD_SCORE_:
        reader.ReadInt(_iScore);
        break;
    case _KEYWORD_RANK_:
        reader.ReadInt(_iRank);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// All seven parameters have the same type, so the compiler will not notice swapped arguments.
// Losses come before wins here, while WriteMembers writes wins first.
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
        // A new object for each element, so a field missing from one user is not filled from the
        // one before. Users are appended; entries already in aUsers stay.
        CUserInfo user;
        elementReader.ReadObject(user);
        aUsers.AddTail(user);
    });
}
