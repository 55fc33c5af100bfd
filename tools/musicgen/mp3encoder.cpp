#include "mp3encoder.h"

#include <algorithm>
#include <cstring>

#include <lame/lame.h>

std::string Mp3Encoder::Encode(const std::vector<int16_t>& aInterleaved, int iSampleRate, int iKilobits)
{
    lame_global_flags* pFlags = lame_init();
    if (pFlags == nullptr)
        return {};
    lame_set_in_samplerate(pFlags, iSampleRate);
    lame_set_out_samplerate(pFlags, iSampleRate);
    lame_set_num_channels(pFlags, 2);
    lame_set_mode(pFlags, JOINT_STEREO);
    lame_set_VBR(pFlags, vbr_off);
    lame_set_brate(pFlags, iKilobits);
    // Quality 7 of 0..9: the fast search, plenty for soft synthesised timbres.
    lame_set_quality(pFlags, 7);
    if (lame_init_params(pFlags) < 0)
    {
        lame_close(pFlags);
        return {};
    }

    std::string sOut;
    const int iFrames = static_cast<int>(aInterleaved.size() / 2);
    const int iChunk = 1 << 16;
    // The library's own bound for one call's output.
    std::vector<unsigned char> aBuffer(static_cast<std::size_t>(iChunk * 5 / 4 + 7200));
    for (int iAt = 0; iAt < iFrames; iAt += iChunk)
    {
        const int iCount = std::min(iChunk, iFrames - iAt);
        // The library takes a non-const pointer but only reads the samples.
        const int iBytes = lame_encode_buffer_interleaved(pFlags, const_cast<short*>(aInterleaved.data() + 2 * iAt), iCount,
                                                          aBuffer.data(), static_cast<int>(aBuffer.size()));
        if (iBytes < 0)
        {
            lame_close(pFlags);
            return {};
        }
        sOut.append(reinterpret_cast<const char*>(aBuffer.data()), static_cast<std::size_t>(iBytes));
    }
    const int iBytes = lame_encode_flush(pFlags, aBuffer.data(), static_cast<int>(aBuffer.size()));
    if (iBytes < 0)
    {
        lame_close(pFlags);
        return {};
    }
    sOut.append(reinterpret_cast<const char*>(aBuffer.data()), static_cast<std::size_t>(iBytes));

    // The information frame the stream began with, now that the frame count is known.
    const std::size_t iTag = lame_get_lametag_frame(pFlags, aBuffer.data(), aBuffer.size());
    if (iTag > 0 && iTag <= aBuffer.size() && iTag <= sOut.size())
        std::memcpy(sOut.data(), aBuffer.data(), iTag);
    lame_close(pFlags);
    return sOut;
}

std::string Mp3Encoder::Version()
{
    return std::string("LAME ") + get_lame_version();
}
