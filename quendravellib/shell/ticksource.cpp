/*
 * Holds the program-wide choice of tick source, with null standing for the steady one.
 */
#include "shell/ticksource.h"

#include <atomic>

#include "shell/steadyticksource.h"

namespace
{
    CSteadyTickSource s_Steady;                 // no state: usable at any time
    std::atomic<CTickSource*> s_pInstalled{nullptr};
}

CTickSource::~CTickSource() = default;

CTickSource* CTickSource::GetInstalled()
{
    // Loaded once, so an Install between test and return cannot yield null.
    CTickSource* pSource = s_pInstalled.load();
    return pSource != nullptr ? pSource : &s_Steady;
}

void CTickSource::Install(CTickSource* pSource)
{
    s_pInstalled.store(pSource);
}
