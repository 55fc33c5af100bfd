// Mp3Encoder: 16-bit stereo PCM to an MPEG-1 Layer III stream, through the LAME library.
//
// Constant bit rate, so that a player's length from the stream's size is exact; the stream
// starts with the encoder's information frame, filled in once the whole track is encoded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mp3Encoder
{
// The whole file; an empty string when the library refuses.
std::string Encode(const std::vector<int16_t>& aInterleaved, int iSampleRate, int iKilobits);
// The library's name and version, for the generator's summary.
std::string Version();
} // namespace Mp3Encoder
