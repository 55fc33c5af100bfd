/*
 * Builds the generator on first use; reseeding keeps the same instance.
 */
#include "ai/airandom.h"

#include "foundation/random.h"

CRandom& GetAIRandom()
{
    static CRandom* s_pRandom = new CRandom();
    return *s_pRandom;
}

void SeedAIRandom(std::uint32_t iSeed)
{
    GetAIRandom().Seed(iSeed);
}
