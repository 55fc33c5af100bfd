// The game's sound definitions: where a definition's file is found with and without a mod,
// and the game's sound system loading the definitions through them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/hostpath.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "foundation/tempfolder.h"
#include "platform/linuxsystemfactory.h"
#include "platform/wavebuilder.h"
#include "qevsoundsystem.h"
#include "qevsoundtype.h"
#include "shell/directorysettings.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

namespace
{
// Each test gets a fresh game folder with three kinds of file: base.wav lies only in the game's
// sound folder, modonly.wav only in the mods', and both.wav in the game's and the extending mod's.
// The tests tell copies apart by resolved path, since every file holds the same tone.
class QevSoundTypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string sWave = WaveTest::Tone(64, 22050, 440.0);
        _game.Put("sound/base.wav", sWave);
        _game.Put("sound/both.wav", sWave);
        _game.Put("mod/ext.mod", "name = \"Extending\"\nextend = \"sound\"\n");
        _game.Put("mod/ext/sound/both.wav", sWave);
        _game.Put("mod/ext/sound/modonly.wav", sWave);
        _game.Put("mod/rep.mod", "name = \"Replacing\"\nreplace = \"sound\"\n");
        _game.Put("mod/rep/sound/modonly.wav", sWave);
        // The folder is set and the path cache emptied before the settings are created, so no
        // lookup is answered from an earlier test's folder.
        CHostPath::SetGameFolder(_game.Path().c_str());
        CHostPath::ClearCache();
        InstallSystemFactory(new CLinuxSystemFactory());
        CreateDirectorySettings();
    }

    void TearDown() override
    {
        // Taken down in reverse of set-up: the sound system goes before the settings and the
        // factory. Tests that installed none pass through here too.
        SetSoundSystem(nullptr);
        DestroyDirectorySettings();
        DeleteSystemFactory();
        CHostPath::SetGameFolder("");
        CHostPath::ClearCache();
    }

    // Reads the mod loaded at the moment of the call, so LoadMod must come first.
    static CString ModSound(const char* pFile)
    {
        return GetDirectorySettings()->GetModPath(CDirectorySettings::_FOLDER_SOUND_) + "/" + pFile;
    }

    CTempFolder _game;
    // Must stay declared before _userDir, whose initializer reads this folder's path.
    CTempFolder _user;
    CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
};
}

TEST_F(QevSoundTypeTest, WithoutAModEveryFileIsTheBaseGames)
{
    EXPECT_EQ(CQevSoundType::ResolveSoundFile("both.wav"), CString("sound/both.wav"));
    // A file found nowhere still yields a path; the resolver does not report the absence.
    EXPECT_EQ(CQevSoundType::ResolveSoundFile("missing.wav"), CString("sound/missing.wav"));
}

TEST_F(QevSoundTypeTest, AnExtendingModGivesItsOwnCopyWhereItHasOne)
{
    ASSERT_TRUE(GetDirectorySettings()->LoadMod("ext"));
    EXPECT_EQ(CQevSoundType::ResolveSoundFile("both.wav"), ModSound("both.wav"));
    EXPECT_EQ(CQevSoundType::ResolveSoundFile("modonly.wav"), ModSound("modonly.wav"));
    EXPECT_EQ(CQevSoundType::ResolveSoundFile("base.wav"), CString("sound/base.wav"));
}

TEST_F(QevSoundTypeTest, AReplacingModGivesItsFolderEvenForAFileItLacks)
{
    ASSERT_TRUE(GetDirectorySettings()->LoadMod("rep"));
    EXPECT_EQ(CQevSoundType::ResolveSoundFile("modonly.wav"), ModSound("modonly.wav"));
    // The base game has base.wav, yet the result points into the mod: replacing allows no
    // fallback.
    EXPECT_EQ(CQevSoundType::ResolveSoundFile("base.wav"), ModSound("base.wav"));
}

TEST_F(QevSoundTypeTest, TheGamesSoundSystemLoadsTheDefinitionsFromBothFolders)
{
    ASSERT_TRUE(GetDirectorySettings()->LoadMod("ext"));
    // One definition for each outcome: found in the game's folder, found in the mod's, found in
    // neither.
    _game.Put("interface/sound.sfx",
              "qevtest_base = { file = \"base.wav\" }\n"
              "qevtest_modonly = { file = \"modonly.wav\" voicetype = \"single\" }\n"
              "qevtest_missing = { file = \"missing.wav\" }\n");
    CQevSoundSystem* pSystem = new CQevSoundSystem(22050);
    SetSoundSystem(pSystem);
    {
        // The inner scope destroys the reader before the ids are looked up.
        CPersistentReader reader(new CTextLexer("interface\\sound.sfx"), "UNNAMED_SESSION");
        GetSoundSystem()->LoadSounds(reader);
    }
    const std::int32_t iBase = pSystem->GetSoundId("qevtest_base", false);
    const std::int32_t iModOnly = pSystem->GetSoundId("qevtest_modonly", false);
    const std::int32_t iMissing = pSystem->GetSoundId("qevtest_missing", false);
    ASSERT_GE(iBase, 0);
    // Ids follow the order of the definitions, and the missing file uses one up as well: if the
    // first is 7, the others are 8 and 9.
    ASSERT_EQ(iModOnly, iBase + 1);
    ASSERT_EQ(iMissing, iBase + 2);
    EXPECT_GE(pSystem->GetSlot(iBase), 0);
    EXPECT_GE(pSystem->GetSlot(iModOnly), 0);
    // Registered under its id all the same, with nothing loaded behind it.
    EXPECT_EQ(pSystem->GetSlot(iMissing), -1);

    pSystem->Play(iModOnly);
    EXPECT_TRUE(pSystem->IsPlaying(iModOnly));
}
