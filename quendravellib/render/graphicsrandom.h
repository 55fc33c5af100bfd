// CGraphicsRandom: the one generator of what is only seen (particles, smoke, waving flags):
// 15-bit values as the effects were written for, from a sequence of the presentation's own,
// so that drawing never advances the game's synchronised generator or the computer players'.
// It starts from state 1 at program start; tests may seed it. Main thread only.
#pragma once

#include <cstdint>

class CGraphicsRandom
{
public:
    // 0 to 32767.
    static int Rand();
    // Rand() times 1 / 32767: 0 to 1.
    static float RandFloat();
    static void Seed(std::uint32_t iSeed);
};
