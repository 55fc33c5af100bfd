/*
 * Applies pause commands and works out from their tick stamps how much of the countdown is left,
 * reading no clock, so the same commands in the same order give the same state.
 */
#include "gamestate/pausestate.h"

CPauseState::CPauseState() : _bPaused(false), _bForced(false), _iPauseTick(0), _bCountdown(false) {}

void CPauseState::OpenPaused()
{
    _bPaused = true;
    _bForced = false;
    _sPausingPlayer = CString();
    _iPauseTick = 0;
    _bCountdown = false;
}

bool CPauseState::IsCountdownRunning(std::uint16_t iTick) const
{
    return _bCountdown && static_cast<std::uint16_t>(iTick - _iPauseTick) < COUNTDOWN_TICKS;
}

int CPauseState::GetCountdownSeconds(std::uint16_t iTick) const
{
    if (!IsCountdownRunning(iTick))
        return 0;
    // Rounds up, so a running countdown never shows 0: paused at tick 65530 and asked at tick 10,
    // the wrapped difference is 16, 2984 ticks are left and the result is 30.
    const int iLeft = COUNTDOWN_TICKS - static_cast<std::uint16_t>(iTick - _iPauseTick);
    return (iLeft + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
}

int CPauseState::GetStateKey() const
{
    if (!_bPaused)
        return 0;
    if (_bForced)
        return 2;
    return _bCountdown ? 1 : 3;
}

void CPauseState::Pause(bool bForced, const CString& sName, std::uint16_t iTick, bool bMultiplayer)
{
    // Name and stamp are taken only while the game runs, so forcing or resuming an existing pause
    // keeps the first pauser's countdown.
    if (!_bPaused)
    {
        _sPausingPlayer = sName;
        _iPauseTick = iTick;
        _bCountdown = true;
    }
    if (bForced)
    {
        const bool bResume = _bForced && _bPaused;
        _bPaused = !bResume;
        _bForced = !bResume;
        return;
    }
    if (_bForced || !bMultiplayer)
        return;
    if (IsCountdownRunning(iTick) && sName != _sPausingPlayer)
        return;
    _bPaused = !_bPaused;
}
