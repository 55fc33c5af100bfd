/*
 * Checks how the settings start, how they are read from and written to settings.txt, and what a
 * bad value does. Each test runs with its own temporary user and game folder and its own log, put
 * in place by the fixture. ReadText writes a file and reads it into a settings object; Saved saves
 * an object and returns the text on disk, so a round trip is Saved followed by ReadText. Bad
 * values keep what the field held, and the fixture counts the log entries they cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textform.h"
#include "shell/qevsettings.h"

namespace
{
    // An empty user folder and an empty game folder of their own, and a log to look at.
    class QevSettingsTest : public ::testing::Test
    {
    protected:
        // _user takes the path of _userFolder, so the folder must be declared, and thus built,
        // before it. QEV_LOBBY_SERVER is scoped too, because the default server address depends on
        // it.
        QevSettingsTest() : _user("QEV_USER_DIR", _userFolder.Path().c_str()), _lobby("QEV_LOBBY_SERVER", nullptr) {}

        void SetUp() override
        {
            // The game folder is process-wide, so the old one is kept for TearDown.
            _sOldGameFolder = CHostPath::GetGameFolder();
            CHostPath::SetGameFolder(_game.Path().c_str());
            // Found paths are cached. The cache has to be cleared whenever the folders or the
            // files in them change, or a lookup could answer from the earlier state.
            CHostPath::ClearCache();
            // A new log for each test, so that ErrorsLogged counts from zero.
            _pLog = new CMemoryLogTarget;
            SetLogTarget(_pLog);
        }

        void TearDown() override
        {
            SetLogTarget(nullptr);
            CHostPath::SetGameFolder(_sOldGameFolder);
            CHostPath::ClearCache();
        }

        // Reads a settings file of the given text into new settings.
        void ReadText(CQevSettings& settings, const std::string& sText)
        {
            _userFolder.Put("settings.txt", sText);
            CHostPath::ClearCache();
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(settings.ReadFile());
        }

        std::string Saved(const CQevSettings& settings)
        {
            // Save is not const, so the cast lets callers pass settings they only want to look at.
            const_cast<CQevSettings&>(settings).Save();
            return _userFolder.Get("settings.txt");
        }

        int ErrorsLogged() const
        {
            // Counts log entries that begin with the reader's error text, not bad values: several
            // bad values in one file can make a single entry.
            int iCount = 0;
            for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
                iCount += entry._sText.Find(CString("Error: \"")) == 0 ? 1 : 0;
            return iCount;
        }

        CTempFolder _game;
        CTempFolder _userFolder;
        CScopedEnvironment _user;
        CScopedEnvironment _lobby;
        CString _sOldGameFolder;
        CMemoryLogTarget* _pLog = nullptr;
    };

    // The keys of the file's top level, in file order.
    std::vector<std::string> TopLevelKeys(const std::string& sText)
    {
        // Remembers the characters since the last separator and takes them as a key when an equals
        // sign comes at depth 0. For "gui={ language=x }" the first sign yields gui; the second is
        // at depth 1 and yields nothing. It expects no space before the equals sign, since a space
        // clears the word, and it does not treat quotes specially, so a brace inside a quoted
        // value would change the depth.
        std::vector<std::string> aKeys;
        int iDepth = 0;
        std::string sWord;
        for (char c : sText)
        {
            // Must come before the separator check below, which clears the word at the same equals
            // sign.
            if (c == '=' && iDepth == 0)
                aKeys.push_back(sWord);
            if (c == '{')
                ++iDepth;
            if (c == '}')
                --iDepth;
            if (c == '\r' || c == '\n' || c == ' ' || c == '=' || c == '{' || c == '}')
                sWord.clear();
            else
                sWord += c;
        }
        return aKeys;
    }

    bool Holds(const std::string& sText, const std::string& sPart)
    {
        return sText.find(sPart) != std::string::npos;
    }

    // Copies the list into a vector, which can be compared with an expected list in one step and
    // is printed on failure.
    std::vector<std::int32_t> Values(const CList<std::int32_t>& list)
    {
        return std::vector<std::int32_t>(list.begin(), list.end());
    }
}

// ReadFile reports the missing file by returning false, and the values set on construction stay.
TEST_F(QevSettingsTest, MissingFileLeavesTheInitialValues)
{
    CQevSettings settings;
    EXPECT_FALSE(settings.ReadFile());
    EXPECT_EQ(100.0f, settings.GetMasterVolume());
    EXPECT_EQ(100.0f, settings.GetSoundEffectsVolume());
    EXPECT_EQ(100.0f, settings.GetMusicVolume());
    EXPECT_EQ(50.0f, settings.GetScrollSpeed());
    EXPECT_EQ(50.0f, settings.GetCameraRotationSpeed());
    EXPECT_EQ(50.0f, settings.GetZoomSpeed());
    EXPECT_EQ(50.0f, settings.GetMouseSpeed());
    EXPECT_EQ(CTextForm::_LANGUAGE_ENGLISH_, settings.GetLanguage().GetLanguage());
    EXPECT_EQ(CQevSettings::_DIFFICULTY_NORMAL_, settings.GetDifficulty());
    EXPECT_EQ(CQevSettings::_AUTOSAVE_YEARLY_, settings.GetAutosave());
    EXPECT_EQ(CString(), settings.GetLastPlayer());
    EXPECT_EQ(CString(), settings.GetLastHost());
    EXPECT_EQ(CQevSettings::GetDefaultServerAddress(), settings.GetServerAddress());
    EXPECT_FALSE(settings.GetServerAddress().IsEmpty());
    EXPECT_TRUE(settings.GetOutliner().IsEmpty());
    EXPECT_TRUE(settings.GetMapRenderingOptions().GetRenderTrees());
    EXPECT_TRUE(settings.GetMapRenderingOptions().GetOnMap());
    EXPECT_EQ(0xFFFFu, settings.GetMapRenderingOptions().GetLayers());
}

// The list pins the order of the keys as well as their presence. Lines end in a carriage return
// and a line feed, numbers carry six decimals, and an empty outliner is left out altogether.
TEST_F(QevSettingsTest, SaveWritesEveryKeyInOrderIntoTheUserFolder)
{
    CQevSettings settings;
    std::string sText = Saved(settings);
    EXPECT_FALSE(_game.Has("settings.txt"));
    const std::vector<std::string> aExpected = {
        "gui", "graphics", "sound_fx_volume", "music_volume", "scroll_speed", "camera_rotation_speed",
        "zoom_speed", "mouse_speed", "master_volume", "mapRenderingOptions", "lastplayer", "lasthost",
        "serveradress", "autosave", "difficulty", "offlineuser", "offlinepassword", "offlinemarker",
    };
    EXPECT_EQ(aExpected, TopLevelKeys(sText));
    EXPECT_TRUE(Holds(sText, "language=l_english\r\n"));
    EXPECT_TRUE(Holds(sText, "\r\nmaster_volume=100.000000\r\n"));
    EXPECT_TRUE(Holds(sText, "\r\nmouse_speed=50.000000\r\n"));
    EXPECT_TRUE(Holds(sText, "renderTrees=yes\r\nonmap=yes\r\n"));
    EXPECT_TRUE(Holds(sText, "\r\nlastplayer=\"\"\r\n"));
    EXPECT_TRUE(Holds(sText, "\r\nautosave=\"YEARLY\"\r\ndifficulty=\"NORMAL\"\r\n"));
    EXPECT_TRUE(Holds(sText, "\r\nofflineuser=\"kilp\"\r\nofflinepassword=\"5d6c579fb3e29e149a486adb2922cf64\"\r\n"
                             "offlinemarker=\"KILP\"\r\n"));
    EXPECT_FALSE(Holds(sText, "outliner"));
}

// The offline account's password is only ever a digest in the file: a value that is none
// (as a password typed in the clear would be) keeps the digest held and never reaches
// the log.
TEST_F(QevSettingsTest, TheOfflineAccountIsReadAndWrittenWithThePasswordAsADigest)
{
    // Expected for each row whose text gives no usable digest, including the row without a file.
    const std::string sDefault = "5d6c579fb3e29e149a486adb2922cf64";
    // A digest is taken only as 32 hexadecimal digits, and capitals are stored in lower case. The
    // fourth row has the right length but ends in g, and the last is empty; both are refused with
    // one error each.
    const struct
    {
        const char* pText;
        const char* pUser;
        std::string sDigest;
        const char* pMarker;
        int iErrors;
    } aCases[] = {
        { "", "kilp", sDefault, "KILP", 0 },
        { "offlineuser=\"solo\"\nofflinepassword=\"0123456789abcdef0123456789ABCDEF\"\nofflinemarker=\"SOLO\"\n", "solo",
          "0123456789abcdef0123456789abcdef", "SOLO", 0 },
        { "offlinepassword=\"hunter2secret\"\n", "kilp", sDefault, "KILP", 1 },
        { "offlinepassword=\"0123456789abcdef0123456789abcdeg\"\n", "kilp", sDefault, "KILP", 1 },
        { "offlinepassword=\"\"\n", "kilp", sDefault, "KILP", 1 },
    };
    for (const auto& test : aCases)
    {
        // All rows share the fixture's log, so it is emptied to make the error count belong to one
        // row.
        _pLog->Clear();
        CQevSettings settings;
        // The row without text reads no file and checks the starting values. The others get a
        // difficulty line as well, to show that a refused password does not undo the other
        // settings.
        if (*test.pText != '\0')
            ReadText(settings, std::string("difficulty=\"HARD\"\n") + test.pText);
        EXPECT_EQ(CString(test.pUser), settings.GetOfflineUser()) << test.pText;
        EXPECT_EQ(CString(test.sDigest.c_str()), settings.GetOfflinePasswordDigest()) << test.pText;
        EXPECT_EQ(CString(test.pMarker), settings.GetOfflineMarker()) << test.pText;
        EXPECT_EQ(test.iErrors, ErrorsLogged()) << test.pText;
        // The message about the refused value must not quote it. Searching for the start of the
        // password also finds a shortened copy.
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            EXPECT_EQ(CString::npos, entry._sText.Find(CString("hunter2"))) << entry._sText.CStr();
        if (*test.pText != '\0')
            EXPECT_EQ(CQevSettings::_DIFFICULTY_HARD_, settings.GetDifficulty()) << "the rest of the file is read";

        // What was saved must give the same account when read back, including after a refused
        // password.
        const std::string sSaved = Saved(settings);
        EXPECT_FALSE(Holds(sSaved, "hunter2"));
        CQevSettings back;
        ReadText(back, sSaved);
        EXPECT_EQ(settings.GetOfflineUser(), back.GetOfflineUser());
        EXPECT_EQ(settings.GetOfflinePasswordDigest(), back.GetOfflinePasswordDigest());
        EXPECT_EQ(settings.GetOfflineMarker(), back.GetOfflineMarker());
    }
}

// The values keep the order in which they were added and are not sorted: 3, 1, 2 comes back as 3,
// 1, 2.
TEST_F(QevSettingsTest, OutlinerIsWrittenLastWithItsValuesInOrder)
{
    CQevSettings settings;
    settings.GetOutliner().AddTail(3);
    settings.GetOutliner().AddTail(1);
    settings.GetOutliner().AddTail(2);
    std::string sText = Saved(settings);
    std::vector<std::string> aKeys = TopLevelKeys(sText);
    ASSERT_FALSE(aKeys.empty());
    EXPECT_EQ("outliner", aKeys.back());
    EXPECT_TRUE(Holds(sText, "outliner={\r\n3 1 2 }\r\n"));

    CQevSettings back;
    ReadText(back, sText);
    EXPECT_EQ((std::vector<std::int32_t>{ 3, 1, 2 }), Values(back.GetOutliner()));
}

// The values set differ from the starting ones, so a setting that is not written or not read shows
// up. The fractions 12.5 and 77.25 are exact both in binary and in six decimals, which is why the
// floats can be compared for equality.
TEST_F(QevSettingsTest, RoundTripKeepsEveryStoredValue)
{
    CQevSettings settings;
    settings.SetMasterVolume(12.5f);
    settings.SetSoundEffectsVolume(0.0f);
    settings.SetMusicVolume(77.25f);
    settings.SetScrollSpeed(1.0f);
    settings.SetCameraRotationSpeed(2.0f);
    settings.SetZoomSpeed(3.0f);
    settings.SetMouseSpeed(99.0f);
    settings.GetGuiSettings().SetLanguage(CTextForm::_LANGUAGE_FRENCH_);
    settings.SetLastPlayer("Anna");
    settings.SetLastHost("10.0.0.7");
    settings.SetDifficulty(CQevSettings::_DIFFICULTY_VERY_HARD_);
    settings.SetAutosave(CQevSettings::_AUTOSAVE_MONTHLY_);
    settings.GetMapRenderingOptions().SetRenderTrees(false);
    settings.GetOutliner().AddTail(-4);
    std::string sText = Saved(settings);

    CQevSettings back;
    ReadText(back, sText);
    EXPECT_EQ(12.5f, back.GetMasterVolume());
    EXPECT_EQ(0.0f, back.GetSoundEffectsVolume());
    EXPECT_EQ(77.25f, back.GetMusicVolume());
    EXPECT_EQ(1.0f, back.GetScrollSpeed());
    EXPECT_EQ(2.0f, back.GetCameraRotationSpeed());
    EXPECT_EQ(3.0f, back.GetZoomSpeed());
    EXPECT_EQ(99.0f, back.GetMouseSpeed());
    EXPECT_EQ(CTextForm::_LANGUAGE_FRENCH_, back.GetLanguage().GetLanguage());
    EXPECT_EQ(CString("Anna"), back.GetLastPlayer());
    EXPECT_EQ(CString("10.0.0.7"), back.GetLastHost());
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_HARD_, back.GetDifficulty());
    EXPECT_EQ(CQevSettings::_AUTOSAVE_MONTHLY_, back.GetAutosave());
    EXPECT_FALSE(back.GetMapRenderingOptions().GetRenderTrees());
    // The layer word is not in the file; reading rebuilds this bit from the stored tree switch.
    EXPECT_EQ(0u, back.GetMapRenderingOptions().GetLayers() & CMapRenderingOptions::_LAYER_TREES_);
    EXPECT_EQ((std::vector<std::int32_t>{ -4 }), Values(back.GetOutliner()));
    // Written again, the file is the same byte for byte.
    EXPECT_EQ(sText, Saved(back));
    EXPECT_EQ(0, ErrorsLogged());
}

// A repeated single value replaces the earlier one, so master_volume ends at 20. A repeated
// outliner block adds to the list instead: { 5 6 } and { 7 } give 5, 6, 7. Unknown keys are
// skipped without an error, nested blocks included.
TEST_F(QevSettingsTest, KeysInAnyOrderUnknownKeysIgnoredLastValueWins)
{
    CQevSettings settings;
    ReadText(settings,
             "difficulty=\"EASY\"\n"
             "unheard_of=5\n"
             "strange_block={ a=1 b={ c=2 } }\n"
             "mapRenderingOptions={\n    onmap=no\n    whatever=yes\n}\n"
             "master_volume=10.0\n"
             "master_volume=20.0\n"
             "lasthost=\"a\"\nlasthost=\"b\"\n"
             "outliner={ 5 6 }\n"
             "outliner={ 7 }\n"
             "gui={ language=l_german }\n");
    EXPECT_EQ(CQevSettings::_DIFFICULTY_EASY_, settings.GetDifficulty());
    EXPECT_EQ(20.0f, settings.GetMasterVolume());
    EXPECT_EQ(CString("b"), settings.GetLastHost());
    EXPECT_FALSE(settings.GetMapRenderingOptions().GetOnMap());
    EXPECT_EQ(0u, settings.GetMapRenderingOptions().GetLayers() & CMapRenderingOptions::_LAYER_ON_MAP_);
    EXPECT_EQ((std::vector<std::int32_t>{ 5, 6, 7 }), Values(settings.GetOutliner()));
    EXPECT_EQ(CTextForm::_LANGUAGE_GERMAN_, settings.GetLanguage().GetLanguage());
    EXPECT_EQ(0, ErrorsLogged());
}

// The text localhost leaves the default address in place, while another host name replaces it.
TEST_F(QevSettingsTest, ServerAddressRefusesLocalhost)
{
    CQevSettings refused;
    ReadText(refused, "serveradress=\"localhost\"\n");
    EXPECT_EQ(CQevSettings::GetDefaultServerAddress(), refused.GetServerAddress());
    CQevSettings taken;
    ReadText(taken, "serveradress=\"lobby.example.org\"\n");
    EXPECT_EQ(CString("lobby.example.org"), taken.GetServerAddress());
}

TEST_F(QevSettingsTest, DefaultServerAddressIsConfigurable)
{
    // Overrides the fixture's variable until the end of the test. It has to be set before the
    // settings are constructed, because that is when they take their default address.
    CScopedEnvironment lobby("QEV_LOBBY_SERVER", "127.0.0.1");
    EXPECT_EQ(CString("127.0.0.1"), CQevSettings().GetServerAddress());
}

// A text that matches no name leaves the starting value, 2 for normal difficulty and 3 for yearly
// saving. Matching is exact, so "hard" changes nothing while "HARD" gives 3.
TEST_F(QevSettingsTest, DifficultyAndAutosaveTextsAreExact)
{
    struct SCase
    {
        const char* _pText;
        int _iDifficulty;
        int _iAutosave;
    };
    const std::vector<SCase> aCases = {
        { "difficulty=\"\"\nautosave=\"\"\n", 2, 3 },
        { "difficulty=\"hard\"\nautosave=\"never\"\n", 2, 3 },
        { "difficulty=\"HARD\"\nautosave=\"NEVER\"\n", 3, 0 },
        { "difficulty=\"VERY_EASY\"\nautosave=\"FIVE_YEAR\"\n", 0, 4 },
        { "difficulty=\"IMPOSSIBLE\"\nautosave=3\n", 2, 3 },
    };
    for (const SCase& c : aCases)
    {
        CQevSettings settings;
        ReadText(settings, c._pText);
        EXPECT_EQ(c._iDifficulty, settings.GetDifficulty()) << c._pText;
        EXPECT_EQ(c._iAutosave, settings.GetAutosave()) << c._pText;
    }
}

// The position of a text in its list is its enumerator's value, so reordering either side fails
// here. A number outside the table gives an empty text, and a text outside it gives -1.
TEST_F(QevSettingsTest, TextTables)
{
    const std::vector<const char*> aDifficulty = { "VERY_EASY", "EASY", "NORMAL", "HARD", "VERY_HARD" };
    const std::vector<const char*> aAutosave = { "NEVER", "MONTHLY", "HALFYEAR", "YEARLY", "FIVE_YEAR" };
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(CString(aDifficulty[i]), DifficultyToText(i));
        EXPECT_EQ(CString(aAutosave[i]), AutosaveToText(i));
        EXPECT_EQ(i, DifficultyFromText(aDifficulty[i]));
        EXPECT_EQ(i, AutosaveFromText(aAutosave[i]));
    }
    EXPECT_EQ(CString(), DifficultyToText(5));
    EXPECT_EQ(CString(), AutosaveToText(-1));
    EXPECT_EQ(-1, DifficultyFromText("Normal"));
    EXPECT_EQ(-1, AutosaveFromText(""));
}

// Entries that are not integers are dropped one by one. The 6 after them is still taken, and so is
// the key after the block.
TEST_F(QevSettingsTest, OutlinerTakesIntegersOnly)
{
    CQevSettings settings;
    ReadText(settings, "outliner={ 4 abc \"q\" 6 }\nmaster_volume=3.0\n");
    EXPECT_EQ((std::vector<std::int32_t>{ 4, 6 }), Values(settings.GetOutliner()));
    EXPECT_EQ(3.0f, settings.GetMasterVolume());
    // The two bad values are the reader's errors, logged once at the end of the file.
    EXPECT_EQ(1, ErrorsLogged());
}

// The old content, here 1, is replaced and not extended. The 7 added to the source afterwards does
// not appear, so the settings hold their own copy.
TEST_F(QevSettingsTest, SetOutlinerCopiesTheValues)
{
    CList<std::int32_t> other;
    other.AddTail(9);
    other.AddTail(8);
    CQevSettings settings;
    settings.GetOutliner().AddTail(1);
    settings.SetOutliner(other);
    other.AddTail(7);
    EXPECT_EQ((std::vector<std::int32_t>{ 9, 8 }), Values(settings.GetOutliner()));
}

// Each bad value costs only its own field: mouse_speed is read after the bad volume, and onmap
// after the bad renderTrees.
TEST_F(QevSettingsTest, MalformedValuesKeepTheirFields)
{
    CQevSettings settings;
    ReadText(settings, "master_volume=loud\nmouse_speed=7.0\nmapRenderingOptions={ renderTrees=maybe onmap=no }\n");
    EXPECT_EQ(100.0f, settings.GetMasterVolume());
    EXPECT_EQ(7.0f, settings.GetMouseSpeed());
    EXPECT_TRUE(settings.GetMapRenderingOptions().GetRenderTrees());
    EXPECT_FALSE(settings.GetMapRenderingOptions().GetOnMap());
    // The map block's own error keeps its post-read step from running: the layer flags keep
    // their start.
    EXPECT_EQ(0xFFFFu, settings.GetMapRenderingOptions().GetLayers());
    // Logged once, when the file is read.
    EXPECT_EQ(1, ErrorsLogged());
}

TEST_F(QevSettingsTest, SavedFileIsReadAgainFromTheUserFolder)
{
    // A file in the game folder is read only until the user folder has one of its own.
    _game.Put("settings.txt", "master_volume=1.0\n");
    // The file was put there behind the path cache's back, so the cache must forget its earlier
    // lookups before ReadFile.
    CHostPath::ClearCache();
    CQevSettings first;
    ASSERT_TRUE(first.ReadFile());
    EXPECT_EQ(1.0f, first.GetMasterVolume());
    first.SetMasterVolume(2.0f);
    first.Save();
    // Save has just created the user folder's file. Without clearing, a remembered path could
    // still lead to the one in the game folder.
    CHostPath::ClearCache();
    CQevSettings second;
    ASSERT_TRUE(second.ReadFile());
    EXPECT_EQ(2.0f, second.GetMasterVolume());
    // Saving never touches the game folder's copy.
    EXPECT_EQ("master_volume=1.0\n", _game.Get("settings.txt"));
}

// Compares addresses, so two equal but separate objects would fail.
TEST_F(QevSettingsTest, TheSingletonIsOne)
{
    EXPECT_EQ(&GetQevSettings(), &GetQevSettings());
}

// Three keys that expect a block get a single value. The reader must go on with the next key
// instead of hunting for a closing brace, so the volume and the host after them are still read.
// The three faults make one log entry.
TEST_F(QevSettingsTest, ABlockKeyWithoutABlockDoesNotSwallowTheFile)
{
    CQevSettings settings;
    ReadText(settings, "gui=5\ngraphics=yes\nmapRenderingOptions=1\nmaster_volume=30.0\nlasthost=\"h\"\n");
    EXPECT_EQ(30.0f, settings.GetMasterVolume());
    EXPECT_EQ(CString("h"), settings.GetLastHost());
    EXPECT_EQ(CTextForm::_LANGUAGE_ENGLISH_, settings.GetLanguage().GetLanguage());
    EXPECT_EQ(1, ErrorsLogged());
}
