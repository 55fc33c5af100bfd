/*
 * Applies each pause command to the shared pause rules and writes its outcome to the game log,
 * with a per-name counter deciding which are logged singly. Counted pauses are flushed by the same
 * summary at each new day and in the destructor, so the last day's are reported too.
 */
#include "headlessidler.h"

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"

#include <ostream>

CHeadlessIdler::CHeadlessIdler(CSession* pSession) : _pSession(pSession) {}

CHeadlessIdler::~CHeadlessIdler()
{
    SummarisePauses();
}

void CHeadlessIdler::SetMultiplayer(bool bMultiplayer)
{
    _bMultiplayer = bMultiplayer;
    if (bMultiplayer)
        _PauseState.OpenPaused();
}

void CHeadlessIdler::Pause(bool bForced, const CString& sName, std::uint16_t iTick)
{
    // The pause takes effect before the counter is asked, so one left out of the log still changes
    // the state, and the logged word is the state after the command.
    _PauseState.Pause(bForced, sName, iTick, _bMultiplayer);
    CCountedLog& pauses = _pauses[sName.ToStdString()];
    if (!pauses.Count())
        return;
    CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Pause by " << sName << (bForced ? " (forced)" : "") << " on tick "
                                               << iTick << ": " << (_PauseState.IsPaused() ? "paused" : "running")
                                               << std::endl;
    if (pauses.IsLastLogged())
        CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Pause by " << sName << ": further pauses are only counted"
                                                   << std::endl;
}

void CHeadlessIdler::OnNewDay()
{
    SummarisePauses();
}

void CHeadlessIdler::SummarisePauses()
{
    for (auto& [sName, pauses] : _pauses)
    {
        if (const std::uint32_t iCount = pauses.TakeUnlogged(); iCount > 0)
            CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Pause by " << sName << ": " << iCount << " more pauses"
                                                       << std::endl;
    }
}
