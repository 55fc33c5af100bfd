/*
 * Looks up a message's target by channel id and falls back to the default target.
 */
#include "foundation/logmanager.h"

CLogManager::CLogManager()
    : _pDefaultTarget(nullptr)
{
}

CLogManager::~CLogManager()
{
    delete _pDefaultTarget;
}

void CLogManager::Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText)
{
    CLogTarget* pTarget = _pDefaultTarget;
    auto it = _mRoutes.find(iChannel);
    // A route to null also replaces the default, so it silences its channel.
    if (it != _mRoutes.end())
        pTarget = it->second;
    if (pTarget != nullptr)
        pTarget->Write(iChannel, sSourceFile, iLine, sText);
}

void CLogManager::AddRoute(std::uint32_t iChannel, CLogTarget* pTarget)
{
    _mRoutes[iChannel] = pTarget;
}

void CLogManager::SetDefaultTarget(CLogTarget* pTarget)
{
    // Without this check, setting the current default again would delete the target being kept.
    if (pTarget == _pDefaultTarget)
        return;
    delete _pDefaultTarget;
    _pDefaultTarget = pTarget;
}
