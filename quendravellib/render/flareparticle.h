// CFlareParticle: one particle of the flare, smoke and swarm effects, 52 bytes: a local
// position, a velocity (units a second, or a step a draw in the swarm) and a point size
// (the first particle's is the size of the whole draw); the other fields are not read.
#pragma once

#include <cstdint>

struct CFlareParticle
{
    float _afPosition[3] = {0.0f, 0.0f, 0.0f};
    std::uint32_t _iColor = 0;
    float _afVelocity[3] = {0.0f, 0.0f, 0.0f};
    std::uint32_t _aiReserved[3] = {0, 0, 0};
    float _fSize = 0.0f;
    std::uint32_t _aiReserved2[2] = {0, 0};
};

static_assert(sizeof(CFlareParticle) == 52, "a flare particle is 13 four-byte fields");
