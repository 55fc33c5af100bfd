/*
 * Runs the base daily tick, then one file-wide hook, so copies report to it without carrying a
 * pointer.
 */
#include "headlessdaycommand.h"

namespace
{
    CHeadlessDayCommand::FDayHook g_pHook = nullptr;
    void* g_pContext = nullptr;
}

CHeadlessDayCommand::CHeadlessDayCommand() = default;

void CHeadlessDayCommand::Execute()
{
    CDailyTickCommand::Execute();
    if (g_pHook != nullptr)
        g_pHook(g_pContext);
}

CCommand* CHeadlessDayCommand::Clone(const CString&) const
{
    // As the game's tick: the copy's session name is empty.
    CHeadlessDayCommand* pCopy = new CHeadlessDayCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

void CHeadlessDayCommand::SetHook(FDayHook pHook, void* pContext)
{
    g_pHook = pHook;
    // Clearing the hook drops the context too, so no stale pointer stays.
    g_pContext = pHook != nullptr ? pContext : nullptr;
}
