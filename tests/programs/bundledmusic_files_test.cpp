// The bundled world's music: every track the screens ask for is in the assembled game folder,
// opens in the music library as an mp3 of a few minutes that is neither silent nor clipped,
// and plays through the platform's music player. SDL's dummy audio driver stands in for a
// sound card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "backend/backend.h"
#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"
#include "frontend/frontend.h"
#include "ingame/qevidler.h"
#include "platform/linuxsystemfactory.h"
#include "platform/sdlaudiodevice.h"
#include "platform/sdlmusicplayer.h"
#include "shell/systemfactory.h"

#ifdef QEV_GAME_DIR
namespace
{
    class BundledMusicTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            CHostPath::SetGameFolder(QEV_GAME_DIR);
            CHostPath::ClearCache();
            InstallSystemFactory(new CLinuxSystemFactory());
            if (!CSdlAudioDevice::Acquire())
                GTEST_SKIP() << "SDL audio cannot start";
            _bDevice = true;
        }

        void TearDown() override
        {
            if (_bDevice)
                CSdlAudioDevice::Release();
            DeleteSystemFactory();
            CHostPath::SetGameFolder("");
            CHostPath::ClearCache();
        }

        // Every file the front end, the in-game screen and the end-of-game screen play, each once.
        static std::set<std::string> AskedFor()
        {
            std::set<std::string> asFiles = {CFrontEnd::MUSIC_FILE, CBackEnd::MUSIC_FILE};
            asFiles.insert(std::begin(CQevIdler::MUSIC_TRACKS), std::end(CQevIdler::MUSIC_TRACKS));
            return asFiles;
        }

        static std::string Contents(const CString& sHostPath)
        {
            std::ifstream file(sHostPath.CStr(), std::ios::binary | std::ios::ate);
            std::string sContents(static_cast<std::size_t>(file.tellg()), '\0');
            file.seekg(0);
            file.read(sContents.data(), static_cast<std::streamsize>(sContents.size()));
            return sContents;
        }

        CTempFolder _user;
        CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
        CScopedEnvironment _driver{"SDL_AUDIODRIVER", "dummy"};
        bool _bDevice = false;
    };
}

TEST_F(BundledMusicTest, EveryTrackTheScreensAskForIsAFewMinutesOfAudibleMp3)
{
    const std::set<std::string> asFiles = AskedFor();
    // The in-game list names two of its files twice.
    EXPECT_EQ(21u, asFiles.size());
    std::map<std::string, std::string> aByContents;
    for (const std::string& sFile : asFiles)
    {
        SCOPED_TRACE(sFile);
        const CString sPath = CHostPath::ForReading(sFile.c_str());
        ASSERT_TRUE(CHostPath::Exists(sPath));
        Mix_Music* pMusic = Mix_LoadMUS(sPath.CStr());
        ASSERT_NE(nullptr, pMusic) << Mix_GetError();
        EXPECT_EQ(MUS_MP3, Mix_GetMusicType(pMusic));
        const double dSeconds = Mix_MusicDuration(pMusic);
        EXPECT_GE(dSeconds, 120.0);
        EXPECT_LE(dSeconds, 210.0);
        Mix_FreeMusic(pMusic);

        // Decoded whole at the device's format: sound throughout most of it, never at full scale.
        Mix_Chunk* pChunk = Mix_LoadWAV(sPath.CStr());
        ASSERT_NE(nullptr, pChunk) << Mix_GetError();
        int iFrequency = 0, iChannels = 0;
        Uint16 iFormat = 0;
        ASSERT_EQ(1, Mix_QuerySpec(&iFrequency, &iFormat, &iChannels));
        ASSERT_EQ(AUDIO_S16SYS, iFormat);
        const std::size_t iSamples = pChunk->alen / 2;
        const std::size_t iSecond = static_cast<std::size_t>(iFrequency) * iChannels;
        EXPECT_NEAR(dSeconds, static_cast<double>(iSamples) / iSecond, 1.0);
        // Every seventh sample, both sides in turn, tells loudness well enough.
        int iPeak = 0;
        std::size_t iQuietSeconds = 0;
        for (std::size_t iStart = 0; iStart + iSecond <= iSamples; iStart += iSecond)
        {
            double dSquares = 0.0;
            std::size_t iCount = 0;
            for (std::size_t i = iStart; i < iStart + iSecond; i += 7, ++iCount)
            {
                std::int16_t iSample;
                std::memcpy(&iSample, pChunk->abuf + 2 * i, 2);
                dSquares += static_cast<double>(iSample) * iSample;
                iPeak = std::max(iPeak, std::abs(static_cast<int>(iSample)));
            }
            if (std::sqrt(dSquares / iCount) < 300.0)
                ++iQuietSeconds;
        }
        EXPECT_LT(iQuietSeconds * 10, iSamples / iSecond) << iQuietSeconds << " quiet seconds";
        EXPECT_GT(iPeak, 8000);
        EXPECT_LT(iPeak, 32767);
        Mix_FreeChunk(pChunk);

        // Each name its own composition.
        const std::string sContents = Contents(sPath);
        const auto [it, bNew] = aByContents.emplace(sContents, sFile);
        EXPECT_TRUE(bNew) << "the same file as " << it->second;
    }
}

TEST_F(BundledMusicTest, ThePlatformsPlayerPlaysTheScreensTracks)
{
    CSdlMusicPlayer player;
    ASSERT_TRUE(player.HasDevice());
    for (const char* pFile : {CFrontEnd::MUSIC_FILE, CQevIdler::MUSIC_TRACKS[0], CQevIdler::MUSIC_TRACKS[20], CBackEnd::MUSIC_FILE})
    {
        EXPECT_TRUE(player.Play(pFile)) << pFile;
        EXPECT_TRUE(player.Run()) << pFile;
        EXPECT_NE(0, Mix_PlayingMusic()) << pFile;
        EXPECT_TRUE(player.Stop()) << pFile;
    }
}
#endif
