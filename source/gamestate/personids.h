// CPersonIds: the next id of each person kind (monarchs, cardinals, leaders, advisors) and
// the revolt logic's unit id counter. A save game carries all five; a loaded game starts
// them at 1 before reading. The unit counter of the starting armies, not saved, goes back
// to 1 with them, and a loaded game then sets it above its units' numbers. Main thread only.
//
// The people made at run time carry ids of their own type (below) numbered by their own
// counter, so the ids of history people are the same on every machine.
#pragma once

#include <cstdint>

class CPersonIds
{
public:
    static constexpr std::uint16_t _ID_TYPE_MONARCH_ = 37;
    static constexpr std::uint16_t _ID_TYPE_LEADER_ = 38;
    static constexpr std::uint16_t _ID_TYPE_ADVISOR_ = 39;
    static constexpr std::uint16_t _ID_TYPE_CARDINAL_ = 42;
    // Armies, navies and regiments the simulation makes itself (the starting armies).
    static constexpr std::uint16_t _ID_TYPE_UNIT_ = 43;
    // People a game can still make after the highest counter a save may hold: a counter is
    // signed, and the next person's id must not run past its range.
    static constexpr std::int32_t ROOM = 1 << 24;
    static constexpr std::int32_t HIGHEST_SAVED = 2147483647 - ROOM;

    static std::int32_t GetMonarch() { return _iMonarch; }
    static std::int32_t GetCardinal() { return _iCardinal; }
    static std::int32_t GetLeader() { return _iLeader; }
    static std::int32_t GetAdvisor() { return _iAdvisor; }
    static std::int32_t GetRebel() { return _iRebel; }
    static void SetMonarch(std::int32_t iValue) { _iMonarch = iValue; }
    static void SetCardinal(std::int32_t iValue) { _iCardinal = iValue; }
    static void SetLeader(std::int32_t iValue) { _iLeader = iValue; }
    static void SetAdvisor(std::int32_t iValue) { _iAdvisor = iValue; }
    static void SetRebel(std::int32_t iValue) { _iRebel = iValue; }
    // All five back to 1.
    static void Reset();
    // The counter's value, which then moves on by one.
    static std::int32_t TakeMonarch() { return _iMonarch++; }
    static std::int32_t TakeLeader() { return _iLeader++; }
    static std::int32_t TakeAdvisor() { return _iAdvisor++; }
    // The unit counter: only the simulation draws from it, in the same order on every
    // machine, so the ids it gives are the same everywhere. Not saved; back to 1 with the
    // others. A loaded game goes on above the highest number its units hold, as the game
    // that was saved did.
    static std::int32_t GetUnit() { return _iUnit; }
    static std::int32_t TakeUnit() { return _iUnit++; }
    static void SetUnit(std::int32_t iValue) { _iUnit = iValue; }

private:
    static std::int32_t _iMonarch;
    static std::int32_t _iCardinal;
    static std::int32_t _iLeader;
    static std::int32_t _iAdvisor;
    static std::int32_t _iRebel;    // the revolt logic's unit id counter
    static std::int32_t _iUnit;     // the simulation's own units
};
