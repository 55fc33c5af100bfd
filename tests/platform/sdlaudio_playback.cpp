// Effects and music through the real audio path: SDL's disk driver writes what the device
// plays into a file, which the tests read back. Skipped only when SDL audio cannot start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "foundation/exception.h"
#include "foundation/logtarget.h"
#include "foundation/scripttesthelpers.h"
#include "foundation/tempfolder.h"
#include "platform/linuxsystemfactory.h"
#include "platform/sdlaudiodevice.h"
#include "platform/sdlmusicplayer.h"
#include "platform/sdlsoundsystem.h"
#include "platform/wavebuilder.h"
#include "shell/systemfactory.h"
#include "shell/musicplayerbase.h"

namespace
{
    // Polls until the condition holds; the bound only keeps a broken run from hanging.
    template <typename TCondition>
    bool WaitFor(TCondition condition)
    {
        // 2000 rounds of 5 ms give the condition at least ten seconds before the wait is given up.
        for (int i = 0; i < 2000; ++i)
        {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One last look after the final sleep, so a condition that comes true during it still
        // counts.
        return condition();
    }

    // Reads the bytes as 16-bit samples in the machine's own byte order and returns the largest
    // distance from zero. The channels are not told apart, an odd byte at the end is ignored, and
    // an empty recording gives 0.
    int PeakOf(const std::string& sRaw)
    {
        int iPeak = 0;
        for (std::size_t i = 0; i + 1 < sRaw.size(); i += 2)
        {
            std::int16_t iSample;
            // Copied rather than cast, because the string's bytes need not be aligned for a 16-bit
            // read.
            std::memcpy(&iSample, sRaw.data() + i, 2);
            // Widened to int first, so that a sample of -32768 counts as 32768 instead of
            // overflowing.
            iPeak = std::max(iPeak, std::abs(static_cast<int>(iSample)));
        }
        return iPeak;
    }

    // SetUp picks the driver by trying to open the device. TearDown runs even when SetUp skips, so
    // the factory is removed in either case.
    class SdlAudioPlayback : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InstallSystemFactory(new CLinuxSystemFactory());
            // The disk driver lets the test hear the output; the dummy driver at least runs
            // the whole path. Only when neither starts is there nothing to test.
            for (const char* pDriver : {"disk", "dummy"})
            {
                // emplace destroys the setting for the previous driver before it makes the next,
                // so the two scopes never overlap.
                _oDriver.emplace("SDL_AUDIODRIVER", pDriver);
                if (CSdlAudioDevice::Acquire())
                {
                    // Opening was only a trial. The device is given back so that each test opens
                    // it itself and can see it closed again at the end.
                    CSdlAudioDevice::Release();
                    _bHearing = std::string(pDriver) == "disk";
                    return;
                }
            }
            GTEST_SKIP() << "SDL audio cannot start";
        }

        void TearDown() override { DeleteSystemFactory(); }

        // The peak of what the device played; -1 when the driver keeps nothing.
        int OutputPeak() const { return _bHearing ? PeakOf(_oFolder.Get("out.raw")) : -1; }

        CTempFolder _oFolder;
        // Built from _oFolder, so it has to be declared after it. Being a member, it is in place
        // before SetUp first opens the device.
        CScopedEnvironment _oFile{"SDL_DISKAUDIOFILE", _oFolder.Join("out.raw").c_str()};
        std::optional<CScopedEnvironment> _oDriver;
        bool _bHearing = false;     // the disk driver writes the output to a file
    };
}

TEST_F(SdlAudioPlayback, GeneratedWaveSoundsThroughTheMixer)
{
    // 2205 frames at 22050 a second last a tenth of a second.
    _oFolder.Put("tone.wav", WaveTest::Tone(2205, 22050, 440.0));
    {
        // The inner block ends the sound system, and with it the device, before the recording is
        // read.
        CSdlSoundSystem oSystem;
        EXPECT_TRUE(CSdlAudioDevice::IsOpen());
        ASSERT_TRUE(oSystem.LoadSound(0, CString(_oFolder.Join("tone.wav")), 1));
        oSystem.SetSoundVolume(100, 0);
        oSystem.Play(0);
        EXPECT_TRUE(oSystem.IsPlaying(0));
        // The device plays on by itself, so the end of the sound has to be waited for.
        EXPECT_TRUE(WaitFor([&oSystem] { return !oSystem.IsPlaying(0); }));
    }
    EXPECT_FALSE(CSdlAudioDevice::IsOpen());
    // The tone is at half amplitude and plays at full level.
    if (_bHearing)
    {
        // Half amplitude is a peak of about 16384. The band around it leaves room for resampling,
        // yet catches a tone that is lowered or doubled.
        EXPECT_GT(OutputPeak(), 15000);
        EXPECT_LT(OutputPeak(), 17500);
    }
}

TEST_F(SdlAudioPlayback, SilencedSoundStaysSilent)
{
    _oFolder.Put("tone.wav", WaveTest::Tone(2205, 22050, 440.0));
    {
        CSdlSoundSystem oSystem;
        ASSERT_TRUE(oSystem.LoadSound(0, CString(_oFolder.Join("tone.wav")), 0));
        oSystem.SetSoundVolume(100, 0);
        // Set before Play, because a voice takes its level when it starts.
        oSystem.SetVolume(0.0f);
        oSystem.Play(0);
        // A silent sound is still played through to its end and is not dropped at the start.
        EXPECT_TRUE(WaitFor([&oSystem] { return !oSystem.IsPlaying(0); }));
    }
    if (_bHearing)
    {
        // Exactly 0, not merely quiet: the lowest level has to mute the sound completely.
        EXPECT_EQ(0, OutputPeak());
    }
}

TEST_F(SdlAudioPlayback, MusicPlaysRunsAndFinishesOnce)
{
    _oFolder.Put("track.wav", WaveTest::Tone(4410, 44100, 330.0));
    {
        CSdlMusicPlayer oPlayer;
        ASSERT_TRUE(oPlayer.HasDevice());
        // A missing file and an unreadable one are both refused, and neither may keep the player
        // from taking the good track after them.
        EXPECT_FALSE(oPlayer.Play(CString(_oFolder.Join("missing.mp3"))));
        _oFolder.Put("junk.mp3", "not music at all");
        EXPECT_FALSE(oPlayer.Play(CString(_oFolder.Join("junk.mp3"))));

        ASSERT_TRUE(oPlayer.Play(CString(_oFolder.Join("track.wav"))));
        // Play only makes the track ready. It starts with the first Run, so until then the player
        // is neither playing nor finished.
        EXPECT_FALSE(oPlayer.IsPlaying());
        EXPECT_FALSE(oPlayer.HasFinished());
        EXPECT_TRUE(oPlayer.Run());
        EXPECT_TRUE(oPlayer.IsPlaying());
        EXPECT_EQ(0, oPlayer.GetVolumeLevel());
        // HasFinished gives the end out once and clears it. WaitFor returns at the first true
        // without asking again, so the next line sees the answer after the clearing.
        EXPECT_TRUE(WaitFor([&oPlayer] { return oPlayer.HasFinished(); }));
        EXPECT_FALSE(oPlayer.HasFinished());
        // The end of the track does not change the play state; the player counts as playing until
        // it is told otherwise.
        EXPECT_TRUE(oPlayer.IsPlaying());
    }
    if (_bHearing)
    {
        EXPECT_GT(OutputPeak(), 15000);
    }
}

TEST_F(SdlAudioPlayback, MusicStateMoves)
{
    // A whole second of sound, so that the track does not run out while the states are being
    // checked.
    _oFolder.Put("track.wav", WaveTest::Tone(44100, 44100, 330.0));
    CSdlMusicPlayer oPlayer;
    ASSERT_TRUE(oPlayer.HasDevice());
    EXPECT_EQ(CMusicPlayerBase::_STATE_STOPPED_, CMusicPlayerBase::GetPlayState());
    // Stopping a player that is already stopped succeeds.
    EXPECT_TRUE(oPlayer.Stop());
    ASSERT_TRUE(oPlayer.Play(CString(_oFolder.Join("track.wav"))));
    EXPECT_TRUE(oPlayer.Run());
    EXPECT_TRUE(oPlayer.TogglePause());
    EXPECT_EQ(CMusicPlayerBase::_STATE_PAUSED_, CMusicPlayerBase::GetPlayState());
    EXPECT_FALSE(oPlayer.IsPlaying());
    // A paused track is silent but must not be taken for one that has ended, or the caller would
    // move on to the next.
    EXPECT_FALSE(oPlayer.HasFinished());
    EXPECT_TRUE(oPlayer.TogglePause());
    EXPECT_TRUE(oPlayer.IsPlaying());
    EXPECT_TRUE(oPlayer.Stop());
    EXPECT_EQ(CMusicPlayerBase::_STATE_STOPPED_, CMusicPlayerBase::GetPlayState());
    // A halt is no end of the track.
    EXPECT_TRUE(oPlayer.Run());
    EXPECT_FALSE(oPlayer.HasFinished());
}

TEST_F(SdlAudioPlayback, MusicVolumeAndBalance)
{
    CSdlMusicPlayer oPlayer;
    ASSERT_TRUE(oPlayer.HasDevice());
    struct SCase
    {
        float _fVolume;
        int _iLevel;
    };
    // Levels are hundredths of a decibel, from 0 for full down to -10000 for silence. The curve is
    // not a straight line: half volume gives -1591, not -5000.
    const SCase aCases[] = {{1.0f, 0}, {0.5f, -1591}, {0.1f, -4376}, {0.0f, -10000}};
    for (const SCase& oCase : aCases)
    {
        oPlayer.SetVolume(oCase._fVolume);
        EXPECT_EQ(oCase._iLevel, oPlayer.GetVolumeLevel()) << oCase._fVolume;
    }
    // A level above 0 is refused but still remembered as the stored one. The level in force stays
    // at -10000, where the last case of the loop left it.
    EXPECT_FALSE(oPlayer.SetVolumeLevel(100));
    EXPECT_EQ(100, oPlayer.GetStoredVolumeLevel());
    EXPECT_EQ(-10000, oPlayer.GetVolumeLevel());
    EXPECT_TRUE(oPlayer.SetBalance(-2500));
    EXPECT_EQ(-2500, oPlayer.GetBalance());
    // Unlike the volume, a refused balance leaves no trace: 10001 is one past the range and -2500
    // stays.
    EXPECT_FALSE(oPlayer.SetBalance(10001));
    EXPECT_EQ(-2500, oPlayer.GetBalance());
}

TEST_F(SdlAudioPlayback, PlaylistPlaysNextWithWrap)
{
    _oFolder.Put("music/a.wav", WaveTest::Tone(441, 44100, 330.0));
    _oFolder.Put("music/b.wav", WaveTest::Tone(441, 44100, 330.0));
    CSdlMusicPlayer oPlayer;
    ASSERT_TRUE(oPlayer.HasDevice());
    CFileList oEmpty;
    oPlayer.SetPlaylist(oEmpty);
    // With an empty list there is nothing to step to, so the cursor stays at 0.
    oPlayer.PlayNext();
    EXPECT_EQ(0, CMusicPlayerBase::GetPlaylist().GetCursor());

    ScriptTest::CMemoryReader oReader("dir = \"" + _oFolder.Join("music/") + "\"\nfile = \"a.wav\"\nfile = \"b.wav\"\n", false);
    CFileList oList;
    oReader->ReadObject(oList);
    // Moves the local list's cursor to 1, so that the check below can tell that SetPlaylist starts
    // again from 0.
    oList.Next();
    oPlayer.SetPlaylist(oList);
    EXPECT_EQ(0, CMusicPlayerBase::GetPlaylist().GetCursor());
    // PlayNext steps first and then plays, so from cursor 0 it starts b.wav at 1. From the last
    // entry it wraps back to 0.
    oPlayer.PlayNext();
    EXPECT_EQ(1, CMusicPlayerBase::GetPlaylist().GetCursor());
    EXPECT_TRUE(oPlayer.Run());
    EXPECT_TRUE(WaitFor([&oPlayer] { return oPlayer.HasFinished(); }));
    oPlayer.PlayNext();
    EXPECT_EQ(0, CMusicPlayerBase::GetPlaylist().GetCursor());
    oPlayer.PlayFirst();
    EXPECT_EQ(0, CMusicPlayerBase::GetPlaylist().GetCursor());
    // No further Run is needed here: once the player runs, a newly chosen track starts by itself.
    EXPECT_TRUE(WaitFor([&oPlayer] { return oPlayer.HasFinished(); }));
}

// With no device the sound system refuses to exist (the application then installs the silent
// one) and the music player answers like the silent player.
TEST(SdlAudioWithoutDevice, SoundThrowsAndMusicFallsSilent)
{
    // A name that matches no driver, so that opening the device fails on any machine.
    CScopedEnvironment oDriver("SDL_AUDIODRIVER", "qev_no_such_driver");
    try
    {
        CSdlSoundSystem oSystem;
        // Reached only when the constructor does not throw.
        FAIL() << "a sound system without a device";
    }
    catch (const CSoundException& oError)
    {
        EXPECT_EQ(CString("Sound initialization failed"), oError.GetDescription());
    }
    // The failed constructor must not leave the device held.
    EXPECT_FALSE(CSdlAudioDevice::IsOpen());

    CSdlMusicPlayer oPlayer;
    EXPECT_FALSE(oPlayer.HasDevice());
    EXPECT_FALSE(oPlayer.Play("music/theme.mp3"));
    EXPECT_FALSE(oPlayer.Run());
    EXPECT_FALSE(oPlayer.IsPlaying());
    // 0 is a valid level, refused here only because there is no device. The player then reports
    // the silent level, -10000.
    EXPECT_FALSE(oPlayer.SetVolumeLevel(0));
    EXPECT_EQ(-10000, oPlayer.GetVolumeLevel());
    EXPECT_FALSE(oPlayer.HasFinished());
}
