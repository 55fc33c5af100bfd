// CPauseState: who paused a running game and whether the others may resume it, as the
// pausegame command leaves it on every machine alike.
//
// Rules, for a pause (forced flag, name) stamped with a tick:
// - a game opens paused by nobody, with no countdown: the first ordinary pause of any player
//   lets it run (as the pause button and the pause key show it paused);
// - a game that is not paused first takes the name as the pausing player's and starts the
//   countdown at the command's tick;
// - an ordinary pause in a single-player game does nothing (there the pause key toggles
//   locally); in a multiplayer game it is ignored while the countdown runs and the name is
//   not the pausing player's, and otherwise toggles the pause; while a forced pause holds it
//   is ignored;
// - a forced pause resumes a game that is paused by force, and in every other case pauses
//   it by force.
// The countdown is counted in session ticks from the command's stamp, never in one machine's
// own clock, so every machine decides alike whether a pause came within it. Stamps are 16
// bits: ticks are counted modulo 65536 (a pause held for more than 65536 ticks may see a
// late ordinary pause fall inside the countdown again, on every machine alike).
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CPauseState
{
public:
    // The session's pace: one tick a main-loop pass, at most 100 passes a second.
    static constexpr std::uint16_t TICKS_PER_SECOND = 100;
    // 30 seconds at that pace; a slower host stretches it, alike for everybody.
    static constexpr std::uint16_t COUNTDOWN_TICKS = 30 * TICKS_PER_SECOND;

    CPauseState();

    // The state a game opens in on every machine alike: paused, by nobody, no countdown.
    void OpenPaused();
    void Pause(bool bForced, const CString& sName, std::uint16_t iTick, bool bMultiplayer);
    bool IsPaused() const { return _bPaused; }
    // Still the pause the game opened in: no player has paused or resumed since.
    bool IsOpeningPause() const { return _bPaused && !_bForced && !_bCountdown; }
    bool IsForced() const { return _bForced; }
    const CString& GetPausingPlayer() const { return _sPausingPlayer; }
    // The whole seconds of the countdown left at the tick; 0 once it has run out.
    int GetCountdownSeconds(std::uint16_t iTick) const;
    // Which of its four states the pause is in: 0 running, 1 paused by a player, 2 paused by
    // force, 3 the opening pause. A pausegame changes it or nothing, and from the opening
    // state a joiner reaches each by replaying at most three pauses.
    int GetStateKey() const;

private:
    bool IsCountdownRunning(std::uint16_t iTick) const;

    bool _bPaused;
    bool _bForced;                  // paused by force: only another forced pause resumes
    CString _sPausingPlayer;        // the name of the pause that began the current countdown
    std::uint16_t _iPauseTick;      // the stamp of that pause
    bool _bCountdown;               // a player's pause began one (the opening pause did not)
};
