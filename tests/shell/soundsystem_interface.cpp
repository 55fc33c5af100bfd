/*
 * Exercises the program-wide sound system and music player, which are reached through getters that
 * make a silent object when none is installed. The play forms of CSoundSystem end in StartSound,
 * which the recorder overrides to keep the arguments. The fixture puts a memory log in place for
 * each test and drops the log, the system and the player afterwards. The sound manager behind
 * AddSound is shared and not cleared here, so the tests use distinctive names or compare counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "foundation/filelist.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/random.h"
#include "shell/musicplayerbase.h"
#include "shell/nullmusicplayer.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundmanager.h"
#include "shell/soundsystem.h"

namespace
{
    // Records every start; everything else does nothing.
    class CRecordingSoundSystem : public CNullSoundSystem
    {
    public:
        // The arguments of one StartSound call. The recorder fills it by position, so the fields
        // must stay in the order of the parameters.
        struct SStart
        {
            std::int32_t _iId;
            std::int32_t _iLoop;
            std::int32_t _iScale;
            std::int32_t _iUnused;
        };

        explicit CRecordingSoundSystem(bool* pDeleted = nullptr) : _pDeleted(pDeleted) {}
        // Reports the deletion through the caller's flag, which must outlive the system. Systems
        // made as locals pass no flag.
        ~CRecordingSoundSystem() override
        {
            if (_pDeleted != nullptr)
                *_pDeleted = true;
        }

        // The interface's own forms, which the silent system replaces.
        void PlayOneOf(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) override
        {
            CSoundSystem::PlayOneOf(a, b, c, d, e);
        }
        void PlayOneOf(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override
        {
            CSoundSystem::PlayOneOf(a, b, c, d);
        }
        void PlayOneOf(std::int32_t a, std::int32_t b, std::int32_t c) override { CSoundSystem::PlayOneOf(a, b, c); }
        void PlayOneOf(std::int32_t a, std::int32_t b) override { CSoundSystem::PlayOneOf(a, b); }
        void Play(std::int32_t iId) override { CSoundSystem::Play(iId); }
        void Play(std::int32_t iId, std::int32_t iLoop) override { CSoundSystem::Play(iId, iLoop); }
        void SetVolumeScale(std::int32_t iScale) override { CSoundSystem::SetVolumeScale(iScale); }
        void StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t iScale, std::int32_t iUnused) override
        {
            _aStarts.push_back({iId, iLoop, iScale, iUnused});
        }

        std::vector<SStart> _aStarts;
        bool* _pDeleted;
    };

    class SoundSystemInterface : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget();
            SetLogTarget(_pLog);
        }
        void TearDown() override
        {
            // Null deletes the installed system, so a test that installs one leaves its deletion
            // to this call and the next test starts with none.
            SetSoundSystem(nullptr);
            SetMusicPlayer(nullptr);
            SetLogTarget(nullptr);
        }

        CMemoryLogTarget* _pLog = nullptr;
    };
}

TEST_F(SoundSystemInterface, TheGetterMakesOneSilentSystem)
{
    SetSoundSystem(nullptr);
    CSoundSystem* pFirst = GetSoundSystem();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_NE(nullptr, dynamic_cast<CNullSoundSystem*>(pFirst));
    // The second call must return the object made by the first, or settings made through one call
    // would be lost to the next.
    EXPECT_EQ(pFirst, GetSoundSystem());
    EXPECT_EQ(10000, pFirst->GetVolumeScale());
    EXPECT_TRUE(pFirst->IsEnabled());
}

TEST_F(SoundSystemInterface, InstallingOwnsAndReplaces)
{
    bool bFirstDeleted = false;
    bool bSecondDeleted = false;
    CRecordingSoundSystem* pFirst = new CRecordingSoundSystem(&bFirstDeleted);
    SetSoundSystem(pFirst);
    // Deleting the old system without comparing the pointers would leave the program holding a
    // deleted object.
    SetSoundSystem(pFirst);     // the same pointer: kept and owned
    EXPECT_FALSE(bFirstDeleted);
    EXPECT_EQ(pFirst, GetSoundSystem());
    SetSoundSystem(new CRecordingSoundSystem(&bSecondDeleted));
    EXPECT_TRUE(bFirstDeleted);
    // Null deletes the second system as well; the getter below then makes a new silent one.
    SetSoundSystem(nullptr);
    EXPECT_TRUE(bSecondDeleted);
    EXPECT_NE(nullptr, dynamic_cast<CNullSoundSystem*>(GetSoundSystem()));
}

TEST_F(SoundSystemInterface, PlayFormsPassTheScaleAnd128)
{
    CRecordingSoundSystem oSystem;
    // 5600 differs from the 10000 that the silent system reports, so finding it in a start proves
    // that Play passes on the scale set here.
    oSystem.SetVolumeScale(5600);
    // Without a loop argument Play passes 0.
    oSystem.Play(4);
    oSystem.Play(5, 1);
    ASSERT_EQ(2u, oSystem._aStarts.size());
    EXPECT_EQ(4, oSystem._aStarts[0]._iId);
    EXPECT_EQ(0, oSystem._aStarts[0]._iLoop);
    EXPECT_EQ(5600, oSystem._aStarts[0]._iScale);
    EXPECT_EQ(128, oSystem._aStarts[0]._iUnused);
    EXPECT_EQ(1, oSystem._aStarts[1]._iLoop);
}

// The choice follows rand() and leaves the synchronised generator alone.
TEST_F(SoundSystemInterface, PlayOneOfDrawsFromTheRuntimeGenerator)
{
    CRecordingSoundSystem oSystem;
    // State and call count are both compared at the end, because even one draw for a sound would
    // shift the later results of the synchronised generator.
    const std::uint32_t iState = GetGlobalRandom().GetState();
    const std::uint32_t iCount = GetRandomCallCount();
    std::srand(1234);
    std::vector<int> aExpected;
    for (int i = 0; i < 4; ++i)
        aExpected.push_back(std::rand());
    // The same seed again makes PlayOneOf draw the four numbers just collected. This works only if
    // each call draws exactly once; a second draw would shift the calls after it.
    std::srand(1234);
    oSystem.PlayOneOf(10, 11, 12, 13, 14);
    oSystem.PlayOneOf(20, 21, 22, 23);
    oSystem.PlayOneOf(30, 31, 32);
    oSystem.PlayOneOf(40, 41);
    ASSERT_EQ(4u, oSystem._aStarts.size());
    // The remainder is the position of the chosen argument: a draw of 7 among five gives 7 % 5 =
    // 2, the third one, 12.
    EXPECT_EQ(10 + aExpected[0] % 5, oSystem._aStarts[0]._iId);
    EXPECT_EQ(20 + aExpected[1] % 4, oSystem._aStarts[1]._iId);
    EXPECT_EQ(30 + aExpected[2] % 3, oSystem._aStarts[2]._iId);
    EXPECT_EQ(40 + aExpected[3] % 2, oSystem._aStarts[3]._iId);
    EXPECT_EQ(iState, GetGlobalRandom().GetState());
    EXPECT_EQ(iCount, GetRandomCallCount());
}

TEST_F(SoundSystemInterface, TheSilentSystemDoesNotEvenChoose)
{
    CNullSoundSystem oSystem;
    std::srand(99);
    int iNext = std::rand();
    // Rewinds the runtime generator. If either PlayOneOf below drew a number, the next rand()
    // would no longer return iNext.
    std::srand(99);
    oSystem.PlayOneOf(1, 2);
    oSystem.PlayOneOf(1, 2, 3, 4, 5);
    EXPECT_EQ(iNext, std::rand());
    EXPECT_FALSE(oSystem.LoadSound(0, "a.wav", 1));
    EXPECT_FALSE(oSystem.IsPlaying(0));
    EXPECT_FALSE(oSystem.IsFading(0));
    oSystem.SetVolumeScale(3);
    // The silent system ignores a new volume scale but does remember being disabled.
    EXPECT_EQ(10000, oSystem.GetVolumeScale());
    oSystem.SetEnabled(false);
    EXPECT_FALSE(oSystem.IsEnabled());
}

TEST_F(SoundSystemInterface, NamesAreRegisteredOnceAndFoundWithLogging)
{
    AddSound("interface_test_click", 40);
    AddSound("Interface_Test_Click", 41);
    EXPECT_TRUE(_pLog->Contains("Duplicate sound: Interface_Test_Click"));
    // The first id stays. This differs from Insert on the manager itself, where a repeated name
    // takes the last value, so AddSound has to refuse the duplicate before it gets there.
    EXPECT_EQ(40, GetSoundSystem()->GetSoundId("INTERFACE_TEST_CLICK", true));

    _pLog->Clear();
    // The second argument decides whether a missing name is logged; the result is -1 either way.
    EXPECT_EQ(-1, GetSoundSystem()->GetSoundId("interface_test_missing", false));
    EXPECT_EQ(0u, _pLog->GetCount());
    EXPECT_EQ(-1, GetSoundSystem()->GetSoundId("interface_test_missing", true));
    EXPECT_TRUE(_pLog->Contains("Sound interface_test_missing not found.\n"));
}

TEST_F(SoundSystemInterface, AnEmptyNameIsRefused)
{
    // Taken beforehand because the shared manager may already hold names from other tests.
    int iCount = GetSoundManager().GetCount();
    AddSound("", 7);
    EXPECT_EQ(iCount, GetSoundManager().GetCount());
    // The refusal itself is the one entry in the log.
    EXPECT_EQ(1u, _pLog->GetCount());
    EXPECT_EQ(-1, GetSoundSystem()->GetSoundId("", false));
}

TEST_F(SoundSystemInterface, TheMusicGetterMakesOneSilentPlayer)
{
    SetMusicPlayer(nullptr);
    CMusicPlayerBase* pPlayer = GetMusicPlayer();
    ASSERT_NE(nullptr, dynamic_cast<CNullMusicPlayer*>(pPlayer));
    EXPECT_EQ(pPlayer, GetMusicPlayer());
    EXPECT_FALSE(pPlayer->Play("music/theme.mp3"));
    EXPECT_FALSE(pPlayer->Run());
    EXPECT_FALSE(pPlayer->IsPlaying());
    EXPECT_FALSE(pPlayer->HasFinished());
    EXPECT_EQ(-10000, pPlayer->GetVolumeLevel());
    EXPECT_EQ(0, pPlayer->GetBalance());
    // The play state is asked of the class, not of a player object.
    EXPECT_EQ(CMusicPlayerBase::_STATE_STOPPED_, CMusicPlayerBase::GetPlayState());
}

TEST_F(SoundSystemInterface, SetPlaylistCopiesWithTheCursorAtTheStart)
{
    CFileList oList;
    CNullMusicPlayer oPlayer;
    oPlayer.SetPlaylist(oList);
    // The playlist is read through the class as well, although it was set through oPlayer.
    EXPECT_TRUE(CMusicPlayerBase::GetPlaylist().IsEmpty());
    EXPECT_EQ(0, CMusicPlayerBase::GetPlaylist().GetCursor());
}
