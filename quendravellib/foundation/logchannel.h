// CLogChannel: a named log channel. A call site names a channel by its numeric id; the id
// alone decides where a message goes, and the name starts every line of the channel.
//
// Channels are static objects that register themselves when they are constructed, before
// the program's entry runs. Two channels of one id may both exist; a look-up finds the one
// registered last. The engine's own channels (ids below 0x10000) are defined once, beside
// the registry; the game defines its channels (0x10000 up) itself.
#pragma once

#include <cstdint>

#include "foundation/string.h"

// The ids of the engine's channels.
enum ELogChannel : std::uint32_t
{
    _LOG_KERNEL_DEBUG_ = 0,
    _LOG_KERNEL_COARSE_ = 1,
    _LOG_KERNEL_FINE_ = 2,
    _LOG_KERNEL_RELEASE_ = 3,
    _LOG_METASERVER_ = 4,
    _LOG_RANDOM_ = 5,
    _LOG_SYSTEM_DEBUG_ = 0x101,
    _LOG_SYSTEM_COARSE_ = 0x102,
    _LOG_SYSTEM_FINE_ = 0x103,
    _LOG_CLOCK_DEBUG_ = 0x104,
    _LOG_CLOCK_COARSE_ = 0x105,
    _LOG_CLOCK_FINE_ = 0x106,
    _LOG_SYSTEM_INTERFACE_ = 0x107,
    _LOG_MESSAGING_DEBUG_ = 0x301,
    _LOG_APPLICATION_DEBUG_ = 0x302,
    _LOG_QUENDRAVEL_ERROR_ = 0x1000,
    _LOG_TEXT_WARNINGS_ = 0xF00D
};

class CLogChannel
{
public:
    // Stores both and registers the channel.
    CLogChannel(std::uint32_t iId, const CString& sName);
    // A channel that goes away (a test's own) leaves the registry; the engine's live on.
    ~CLogChannel();

    CLogChannel(const CLogChannel&) = delete;
    CLogChannel& operator=(const CLogChannel&) = delete;

    std::uint32_t GetId() const;
    const CString& GetName() const;

private:
    std::uint32_t _iId;     // what call sites name
    CString _sName;         // starts every line of the channel
};

inline std::uint32_t CLogChannel::GetId() const { return _iId; }
inline const CString& CLogChannel::GetName() const { return _sName; }
