// CSynthesiser: renders a score to 16-bit stereo PCM at 32 kHz.
//
// Every voice is a small formula over a shared sine table and the synthesiser's own noise; each
// note is rendered on its own and added into the mix, then a plain reverberator adds room and
// the whole track is brought to one loudness (never clipping). Only the score decides the
// output: the same score gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

#include "score.h"

class CSynthesiser
{
public:
    static constexpr int SAMPLE_RATE = 32000;

    // Left and right samples interleaved.
    static std::vector<int16_t> Render(const SScore& score);
};
