/*
 * Draws pseudo-random numbers from a 32-bit state and keeps one global generator reproducible from
 * a seed and a count of draws. The GetRandom functions raise the count and then draw; ReplayRandom
 * turns seed and count back into a state. Setting the seed or the count leaves the generator as it
 * is until ResetRandom or ReplayRandom is called.
 */
#include "foundation/random.h"

#include <ctime>
#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"

namespace
{
    constexpr std::uint32_t RANDOM_MULTIPLIER = 214013u;
    constexpr std::uint32_t RANDOM_INCREMENT = 2531011u;
    constexpr float RANDOM_FLOAT_SCALE = 1.0f / 32767.0f;

    // The two values the daily tick compares between machines.
    std::int32_t g_iRandomSeed = 0;
    // Wraps after 2^32 draws without harm to a replay, since the generator's state also repeats
    // after exactly 2^32 steps.
    std::uint32_t g_iRandomCallCount = 0;

    bool g_bRandomLog = false;
    bool g_bSyncedUpdate = false;
}

CRandom::CRandom() : _iState(1u) {}

void CRandom::Seed(std::uint32_t iValue)
{
    _iState = iValue;
}

void CRandom::SeedRandomFromTime()
{
    Seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

int CRandom::Next()
{
    _iState = _iState * RANDOM_MULTIPLIER + RANDOM_INCREMENT;
    // From state 1 the new state is 214013 + 2531011 = 2745024, which shifted down by 16 bits
    // gives 41.
    return static_cast<int>((_iState >> 16) & 0x7FFFu);
}

float CRandom::NextFloat()
{
    return static_cast<float>(Next()) * RANDOM_FLOAT_SCALE;
}

CFixedPoint CRandom::NextFixed()
{
    return CFixedPoint::FromRaw(Next());
}

CRandom& GetGlobalRandom()
{
    // A function-level object: ready for draws made during static initialisation.
    static CRandom s_Random;
    return s_Random;
}

int GetRandom(int iCallerId)
{
    ++g_iRandomCallCount;
    int iValue = GetGlobalRandom().Next();
    if (g_bRandomLog)
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Random called from " << iCallerId << " " << iValue << std::endl;
    return iValue;
}

float GetRandomFloat(int iCallerId)
{
    ++g_iRandomCallCount;
    float fValue = GetGlobalRandom().NextFloat();
    if (g_bRandomLog)
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Random called from " << iCallerId << " " << fValue << std::endl;
    return fValue;
}

CFixedPoint GetRandomFixed(int iCallerId)
{
    ++g_iRandomCallCount;
    CFixedPoint fValue = GetGlobalRandom().NextFixed();
    if (g_bRandomLog)
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Random called from " << iCallerId << " "
                                                   << static_cast<float>(fValue.ToDouble()) << std::endl;
    return fValue;
}

std::int32_t GetRandomSeed() { return g_iRandomSeed; }
void SetRandomSeed(std::int32_t iSeed) { g_iRandomSeed = iSeed; }
std::uint32_t GetRandomCallCount() { return g_iRandomCallCount; }
void SetRandomCallCount(std::uint32_t iCount) { g_iRandomCallCount = iCount; }

void ResetRandom()
{
    // The call count stays as it was, so a later ReplayRandom matches the draws from here only if
    // the count starts again from 0.
    GetGlobalRandom().Seed(static_cast<std::uint32_t>(g_iRandomSeed));
}

void ReplayRandom()
{
    // The state after n steps of x -> a x + c in log n squarings, not n steps: a loaded
    // save's count may be anything up to 2^32 - 1, and walking it would stall the load.
    std::uint32_t iMultiplier = 1u;
    std::uint32_t iIncrement = 0u;
    std::uint32_t iStepMultiplier = RANDOM_MULTIPLIER;
    std::uint32_t iStepIncrement = RANDOM_INCREMENT;
    for (std::uint32_t iLeft = g_iRandomCallCount; iLeft != 0u; iLeft >>= 1)
    {
        if ((iLeft & 1u) != 0u)
        {
            // For 3 draws, binary 11, the first pass leaves a and c, the second a^3 and c a^2 + c
            // a + c: the same as three single steps.
            iMultiplier *= iStepMultiplier;
            iIncrement = iIncrement * iStepMultiplier + iStepIncrement;
        }
        // The increment goes first because it needs the multiplier before squaring: a step done
        // twice is a (a x + c) + c.
        iStepIncrement = iStepIncrement * iStepMultiplier + iStepIncrement;
        iStepMultiplier *= iStepMultiplier;
    }
    GetGlobalRandom().Seed(static_cast<std::uint32_t>(g_iRandomSeed) * iMultiplier + iIncrement);
}

void EnableRandomLog() { g_bRandomLog = true; }
bool IsRandomLogEnabled() { return g_bRandomLog; }

void SetSyncedUpdateFlag(bool bValue) { g_bSyncedUpdate = bValue; }
bool GetSyncedUpdateFlag() { return g_bSyncedUpdate; }
