// CWaveData: the samples of one RIFF/WAVE sound file, decoded once into the form the effect
// mixer plays (32-bit float, interleaved, one or two channels, the file's own frequency).
//
// Promises:
// - Parse never reads outside the bytes it is given: every chunk size is checked against
//   the end of the data and of the RIFF block before the chunk is touched, and a chunk that
//   runs past either fails the parse;
// - the first "fmt " and the first "data" chunk count, the chunks in between are skipped
//   (bodies padded to an even length);
// - it plays PCM of 8 (unsigned), 16, 24 and 32 bits and 32-bit float, also in the
//   extensible format chunk, with one or two channels; any other format fails;
// - a failed parse leaves the object empty.
// A decoded sound is never changed afterwards, so voices share it freely across threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CWaveData
{
public:
    CWaveData();

    // Decodes a whole RIFF/WAVE file; false for anything it cannot play safely.
    bool Parse(const std::uint8_t* pBytes, std::size_t iSize);

    // Takes samples made in memory (interleaved by channel).
    void SetSamples(int iChannels, int iFrequency, std::vector<float> aSamples);

    int GetChannels() const;
    int GetFrequency() const;                  // samples per second of one channel
    std::size_t GetFrameCount() const;         // samples per channel
    const float* GetSamples() const;           // interleaved, -1 to 1

private:
    void Clear();

    int _iChannels;                 // 1 or 2; 0 while empty
    int _iFrequency;                // the file's own frequency; 0 while empty
    std::vector<float> _aSamples;   // interleaved frames
};

inline int CWaveData::GetChannels() const { return _iChannels; }
inline int CWaveData::GetFrequency() const { return _iFrequency; }
inline std::size_t CWaveData::GetFrameCount() const
{
    return _iChannels > 0 ? _aSamples.size() / static_cast<std::size_t>(_iChannels) : 0;
}
inline const float* CWaveData::GetSamples() const { return _aSamples.data(); }
