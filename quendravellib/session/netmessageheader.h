// CNetMessageHeader: the 8 bytes at the start of every message packet on channel 1 of a
// multiplayer connection: a u32 message id, then a u32 value, both little-endian whatever
// the machine. The payload, where a message has one, runs from byte 8 to the end of the
// packet. Channel 0 carries bare commands in the binary token form, without a header.
//
// The one exception to the framing is the game-name packet that follows a game status
// (20): the name's characters alone, which a receiver waiting for it takes as they are.
// Parse refuses a packet shorter than 8 bytes, so such a packet is never read as a header.
#pragma once

#include <cstdint>

class CByteBuffer;

enum EWireChannel : std::uint8_t
{
    _NET_CHANNEL_COMMANDS_ = 0,
    _NET_CHANNEL_MESSAGES_ = 1,
    _NET_CHANNEL_COUNT_ = 2
};

enum ENetMessage : std::uint32_t
{
    _NET_MACHINE_ID_ = 0,
    _NET_BACKUP_HOST_ADDRESS_ = 1,
    _NET_MACHINE_JOINED_ = 2,
    _NET_MACHINE_LEFT_ = 3,
    _NET_TICK_RESET_ = 4,
    _NET_TICK_ = 5,
    _NET_BACKUP_HOST_ = 7,
    _NET_CONNECT_REQUEST_ = 8,
    _NET_REJOIN_ = 9,
    _NET_REJOIN_REFUSED_ = 11,
    _NET_TYPE_REQUEST_ = 12,
    _NET_VERSION_REQUEST_ = 13,
    _NET_HOST_KIND_ = 14,
    _NET_GAME_STATE_ = 15,
    _NET_MACHINE_KICKED_ = 16,
    _NET_BANNED_ = 17,
    _NET_APPLICATION_ = 18,
    _NET_GAME_STATUS_ = 20,
    _NET_GAME_INFO_REQUEST_ = 21,
    _NET_CHECK_VERSION_ = 22
};

class CNetMessageHeader
{
public:
    static constexpr std::uint32_t _SIZE_ = 8;

    CNetMessageHeader() = default;
    CNetMessageHeader(std::uint32_t iId, std::uint32_t iValue) : _iId(iId), _iValue(iValue) {}

    // The header of a received channel-1 packet; false, and the header unchanged, when the
    // packet is shorter than 8 bytes.
    bool Parse(const std::uint8_t* pData, std::uint32_t iSize);
    // The 8 bytes, little-endian.
    void Encode(std::uint8_t* pOut) const;
    // The header's 8 bytes appended to the buffer.
    void AppendTo(CByteBuffer& buffer) const;

    std::uint32_t GetId() const { return _iId; }
    std::uint32_t GetValue() const { return _iValue; }

    // A payload's start and length in a packet whose header parsed.
    static const std::uint8_t* GetPayload(const std::uint8_t* pData) { return pData + _SIZE_; }
    static std::uint32_t GetPayloadSize(std::uint32_t iPacketSize) { return iPacketSize - _SIZE_; }

private:
    std::uint32_t _iId = 0;     // ENetMessage
    std::uint32_t _iValue = 0;  // meaning by id; 0 where the id needs none
};
