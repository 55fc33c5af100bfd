/*
 * Runs sound definitions through LoadSounds and checks what they ask of the sound system, which
 * ids they use and which names they register. The recorder writes its calls as text into one list,
 * so the order between loads, volumes, frequencies and pans can be compared as a whole. Ids come
 * from a counter that runs on from test to test, so the fixture notes its value first and
 * expectations are offsets from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/scripttesthelpers.h"
#include "foundation/textlexer.h"
#include "shell/nullsoundsystem.h"
#include "shell/soundtype.h"

namespace
{
    // Records what the definitions ask of the sound system.
    class CRecordingSoundSystem : public CNullSoundSystem
    {
    public:
        bool LoadSound(std::int32_t iId, const CString& sFile, std::int32_t iVoiceType) override
        {
            _aCalls.push_back("load " + std::to_string(iId) + " " + sFile.ToStdString() + " " + std::to_string(iVoiceType));
            // Even ids load and odd ones fail, so consecutive definitions meet both results
            // whatever the first id is.
            return iId % 2 == 0;
        }
        // The volume comes before the id here, while frequency and pan take the id first: "volume
        // 80 7" sets sound 7 to 80.
        void SetSoundVolume(std::int32_t iVolume, std::int32_t iId) override
        {
            _aCalls.push_back("volume " + std::to_string(iVolume) + " " + std::to_string(iId));
        }
        void SetFrequency(std::int32_t iId, std::int32_t iFrequency) override
        {
            _aCalls.push_back("frequency " + std::to_string(iId) + " " + std::to_string(iFrequency));
        }
        void SetPan(std::int32_t iId, std::int32_t iPan) override
        {
            _aCalls.push_back("pan " + std::to_string(iId) + " " + std::to_string(iPan));
        }

        std::vector<std::string> _aCalls;
    };

    class SoundTypeDefinitions : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget();
            SetLogTarget(_pLog);
            _pSystem = new CRecordingSoundSystem();
            // The installed system belongs to SetSoundSystem from here on; _pSystem only watches
            // it and is dead after TearDown.
            SetSoundSystem(_pSystem);
            _iFirst = CSoundType::GetNextId();
        }
        void TearDown() override
        {
            SetSoundSystem(nullptr);
            SetLogTarget(nullptr);
        }

        // The id of a definition by its place in the test: with a first id of 12, Id(3) gives
        // "15".
        std::string Id(int iOffset) const { return std::to_string(_iFirst + iOffset); }

        CMemoryLogTarget* _pLog = nullptr;
        CRecordingSoundSystem* _pSystem = nullptr;
        std::int32_t _iFirst = 0;
    };
}

TEST_F(SoundTypeDefinitions, TheDefinitionFileIsReadInOrder)
{
    // Built from the path of this source, so the fixtures folder has to stay beside it.
    std::string sPath = (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "sound.sfx").string();
    CPersistentReader oReader(new CTextLexer(CString(sPath)), "UNNAMED_SESSION");
    GetSoundSystem()->LoadSounds(oReader);

    // Each load is followed by its volume, even where the load failed. Frequency and pan are asked
    // for just once, by the cannon. The double blank in the third load surrounds an empty file
    // name.
    const std::vector<std::string> aExpected = {
        "load " + Id(0) + " sound\\click.wav 1",  "volume 80 " + Id(0),
        "load " + Id(1) + " sound\\cannon.wav 0", "volume 100 " + Id(1),
        "frequency " + Id(1) + " 22050",          "pan " + Id(1) + " -2500",
        "load " + Id(2) + "  1",                  "volume 100 " + Id(2),
        "load " + Id(3) + " sound\\shout.wav 1",  "volume 100 " + Id(3),
        "load " + Id(4) + " sound\\other.wav 1",  "volume 100 " + Id(4),
    };
    EXPECT_EQ(aExpected, _pSystem->_aCalls);
    // Five definitions use five ids, the duplicate included.
    EXPECT_EQ(_iFirst + 5, CSoundType::GetNextId());

    // Names are found in any case; a failed load still keeps its name and id.
    EXPECT_EQ(_iFirst, GetSoundSystem()->GetSoundId("SFX_CLICK", false));
    EXPECT_EQ(_iFirst + 1, GetSoundSystem()->GetSoundId("sfx_cannon", false));
    EXPECT_EQ(_iFirst + 3, GetSoundSystem()->GetSoundId("sfx_shout", false));
    // The second "click" used up its id but cannot be reached by name.
    EXPECT_TRUE(_pLog->Contains("Duplicate sound: SFX_Click"));
    EXPECT_TRUE(oReader.HasNoErrors());
}

TEST_F(SoundTypeDefinitions, AnUnknownKeyIsReportedAndTheBlockNotLoaded)
{
    // The valid file key comes before the unknown one, so the test shows that nothing is loaded
    // while the block is still being read.
    ScriptTest::CMemoryReader oReader("sfx_typo = { file = \"a.wav\" loudness = 3 }\n", false);
    GetSoundSystem()->LoadSounds(oReader.Get());
    EXPECT_TRUE(_pSystem->_aCalls.empty());
    EXPECT_EQ(_iFirst, CSoundType::GetNextId());
    // One error only: the value after the unknown key must not cause a second.
    ASSERT_EQ(1u, oReader->GetErrorList().size());
    EXPECT_NE(CString::npos, oReader->GetErrors().Find("Unexpected token: loudness"));
    EXPECT_EQ(-1, GetSoundSystem()->GetSoundId("sfx_typo", false));
}

TEST_F(SoundTypeDefinitions, DefaultsOfAnEmptyDefinition)
{
    CSoundType oType("sfx_defaults");
    EXPECT_EQ("sfx_defaults", oType.GetName());
    EXPECT_TRUE(oType.GetFile().IsEmpty());
    // A pitch of -1 means none was given, since 0 is already the default of the pan.
    EXPECT_EQ(-1, oType.GetPitch());
    EXPECT_EQ(0, oType.GetPan());
    EXPECT_EQ(1, oType.GetVoiceType());
    EXPECT_EQ(100, oType.GetVolume());
}

TEST_F(SoundTypeDefinitions, AnEmptyNameUsesAnIdButIsNotRegistered)
{
    ScriptTest::CMemoryReader oReader("\"\" = { file = \"b.wav\" }\n", false);
    GetSoundSystem()->LoadSounds(oReader.Get());
    // The id is used up although the name is refused, so later definitions are numbered as if it
    // had one.
    EXPECT_EQ(_iFirst + 1, CSoundType::GetNextId());
    EXPECT_TRUE(_pLog->Contains("Sound without a name refused"));
    EXPECT_EQ(-1, GetSoundSystem()->GetSoundId("", false));
}
