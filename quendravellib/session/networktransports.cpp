/*
 * Ties the session modes to the transport classes: each creator builds one transport, and
 * InstallNetworkTransports registers them in the table that CSession reads while it is being
 * constructed.
 */
#include "session/networktransports.h"

#include "session/gameclient.h"
#include "session/gamehost.h"
#include "session/metaserverhost.h"
#include "session/session.h"

namespace
{
    CNetTransport* CreateHost(CSession& session, const CString& sAddress, std::uint32_t iPort, std::uint32_t iPeerLimit,
                              std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
    {
        return new CGameHost(&session, sAddress, iPort, iPeerLimit, iInBandwidth, iOutBandwidth);
    }

    CNetTransport* CreateClient(CSession& session, const CString& sAddress, std::uint32_t iPort,
                                std::uint32_t iPeerLimit, std::uint32_t iInBandwidth, std::uint32_t iOutBandwidth)
    {
        return new CGameClient(&session, sAddress, iPort, iPeerLimit, iInBandwidth, iOutBandwidth);
    }

    // The listener takes no bandwidth limits; the two unnamed parameters are there only to match
    // the common creator signature.
    CNetTransport* CreateLobbyListener(CSession& session, const CString& sAddress, std::uint32_t iPort,
                                       std::uint32_t iPeerLimit, std::uint32_t, std::uint32_t)
    {
        return new CMetaServerHost(&session, sAddress, iPort, iPeerLimit);
    }
}

void InstallNetworkTransports()
{
    // The local mode needs no entry, as CSession::Create builds its CLocalHost itself.
    CSession::SetTransportCreator(CSession::_MODE_HOST_, &CreateHost);
    CSession::SetTransportCreator(CSession::_MODE_CLIENT_, &CreateClient);
    CSession::SetTransportCreator(CSession::_MODE_LOBBY_LISTENER_, &CreateLobbyListener);
}
