// CId: the id value that names an object for other objects, commands and save files: a
// 16-bit type and a 32-bit number. A plain value; the persistent writer and reader carry
// it as an id block, and the id registries use it as their key.
//
// The fixed ids below are the same on every machine, so that commands can name the objects
// registered under them. They are constant-initialised: usable from any static initialiser.
#pragma once

#include <cstdint>

class CId
{
public:
    constexpr CId() : _iType(0), _iNumber(0) {}
    constexpr CId(std::uint16_t iType, std::uint32_t iNumber) : _iType(iType), _iNumber(iNumber) {}

    constexpr std::uint16_t GetType() const { return _iType; }
    constexpr std::uint32_t GetNumber() const { return _iNumber; }
    void SetType(std::uint16_t iType) { _iType = iType; }
    void SetNumber(std::uint32_t iNumber) { _iNumber = iNumber; }

    // Whether this is the null id {0, 0}.
    constexpr bool IsNull() const { return _iType == 0 && _iNumber == 0; }
    // (type << 16) + number, wrapping in 32 bits.
    constexpr std::uint32_t Hash() const { return (static_cast<std::uint32_t>(_iType) << 16) + _iNumber; }

private:
    std::uint16_t _iType;       // kind of object; run-time ids carry 4712 + the machine number
    std::uint32_t _iNumber;     // number within the type
};

constexpr bool operator==(const CId& left, const CId& right)
{
    return left.GetType() == right.GetType() && left.GetNumber() == right.GetNumber();
}

constexpr bool operator!=(const CId& left, const CId& right)
{
    return !(left == right);
}

// Type first, then number: an order for sorted containers only.
constexpr bool operator<(const CId& left, const CId& right)
{
    return left.GetType() != right.GetType() ? left.GetType() < right.GetType() : left.GetNumber() < right.GetNumber();
}

// The null id: default id of every id object.
inline constexpr CId NULL_ID{0, 0};

// Fixed ids, named after the object registered under each.
inline constexpr CId FIXED_ID_LOBBY_SERVER{23, 25};         // the lobby server application
inline constexpr CId FIXED_ID_GAME_CHAT{22, 26};            // the game chat buffer (in-game controller, game set-up)
inline constexpr CId FIXED_ID_LARGE_FILE_LISTENER{26, 27};  // receiver of large data sent in chunks
inline constexpr CId FIXED_ID_CHAT_HANDLER{27, 28};         // the lobby chat window's chat handler
inline constexpr CId FIXED_ID_CHANNEL_LIST{28, 29};         // the lobby channel list window
inline constexpr CId FIXED_ID_GAME_LIST{28, 30};            // the lobby game list window
inline constexpr CId FIXED_ID_ANNOUNCE_HANDLER{28, 31};     // the lobby login window's game handler
inline constexpr CId FIXED_ID_GAME_SETUP{28, 32};           // the game set-up window
inline constexpr CId FIXED_ID_ADMINISTRATOR{28, 33};        // the lobby administrator window
inline constexpr CId FIXED_ID_CONNECTION_STATUS{28, 34};    // the lobby login window's notice handler
inline constexpr CId FIXED_ID_STORED_GAMES{28, 35};         // receiver of stored games
inline constexpr CId FIXED_ID_USER_GAMES{28, 36};           // receiver of a user's games and the ladder
inline constexpr CId FIXED_ID_MULTIPLAYER_LOBBY{0, 38};     // the in-game multiplayer lobby window
inline constexpr CId FIXED_ID_LOGIN_HANDLER{45, 39};        // the lobby login handler
inline constexpr CId FIXED_ID_LOBBY_CHAT{45, 40};           // the lobby chat window's buffer
