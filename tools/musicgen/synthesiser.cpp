/*
 * Turns a score into interleaved 16-bit stereo, one note at a time. Render sizes a mono buffer by
 * Duration, has RenderNote fill it with the voice's waveform, then mixes it by gain and pan into
 * left, right and a shared reverb send. After the last note the send runs through one reverberator
 * a side, and the sum is measured, scaled to a common loudness, faded out and rounded. Oscillators
 * are 32-bit phase counters read through a sine table that is constant once filled, and the
 * remaining state is local to a call, so several threads can render at once.
 */
#include "synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
    constexpr double SR = CSynthesiser::SAMPLE_RATE;
    constexpr double TWO_PI = 6.283185307179586;
    constexpr int TABLE_BITS = 12;
    constexpr uint32_t TABLE_SIZE = 1u << TABLE_BITS;
    // A phase of 2^32 is one cycle: harmonics are the phase times n, wrapping as it should.
    constexpr double PHASE_PER_RADIAN = 4294967296.0 / TWO_PI;

    // One cycle in 4096 steps plus a closing entry equal to the start of the next cycle, because
    // Sin reads entry i + 1 even when i is 4095.
    struct SSineTable
    {
        std::array<float, TABLE_SIZE + 1> a;
        SSineTable()
        {
            for (uint32_t i = 0; i <= TABLE_SIZE; ++i)
                a[i] = static_cast<float>(std::sin(TWO_PI * i / TABLE_SIZE));
        }
    };
    const SSineTable SINE;

    // The top 12 bits of the phase pick the entry and the low 20 bits blend it with the next. A
    // quarter cycle, 0x40000000, gives entry 1024 with fraction 0, which is 1.0.
    inline float Sin(uint32_t iPhase)
    {
        const uint32_t i = iPhase >> (32 - TABLE_BITS);
        const float fFraction = static_cast<float>(iPhase & ((1u << (32 - TABLE_BITS)) - 1)) * (1.0f / (1u << (32 - TABLE_BITS)));
        return SINE.a[i] + (SINE.a[i + 1] - SINE.a[i]) * fFraction;
    }
    // Phase advance per sample, rounded down. A frequency of SR / 4 gives 2^30, four samples a
    // cycle; the frequency must be at least 0 and below SR for the result to fit 32 bits.
    inline uint32_t Step(double dFrequency) { return static_cast<uint32_t>(dFrequency * 4294967296.0 / SR); }
    // Equal temperament around note 69 at 440 Hz: twelve semitones halve or double, so 57 gives
    // 220 Hz.
    inline double Frequency(int iPitch) { return 440.0 * std::pow(2.0, (iPitch - 69) / 12.0); }

    // A xorshift generator, repeatable from its seed. A state of zero would stay zero for ever,
    // which is why RenderNote sets the lowest bit of the seed.
    struct CNoise
    {
        uint32_t iState;
        float Next()
        {
            iState ^= iState << 13;
            iState ^= iState >> 17;
            iState ^= iState << 5;
            // The upper 24 bits fit a float exactly; scaled by 2 / 2^24 and shifted they cover -1
            // up to just below 1.
            return static_cast<float>(iState >> 8) * (2.0f / 16777216.0f) - 1.0f;
        }
    };

    struct SVoiceInfo
    {
        float fPan;       // -1 left .. 1 right
        float fSend;      // share sent to the reverberator
        float fGain;
        double dRelease;  // seconds rendered after the note's end
    };
    // Indexed by EVoice, so the rows must keep that enum's order. The drums have no release
    // because their branches skip Envelope and Duration gives their times; the pad's and organ's
    // pan is replaced in Render.
    const SVoiceInfo VOICES[_VOICE_COUNT_] = {
        {-0.12f, 0.28f, 0.42f, 0.18}, // flute
        {0.08f, 0.25f, 0.36f, 0.18},  // brass
        {-0.18f, 0.22f, 0.34f, 0.14}, // reed
        {0.28f, 0.24f, 0.5f, 0.35},   // pluck
        {0.3f, 0.35f, 0.3f, 2.5},     // bell
        {0.0f, 0.4f, 0.16f, 1.0},     // pad
        {0.0f, 0.35f, 0.17f, 0.3},    // organ
        {0.0f, 0.05f, 0.55f, 0.12},   // bass
        {0.0f, 0.06f, 0.8f, 0.0},     // kick
        {-0.1f, 0.14f, 0.6f, 0.0},    // drum
        {0.12f, 0.16f, 0.32f, 0.0},   // snare
        {0.38f, 0.1f, 0.16f, 0.0},    // shaker
    };

    // exp(-rate * t), one sample further at every call.
    struct CDecay
    {
        // Next returns the value before multiplying, so the first sample gets the full 1.0. It has
        // to be called once a sample, or the decay runs at the wrong speed.
        float fValue = 1.0f;
        float fFactor;
        // The rate is per second: at rate 9 the level is down to about 37 % after 1/9 s.
        explicit CDecay(double dRate) : fFactor(static_cast<float>(std::exp(-dRate / SR))) {}
        float Next()
        {
            const float f = fValue;
            fValue *= fFactor;
            return f;
        }
    };

    // Attack, decay to the sustain level, and a linear release after the note's end.
    inline float Envelope(double t, double dLength, double dAttack, double dDecay, float fSustain, double dRelease)
    {
        float fLevel;
        // The strict comparisons also guard the divisions: an attack or decay of zero length makes
        // its test fail, so nothing is divided by zero.
        if (t < dAttack)
            fLevel = static_cast<float>(t / dAttack);
        else if (t < dAttack + dDecay)
            fLevel = 1.0f - (1.0f - fSustain) * static_cast<float>((t - dAttack) / dDecay);
        else
            fLevel = fSustain;
        // The release scales whatever level the curve has at that moment, so even a note that ends
        // within its attack fades to zero. For a flute note of 0.5 s, at 0.59 s half the 0.18 s
        // release has passed and 0.8 becomes 0.4.
        if (t > dLength)
            fLevel *= std::max(0.0f, 1.0f - static_cast<float>((t - dLength) / dRelease));
        return fLevel;
    }

    // The naive saw less its step, smoothed over one sample on each side.
    inline float BlepSaw(double dPhase, double dStep)
    {
        double dValue = 2.0 * dPhase - 1.0;
        // The jump from 1 to -1 at the wrap would alias. Here (1 - x)^2 is added just after it,
        // and below (1 + x)^2 is taken off just before it, so both sides meet at 0 when x is 0.
        if (dPhase < dStep)
        {
            const double x = dPhase / dStep;
            dValue -= x + x - x * x - 1.0;
        }
        else if (dPhase > 1.0 - dStep)
        {
            const double x = (dPhase - 1.0) / dStep;
            dValue -= x * x + x + x + 1.0;
        }
        return static_cast<float>(dValue);
    }

    // Renders one note, without its gain, into out (which is sized for it).
    void RenderNote(const SNote& note, std::vector<float>& out, uint32_t iSeed)
    {
        const double f = Frequency(note.iPitch);
        const double L = note.dLength;
        const double dRelease = VOICES[note.eVoice].dRelease;
        CNoise noise{iSeed | 1u};
        // Phases of the main oscillator, a second one and the vibrato or tremolo. Unsigned
        // overflow is the wrap to the next cycle, so k * p stays an exact harmonic.
        uint32_t p = 0, q = 0, v = 0;
        const uint32_t iStep = Step(f);
        const uint32_t iVibrato = Step(5.0);
        float fLow = 0.0f, fLow2 = 0.0f;
        const std::size_t n = out.size();
        switch (note.eVoice)
        {
        case _VOICE_FLUTE_:
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                // No vibrato for the first 0.25 s, then it grows to 0.4 % of the pitch by 0.55 s,
                // so short notes stay straight.
                const float fDepth = 0.004f * std::clamp(static_cast<float>((t - 0.25) / 0.3), 0.0f, 1.0f);
                p += static_cast<uint32_t>(iStep * (1.0f + fDepth * Sin(v)));
                v += iVibrato;
                // A one-pole low-pass takes the hiss off the noise and leaves the breath mixed in
                // below.
                fLow += 0.08f * (noise.Next() - fLow);
                const float s = Sin(p) + 0.18f * Sin(2 * p) + 0.05f * Sin(3 * p) + 0.25f * fLow;
                out[i] = s * Envelope(t, L, 0.06, 0.1, 0.8f, dRelease);
            }
            break;
        case _VOICE_BRASS_:
        {
            CDecay settle(6.0);
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                const float fDepth = 0.003f * std::clamp(static_cast<float>((t - 0.3) / 0.3), 0.0f, 1.0f);
                p += static_cast<uint32_t>(iStep * (1.0f + fDepth * Sin(v)));
                v += iVibrato;
                // Brightness climbs from 0.25 to 1 in 0.07 s, then sinks towards 0.72. The decay
                // is first called after the climb, so it starts at 1 and the two parts join at
                // 0.72 + 0.28 = 1.
                const float b = t < 0.07 ? 0.25f + 0.75f * static_cast<float>(t / 0.07) : 0.72f + 0.28f * settle.Next();
                float s = 0.0f, fAmp = 1.0f;
                // Harmonic k has the level b^(k-1) / k: the second is 0.125 at the dull start and
                // 0.5 at the brightest point.
                for (uint32_t k = 1; k <= 8; ++k, fAmp *= b)
                    s += Sin(k * p) * fAmp / static_cast<float>(k);
                out[i] = 0.6f * s * Envelope(t, L, 0.05, 0.15, 0.85f, dRelease);
            }
            break;
        }
        case _VOICE_REED_:
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                p += static_cast<uint32_t>(iStep * (1.0f + 0.003f * Sin(v)));
                v += iVibrato;
                const float s = Sin(p) + 0.1f * Sin(2 * p) + 0.55f * Sin(3 * p) + 0.3f * Sin(5 * p) + 0.15f * Sin(7 * p);
                out[i] = 0.55f * s * Envelope(t, L, 0.035, 0.1, 0.85f, dRelease);
            }
            break;
        case _VOICE_PLUCK_:
        {
            // Higher harmonics and higher notes die away faster.
            const double dSpeed = std::sqrt(f / 220.0);
            std::array<float, 6> aAmp, aDecay;
            for (int k = 0; k < 6; ++k)
            {
                aAmp[k] = 1.0f / (k + 1);
                // The factors are worked out once so the sample loop needs no exp. At 880 Hz the
                // speed is 2, so the fundamental decays at 2.4 a second and the sixth harmonic at
                // 13.4.
                aDecay[k] = static_cast<float>(std::exp(-(1.2 + 1.1 * k) * dSpeed / SR));
            }
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                p += iStep;
                float s = 0.0f;
                for (uint32_t k = 0; k < 6; ++k)
                {
                    s += aAmp[k] * Sin((k + 1) * p);
                    aAmp[k] *= aDecay[k];
                }
                // With no decay and full sustain the envelope just softens the two ends; the dying
                // away comes from the harmonics' own levels.
                out[i] = 0.7f * s * Envelope(t, L, 0.003, 0.0, 1.0f, dRelease);
            }
            break;
        }
        case _VOICE_BELL_:
        {
            // 3.5 times the note is not a whole harmonic, which gives the sidebands their
            // metallic, inharmonic sound.
            const uint32_t iModulator = Step(f * 3.5);
            CDecay index(3.0), ring(1.4);
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                const float fIndex = 2.2f * index.Next() + 0.3f;
                const float m = Sin(q);
                q += iModulator;
                p += iStep;
                // The offset can be negative, and a negative float must not be converted straight
                // to unsigned; going through int32_t makes it wrap as a backward phase shift. At
                // most 2.5 * 0.5 = 1.25 radians, about 8.5e8, it fits.
                const float s = Sin(p + static_cast<uint32_t>(static_cast<int32_t>(fIndex * m * PHASE_PER_RADIAN * 0.5)));
                const float fAttack = t < 0.004 ? static_cast<float>(t / 0.004) : 1.0f;
                // The release of 2.5 s is split: the bell rings freely for 1.25 s past the note's
                // end, then fades over the other 1.25 s, reaching zero just where Duration stops.
                out[i] = s * fAttack * ring.Next() * Envelope(t, L + dRelease * 0.5, 0.0001, 0.0, 1.0f, dRelease * 0.5);
            }
            break;
        }
        case _VOICE_PAD_:
        {
            // The two saws sit 0.35 % above and below the note, so at 220 Hz they beat about 1.5
            // times a second. These phases run from 0 to 1, as BlepSaw expects, not as 32-bit
            // counters.
            const double dStepA = f * 1.0035 / SR, dStepB = f * 0.9965 / SR;
            const uint32_t iSub = Step(f * 0.5);
            double dA = 0.0, dB = 0.37;
            // One-pole coefficient for a cutoff of 1300 Hz. It is applied twice in a row below,
            // for a steeper slope than one stage gives.
            const float fCut = static_cast<float>(1.0 - std::exp(-TWO_PI * 1300.0 / SR));
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                dA += dStepA;
                if (dA >= 1.0)
                    dA -= 1.0;
                dB += dStepB;
                if (dB >= 1.0)
                    dB -= 1.0;
                q += iSub;
                const float s = 0.5f * (BlepSaw(dA, dStepA) + BlepSaw(dB, dStepB)) + 0.35f * Sin(q);
                fLow += fCut * (s - fLow);
                fLow2 += fCut * (fLow - fLow2);
                out[i] = fLow2 * Envelope(t, L, 0.7, 0.0, 1.0f, dRelease);
            }
            break;
        }
        case _VOICE_ORGAN_:
        {
            const uint32_t iTremolo = Step(5.5);
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                p += iStep;
                v += iTremolo;
                const float s = Sin(p) + 0.5f * Sin(2 * p) + 0.3f * Sin(3 * p) + 0.22f * Sin(4 * p) + 0.1f * Sin(6 * p);
                out[i] = 0.5f * s * (1.0f + 0.05f * Sin(v)) * Envelope(t, L, 0.04, 0.0, 1.0f, dRelease);
            }
            break;
        }
        case _VOICE_BASS_:
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                p += iStep;
                const float s = Sin(p) + 0.35f * Sin(2 * p) + 0.12f * Sin(3 * p);
                // Falling to 0.55 of the peak over 0.35 s makes the pluck, and the held level
                // carries the rest of the note.
                out[i] = 0.75f * s * Envelope(t, L, 0.008, 0.35, 0.55f, dRelease);
            }
            break;
        case _VOICE_KICK_:
        {
            CDecay bend(30.0), ring(9.0);
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                // The pitch drops from 138 Hz towards 48 Hz and is near 52 Hz after 0.1 s. The
                // note's own pitch is not used.
                p += Step(48.0 + 90.0 * bend.Next());
                const float fClick = t < 0.003 ? 0.3f * noise.Next() : 0.0f;
                out[i] = (Sin(p) + fClick) * ring.Next();
            }
            break;
        }
        case _VOICE_DRUM_:
        {
            // Low drums ring twice as long. The limit of 48 is repeated in Duration, and the
            // values belong together: 3.5 * 1.4 and 7 * 0.7 are both 4.9, so either drum has faded
            // below 1 % when its buffer ends.
            CDecay bend(20.0), hit(60.0), ring(note.iPitch < 48 ? 3.5 : 7.0);
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                const double dBend = 1.0 + 0.15 * bend.Next();
                p += Step(f * dBend);
                q += Step(f * 1.5 * dBend);
                fLow += 0.2f * (noise.Next() - fLow);
                const float s = 0.9f * Sin(p) + 0.25f * Sin(q) + 1.2f * fLow * hit.Next();
                out[i] = s * ring.Next() * (t < 0.002 ? static_cast<float>(t / 0.002) : 1.0f);
            }
            break;
        }
        case _VOICE_SNARE_:
        {
            const uint32_t iTone = Step(190.0);
            CDecay rattle(16.0), tone(25.0);
            for (std::size_t i = 0; i < n; ++i)
            {
                const float fNoise = noise.Next();
                fLow += 0.3f * (fNoise - fLow);
                p += iTone;
                // Noise less its own low-passed copy is a high-pass; the 190 Hz tone dies sooner
                // than the rattle.
                out[i] = 0.8f * (fNoise - fLow) * rattle.Next() +
                         0.5f * Sin(p) * tone.Next();
            }
            break;
        }
        default: // shaker
        {
            CDecay ring(45.0);
            for (std::size_t i = 0; i < n; ++i)
            {
                const double t = i / SR;
                const float fNoise = noise.Next();
                fLow += 0.5f * (fNoise - fLow);
                // A second high-pass on the output of the first, leaving the shaker thinner and
                // brighter than the snare.
                fLow2 += 0.5f * ((fNoise - fLow) - fLow2);
                const float fAttack = t < 0.004 ? static_cast<float>(t / 0.004) : 1.0f;
                out[i] = ((fNoise - fLow) - fLow2) * fAttack * ring.Next();
            }
            break;
        }
        }
    }

    // Seconds a note sounds in all: the drums ring their own time.
    double Duration(const SNote& note)
    {
        // The four drums ignore dLength. For the others the release is added in full, so the
        // envelope reaches zero at the end of the buffer instead of being cut off with a click.
        switch (note.eVoice)
        {
        case _VOICE_KICK_: return 0.5;
        case _VOICE_DRUM_: return note.iPitch < 48 ? 1.4 : 0.7;
        case _VOICE_SNARE_: return 0.35;
        case _VOICE_SHAKER_: return 0.12;
        default: return note.dLength + VOICES[note.eVoice].dRelease;
        }
    }

    // Parallel combs into allpasses, one set a side, the right's a little longer.
    class CReverberator
    {
    public:
        explicit CReverberator(int iSpread)
        {
            // Lengths in samples at 44.1 kHz, mutually prime, scaled to the rate.
            static const int COMBS[4] = {1557, 1617, 1491, 1422};
            static const int ALLPASSES[2] = {556, 441};
            for (int i = 0; i < 4; ++i)
                _aComb[i].assign(static_cast<std::size_t>((COMBS[i] + iSpread) * SR / 44100.0), 0.0f);
            for (int i = 0; i < 2; ++i)
                _aAllpass[i].assign(static_cast<std::size_t>((ALLPASSES[i] + iSpread) * SR / 44100.0), 0.0f);
        }

        float Process(float x)
        {
            float fOut = 0.0f;
            for (int i = 0; i < 4; ++i)
            {
                std::vector<float>& line = _aComb[i];
                // Read and write share one position: the oldest sample is taken out before the new
                // one replaces it, so the delay is the line's whole length.
                const float y = line[_aCombAt[i]];
                // This low-pass in the feedback makes the highs die first. It passes a steady
                // level unchanged, so the loop gain is at most 0.8 and the tail decays.
                _aDamp[i] = y * 0.7f + _aDamp[i] * 0.3f;
                line[_aCombAt[i]] = x + _aDamp[i] * 0.8f;
                if (++_aCombAt[i] == line.size())
                    _aCombAt[i] = 0;
                fOut += y;
            }
            for (int i = 0; i < 2; ++i)
            {
                std::vector<float>& line = _aAllpass[i];
                const float y = line[_aAllpassAt[i]];
                // fOut is still the input of this stage here; it must be stored before the line
                // below turns it into the output.
                line[_aAllpassAt[i]] = fOut + y * 0.5f;
                if (++_aAllpassAt[i] == line.size())
                    _aAllpassAt[i] = 0;
                fOut = y - fOut;
            }
            return fOut;
        }

    private:
        std::vector<float> _aComb[4];
        std::vector<float> _aAllpass[2];
        std::size_t _aCombAt[4] = {};
        std::size_t _aAllpassAt[2] = {};
        float _aDamp[4] = {};
    };
}

// The notes may come in any order, since they are summed, but their start times must not be
// negative. The result holds two samples a frame.
std::vector<int16_t> CSynthesiser::Render(const SScore& score)
{
    const std::size_t iFrames = static_cast<std::size_t>(score.dLength * SR);
    std::vector<float> aLeft(iFrames, 0.0f), aRight(iFrames, 0.0f), aSend(iFrames, 0.0f);
    std::vector<float> aNote;
    uint32_t iSeed = 0x9E3779B9u;
    for (const SNote& note : score.aNotes)
    {
        // Stepped before the skip below, so a note's noise depends on its place in the list alone.
        // The fixed starting value makes the same score give the same samples.
        iSeed = iSeed * 1664525u + 1013904223u;
        const std::size_t iFirst = static_cast<std::size_t>(note.dStart * SR);
        if (iFirst >= iFrames)
            continue;
        // A tail running past the end of the score is cut here, which keeps the mixing loop inside
        // the buffers.
        const std::size_t iCount = std::min(static_cast<std::size_t>(Duration(note) * SR), iFrames - iFirst);
        aNote.assign(iCount, 0.0f);
        RenderNote(note, aNote, iSeed);
        const SVoiceInfo& info = VOICES[note.eVoice];
        // Chord tones spread across the stereo field by pitch.
        const float fPan = note.eVoice == _VOICE_PAD_ || note.eVoice == _VOICE_ORGAN_ ? 0.35f * ((note.iPitch % 3) - 1) : info.fPan;
        const float fGain = info.fGain * note.fVelocity;
        // Equal-power panning: the squares of the two sides add up to the same whatever the pan.
        // The pluck's 0.28 gives 0.6 left and 0.8 right.
        const float fLeft = fGain * std::sqrt(0.5f * (1.0f - fPan)), fRight = fGain * std::sqrt(0.5f * (1.0f + fPan));
        for (std::size_t i = 0; i < iCount; ++i)
        {
            aLeft[iFirst + i] += fLeft * aNote[i];
            aRight[iFirst + i] += fRight * aNote[i];
            // The send is taken before panning, so both reverberators get the same mono signal and
            // the width comes from their different line lengths.
            aSend[iFirst + i] += fGain * info.fSend * aNote[i];
        }
    }

    CReverberator reverbLeft(0), reverbRight(23);
    double dSquares = 0.0;
    float fPeak = 0.0f;
    for (std::size_t i = 0; i < iFrames; ++i)
    {
        aLeft[i] += 0.3f * reverbLeft.Process(aSend[i]);
        aRight[i] += 0.3f * reverbRight.Process(aSend[i]);
        dSquares += aLeft[i] * aLeft[i] + aRight[i] * aRight[i];
        fPeak = std::max({fPeak, std::fabs(aLeft[i]), std::fabs(aRight[i])});
    }

    // One loudness for every track, the peak kept below full scale.
    const double dRms = std::sqrt(dSquares / std::max<std::size_t>(1, 2 * iFrames));
    // The smaller of two gains, one for an RMS of 0.15 and one for a peak of 0.95. With an RMS of
    // 0.1 and a peak of 0.8 they are 1.5 and 1.19, so the peak decides. The tiny floors avoid
    // dividing by zero on a silent score.
    const float fGain = static_cast<float>(std::min(0.15 / std::max(dRms, 1e-9), 0.95 / std::max(fPeak, 1e-9f)));
    const std::size_t iFadeOut = static_cast<std::size_t>(2.0 * SR);
    std::vector<int16_t> aPcm(2 * iFrames);
    for (std::size_t i = 0; i < iFrames; ++i)
    {
        // Written as a sum because iFrames - iFadeOut would wrap for a track under two seconds.
        // Such a track starts already reduced: one of 1 s begins at 0.5.
        const float fFade = i + iFadeOut > iFrames ? static_cast<float>(iFrames - i) / iFadeOut : 1.0f;
        // Clamped before scaling so that the conversion cannot overflow 16 bits.
        aPcm[2 * i] = static_cast<int16_t>(std::lround(std::clamp(aLeft[i] * fGain * fFade, -1.0f, 1.0f) * 32767.0f));
        aPcm[2 * i + 1] = static_cast<int16_t>(std::lround(std::clamp(aRight[i] * fGain * fFade, -1.0f, 1.0f) * 32767.0f));
    }
    return aPcm;
}
