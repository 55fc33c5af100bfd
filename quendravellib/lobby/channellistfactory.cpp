/*
 * Hands the list reader a newly allocated channel for any key.
 */
#include "lobby/channellistfactory.h"

#include "lobby/metaserverchannel.h"

CPersistent* CChannelListFactory::HandleToken(CPersistentReader&, std::uint32_t)
{
    return new CMetaserverChannel();
}
