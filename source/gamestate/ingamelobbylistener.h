// CInGameLobbyListener: what the playerconnected command tells the in-game lobby, the window
// that gathers the players of a saved multiplayer game before it resumes. The window is an id
// object that implements this interface; the command names it by id and finds it only when
// the registered object is one (CInGameLobbyRef).
#pragma once

#include "foundation/idref.h"
#include "foundation/string.h"

#include <cstdint>

class CInGameLobbyListener
{
public:
    virtual ~CInGameLobbyListener();

    virtual void OnPlayerConnected(const CString& sName, std::int32_t iMachineId) = 0;
    virtual void OnPlayerLeft(const CString& sName, std::int32_t iMachineId) = 0;
    // Whether the lobby still waits for the player of that name.
    virtual bool IsAwaited(const CString& sName) const = 0;
};

using CInGameLobbyRef = CIdRef<CInGameLobbyListener>;
