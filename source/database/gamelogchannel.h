// The ids of the game's own log channels. The entry program defines the channel objects
// (names and routes); code below it names a channel by its id alone.
#pragma once

#include <cstdint>

enum EGameLogChannel : std::uint32_t
{
    _LOG_SETUP_ = 0x10000,      // "Setup": database dumps and loading
    _LOG_AI_ = 0x10001,         // "AI"
    _LOG_GAME_ = 0x10002,       // "Game"
    _LOG_ERROR_ = 0x10003,      // "Error": data errors; loading goes on
    _LOG_MEMORY_ = 0x10004,     // "Memory"
    _LOG_TIMING_ = 0x10005      // "Timing"
};
