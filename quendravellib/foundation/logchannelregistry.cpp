/*
 * Keeps the registered channels in hash buckets and defines the engine's own channels. A channel's
 * constructor adds its pointer through GetLogChannelRegistry and its destructor takes it out,
 * while FormatLine looks up a name by id. The table holds bare pointers, so a channel must stay
 * alive and in place for as long as it is registered.
 */
#include "foundation/logchannelregistry.h"

#include <algorithm>

#include "foundation/logchannel.h"

CLogChannelRegistry::CLogChannelRegistry()
    : _iCount(0)
{
}

void CLogChannelRegistry::Register(CLogChannel* pChannel)
{
    // Appending keeps the bucket in registration order, which Find's backward walk relies on.
    _aBuckets[pChannel->GetId() % BUCKET_COUNT].push_back(pChannel);
    ++_iCount;
}

// Reads the id through the pointer, so the channel must still be intact; its destructor's body
// runs before its members go. Erasing keeps the order of the rest, so an older channel with the
// same id is found again.
void CLogChannelRegistry::Unregister(CLogChannel* pChannel)
{
    std::vector<CLogChannel*>& aBucket = _aBuckets[pChannel->GetId() % BUCKET_COUNT];
    auto it = std::find(aBucket.begin(), aBucket.end(), pChannel);
    // A channel that isn't in its bucket leaves the count as it was.
    if (it != aBucket.end())
    {
        aBucket.erase(it);
        --_iCount;
    }
}

const CLogChannel* CLogChannelRegistry::Find(std::uint32_t iId) const
{
    const std::vector<CLogChannel*>& aBucket = _aBuckets[iId % BUCKET_COUNT];
    for (auto it = aBucket.rbegin(); it != aBucket.rend(); ++it)
    {
        // Different ids share buckets: 0x102 (258) and 0x301 (769) both give 258 modulo 511, so
        // the id itself must be compared.
        if ((*it)->GetId() == iId)
            return *it;
    }
    return nullptr;
}

CLogChannelRegistry& GetLogChannelRegistry()
{
    // Deliberately never freed: channel destructors may run after every other static's.
    static CLogChannelRegistry* s_pRegistry = new CLogChannelRegistry();
    return *s_pRegistry;
}

// The engine's channels live here, beside the registry, so that every program that
// formats a log line also links them.
static CLogChannel s_KernelDebug(_LOG_KERNEL_DEBUG_, "Kernel Debug");
static CLogChannel s_KernelCoarse(_LOG_KERNEL_COARSE_, "Kernel Coarse");
static CLogChannel s_KernelFine(_LOG_KERNEL_FINE_, "Kernel Fine");
static CLogChannel s_KernelRelease(_LOG_KERNEL_RELEASE_, "Kernel Release");
static CLogChannel s_Metaserver(_LOG_METASERVER_, "Metaserver");
static CLogChannel s_Random(_LOG_RANDOM_, "Random");
static CLogChannel s_SystemDebug(_LOG_SYSTEM_DEBUG_, "System Debug");
static CLogChannel s_SystemCoarse(_LOG_SYSTEM_COARSE_, "System Coarse");
static CLogChannel s_SystemFine(_LOG_SYSTEM_FINE_, "System Fine");
static CLogChannel s_ClockDebug(_LOG_CLOCK_DEBUG_, "Clock Debug");
static CLogChannel s_ClockCoarse(_LOG_CLOCK_COARSE_, "Clock Coarse");
static CLogChannel s_ClockFine(_LOG_CLOCK_FINE_, "Clock Fine");
static CLogChannel s_SystemInterface(_LOG_SYSTEM_INTERFACE_, "System Interface");
static CLogChannel s_MessagingDebug(_LOG_MESSAGING_DEBUG_, "Messaging debug");
static CLogChannel s_ApplicationDebug(_LOG_APPLICATION_DEBUG_, "Application debug");
static CLogChannel s_QuendravelError(_LOG_QUENDRAVEL_ERROR_, "Quendravel Error");
static CLogChannel s_TextWarnings(_LOG_TEXT_WARNINGS_, "Text warnings");
