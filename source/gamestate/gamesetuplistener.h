// CGameSetupListener: what the set-up and player commands tell the game setup window. The
// window registers its id part under the fixed id (type 28, number 32), the same on every
// machine, and implements this interface; the commands find it there and skip it while no
// such window exists (Find answers null then, and for an object of any other kind).
#pragma once

#include "foundation/id.h"

#include <cstdint>

class CPlayerRecord;

class CGameSetupListener
{
public:
    static constexpr std::uint16_t FIXED_ID_TYPE = 28;
    static constexpr std::uint32_t FIXED_ID_NUMBER = 32;

    virtual ~CGameSetupListener();

    virtual void AddPlayer(const CPlayerRecord& record) = 0;
    virtual void RemovePlayer(const CPlayerRecord& record) = 0;
    virtual void UpdatePlayer(const CPlayerRecord& record) = 0;
    // Back to a new game at the default start date (the resetgame command).
    virtual void Reset() = 0;

    static CId GetFixedId() { return CId(FIXED_ID_TYPE, FIXED_ID_NUMBER); }
    // The game setup window, when one is registered under the fixed id.
    static CGameSetupListener* Find();
};
