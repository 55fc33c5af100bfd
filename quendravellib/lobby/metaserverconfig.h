// CMetaserverConfig: the lobby server's settings: the configured chat channels, the database
// name and host, the game word that names the lobby tables, and the port the hosting
// program listens on. One static instance serves the whole server (GetConfig).
//
// Keys: "channellist" (a block of "channel" blocks, each a channel's name, type and
// password), "name", "address", "game", "port", and for the hosting program "database",
// the back end ("sqlite", the default, or "postgresql"; read, not written), and "bind", the
// address the hosting program listens on ("0.0.0.0", every interface, by default; read, not
// written). The channels read are the settings
// object's; it does not delete them (the server keeps them for its life).
//
// The game word becomes part of table names: IsGameWordValid says whether it may (letters,
// digits and underscores only); the hosting program refuses a settings file that fails.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CMetaserverChannel;

class CMetaserverConfig : public CPersistent
{
public:
    static constexpr std::int32_t _DEFAULT_PORT_ = 1635;

    // No channel, "metaserver", "localhost", "tessaline", 1635.
    CMetaserverConfig();

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Reads the settings text file through a reader named "UNNAMED_SESSION"; false (nothing
    // read) when the file cannot be read.
    bool Load(const CString& sPath);
    // The settings as text (for tests and the account tool's output).
    void LoadFromText(const CString& sText);

    const CList<CMetaserverChannel*>& GetChannels() const { return _aChannels; }
    void AddChannel(CMetaserverChannel* pChannel) { _aChannels.AddTail(pChannel); }
    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName) { _sName = sName; }
    const CString& GetAddress() const { return _sAddress; }
    void SetAddress(const CString& sAddress) { _sAddress = sAddress; }
    const CString& GetGame() const { return _sGame; }
    void SetGame(const CString& sGame) { _sGame = sGame; }
    const CString& GetDatabase() const { return _sDatabase; }
    const CString& GetBindAddress() const { return _sBindAddress; }
    void SetBindAddress(const CString& sAddress) { _sBindAddress = sAddress; }
    void SetDatabase(const CString& sDatabase) { _sDatabase = sDatabase; }
    std::int32_t GetPort() const { return _iPort; }
    void SetPort(std::int32_t iPort) { _iPort = iPort; _bPortGiven = true; }
    // Whether the settings named a port (the hosting program has its own default).
    bool IsPortGiven() const { return _bPortGiven; }
    // The game word is the default one, which selects the first table layout.
    bool IsDefaultGame() const { return _sGame == "tessaline"; }

    // Letters, digits and underscores, 1 to 40 of them.
    static bool IsGameWordValid(const CString& sWord);

private:
    CList<CMetaserverChannel*> _aChannels;  // not owned
    CString _sName;                         // "name", the database
    CString _sAddress;                      // "address", the database host
    CString _sGame;                         // "game", the word of the table names
    CString _sDatabase;                     // "database", the back end
    CString _sBindAddress;                  // "bind", where the server listens
    std::int32_t _iPort;                    // "port"
    bool _bPortGiven;                       // "port" was read or set
};

// The server's one settings object.
CMetaserverConfig& GetConfig();
