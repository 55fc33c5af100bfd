// CLogChannelRegistry: the program-wide table of log channels, made on first use by
// GetLogChannelRegistry.
//
// 511 buckets chosen by id modulo 511; a channel goes in front of its bucket, so a look-up
// finds the channel of that id that was registered last. The registry is never destroyed:
// channels are static objects whose construction and destruction may run before or after
// any other static's.
#pragma once

#include <cstdint>
#include <vector>

class CLogChannel;

class CLogChannelRegistry
{
public:
    static constexpr std::uint32_t BUCKET_COUNT = 511;

    CLogChannelRegistry();

    void Register(CLogChannel* pChannel);
    void Unregister(CLogChannel* pChannel);
    // The channel of the id registered last, or null.
    const CLogChannel* Find(std::uint32_t iId) const;
    std::size_t GetCount() const;

private:
    std::vector<CLogChannel*> _aBuckets[BUCKET_COUNT];  // each in registration order, newest last
    std::size_t _iCount;                                // channels registered
};

CLogChannelRegistry& GetLogChannelRegistry();

inline std::size_t CLogChannelRegistry::GetCount() const { return _iCount; }
