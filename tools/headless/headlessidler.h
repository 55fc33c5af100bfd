// CHeadlessIdler: the screen of a game that nobody watches. It answers the game state's
// questions with the driver's session, so the clock posts days and the authority's rules run,
// and ignores every notification as the null screen does. The session is not owned.
#pragma once

#include "gamestate/nullgameidler.h"

class CHeadlessIdler : public CNullGameIdler
{
public:
    explicit CHeadlessIdler(CSession* pSession);
    ~CHeadlessIdler() override;

    CSession* GetSession() override { return _pSession; }
    void SetSession(CSession* pSession) { _pSession = pSession; }

private:
    CSession* _pSession;    // not owned; outlives the screen
};
