// The computer players' one generator: every draw of an AI object comes from it (answers
// to proposals keep the game state's answer generator). It is the synchronised generator's
// formula in an instance of its own, seeded when the computer players start, so an AI day
// never changes the game's generator, its seed or its call count.
#pragma once

#include <cstdint>

class CRandom;

// Mixed into the game seed for the computer players' generator.
inline constexpr std::uint32_t AI_SEED_MIX = 0x41490c0du;

CRandom& GetAIRandom();
void SeedAIRandom(std::uint32_t iSeed);
