/*
 * Hands out 15-bit values from a single function-local CRandom, built on first use and shared by
 * all callers, so a Seed changes what each of them draws next.
 */
#include "render/graphicsrandom.h"

#include "foundation/random.h"

namespace
{
CRandom& Generator()
{
    static CRandom s_random;
    return s_random;
}
}

int CGraphicsRandom::Rand() { return Generator().Next(); }

float CGraphicsRandom::RandFloat() { return static_cast<float>(Rand()) * (1.0f / 32767.0f); }

void CGraphicsRandom::Seed(std::uint32_t iSeed) { Generator().Seed(iSeed); }
