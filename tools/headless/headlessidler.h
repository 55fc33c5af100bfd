// CHeadlessIdler: the screen of a game that nobody watches. It answers the game state's
// questions with the driver's session, so the clock posts days and the authority's rules run,
// and ignores every notification as the null screen does. It keeps the pause as every
// machine's screen does (CPauseState), opening a game of several machines paused as the
// screens open it, so that every machine judges each pause command alike; a paused host posts
// no days, but nobody waits at the opening pause. Each pause command's outcome goes to the
// game log for tests that compare machines: a player's first pauses one by one, the rest
// counted and summed up at each new day and when the screen goes, so that a flood of pauses
// cannot fill the log. The session is not owned.
#pragma once

#include "foundation/countedlog.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/pausestate.h"

#include <map>
#include <string>

class CHeadlessIdler : public CNullGameIdler
{
public:
    explicit CHeadlessIdler(CSession* pSession);
    ~CHeadlessIdler() override;

    CSession* GetSession() override { return _pSession; }
    void SetSession(CSession* pSession) { _pSession = pSession; }
    // The rules of a game of several machines (true, which opens paused) or of this one alone.
    void SetMultiplayer(bool bMultiplayer);

    // Logs "Pause by <name> (forced) on tick <stamp>: paused|running" while the name's pauses
    // are still logged one by one.
    void Pause(bool bForced, const CString& sName, std::uint16_t iTick) override;
    // Sums up the pauses that were only counted.
    void OnNewDay() override;
    const CPauseState* FindPauseState() const override { return &_PauseState; }
    // Paused by a player or by force; the opening pause holds no day back.
    bool IsPaused() const { return _PauseState.IsPaused() && !_PauseState.IsOpeningPause(); }

private:
    void SummarisePauses();

    CSession* _pSession;    // not owned; outlives the screen
    CPauseState _PauseState;
    bool _bMultiplayer = false;
    std::map<std::string, CCountedLog> _pauses;    // by the pausing name (a player's, bounded)
};
