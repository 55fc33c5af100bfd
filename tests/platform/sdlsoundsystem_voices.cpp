// The sound system's slot, voice and fading rules, on a mixer without a device: playback
// advances only when the test mixes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "platform/linuxsystemfactory.h"
#include "platform/sdlsoundsystem.h"
#include "platform/wavebuilder.h"
#include "shell/systemfactory.h"

namespace
{
    // The sound system is a member, so it is built before SetUp and destroyed after TearDown. Its
    // constructor and destructor therefore run without the factory and the log target that are
    // installed here.
    class SdlSoundSystemVoices : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget();
            SetLogTarget(_pLog);
            // The sound system asks the factory whether a file exists.
            InstallSystemFactory(new CLinuxSystemFactory());
            // 800 frames at 8000 a second. The mixer runs at the same rate, so each mixed frame
            // moves a voice on by exactly one frame and positions can be compared directly.
            _oFolder.Put("click.wav", WaveTest::Tone(800, 8000, 440.0));
            _oFolder.Put("other.wav", WaveTest::Tone(400, 8000, 220.0));
            _oFolder.Put("broken.wav", "RIFF\x04\x00\x00\x00WAVE");
        }

        void TearDown() override
        {
            DeleteSystemFactory();
            SetLogTarget(nullptr);
        }

        CString File(const char* pName) const { return CString(_oFolder.Join(pName)); }

        // Plays for iFrames output frames.
        void Mix(int iFrames)
        {
            // Two floats for each frame, left and right.
            std::vector<float> aOut(static_cast<std::size_t>(iFrames) * 2, 0.0f);
            _oSystem.GetMixer().Mix(aOut.data(), iFrames);
        }

        // Goes from the sound's id to its slot, then to the mixer's voice for that slot and copy,
        // and reads the level there. The result is the level really in force, not the one asked
        // for.
        int Level(int iId, int iVoice = 0)
        {
            return _oSystem.GetMixer().GetLevel(_oSystem.GetMixerVoice(_oSystem.GetSlot(iId), iVoice));
        }

        CTempFolder _oFolder;
        CMemoryLogTarget* _pLog = nullptr;
        // Given an output rate, the system mixes without opening a device.
        CSdlSoundSystem _oSystem{8000};
    };
}

TEST_F(SdlSoundSystemVoices, ManyVoicesTakeTheFirstFreeThenRestartVoiceZero)
{
    // The last argument decides the number of voices: 1 gives the sound 64 of them, 0 gives it a
    // single one.
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 1));
    _oSystem.SetSoundVolume(100, 0);
    int iSlot = _oSystem.GetSlot(0);
    CSoundMixer& oMixer = _oSystem.GetMixer();
    // Nothing is mixed between the starts, so no voice comes free and each Play has to take the
    // next one.
    for (int i = 0; i < 64; ++i)
    {
        _oSystem.Play(0);
        EXPECT_TRUE(oMixer.IsPlaying(_oSystem.GetMixerVoice(iSlot, i))) << i;
    }
    Mix(100);
    EXPECT_EQ(100u, oMixer.GetPosition(_oSystem.GetMixerVoice(iSlot, 0)));
    _oSystem.Play(0);   // the 65th
    // Voice 0 went from 100 back to 0 while voice 1 stayed at 100, so just the one voice was taken
    // over.
    EXPECT_EQ(0u, oMixer.GetPosition(_oSystem.GetMixerVoice(iSlot, 0)));
    EXPECT_EQ(100u, oMixer.GetPosition(_oSystem.GetMixerVoice(iSlot, 1)));
    // All 64 voices share the one decoded file.
    EXPECT_EQ(64, oMixer.GetVoiceCount());
}

TEST_F(SdlSoundSystemVoices, OneVoiceRestartsFromTheBeginning)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    _oSystem.SetSoundVolume(100, 0);
    // A sound with a single voice has only voice 0; asking for the next gives -1.
    EXPECT_EQ(-1, _oSystem.GetMixerVoice(_oSystem.GetSlot(0), 1));
    _oSystem.Play(0);
    Mix(300);
    int iVoice = _oSystem.GetMixerVoice(_oSystem.GetSlot(0), 0);
    EXPECT_EQ(300u, _oSystem.GetMixer().GetPosition(iVoice));
    _oSystem.Play(0);
    EXPECT_EQ(0u, _oSystem.GetMixer().GetPosition(iVoice));
    EXPECT_TRUE(_oSystem.IsPlaying(0));
    // Exactly the length of the sound: the voice stops with its last frame and needs no further
    // mix to notice the end.
    Mix(800);
    EXPECT_FALSE(_oSystem.IsPlaying(0));
}

TEST_F(SdlSoundSystemVoices, StartLevelFollowsScaleAndVolume)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    struct SCase
    {
        float _fEffects;
        int _iSoundVolume;
        int _iScale;
        int _iLevel;
    };
    // The start level is scale * volume / 100 - 10000. Effects at 0.5 give a scale of 8400, and
    // with volume 100 a level of -1600; full effects with volume 50 give 5000 - 10000 = -5000.
    const SCase aCases[] = {
        {1.0f, 100, 10000, 0},
        {0.5f, 100, 8400, -1600},
        {0.1f, 100, 5600, -4400},
        {0.0f, 100, 0, -10000},
        {1.0f, 50, 10000, -5000},
    };
    for (const SCase& oCase : aCases)
    {
        _oSystem.SetVolume(oCase._fEffects);
        EXPECT_EQ(oCase._iScale, _oSystem.GetVolumeScale()) << oCase._fEffects;
        // The order matters: the level is worked out from both settings and heard from the next
        // start on.
        _oSystem.SetSoundVolume(oCase._iSoundVolume, 0);
        _oSystem.Play(0);
        EXPECT_EQ(oCase._iLevel, Level(0)) << oCase._fEffects << " " << oCase._iSoundVolume;
    }
}

TEST_F(SdlSoundSystemVoices, AVolumeAboveAHundredIsRefusedAndLogged)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    _oSystem.SetSoundVolume(100, 0);
    _oSystem.Play(0);
    // Levels are given here from 0 to 10000, so 7000 becomes -3000 in the mixer.
    _oSystem.SetSoundLevel(0, 7000);
    // 150 would work out to 15000 - 10000 = 5000, above the mixer's top level of 0. The refusal is
    // logged, the voice keeps its -3000, and the sound still starts.
    _oSystem.SetSoundVolume(150, 0);
    _oSystem.Play(0);
    EXPECT_TRUE(_pLog->Contains("Failed to set volume for sound 0"));
    EXPECT_EQ(-3000, Level(0));
    EXPECT_TRUE(_oSystem.IsPlaying(0));
}

TEST_F(SdlSoundSystemVoices, FadeStepsThenStopsAndStaysFading)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    _oSystem.SetSoundVolume(100, 0);
    // Looped, so that the sound cannot end by itself and only the fade can stop it.
    _oSystem.Play(0, 1);
    _oSystem.FadeOut(0);
    EXPECT_TRUE(_oSystem.IsFading(0));
    // Update takes a running time, not the time passed: 1.5 and then 3.0 are two equal steps of
    // 4999. A third step from -9998 would go below -10000, so the voice is stopped instead.
    _oSystem.Update(1.5f);
    EXPECT_EQ(-4999, Level(0));
    _oSystem.Update(3.0f);
    EXPECT_EQ(-9998, Level(0));
    EXPECT_TRUE(_oSystem.IsPlaying(0));
    _oSystem.Update(4.5f);
    EXPECT_FALSE(_oSystem.IsPlaying(0));
    // The fading mark outlives the voice; the next Play clears it.
    EXPECT_TRUE(_oSystem.IsFading(0));
}

TEST_F(SdlSoundSystemVoices, FadingTwiceIsTwiceAsFast)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    _oSystem.SetSoundVolume(100, 0);
    _oSystem.Play(0, 1);
    _oSystem.FadeOut(0);
    _oSystem.FadeOut(0);
    _oSystem.Update(0.3f);
    // One fade would have taken 1000 off in 0.3 seconds; each call to FadeOut adds its own share.
    EXPECT_EQ(-2 * 1000, Level(0));
    // After 1.5 seconds more, a single fade would stand near -6000 and still play. The double one
    // has passed the bottom.
    _oSystem.Update(1.8f);
    EXPECT_FALSE(_oSystem.IsPlaying(0));
}

TEST_F(SdlSoundSystemVoices, StartingAFadingSoundStartsItAtItsLevel)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 1));
    _oSystem.SetSoundVolume(100, 0);
    _oSystem.Play(0, 1);
    _oSystem.FadeOut(0);
    _oSystem.Update(1.5f);
    // Comes in the middle of the fade, with voice 0 near half level.
    _oSystem.Play(0);
    EXPECT_FALSE(_oSystem.IsFading(0));
    int iSlot = _oSystem.GetSlot(0);
    // The fading copy was stopped first, so voice 0 is free again and starts at full level.
    EXPECT_EQ(0, Level(0, 0));
    EXPECT_FALSE(_oSystem.GetMixer().IsPlaying(_oSystem.GetMixerVoice(iSlot, 1)));
    // A later update must not lower the new start, or the old fade would still be at work.
    _oSystem.Update(3.0f);
    EXPECT_EQ(0, Level(0, 0));
}

TEST_F(SdlSoundSystemVoices, PauseAndResumeKeepThePlace)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    _oSystem.SetSoundVolume(100, 0);
    _oSystem.Play(0, 1);
    Mix(200);
    _oSystem.Pause(0);
    EXPECT_FALSE(_oSystem.IsPlaying(0));
    // The sound system keeps the paused state itself, apart from the mixer, where the voice is
    // merely not playing.
    EXPECT_EQ(CSdlSoundSystem::_STATE_PAUSED_, _oSystem.GetVoiceState(_oSystem.GetSlot(0), 0));
    _oSystem.Resume(0);
    int iVoice = _oSystem.GetMixerVoice(_oSystem.GetSlot(0), 0);
    // Resume is not told whether to loop; it has to remember it from the Play before the pause.
    EXPECT_TRUE(_oSystem.GetMixer().IsLooping(iVoice));
    EXPECT_EQ(200u, _oSystem.GetMixer().GetPosition(iVoice));
}

TEST_F(SdlSoundSystemVoices, PanAndFrequencyAreClamped)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 1));
    // The sound system brings values into range before it hands them on: pan to -10000..10000 and
    // frequency to 100..200000. The mixer alone would refuse them and keep the old ones.
    _oSystem.SetPan(0, 20000);
    _oSystem.SetFrequency(0, 50);
    int iSlot = _oSystem.GetSlot(0);
    // The first and the last of the 64 voices, to show that a setting reaches the copies too.
    for (int iVoice : {0, 63})
    {
        EXPECT_EQ(10000, _oSystem.GetMixer().GetPan(_oSystem.GetMixerVoice(iSlot, iVoice)));
        EXPECT_EQ(100, _oSystem.GetMixer().GetFrequency(_oSystem.GetMixerVoice(iSlot, iVoice)));
    }
    _oSystem.SetPan(0, -20000);
    _oSystem.SetFrequency(0, 300000);
    EXPECT_EQ(-10000, _oSystem.GetMixer().GetPan(_oSystem.GetMixerVoice(iSlot, 0)));
    EXPECT_EQ(200000, _oSystem.GetMixer().GetFrequency(_oSystem.GetMixerVoice(iSlot, 0)));
}

TEST_F(SdlSoundSystemVoices, TheSameFileIsReadOnceAndShared)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    std::filesystem::remove(_oFolder.Join("click.wav"));
    // A second read would fail now: the load succeeds only by sharing the first one.
    ASSERT_TRUE(_oSystem.LoadSound(1, File("click.wav"), 0));
    // Only the samples are shared; each id still has its own slot and so its own voices and
    // settings.
    EXPECT_NE(_oSystem.GetSlot(0), _oSystem.GetSlot(1));
    EXPECT_FALSE(_pLog->Contains("Couldn't load file"));
}

TEST_F(SdlSoundSystemVoices, DisablingStopsEverythingAndBlocksStarts)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    ASSERT_TRUE(_oSystem.LoadSound(1, File("other.wav"), 1));
    // Both loop, so nothing but the disabling can stop them.
    _oSystem.Play(0, 1);
    _oSystem.Play(1, 1);
    _oSystem.SetEnabled(false);
    EXPECT_FALSE(_oSystem.IsPlaying(0));
    EXPECT_FALSE(_oSystem.IsPlaying(1));
    _oSystem.Play(0);
    EXPECT_FALSE(_oSystem.IsPlaying(0));
    _oSystem.SetEnabled(true);
    // Enabling only allows new starts; it does not bring back what was playing before.
    EXPECT_FALSE(_oSystem.IsPlaying(0));
    _oSystem.Play(0);
    EXPECT_TRUE(_oSystem.IsPlaying(0));
}

// A failed load uses no slot and leaves its id pointing at nothing, not at slot 0.
TEST_F(SdlSoundSystemVoices, AFailedLoadLeavesTheIdUnbound)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 0));
    EXPECT_FALSE(_oSystem.LoadSound(1, File("missing.wav"), 0));
    EXPECT_TRUE(_pLog->Contains("Couldn't load file: " + File("missing.wav")));
    EXPECT_FALSE(_oSystem.LoadSound(2, File("broken.wav"), 0));
    // Still 1 after two failed loads: the counter moves only when a load succeeds.
    EXPECT_EQ(1, _oSystem.GetNextSlot());
    for (int iId : {1, 2})
    {
        EXPECT_EQ(-1, _oSystem.GetSlot(iId));
        _oSystem.Play(iId, 1);
        EXPECT_FALSE(_oSystem.IsPlaying(iId));
    }
    // Playing the unbound ids must not have started the sound in slot 0.
    EXPECT_FALSE(_oSystem.IsPlaying(0));
    ASSERT_TRUE(_oSystem.LoadSound(3, File("other.wav"), 0));
    EXPECT_EQ(1, _oSystem.GetSlot(3));
}

TEST_F(SdlSoundSystemVoices, IdsAndSlotsBeyondTheTablesAreRefused)
{
    // Ids run from 0 to 127, so 128 and -1 are the nearest ones outside.
    EXPECT_FALSE(_oSystem.LoadSound(128, File("click.wav"), 0));
    EXPECT_FALSE(_oSystem.LoadSound(-1, File("click.wav"), 0));
    EXPECT_TRUE(_pLog->Contains("out of range"));
    EXPECT_EQ(0, _oSystem.GetNextSlot());
    for (int i = 0; i < 128; ++i)
        ASSERT_TRUE(_oSystem.LoadSound(i, File("click.wav"), 0)) << i;
    // A 129th sound cannot come from a fresh id either: every slot is taken.
    _oSystem.UnloadSound(5);
    EXPECT_FALSE(_oSystem.LoadSound(5, File("other.wav"), 0));
    EXPECT_TRUE(_pLog->Contains("Too many sounds"));
    EXPECT_EQ(128, _oSystem.GetNextSlot());
    // The last valid id works like the others, while 128 is ignored.
    _oSystem.Play(127, 1);
    EXPECT_TRUE(_oSystem.IsPlaying(127));
    _oSystem.Play(128);
    EXPECT_FALSE(_oSystem.IsPlaying(128));
}

TEST_F(SdlSoundSystemVoices, UnloadReleasesTheVoices)
{
    ASSERT_TRUE(_oSystem.LoadSound(0, File("click.wav"), 1));
    EXPECT_EQ(64, _oSystem.GetMixer().GetVoiceCount());
    // Leaves a fade pending, which the unload has to clear along with the voices.
    _oSystem.FadeOut(0);
    _oSystem.UnloadSound(0);
    EXPECT_EQ(0, _oSystem.GetMixer().GetVoiceCount());
    _oSystem.Play(0);
    EXPECT_FALSE(_oSystem.IsPlaying(0));
    EXPECT_FALSE(_oSystem.IsFading(0));
    // An update after the unload must find no voice to fade; it only has to return.
    _oSystem.Update(10.0f);
}
