// CGameInfo: the description of one hosted game: the hosting session, where to reach it,
// its kind and status, the game's name and the host's version record. A session keeps one
// for itself, the host answers probes from it, and the game search builds one per game found.
//
// Two descriptions are equal when they name the same place: address text, port and address.
// The game name, the version record and the flag are not written; the game name travels raw
// in answer to a game information request.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"
#include "foundation/stringholder.h"

#include <cstdint>

class CGameInfo : public CPersistent
{
public:
    CGameInfo();
    CGameInfo(const CString& sSessionName, const CString& sAddressText, std::int32_t iPort, const CString& sGameName,
              std::uint32_t iAddress, std::int32_t iType, std::int32_t iBasicType, std::int32_t iStatus,
              const CStringHolder& version, bool bFlag);
    // Address and type 0.
    CGameInfo(const CString& sSessionName, const CString& sAddressText, std::int32_t iPort, const CString& sGameName,
              std::int32_t iStatus, std::int32_t iBasicType, const CStringHolder& version, bool bFlag);
    CGameInfo(const CGameInfo& other) = default;
    CGameInfo& operator=(const CGameInfo& other) = default;

    // port, type, string_address, status, session_name, address, basic_type.
    void WriteMembers(CPersistentWriter& writer) const override;
    // The same seven keys in any order; others go to the base ("Unexpected").
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    bool operator==(const CGameInfo& other) const;
    bool operator!=(const CGameInfo& other) const { return !(*this == other); }

    const CString& GetSessionName() const { return _sSessionName; }
    void SetSessionName(const CString& sName) { _sSessionName = sName; }
    const CString& GetGameName() const { return _sGameName; }
    void SetGameName(const CString& sName) { _sGameName = sName; }
    const CString& GetAddressText() const { return _sAddressText; }
    std::uint32_t GetAddress() const { return _iAddress; }
    std::int32_t GetType() const { return _iType; }
    std::int32_t GetStatus() const { return _iStatus; }
    void SetStatus(std::int32_t iStatus) { _iStatus = iStatus; }
    std::int32_t GetPort() const { return _iPort; }
    void SetPort(std::int32_t iPort) { _iPort = iPort; }
    std::int32_t GetBasicType() const { return _iBasicType; }
    const CStringHolder& GetVersion() const { return _Version; }
    bool IsFlagged() const { return _bFlag; }

private:
    CString _sSessionName;      // "session_name"; "INVALID" by default
    CString _sGameName;         // not written; "NO_GAME" by default
    CString _sAddressText;      // "string_address", dotted text
    std::uint32_t _iAddress;    // "address", as the network library keeps it
    std::int32_t _iType;        // "type", the host's kind
    std::int32_t _iStatus;      // "status"; the game search lists 1 and 2
    std::int32_t _iPort;        // "port"
    std::int32_t _iBasicType;   // "basic_type"; 2 by default
    CStringHolder _Version;     // not written
    bool _bFlag;                // not written
};
