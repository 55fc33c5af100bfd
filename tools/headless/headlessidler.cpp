#include "headlessidler.h"

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"

#include <ostream>

CHeadlessIdler::CHeadlessIdler(CSession* pSession) : _pSession(pSession) {}

CHeadlessIdler::~CHeadlessIdler() = default;

void CHeadlessIdler::SetMultiplayer(bool bMultiplayer)
{
    _bMultiplayer = bMultiplayer;
    if (bMultiplayer)
        _PauseState.OpenPaused();
}

void CHeadlessIdler::Pause(bool bForced, const CString& sName, std::uint16_t iTick)
{
    _PauseState.Pause(bForced, sName, iTick, _bMultiplayer);
    CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Pause by " << sName << (bForced ? " (forced)" : "") << " on tick "
                                               << iTick << ": " << (_PauseState.IsPaused() ? "paused" : "running")
                                               << std::endl;
}
