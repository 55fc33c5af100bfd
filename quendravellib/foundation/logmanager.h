// CLogManager: the log target that routes each message by its channel id to another
// target, and sends every channel without a route to its default target.
//
// The route added last for an id wins. The manager does not own the targets of its routes;
// it owns its default target, and setting a new default deletes the previous one. Without
// a default target, unrouted messages are dropped.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "foundation/logtarget.h"

class CLogManager : public CLogTarget
{
public:
    CLogManager();
    ~CLogManager() override;

    CLogManager(const CLogManager&) = delete;
    CLogManager& operator=(const CLogManager&) = delete;

    void Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText) override;

    // Sends the channel to the target (not owned) from now on.
    void AddRoute(std::uint32_t iChannel, CLogTarget* pTarget);
    // Takes ownership; deletes the previous default.
    void SetDefaultTarget(CLogTarget* pTarget);

private:
    std::unordered_map<std::uint32_t, CLogTarget*> _mRoutes;   // channel id to target, latest wins
    CLogTarget* _pDefaultTarget;                               // owned; null drops
};
