#include "session/gameinfo.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    const std::uint32_t KEYWORD_PORT = 202;
    const std::uint32_t KEYWORD_STRING_ADDRESS = 203;
    const std::uint32_t KEYWORD_SESSION_NAME = 204;
    const std::uint32_t KEYWORD_STATUS = 205;
    const std::uint32_t KEYWORD_ADDRESS = 206;
    const std::uint32_t KEYWORD_BASIC_TYPE = 207;
    const std::uint32_t KEYWORD_TYPE = 218;
}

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

CGameInfo::CGameInfo(const CString& sSessionName, const CString& sAddressText, std::int32_t iPort,
                     const CString& sGameName, std::int32_t iStatus, std::int32_t iBasicType,
                     const CStringHolder& version, bool bFlag)
    : CGameInfo(sSessionName, sAddressText, iPort, sGameName, 0, 0, iBasicType, iStatus, version, bFlag)
{
}

void CGameInfo::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(KEYWORD_PORT, _iPort);
    writer.WriteInt(KEYWORD_TYPE, _iType);
    writer.WriteString(KEYWORD_STRING_ADDRESS, _sAddressText);
    writer.WriteInt(KEYWORD_STATUS, _iStatus);
    writer.WriteString(KEYWORD_SESSION_NAME, _sSessionName);
    writer.WriteUnsigned(KEYWORD_ADDRESS, _iAddress);
    writer.WriteInt(KEYWORD_BASIC_TYPE, _iBasicType);
}

void CGameInfo::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case KEYWORD_PORT:
        reader.ReadInt(_iPort);
        break;
    case KEYWORD_TYPE:
        reader.ReadInt(_iType);
        break;
    case KEYWORD_STRING_ADDRESS:
        reader.ReadString(_sAddressText);
        break;
    case KEYWORD_STATUS:
        reader.ReadInt(_iStatus);
        break;
    case KEYWORD_SESSION_NAME:
        reader.ReadString(_sSessionName);
        break;
    case KEYWORD_ADDRESS:
        reader.ReadUnsigned(_iAddress);
        break;
    case KEYWORD_BASIC_TYPE:
        reader.ReadInt(_iBasicType);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

bool CGameInfo::operator==(const CGameInfo& other) const
{
    return _sAddressText == other._sAddressText && _iPort == other._iPort && _iAddress == other._iAddress;
}
