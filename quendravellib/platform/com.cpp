/*
 * Keeps one CCom in a file-wide holder: GetCom makes it on demand and registers its clean-up, and
 * the counters record starts and stops.
 */
#include "platform/com.h"

#include <cstdlib>

namespace
{
struct SComHolder
{
    bool _bOwned = false;     // the holder made the object
    CCom* _pCom = nullptr;
    bool _bDone = false;      // the exit clean-up ran
    std::int32_t _iStarts = 0;
    std::int32_t _iStops = 0;
};

SComHolder s_holder;
}

CCom* GetCom()
{
    if (s_holder._pCom != nullptr)
        return s_holder._pCom;
    s_holder._pCom = new CCom();
    s_holder._bOwned = true;
    std::atexit(&ReleaseComAtExit);
    InitCom();
    return s_holder._pCom;
}

void InitCom() { ++s_holder._iStarts; }

void ReleaseComAtExit()
{
    if (s_holder._bDone)
        return;
    s_holder._bDone = true;
    // An exit without an owned object records no stop, so stops are counted only for an object
    // that GetCom made.
    if (!s_holder._bOwned)
        return;
    ++s_holder._iStops;
    delete s_holder._pCom;
    s_holder._pCom = nullptr;
    s_holder._bOwned = false;
}

std::int32_t GetComStartCount() { return s_holder._iStarts; }

std::int32_t GetComStopCount() { return s_holder._iStops; }
