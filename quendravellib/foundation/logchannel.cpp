/*
 * Ties a channel's time in the registry to its own lifetime, from constructor to destructor.
 */
#include "foundation/logchannel.h"

#include "foundation/logchannelregistry.h"

CLogChannel::CLogChannel(std::uint32_t iId, const CString& sName)
    : _iId(iId), _sName(sName)
{
    GetLogChannelRegistry().Register(this);
}

CLogChannel::~CLogChannel()
{
    GetLogChannelRegistry().Unregister(this);
}
