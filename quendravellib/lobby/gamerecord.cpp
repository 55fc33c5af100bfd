/*
 * Holds what is known about one game: players, address, saved data, join password and date. It is
 * read and written as a keyed block, and it converts its date, status and type to and from text.
 * The record owns its game data, which shapes copying, assignment and SetGameData. The date text
 * that is written is the same form that the reading side takes apart, so the two methods have to
 * change together.
 */
#include "lobby/gamerecord.h"

#include "foundation/bytebuffer.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"
#include "lobby/lobbylists.h"

#include <cstdio>

namespace
{
    // The index is the status number, so the order is fixed. StatusFromName compares these exact
    // spellings, so changing one breaks the reading of texts made with the old one.
    const char* const STATUS_NAMES[6] = {"NEW", "RUNNING", "FINNISHED", "SAVED", "SAVED_LOBBY", "PUBL_SAVED_LOBBY"};

    // From iStart up to iEnd; empty when the separator before it was missing.
    CString Piece(const CString& sText, std::size_t iStart, std::size_t iEnd)
    {
        // The length test also covers a start just past the last character: a start equal to the
        // length is allowed and gives an empty piece.
        if (iStart == CString::npos || iStart > sText.Length())
            return CString();
        return sText.SubString(iStart, iEnd);
    }

    std::size_t After(std::size_t iPosition)
    {
        // Adding 1 to npos would wrap round to 0, and a missing separator would then look like the
        // start of the text.
        return iPosition == CString::npos ? CString::npos : iPosition + 1;
    }
}

CGameRecord::CGameRecord()
    : _pGameData(nullptr), _iType(0), _iStatus(0), _iAddress(0), _iPort(0), _bMarkedForRemoval(false), _iIdentity(0),
      _bLadder(true), _aDateTime{0, 0, 0, 0, 0}
{
}

// The port is cut to 16 bits, so 67168 becomes 1632. The date parameter is a plain pointer in
// spite of its [5], so the caller must supply five values.
CGameRecord::CGameRecord(std::int32_t iType, std::uint32_t iAddress, std::int32_t iPort, const CString& sName,
                         const CString& sCreator, bool bLadder, const CString& sPassword,
                         const std::int32_t aDateTime[5])
    : _pGameData(nullptr), _iType(iType), _iStatus(0), _iAddress(iAddress), _iPort(iPort & 0xFFFF), _sName(sName),
      _sCreator(sCreator), _bMarkedForRemoval(false), _iIdentity(0), _bLadder(bLadder), _sPassword(sPassword),
      _aDateTime{aDateTime[0], aDateTime[1], aDateTime[2], aDateTime[3], aDateTime[4]}
{
}

// The game data is copied into a new buffer, since each record deletes its own.
CGameRecord::CGameRecord(const CGameRecord& other)
    : CPersistent(other), _aUsers(other._aUsers),
      _pGameData(other._pGameData != nullptr ? new CByteBuffer(*other._pGameData) : nullptr), _iType(other._iType),
      _iStatus(other._iStatus), _iAddress(other._iAddress), _iPort(other._iPort), _sName(other._sName),
      _sCreator(other._sCreator), _bMarkedForRemoval(other._bMarkedForRemoval), _iIdentity(other._iIdentity),
      _bLadder(other._bLadder), _sPassword(other._sPassword),
      _aDateTime{other._aDateTime[0], other._aDateTime[1], other._aDateTime[2], other._aDateTime[3],
                 other._aDateTime[4]}
{
}

CGameRecord& CGameRecord::operator=(const CGameRecord& other)
{
    if (this == &other)
        return *this;
    // The buffer is copied before anything here changes, so a failed allocation leaves this
    // record's data intact. After the swap the local copy holds the old buffer and frees it on
    // return.
    CGameRecord copy(other);
    std::swap(_pGameData, copy._pGameData);
    _aUsers = other._aUsers;
    _iType = other._iType;
    _iStatus = other._iStatus;
    _iAddress = other._iAddress;
    _iPort = other._iPort;
    _sName = other._sName;
    _sCreator = other._sCreator;
    _bMarkedForRemoval = other._bMarkedForRemoval;
    _iIdentity = other._iIdentity;
    _bLadder = other._bLadder;
    _sPassword = other._sPassword;
    for (int i = 0; i < 5; ++i)
        _aDateTime[i] = other._aDateTime[i];
    return *this;
}

CGameRecord::~CGameRecord()
{
    delete _pGameData;
}

void CGameRecord::WriteMembers(CPersistentWriter& writer) const
{
    // The plain form writes the real password; "announce" relies on it, as the server needs the
    // password to check players who join.
    WriteMembersFor(writer, false);
}

void CGameRecord::WriteMembersFor(CPersistentWriter& writer, bool bHidePassword) const
{
    WriteStringList(writer, _KEYWORD_USERSLIST_, _aUsers);
    if (_pGameData != nullptr)
        writer.WriteData(_KEYWORD_GAME_, *_pGameData);
    writer.WriteInt(_KEYWORD_STATUS_, _iStatus);
    writer.WriteInt(_KEYWORD_TYPE_, _iType);
    writer.WriteUnsigned(_KEYWORD_ADDRESS_, _iAddress);
    writer.WriteInt(_KEYWORD_PORT_, _iPort);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteString(_KEYWORD_CREATOR_, _sCreator);
    writer.WriteInt(_KEYWORD_IDENTITY_, _iIdentity);
    writer.WriteBool(_KEYWORD_LADDER_, _bLadder);
    // The placeholder replaces only a password that is set. An empty one stays empty, so a client
    // can still tell an open game from a closed one.
    writer.WriteString(_KEYWORD_PASSWORD_,
                       bHidePassword && !_sPassword.IsEmpty() ? CString(_PASSWORD_PLACEHOLDER_) : _sPassword);
    writer.WriteString(_KEYWORD_DATETIME_, GetDateTimeText());
}

void CGameRecord::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_USERSLIST_:
        ReadStringList(reader, _aUsers);
        break;
    case _KEYWORD_GAME_:
    {
        CByteBuffer* pData = new CByteBuffer();
        reader.ReadData(*pData);
        // The record takes over the new buffer, and the data of an earlier "game" key is freed in
        // the call.
        SetGameData(pData);
        break;
    }
    case _KEYWORD_STATUS_:
        reader.ReadInt(_iStatus);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadInt(_iType);
        break;
    case _KEYWORD_ADDRESS_:
        reader.ReadUnsigned(_iAddress);
        break;
    case _KEYWORD_PORT_:
        reader.ReadInt(_iPort);
        break;
    case _KEYWORD_NAME_:
        reader.ReadString(_sName, false);
        break;
    case _KEYWORD_CREATOR_:
        reader.ReadString(_sCreator, false);
        break;
    case _KEYWORD_IDENTITY_:
        reader.ReadInt(_iIdentity);
        break;
    case _KEYWORD_LADDER_:
        reader.ReadBool(_bLadder);
        break;
    case _KEYWORD_PASSWORD_:
        reader.ReadString(_sPassword, false);
        break;
    case _KEYWORD_DATETIME_:
    {
        CString sText;
        // A text that cannot be read leaves the date as it was.
        if (reader.ReadString(sText, false))
            SetDateTimeText(sText);
        break;
    }
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

// There is no test for duplicates: a name added twice stands in the list twice.
void CGameRecord::AddUser(const CString& sName)
{
    _aUsers.AddTail(sName);
}

void CGameRecord::RemoveUser(const CString& sName)
{
    // When the creator goes, the game is only marked; the record stays valid for whoever still
    // holds it.
    if (sName == _sCreator)
        MarkForRemoval();
    _aUsers.Remove(_aUsers.Find(sName));
}

void CGameRecord::SetGameData(CByteBuffer* pData)
{
    // Handing in the buffer already held must do nothing: it would otherwise be deleted and then
    // kept as a dangling pointer.
    if (pData == _pGameData)
        return;
    delete _pGameData;
    _pGameData = pData;
}

void CGameRecord::SetDateTime(std::int32_t iYear, std::int32_t iMonth, std::int32_t iDay, std::int32_t iHour,
                              std::int32_t iMinute)
{
    _aDateTime[0] = iYear;
    _aDateTime[1] = iMonth;
    _aDateTime[2] = iDay;
    _aDateTime[3] = iHour;
    _aDateTime[4] = iMinute;
}

void CGameRecord::SetDateTimeText(const CString& sText)
{
    const std::size_t iFirstDash = sText.Find('-');
    // When the first dash is missing, the search starts at the end of the text and finds nothing,
    // so no other dash is taken for the second.
    const std::size_t iSecondDash = sText.Find('-', After(iFirstDash) == CString::npos ? sText.Length() : After(iFirstDash));
    const std::size_t iBlank = sText.Find(' ');
    const std::size_t iFirstColon = sText.Find(':');
    const std::size_t iSecondColon =
        sText.Find(':', After(iFirstColon) == CString::npos ? sText.Length() : After(iFirstColon));
    // For "2003-07-15 18:05" the dashes are at 4 and 7, the blank at 10 and the colon at 13, which
    // gives 2003, 7, 15, 18 and 5. A second colon, as in "18:05:33", ends the minutes, and the
    // seconds are ignored. The values are not checked against a calendar.
    SetDateTime(sText.SubString(0, iFirstDash).ToInt(), Piece(sText, After(iFirstDash), iSecondDash).ToInt(),
                Piece(sText, After(iSecondDash), iBlank).ToInt(), Piece(sText, After(iBlank), iFirstColon).ToInt(),
                Piece(sText, After(iFirstColon), iSecondColon).ToInt());
}

CString CGameRecord::GetDateTimeText() const
{
    char aText[96];
    // Month, day, hour and minute are padded to two digits: 2003, 7, 5, 9, 4 gives "2003-07-05
    // 09:04". Five numbers of at most 11 characters, four separators and the final zero need 60
    // bytes, so the buffer is large enough for any values.
    std::snprintf(aText, sizeof(aText), "%d-%02d-%02d %02d:%02d", _aDateTime[0], _aDateTime[1], _aDateTime[2],
                  _aDateTime[3], _aDateTime[4]);
    return CString(aText);
}

CString CGameRecord::StatusName(std::int32_t iStatus)
{
    // The limit 5 is the last index of the name table; it and the loop in StatusFromName must
    // follow when a status is added. Other numbers give an empty text.
    if (iStatus < 0 || iStatus > 5)
        return CString();
    return STATUS_NAMES[iStatus];
}

std::int32_t CGameRecord::StatusFromName(const CString& sName)
{
    // Starts at 1 because 0 is also the result for no match: "NEW" and an unknown text both give
    // 0.
    for (std::int32_t i = 1; i < 6; ++i)
    {
        if (sName == STATUS_NAMES[i])
            return i;
    }
    return 0;
}

CString CGameRecord::TypeName(std::int32_t iType)
{
    // Every type but the tournament shares one name, so TypeFromName cannot tell them apart and
    // returns 1 for them.
    return iType == _TYPE_TOURNAMENT_ ? "TESSALINE_TOURNY" : "TESSALINE_NORMAL";
}

std::int32_t CGameRecord::TypeFromName(const CString& sName)
{
    // The comparison is with the exact name; an unknown or empty text counts as a normal game.
    return sName == "TESSALINE_TOURNY" ? _TYPE_TOURNAMENT_ : 1;
}
