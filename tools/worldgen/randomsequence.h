// A fixed-seed random sequence of the world generator's own: the same seed always gives the same
// numbers on every machine, so that the generated world is the same everywhere.
#pragma once

#include <cstdint>

// The generator's own random sequence: a 64-bit linear congruential step, upper bits out.
class CRandomSequence
{
public:
    explicit CRandomSequence(uint64_t iSeed) : _iState(iSeed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    uint32_t Next()
    {
        _iState = _iState * 6364136223846793005ULL + 1442695040888963407ULL;
        return uint32_t(_iState >> 33);
    }
    double NextUnit() { return double(Next() & 0xFFFFFF) / double(0x1000000); }

private:
    uint64_t _iState;
};
