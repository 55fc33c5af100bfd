/*
 * Builds game descriptions, writes them as keyword and value pairs, reads them back one token at a
 * time and compares them by place. WriteMembers and HandleToken are two halves of one format, so a
 * key added to one needs a partner in the other with the same value type. A key missing from the
 * input leaves its member as it was, which on a new object means the constructor's default.
 */
#include "session/gameinfo.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CGameInfo::CGameInfo()
    : _sSessionName("INVALID"),
      _sGameName("NO_GAME"),
      _iAddress(0),
      _iType(0),
      _iStatus(0),
      _iPort(0),
      _iBasicType(2),
      _bFlag(false)
{
}

CGameInfo::CGameInfo(const CString& sSessionName, const CString& sAddressText, std::int32_t iPort,
                     const CString& sGameName, std::uint32_t iAddress, std::int32_t iType, std::int32_t iBasicType,
                     std::int32_t iStatus, const CStringHolder& version, bool bFlag)
    : _sSessionName(sSessionName),
      _sGameName(sGameName),
      _sAddressText(sAddressText),
      _iAddress(iAddress),
      _iType(iType),
      _iStatus(iStatus),
      _iPort(iPort),
      _iBasicType(iBasicType),
      _Version(version),
      _bFlag(bFlag)
{
}

// Status comes before basic type here but after it in the long constructor, so the delegation
// swaps them. Both are std::int32_t, and a mix-up would compile silently.
CGameInfo::CGameInfo(const CString& sSessionName, const CString& sAddressText, std::int32_t iPort,
                     const CString& sGameName, std::int32_t iStatus, std::int32_t iBasicType,
                     const CStringHolder& version, bool bFlag)
    : CGameInfo(sSessionName, sAddressText, iPort, sGameName, 0, 0, iBasicType, iStatus, version, bFlag)
{
}

void CGameInfo::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_PORT_, _iPort);
    writer.WriteInt(_KEYWORD_TYPE_, _iType);
    writer.WriteString(_KEYWORD_STRING_ADDRESS_, _sAddressText);
    writer.WriteInt(_KEYWORD_STATUS_, _iStatus);
    writer.WriteString(_KEYWORD_SESSION_NAME_, _sSessionName);
    // The address may use all 32 bits: 0xFFFFFFFF would not fit a signed int, hence the unsigned
    // call here and in HandleToken.
    writer.WriteUnsigned(_KEYWORD_ADDRESS_, _iAddress);
    writer.WriteInt(_KEYWORD_BASIC_TYPE_, _iBasicType);
}

void CGameInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_PORT_:
        reader.ReadInt(_iPort);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadInt(_iType);
        break;
    case _KEYWORD_STRING_ADDRESS_:
        reader.ReadString(_sAddressText);
        break;
    case _KEYWORD_STATUS_:
        reader.ReadInt(_iStatus);
        break;
    case _KEYWORD_SESSION_NAME_:
        reader.ReadString(_sSessionName);
        break;
    case _KEYWORD_ADDRESS_:
        reader.ReadUnsigned(_iAddress);
        break;
    case _KEYWORD_BASIC_TYPE_:
        reader.ReadInt(_iBasicType);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

bool CGameInfo::operator==(const CGameInfo& other) const
{
    // Status and names do not count, so a description whose status has changed still matches its
    // earlier copy.
    return _sAddressText == other._sAddressText && _iPort == other._iPort && _iAddress == other._iAddress;
}
