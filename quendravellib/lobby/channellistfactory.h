// CChannelListFactory: makes a default channel for every element of a channel list being
// read (the settings' "channellist", the channel list answer), whatever the element's key.
#pragma once

#include "foundation/tokenhandler.h"

class CChannelListFactory : public CTokenHandler
{
public:
    CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    using CTokenHandler::HandleToken;
};
