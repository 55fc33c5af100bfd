// CMetaserverUser: the lobby server's record of one logged-in user: the account, the
// connection the login came from (every answer goes there, and only requests from there are
// taken), the session key of the login, the channel the user is in and the idle seconds.
// The login makes it; the server application owns it until the logout deletes it, which
// takes the user out of his channel and cleans up his games in the database.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CGameRecord;
class CMetaserverChannel;

class CMetaserverUser
{
public:
    // The password is the login's session key, the suffix its salt.
    CMetaserverUser(const CString& sName, const CString& sPassword, std::uint32_t iId, std::uint32_t iAddress,
                    std::uint16_t iPort, const CString& sPasswordSuffix);
    ~CMetaserverUser();
    CMetaserverUser(const CMetaserverUser&) = delete;
    CMetaserverUser& operator=(const CMetaserverUser&) = delete;

    // Joins when the channel takes the password, then leaves the channel before; a wrong
    // password gets the notice "Bad password, very bad." and changes nothing.
    bool JoinChannel(CMetaserverChannel* pChannel, const CString& sPassword);
    // A text beginning with "/" is a chat command ("/join channel password"); any other is
    // said in the user's channel.
    void HandleChat(const CString& sText);
    // Leaves the chat channel and joins the game's user list.
    void EnterGame(CGameRecord& game);
    void LeaveGame(CGameRecord& game);
    // The database clean-up of the user's games at logout.
    void RestoreGames();
    // A record that is thrown away without having been logged in: its destruction leaves
    // the database and the channels alone.
    void Discard() { _bCleanUp = false; }

    const CString& GetName() const { return _sName; }
    const CString& GetPassword() const { return _sPassword; }
    std::uint32_t GetId() const { return _iId; }
    std::uint32_t GetAddress() const { return _iAddress; }
    std::uint16_t GetPort() const { return _iPort; }
    const CString& GetPasswordSuffix() const { return _sPasswordSuffix; }
    std::int32_t GetType() const { return _iType; }
    void SetType(std::int32_t iType) { _iType = iType; }
    std::uint32_t GetIdleTime() const { return _iIdleSeconds; }
    void SetIdleTime(std::uint32_t iSeconds) { _iIdleSeconds = iSeconds; }
    CMetaserverChannel* GetChannel() const { return _pChannel; }

private:
    CString _sName;             // the key of the server's by-name table
    CString _sPassword;         // the session key every request is checked against
    std::uint32_t _iId;         // the account's row id
    std::uint32_t _iAddress;    // of the login's connection
    std::uint16_t _iPort;
    CString _sPasswordSuffix;   // the session key's salt
    std::int32_t _iType;        // 0 ordinary, 1 hollrim, 2 administrator
    std::uint32_t _iIdleSeconds;
    CMetaserverChannel* _pChannel;  // not owned; null for none
    bool _bCleanUp;                 // the destruction cleans up the user's games
};
