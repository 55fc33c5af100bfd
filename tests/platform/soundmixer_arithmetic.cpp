/*
 * Checks the mixer's results against values worked out by hand, without a sound device. Each test
 * makes a mixer with its own output rate, creates voices from short waves, sets and starts them,
 * and then asks for frames; a voice moves on only through that mixing. The output is interleaved
 * stereo, with frame n on the left at index 2n and on the right at 2n + 1, so successive frames of
 * a mono wave are read at even indices. Where the wave and the output have the same rate, one
 * output frame is one sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/soundmixer.h"

namespace
{
    // The samples are interleaved by channel. The wave is held by a shared pointer because several
    // voices can play it at once.
    std::shared_ptr<CWaveData> MakeWave(int iChannels, int iFrequency, std::vector<float> aSamples)
    {
        auto pWave = std::make_shared<CWaveData>();
        pWave->SetSamples(iChannels, iFrequency, std::move(aSamples));
        return pWave;
    }

    // Returns two floats for each frame. The buffer starts at zero, so the result holds nothing
    // but the voices.
    std::vector<float> MixFrames(CSoundMixer& oMixer, int iFrames)
    {
        std::vector<float> aOut(static_cast<std::size_t>(iFrames) * 2, 0.0f);
        oMixer.Mix(aOut.data(), iFrames);
        return aOut;
    }
}

TEST(SoundMixerArithmetic, LevelsInHundredthsOfADecibel)
{
    struct SCase
    {
        int _iLevel;
        double _fGain;
    };
    // The gain is 10 to the power of level / 2000, so -600 gives 10^-0.3 = 0.501187. From -10000
    // down it is exactly 0, and above 0 it stays at 1: a level can only lower a sound.
    const SCase aCases[] = {
        {0, 1.0},           {-600, 0.501187},  {-2000, 0.1},   {-4000, 0.01},
        {-10000, 0.0},      {-20000, 0.0},     {500, 1.0},     {-1, 0.998849},
    };
    for (const SCase& oCase : aCases)
        EXPECT_NEAR(oCase._fGain, CSoundMixer::LevelToGain(oCase._iLevel), 1e-5) << oCase._iLevel;
}

TEST(SoundMixerArithmetic, PanLowersOnlyTheFarSide)
{
    struct SCase
    {
        int _iPan;
        double _fLeft;
        double _fRight;
    };
    // The far side is lowered as by a level of the same size: pan 2000 leaves the left at 0.1,
    // like level -2000. The near side is not raised.
    const SCase aCases[] = {
        {0, 1.0, 1.0}, {2000, 0.1, 1.0}, {-2000, 1.0, 0.1}, {10000, 0.0, 1.0}, {-10000, 1.0, 0.0},
    };
    for (const SCase& oCase : aCases)
    {
        float fLeft, fRight;
        CSoundMixer::PanToGains(oCase._iPan, fLeft, fRight);
        EXPECT_NEAR(oCase._fLeft, fLeft, 1e-6) << oCase._iPan;
        EXPECT_NEAR(oCase._fRight, fRight, 1e-6) << oCase._iPan;
    }
}

TEST(SoundMixerArithmetic, MonoVoiceIsScaledByLevelAndPan)
{
    CSoundMixer oMixer(8000);
    int iVoice = oMixer.CreateVoice(MakeWave(1, 8000, {0.5f, 0.5f, 0.5f, 0.5f}));
    ASSERT_GE(iVoice, 0);
    ASSERT_TRUE(oMixer.SetLevel(iVoice, -2000));
    ASSERT_TRUE(oMixer.SetPan(iVoice, 2000));
    ASSERT_TRUE(oMixer.Play(iVoice, false));
    std::vector<float> aOut = MixFrames(oMixer, 2);
    // Level and pan multiply: on the left 0.5 * 0.1 * 0.1 = 0.005, and on the right, which the pan
    // leaves alone, 0.05.
    EXPECT_NEAR(0.5 * 0.1 * 0.1, aOut[0], 1e-6);
    EXPECT_NEAR(0.5 * 0.1, aOut[1], 1e-6);
}

TEST(SoundMixerArithmetic, StereoVoiceKeepsItsChannels)
{
    CSoundMixer oMixer(8000);
    // Two frames with different left and right values, so swapped or blended channels would show.
    int iVoice = oMixer.CreateVoice(MakeWave(2, 8000, {0.25f, -0.75f, 0.25f, -0.75f}));
    oMixer.Play(iVoice, false);
    std::vector<float> aOut = MixFrames(oMixer, 1);
    EXPECT_FLOAT_EQ(0.25f, aOut[0]);
    EXPECT_FLOAT_EQ(-0.75f, aOut[1]);
}

// The frequency sets the playback rate: at twice the output rate every other frame is
// heard, at half it each frame is heard twice with the step between them interpolated.
TEST(SoundMixerArithmetic, FrequencyResamplesLinearly)
{
    // Sample i has the value i / 10, so each output value tells which place in the wave it was
    // read from.
    auto pRamp = MakeWave(1, 1000, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f});

    CSoundMixer oFast(1000);
    int iFast = oFast.CreateVoice(pRamp);
    // 2000 against an output rate of 1000 is a step of two samples per frame: places 0, 2 and 4.
    ASSERT_TRUE(oFast.SetFrequency(iFast, 2000));
    oFast.Play(iFast, false);
    std::vector<float> aFast = MixFrames(oFast, 3);
    EXPECT_NEAR(0.0f, aFast[0], 1e-6);
    EXPECT_NEAR(0.2f, aFast[2], 1e-6);
    EXPECT_NEAR(0.4f, aFast[4], 1e-6);

    CSoundMixer oSlow(1000);
    int iSlow = oSlow.CreateVoice(pRamp);
    // A step of half a sample: places 0, 0.5, 1 and 1.5. The odd frames fall halfway between two
    // samples, so 0.5 gives 0.05.
    ASSERT_TRUE(oSlow.SetFrequency(iSlow, 500));
    oSlow.Play(iSlow, false);
    std::vector<float> aSlow = MixFrames(oSlow, 4);
    EXPECT_NEAR(0.0f, aSlow[0], 1e-6);
    EXPECT_NEAR(0.05f, aSlow[2], 1e-6);
    EXPECT_NEAR(0.1f, aSlow[4], 1e-6);
    EXPECT_NEAR(0.15f, aSlow[6], 1e-6);

    // The sound's own frequency against another output rate resamples too.
    CSoundMixer oOutput(2000);
    // No frequency is set, so the voice takes the wave's 1000. Against 2000 that is a step of a
    // half again.
    int iOutput = oOutput.CreateVoice(pRamp);
    EXPECT_EQ(1000, oOutput.GetFrequency(iOutput));
    oOutput.Play(iOutput, false);
    std::vector<float> aOutput = MixFrames(oOutput, 2);
    EXPECT_NEAR(0.05f, aOutput[2], 1e-6);
}

TEST(SoundMixerArithmetic, OutOfRangeSettingsAreRefusedAndKept)
{
    CSoundMixer oMixer(8000);
    int iVoice = oMixer.CreateVoice(MakeWave(1, 8000, {0.5f}));
    // A valid level other than the starting one, so that a refused call which still changed it
    // would be noticed.
    ASSERT_TRUE(oMixer.SetLevel(iVoice, -300));
    EXPECT_FALSE(oMixer.SetLevel(iVoice, 1));
    EXPECT_FALSE(oMixer.SetLevel(iVoice, -10001));
    EXPECT_EQ(-300, oMixer.GetLevel(iVoice));
    EXPECT_FALSE(oMixer.SetPan(iVoice, 10001));
    // 99 and 200001 are one step outside the accepted range of 100 to 200000.
    EXPECT_FALSE(oMixer.SetFrequency(iVoice, 99));
    EXPECT_FALSE(oMixer.SetFrequency(iVoice, 200001));
    EXPECT_EQ(8000, oMixer.GetFrequency(iVoice));
    // Calls with a voice number that was never handed out are refused and return false.
    EXPECT_FALSE(oMixer.Play(iVoice + 1, false));
    EXPECT_FALSE(oMixer.SetLevel(-1, 0));
    // A wave without samples gets no voice.
    EXPECT_EQ(-1, oMixer.CreateVoice(std::make_shared<CWaveData>()));
}

TEST(SoundMixerArithmetic, DuplicatesShareSamplesButPlayApart)
{
    auto pWave = MakeWave(1, 1000, {0.5f, 0.5f, 0.5f, 0.5f});
    CSoundMixer oMixer(1000);
    int iOriginal = oMixer.CreateVoice(pWave);
    oMixer.SetLevel(iOriginal, -2000);
    oMixer.SetPan(iOriginal, -500);
    oMixer.SetFrequency(iOriginal, 2000);
    int iCopy = oMixer.DuplicateVoice(iOriginal);
    ASSERT_GE(iCopy, 0);
    ASSERT_NE(iOriginal, iCopy);
    // The test, the original voice and the copy each hold the one wave; a copy of the samples
    // would leave the count at 2.
    EXPECT_EQ(3, pWave.use_count());
    EXPECT_EQ(-2000, oMixer.GetLevel(iCopy));
    EXPECT_EQ(-500, oMixer.GetPan(iCopy));
    EXPECT_EQ(2000, oMixer.GetFrequency(iCopy));
    EXPECT_FALSE(oMixer.IsPlaying(iCopy));

    // Two copies playing add up; the copy's own level is its own.
    oMixer.SetLevel(iCopy, 0);
    oMixer.SetPan(iCopy, 0);
    oMixer.Play(iOriginal, false);
    oMixer.Play(iCopy, false);
    std::vector<float> aOut = MixFrames(oMixer, 1);
    // The original adds 0.5 * 0.1 and the copy 0.5. The original's pan of -500 lowers only the
    // right side, so the left one is compared.
    EXPECT_NEAR(0.5 * 0.1 + 0.5, aOut[0], 1e-6);

    oMixer.ReleaseVoice(iOriginal);
    // Releasing the original gives up its hold alone; the copy keeps the wave and plays on.
    EXPECT_EQ(2, pWave.use_count());
    EXPECT_TRUE(oMixer.IsPlaying(iCopy));
    // A released voice can no longer be duplicated.
    EXPECT_EQ(-1, oMixer.DuplicateVoice(iOriginal));
}

TEST(SoundMixerArithmetic, EndStopsAndRewindsLoopWraps)
{
    CSoundMixer oMixer(1000);
    auto pWave = MakeWave(1, 1000, {0.1f, 0.2f, 0.3f});
    int iOnce = oMixer.CreateVoice(pWave);
    int iLoop = oMixer.CreateVoice(pWave);
    oMixer.Play(iOnce, false);
    oMixer.Play(iLoop, true);
    EXPECT_TRUE(oMixer.IsLooping(iLoop));
    EXPECT_FALSE(oMixer.IsLooping(iOnce));
    // Five frames from a wave of three: the single voice ends after frame 2, and the loop gives
    // its first two samples again in frames 3 and 4.
    std::vector<float> aOut = MixFrames(oMixer, 5);
    EXPECT_FALSE(oMixer.IsPlaying(iOnce));
    // Running to the end rewinds the voice, so the next Play starts from the beginning.
    EXPECT_EQ(0u, oMixer.GetPosition(iOnce));
    EXPECT_TRUE(oMixer.IsPlaying(iLoop));
    // Both at first; from frame 3 on the single voice is silent and the loop starts over.
    EXPECT_NEAR(0.1f + 0.1f, aOut[0], 1e-6);
    EXPECT_NEAR(0.3f + 0.3f, aOut[4], 1e-6);
    EXPECT_NEAR(0.1f, aOut[6], 1e-6);
    EXPECT_NEAR(0.2f, aOut[8], 1e-6);
}

TEST(SoundMixerArithmetic, StopKeepsThePositionForTheNextPlay)
{
    CSoundMixer oMixer(1000);
    int iVoice = oMixer.CreateVoice(MakeWave(1, 1000, {0.1f, 0.2f, 0.3f, 0.4f}));
    oMixer.Play(iVoice, false);
    MixFrames(oMixer, 2);
    // Unlike reaching the end, Stop leaves the voice at frame 2. Silence mixed meanwhile does not
    // move it, so the next Play goes on with the third sample, 0.3.
    oMixer.Stop(iVoice);
    EXPECT_EQ(2u, oMixer.GetPosition(iVoice));
    std::vector<float> aSilent = MixFrames(oMixer, 1);
    EXPECT_EQ(0.0f, aSilent[0]);
    oMixer.Play(iVoice, false);
    std::vector<float> aOut = MixFrames(oMixer, 1);
    EXPECT_NEAR(0.3f, aOut[0], 1e-6);
}

TEST(SoundMixerArithmetic, SixteenBitOutputAddsAndSaturates)
{
    CSoundMixer oMixer(1000);
    int iVoice = oMixer.CreateVoice(MakeWave(1, 1000, {1.0f, 0.5f}));
    oMixer.Play(iVoice, false);
    // MixInto adds to what the buffer already holds. A sample of 1.0 counts as 32767, so 10000 +
    // 32767 is cut to 32767 instead of wrapping round, while -100 + 32767 = 32667 fits.
    std::int16_t aOut[4] = {10000, -100, 0, 0};
    oMixer.MixInto(aOut, 2);
    EXPECT_EQ(32767, aOut[0]);
    EXPECT_EQ(32667, aOut[1]);
    // 0.5 * 32767 = 16383.5, which is rounded to 16384 and not cut off.
    EXPECT_EQ(16384, aOut[2]);
}
