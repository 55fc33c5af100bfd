// CGameLaunchInfo: what the front end tells the in-game controller of the game it launches:
// the local player's name, the description of the game that sessions exchange, and whether
// this machine hosts it. A value type, copied freely.
#pragma once

#include "foundation/string.h"
#include "session/gameinfo.h"

class CGameLaunchInfo
{
public:
    CGameLaunchInfo() = default;
    CGameLaunchInfo(const CString& sPlayerName, const CGameInfo& game, bool bServer)
        : _sPlayerName(sPlayerName), _Game(game), _bServer(bServer)
    {
    }

    const CString& GetPlayerName() const { return _sPlayerName; }
    const CGameInfo& GetGameInfo() const { return _Game; }
    bool IsServer() const { return _bServer; }

private:
    CString _sPlayerName;
    CGameInfo _Game;
    bool _bServer = false;
};
