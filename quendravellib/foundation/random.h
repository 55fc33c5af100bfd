// CRandom: the small linear congruential generator behind every random decision of the game
// logic, and the one program-wide synchronised generator that GetRandom draws from.
//
// Promises:
// - state = state * 214013 + 2531011 modulo 2^32; a draw is bits 16..30 of the new state
//   (0..32767). From state 1 the first draws are 41, 18467, 6334. Every machine of a game
//   computes the same sequence: no floating point enters the state;
// - GetRandom, GetRandomFloat and GetRandomFixed each count exactly one draw; the caller id
//   names the call site in the random log only and never changes the value;
// - ReplayRandom puts the global generator where the counted draws since the seed left it,
//   without counting those draws again, so a machine given (seed, count) draws what the
//   others draw next.
// Choices that one machine makes alone must use a private CRandom or the C runtime, never
// the global one. Main thread only; nothing here is locked.
#pragma once

#include <cstdint>

#include "foundation/fixedpoint.h"

class CRandom
{
public:
    // State 1.
    CRandom();

    void Seed(std::uint32_t iValue);
    // Seeds with the calendar time in whole seconds: for generators that need not agree
    // between machines.
    void SeedRandomFromTime();

    // Advances the state and returns 0..32767.
    int Next();
    // Next times the float 1/32767: 0 to 1 inclusive.
    float NextFloat();
    // A value whose raw count of thousandths is Next: 0 to 32.767.
    CFixedPoint NextFixed();

    std::uint32_t GetState() const;

private:
    std::uint32_t _iState;     // the generator's whole state
};

// Counted draws from the global generator.
int GetRandom(int iCallerId);
float GetRandomFloat(int iCallerId);
CFixedPoint GetRandomFixed(int iCallerId);

// The synchronised generator itself (for the daily tick's comparison and for tests).
CRandom& GetGlobalRandom();

// The seed from which the current game's sequence starts, and the draws made since.
std::int32_t GetRandomSeed();
void SetRandomSeed(std::int32_t iSeed);
std::uint32_t GetRandomCallCount();
void SetRandomCallCount(std::uint32_t iCount);

// Global state = seed.
void ResetRandom();
// Global state = seed, then as many uncounted draws as the call count says.
void ReplayRandom();

// Once on, every counted draw logs a line on the "Random" channel for the rest of the run.
void EnableRandomLog();
bool IsRandomLogEnabled();

// Raised by the game while a synchronised update runs; the engine only stores it.
void SetSyncedUpdateFlag(bool bValue);
bool GetSyncedUpdateFlag();

inline std::uint32_t CRandom::GetState() const { return _iState; }
