/*
 * Passes host probe calls on to the session's game client and chooses the kind that a host
 * reports. The client is looked up on each call, so no pointer outlives a change of transport.
 */
#include "session/hostprobe.h"

#include "session/gameclient.h"
#include "session/session.h"

namespace
{
    // The cast gives null for a missing transport as well as for another kind.
    CGameClient* ClientOf(CSession& session) { return dynamic_cast<CGameClient*>(session.GetTransport()); }
}

bool StartHostProbe(CSession& session)
{
    CGameClient* pClient = ClientOf(session);
    return pClient != nullptr && pClient->StartHostProbe();
}

bool IsProbingHost(CSession& session)
{
    const CGameClient* pClient = ClientOf(session);
    return pClient != nullptr && pClient->IsProbingHost();
}

std::uint32_t GetProbedHostKind(CSession& session)
{
    const CGameClient* pClient = ClientOf(session);
    return pClient != nullptr ? pClient->GetProbedHostKind() : 0;
}

std::uint32_t GetReportedHostKind(CSession& session)
{
    const std::int32_t iType = session.GetGameInfo().GetType();
    return iType != 0 ? static_cast<std::uint32_t>(iType) : session.GetHostKind();
}
