#include "smallworld.h"

#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/memoryfile.h"
#include "gamestate/ledgerstatistics.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/savecheck.h"
#include "military/war.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{
    class SaveGameTest : public CGameStateTest
    {
    protected:
        void SetUp() override
        {
            CGameStateTest::SetUp();
            CreateProvinceList(4);
            GetGameState().SetProvinces(GetProvinceList());
        }

        void TearDown() override
        {
            ReleaseReligionDatabase();
            CGameStateTest::TearDown();
        }

        std::string Save(const char* pName)
        {
            EXPECT_TRUE(GetGameState().SaveGame(pName));
            return _user.Get(std::string("save games/") + pName + ".qev");
        }

        // The keys of the top-level statements, in order.
        static std::vector<std::string> TopLevelKeys(const std::string& sText)
        {
            std::vector<std::string> aKeys;
            std::size_t iStart = 0;
            int iDepth = 0;
            while (iStart < sText.size())
            {
                std::size_t iEnd = sText.find('\n', iStart);
                if (iEnd == std::string::npos)
                    iEnd = sText.size();
                std::string sLine = sText.substr(iStart, iEnd - iStart);
                const std::size_t iFirst = sLine.find_first_not_of(" \r");
                sLine = iFirst == std::string::npos ? std::string() : sLine.substr(iFirst);
                if (iDepth == 0 && sLine.find('=') != std::string::npos)
                    aKeys.push_back(sLine.substr(0, sLine.find('=')));
                for (char c : sLine)
                    iDepth += c == '{' ? 1 : (c == '}' ? -1 : 0);
                iStart = iEnd + 1;
            }
            return aKeys;
        }
    };
}

TEST_F(SaveGameTest, TheTopLevelStartsWithTheDatePlayerAndTheFiveCountersInOrder)
{
    GetGameState().SetDate(CDate("1453.5.30"));
    CPersonIds::SetMonarch(12);
    CPersonIds::SetRebel(40);
    const std::string sText = Save("order");
    const std::vector<std::string> aKeys = TopLevelKeys(sText);
    ASSERT_GE(aKeys.size(), 7u);
    EXPECT_EQ((std::vector<std::string>{"date", "player", "monarch", "cardinal", "leader", "advisor", "rebel"}),
              std::vector<std::string>(aKeys.begin(), aKeys.begin() + 7));
    EXPECT_NE(std::string::npos, sText.find("date=\"1453.5.30\""));
    EXPECT_NE(std::string::npos, sText.find("player=\"---\""));
    EXPECT_NE(std::string::npos, sText.find("monarch=12"));
    EXPECT_NE(std::string::npos, sText.find("rebel=40"));
    // Provinces from id 1 on; the null province is never written.
    std::vector<std::string> aTail(aKeys.begin() + 7, aKeys.end());
    EXPECT_EQ((std::vector<std::string>{"setrandom", "papacy", "trade", "1", "2", "3", "active_advisors", "diplomacy", "combat",
                                        "income_statistics", "nation_size_statistics", "inflation_statistics",
                                        "difficulty"}),
              aTail);
}

TEST_F(SaveGameTest, TheDifficultyIsTheGamesSavedWithItAndAnOlderSaveReadsAsNormal)
{
    CGameState& state = GetGameState();
    EXPECT_EQ(CQevSettings::_DIFFICULTY_NORMAL_, state.GetDifficulty());
    state.SetDifficulty(CQevSettings::_DIFFICULTY_VERY_HARD_);
    // A new game's reset keeps what the set-up chose.
    state.Reset();
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_HARD_, state.GetDifficulty());
    const std::string sText = Save("hard");
    EXPECT_NE(std::string::npos, sText.find("difficulty=\"VERY_HARD\"")) << sText;

    state.SetDifficulty(CQevSettings::_DIFFICULTY_EASY_);
    ASSERT_TRUE(state.LoadGame("hard"));
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_HARD_, state.GetDifficulty());

    std::string sOlder = sText;
    sOlder.erase(sOlder.find("difficulty="), std::string("difficulty=\"VERY_HARD\"\r\n").size());
    _user.Put("save games/older.qev", sOlder);
    ASSERT_TRUE(state.LoadGame("older"));
    EXPECT_EQ(CQevSettings::_DIFFICULTY_NORMAL_, state.GetDifficulty());

    // Out of range values stay within the five levels.
    state.SetDifficulty(9);
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_HARD_, state.GetDifficulty());
    state.SetDifficulty(-1);
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_EASY_, state.GetDifficulty());
    state.SetDifficulty(CQevSettings::_DIFFICULTY_NORMAL_);
}

TEST_F(SaveGameTest, SaveLoadSaveGivesTheSameBytes)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1460.11.2"));
    CPersonIds::SetMonarch(5);
    CPersonIds::SetCardinal(6);
    CPersonIds::SetLeader(7);
    CPersonIds::SetAdvisor(8);
    CPersonIds::SetRebel(9);
    CWar* pWar = new CWar();
    pWar->SetName("A War");
    state.AddActiveWar(pWar);
    CWar* pOld = new CWar();
    pOld->SetName("An Old War");
    state.AddPreviousWar(pOld);
    state.GetIncomeStatistics().AddValue("SWE", 120, 1454);
    state.GetIncomeStatistics().AddValue("SWE", -3, 1455);
    state.GetInflationStatistics().AddValue("DAN", 2, 1454);
    const std::string sFirst = Save("round");

    CPersonIds::Reset();
    state.SetDate(CDate());
    ASSERT_TRUE(state.LoadGame("round"));
    EXPECT_TRUE(state.IsLoadedGame());
    EXPECT_EQ(CString("1460.11.2"), state.GetDate().ToString());
    EXPECT_EQ(7, CPersonIds::GetLeader());
    ASSERT_EQ(1, state.GetActiveWars().GetCount());
    EXPECT_EQ(CString("A War"), state.GetActiveWars().GetHead()->GetValue()->GetName());
    EXPECT_EQ((std::vector<std::int32_t>{1454, 1455}), state.GetIncomeStatistics().GetXValues("SWE"));
    EXPECT_EQ((std::vector<std::int32_t>{120, -3}), state.GetIncomeStatistics().GetYValues("SWE"));

    EXPECT_EQ(sFirst, Save("round2"));
}

namespace
{
    // The synchronised generator as a test found it, put back when the test ends.
    class CKeptRandom
    {
    public:
        CKeptRandom()
            : _iSeed(GetRandomSeed()), _iCount(GetRandomCallCount()), _iState(GetGlobalRandom().GetState())
        {
        }
        ~CKeptRandom()
        {
            SetRandomSeed(_iSeed);
            SetRandomCallCount(_iCount);
            GetGlobalRandom().Seed(_iState);
        }

    private:
        std::int32_t _iSeed;
        std::uint32_t _iCount;
        std::uint32_t _iState;
    };

    std::vector<int> NextDraws(int iCount)
    {
        std::vector<int> aiDraws;
        for (int i = 0; i < iCount; ++i)
            aiDraws.push_back(GetRandom(0));
        return aiDraws;
    }
}

// A loaded game draws on where the saved one stood: the save holds the generator's seed and
// the draws made since, the day's own included. A save without them (older ones, or half a
// pair) leaves the generator to whoever starts the game.
TEST_F(SaveGameTest, TheSynchronisedGeneratorComesBackWithTheSaveAndAnOlderSaveLeavesItAlone)
{
    const CKeptRandom kept;
    CGameState& state = GetGameState();
    state.SetDate(CDate("1453.5.30"));
    state.SetRandomState(-77, 0);
    NextDraws(5);
    const std::string sText = Save("drawn");
    EXPECT_NE(std::string::npos, sText.find("setrandom={\r\n    seed=-77\r\n    count=5\r\n}")) << sText;
    const std::vector<int> aiNext = NextDraws(3);

    state.SetRandomState(9, 2);
    ASSERT_TRUE(state.LoadGame("drawn"));
    EXPECT_TRUE(state.HasSavedRandomState());
    EXPECT_EQ(-77, GetRandomSeed());
    EXPECT_EQ(5u, GetRandomCallCount());
    // What the next day compares.
    EXPECT_EQ(-77, state.GetRandomSeed());
    EXPECT_EQ(5, state.GetRandomCallCount());
    EXPECT_EQ(aiNext, NextDraws(3));
    // Read and written again, the same bytes.
    state.SetRandomState(-77, 5);
    EXPECT_EQ(sText, Save("drawn2"));

    // A count past 2^31 travels as its 32 bits.
    std::string sLong = sText;
    sLong.replace(sLong.find("count=5"), 7, "count=-2147483643");
    _user.Put("save games/long.qev", sLong);
    ASSERT_TRUE(state.LoadGame("long"));
    EXPECT_TRUE(state.HasSavedRandomState());
    EXPECT_EQ(2147483653u, GetRandomCallCount());

    const std::size_t iBlock = sText.find("setrandom={");
    const std::size_t iBlockEnd = sText.find("}\r\n", iBlock) + 3;
    struct SCase
    {
        const char* pName;
        std::string sSave;
        bool bLogged;
    };
    const SCase aCases[] = {
        {"without the pair", sText.substr(0, iBlock) + sText.substr(iBlockEnd), false},
        {"without the count", sText.substr(0, iBlock) + "setrandom={\r\n    seed=4\r\n}\r\n" + sText.substr(iBlockEnd), true},
        {"without the seed", sText.substr(0, iBlock) + "setrandom={\r\n    count=4\r\n}\r\n" + sText.substr(iBlockEnd), true},
        {"no block", sText.substr(0, iBlock) + "setrandom=4\r\n" + sText.substr(iBlockEnd), false},
    };
    for (const SCase& item : aCases)
    {
        _pLog->Clear();
        state.SetRandomState(9, 2);
        const std::uint32_t iGenerator = GetGlobalRandom().GetState();
        _user.Put("save games/older.qev", item.sSave);
        ASSERT_TRUE(state.LoadGame("older")) << item.pName;
        EXPECT_TRUE(state.IsLoadedGame()) << item.pName;
        EXPECT_FALSE(state.HasSavedRandomState()) << item.pName;
        EXPECT_EQ(9, GetRandomSeed()) << item.pName;
        EXPECT_EQ(2u, GetRandomCallCount()) << item.pName;
        EXPECT_EQ(iGenerator, GetGlobalRandom().GetState()) << item.pName;
        EXPECT_EQ(item.bLogged, Logged(_LOG_ERROR_).find("setrandom without both seed and count, skipped") !=
                                    std::string::npos)
            << item.pName << Logged(_LOG_ERROR_);
    }
    // A reset game holds no saved generator.
    ASSERT_TRUE(state.LoadGame("drawn"));
    state.Reset();
    EXPECT_FALSE(state.HasSavedRandomState());
}

TEST_F(SaveGameTest, LoadingResetsSpeedAndComputerPlayersAndIgnoresThePlayerLine)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1453.5.30"));
    Save("speed");
    state.SetSpeed(3);
    state.SetPlayerTag(CCountryTag("SWE", 1));
    ASSERT_TRUE(state.LoadGame("speed"));
    EXPECT_EQ(0, state.GetSpeed());
    EXPECT_TRUE(state.GetComputerPlayerQueue().IsEmpty());
    EXPECT_EQ(CString("SWE"), state.GetPlayerTag().GetText());
}

TEST_F(SaveGameTest, ABlockUnderAnUnknownKeyIsSkippedWhole)
{
    // Without skipping, "date" inside the block would be read as the game's date; province
    // keys 0 and the province count are no provinces and fall through.
    _user.Put("save games/odd.qev",
              "date=\"1470.1.1\"\nmystery={\n    date=\"1999.1.1\"\n    monarch=77\n}\n"
              "0={\n    monarch=78\n}\n4={\n    monarch=79\n}\nXXX={\n    monarch=80\n}\nmonarch=3\n}\n");
    ASSERT_TRUE(GetGameState().LoadGame("odd"));
    EXPECT_EQ(CString("1470.1.1"), GetGameState().GetDate().ToString());
    EXPECT_EQ(3, CPersonIds::GetMonarch());
    // None of the blocks reached an object, which would have reported the unknown key.
    EXPECT_EQ(std::string::npos, Logged(_LOG_QUENDRAVEL_ERROR_).find("Unexpected"));

    // A key inside the province range is read by that province, which passes over a key of
    // its own it does not know.
    _user.Put("save games/province.qev", "date=\"1470.1.1\"\n2={\n    base_tax=7\n    monarch=81\n}\nmonarch=4\n}\n");
    ASSERT_TRUE(GetGameState().LoadGame("province"));
    EXPECT_EQ(4, CPersonIds::GetMonarch());
    EXPECT_EQ(CFixedPoint(7), GetProvinceList()[2]->GetBaseTax());
}

TEST_F(SaveGameTest, AFailedLoadReportsFailureAndLeavesNoLoadedGame)
{
    GetGameState().SetSpeed(2);
    EXPECT_FALSE(GetGameState().LoadGame("missing"));
    EXPECT_FALSE(GetGameState().IsLoadedGame());
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("Failed to load save file"));
}

TEST_F(SaveGameTest, SaveNamesAreConfinedToTheSaveFolder)
{
    const struct { const char* pName; bool bValid; } aCases[] = {
        {"campaign", true}, {"my save 2", true}, {"a.b", true}, {"", false}, {"../escape", false},
        {"..", false}, {"sub/dir", false}, {"sub\\dir", false}, {"/etc/passwd", false}, {"x..y", false},
        {".hidden", false}, {"c:x", false}, {"bell\x07", false}, {"line\nbreak", false}, {"esc\x1b[31m", false}};
    for (const auto& item : aCases)
    {
        EXPECT_EQ(item.bValid, CGameState::IsValidSaveName(item.pName)) << item.pName;
        EXPECT_EQ(item.bValid, GetGameState().SaveGame(item.pName)) << item.pName;
    }
    // The menu's bound, the extension included.
    EXPECT_TRUE(CGameState::IsValidSaveName(CString(std::string(124, 'x'))));
    EXPECT_FALSE(CGameState::IsValidSaveName(CString(std::string(125, 'x'))));
    EXPECT_FALSE(CGameState::IsValidSaveName(CString(std::string(300, 'x'))));
    EXPECT_EQ(CString("save games\\campaign.qev"), CGameState::GetSavePath("campaign"));
    EXPECT_FALSE(GetGameState().LoadGame("../campaign"));
    EXPECT_TRUE(_user.Has("save games/campaign.qev"));
    EXPECT_FALSE(_user.Has("escape.qev"));
}

TEST_F(SaveGameTest, ReligionDefendersAndEnabledReligionsComeBack)
{
    std::unique_ptr<CPersistentReader> pReader =
        Reader("religion.txt", "christian = {\n catholic = { }\n protestant = { date = 1517.10.31 }\n}\n");
    GetReligionDatabase()->Load(*pReader);
    CReligion* pCatholic = GetReligionDatabase()->Find("catholic");
    CReligion* pProtestant = GetReligionDatabase()->Find("protestant");
    ASSERT_NE(nullptr, pCatholic);
    ASSERT_NE(nullptr, pProtestant);
    GetGameState().Reset();
    pProtestant->Enable();
    const std::string sText = Save("faith");
    EXPECT_NE(std::string::npos, sText.find("enable=protestant"));

    GetGameState().Reset();
    EXPECT_FALSE(pProtestant->IsEnabled());
    ASSERT_TRUE(GetGameState().LoadGame("faith"));
    EXPECT_TRUE(pProtestant->IsEnabled());
    EXPECT_FALSE(pCatholic->HasDefender());
}

namespace
{
    // Counts the person resets and what the game state looked like at that moment.
    class CRecordingScreen : public CNullGameIdler
    {
    public:
        void ResetPersons() override
        {
            ++_iResets;
            _bLoadedAtReset = GetGameState().IsLoadedGame();
            _iSpeedAtReset = GetGameState().GetSpeed();
            CNullGameIdler::ResetPersons();
        }
        int _iResets = 0;
        bool _bLoadedAtReset = true;
        int _iSpeedAtReset = -1;
    };
}

TEST_F(SaveGameTest, LoadingResetsFirstThenThePersonsThroughTheScreenThenReads)
{
    CRecordingScreen screen;
    GetGameState().SetScreen(&screen);
    CPersonIds::SetAdvisor(30);
    Save("persons");
    CPersonIds::SetAdvisor(99);
    CPersonIds::SetCardinal(99);
    GetGameState().SetSpeed(4);
    ASSERT_TRUE(GetGameState().LoadGame("persons"));
    EXPECT_EQ(1, screen._iResets);
    EXPECT_FALSE(screen._bLoadedAtReset);
    EXPECT_EQ(0, screen._iSpeedAtReset);
    // The counters come from the file, or start again at 1.
    EXPECT_EQ(30, CPersonIds::GetAdvisor());
    EXPECT_EQ(1, CPersonIds::GetCardinal());
    EXPECT_EQ(&screen, GetGameState().GetScreen());
    EXPECT_TRUE(GetGameState().IsLoadedGame());
    GetGameState().SetScreen(nullptr);
}

namespace
{
    // A text lexer whose stream fails after a number of tokens, as a disc read would.
    class CFailingLexer : public CTextLexer
    {
    public:
        CFailingLexer(CByteBuffer* pBuffer, int iTokens)
            : CTextLexer(new CMemoryFile(pBuffer, false, 1)), _iTokensLeft(iTokens)
        {
        }

        std::int32_t NextToken() override
        {
            if (_iTokensLeft-- <= 0)
                throw CFileException(__LINE__, __FILE__, "Error reading datafile");
            return CTextLexer::NextToken();
        }

    private:
        int _iTokensLeft;
    };
}

TEST_F(SaveGameTest, ALoadThatFailsPartWayLeavesAResetStateThatIsNoLoadedGame)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1500.1.1"));
    CWar* pWar = new CWar();
    pWar->SetName("Saved War");
    state.AddActiveWar(pWar);
    state.GetIncomeStatistics().AddValue("SWE", 1, 1500);
    CPersonIds::SetMonarch(50);
    const std::string sText = Save("partial");
    CPersonIds::Reset();
    state.Reset();
    state.SetDate(CDate("1453.5.30"));

    // Every failure point from the first token to past the wars.
    for (int iTokens : {0, 3, 20, 60})
    {
        CByteBuffer buffer;
        buffer.AppendString(CString(sText.c_str()));
        CPersistentReader reader(new CFailingLexer(&buffer, iTokens), "UNNAMED_SESSION");
        EXPECT_FALSE(state.LoadFromReader(reader)) << iTokens;
        EXPECT_FALSE(state.IsLoadedGame());
        EXPECT_TRUE(state.GetActiveWars().IsEmpty());
        EXPECT_FALSE(state.GetIncomeStatistics().HasData());
        EXPECT_EQ(CString("1453.5.30"), state.GetDate().ToString());
        EXPECT_EQ(1, CPersonIds::GetMonarch());
    }
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("Failed to load save file UNNAMED_SESSION File exception: "));
}

// A save that was cut, is empty or is no save at all is refused before anything is reset: the
// game that was running goes on as it was.
TEST_F(SaveGameTest, ADamagedSaveIsRefusedAndTheRunningGameStaysAsItWas)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1500.1.1"));
    state.SetDifficulty(CQevSettings::_DIFFICULTY_VERY_HARD_);
    CPersonIds::SetMonarch(50);
    const std::string sText = Save("whole");
    ASSERT_NE(std::string::npos, sText.find("\ndifficulty=\"VERY_HARD\""));
    // The game that runs when the damaged saves are tried.
    state.SetDate(CDate("1520.6.6"));
    state.SetDifficulty(CQevSettings::_DIFFICULTY_EASY_);
    CPersonIds::SetMonarch(60);

    std::string sRandom(1 << 20, '\0');
    std::uint32_t iSeed = 12345;
    for (char& c : sRandom)
    {
        iSeed = iSeed * 1103515245u + 12345u;
        c = static_cast<char>(iSeed >> 24);
    }
    const std::pair<const char*, std::string> aCases[] = {
        {"cut at 92 %", sText.substr(0, sText.size() * 92 / 100)},
        {"cut in the difficulty line", sText.substr(0, sText.rfind("HARD"))},
        {"cut after the difficulty key", sText.substr(0, sText.rfind("=\"VERY_HARD") + 1)},
        {"cut after the last statement", sText.substr(0, sText.rfind('}'))},
        {"a last key without a value", sText.substr(0, sText.rfind('}')) + "difficulty\r\n}\r\n"},
        {"empty", ""},
        {"a megabyte of random bytes", sRandom},
        {"no date first", sText.substr(sText.find("player="))},
        {"a date of year 0", "date=\"0.0.0\"\n" + sText.substr(sText.find("player="))},
    };
    for (const auto& [pCase, sDamaged] : aCases)
    {
        _pLog->Clear();
        _user.Put("save games/damaged.qev", sDamaged);
        EXPECT_FALSE(state.LoadGame("damaged")) << pCase;
        EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("damaged save")) << pCase;
        EXPECT_EQ(CString("1520.6.6"), state.GetDate().ToString()) << pCase;
        EXPECT_EQ(CQevSettings::_DIFFICULTY_EASY_, state.GetDifficulty()) << pCase;
        EXPECT_EQ(60, CPersonIds::GetMonarch()) << pCase;
        // A host's save received whole is tested the same way.
        CByteBuffer bytes;
        bytes.Append(sDamaged.data(), static_cast<std::uint32_t>(sDamaged.size()));
        EXPECT_FALSE(state.LoadFromBuffer(bytes)) << pCase;
        EXPECT_EQ(CString("1520.6.6"), state.GetDate().ToString()) << pCase;
    }
    ASSERT_TRUE(state.LoadGame("whole"));
    EXPECT_EQ(CString("1500.1.1"), state.GetDate().ToString());
    EXPECT_EQ(CQevSettings::_DIFFICULTY_VERY_HARD_, state.GetDifficulty());
}

// What follows the game's closing brace is not read. A save that holds more there still loads,
// and the line where the game ends is named once, whatever follows: stray braces after a value
// that closed the game early, or bytes appended to the file.
TEST_F(SaveGameTest, WhatFollowsTheEndOfTheGameIsNamedOnceWithTheLineWhereItEnds)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1500.1.1"));
    const std::string sText = Save("whole");
    const auto LineAt = [](const std::string& sWhole, std::size_t iAt)
    { return 1 + static_cast<std::size_t>(std::count(sWhole.begin(), sWhole.begin() + static_cast<std::ptrdiff_t>(iAt), '\n')); };
    // A million braces at the end of the first statement inside the papacy's block: the first
    // closes that block, the second the game.
    const std::size_t iValueEnd = sText.find('\r', sText.find("papacy={") + 10);
    ASSERT_NE(std::string::npos, iValueEnd);
    std::string sBraces = sText;
    sBraces.insert(iValueEnd, std::string(1000000, '}'));
    struct SCase
    {
        const char* _pName;
        std::string _sText;
        std::size_t _iEndLine;      // 0: the save ends where the game does
        std::size_t _iNotRead;      // bytes after the game's end
    };
    const SCase aCases[] = {
        {"as written", sText, 0, 0},
        {"a million stray braces after a value", sBraces, LineAt(sBraces, iValueEnd), sBraces.size() - iValueEnd - 2},
        {"a megabyte of NUL bytes appended", sText + std::string(1 << 20, '\0'), LineAt(sText, sText.rfind('}')),
         (1u << 20) + 2},
        {"a second game appended", sText + sText, LineAt(sText, sText.rfind('}')), sText.size() + 2},
    };
    for (const SCase& item : aCases)
    {
        _pLog->Clear();
        _user.Put("save games/edited.qev", item._sText);
        state.SetDate(CDate("1520.6.6"));
        EXPECT_TRUE(state.LoadGame("edited")) << item._pName;
        EXPECT_EQ(CString("1500.1.1"), state.GetDate().ToString()) << item._pName;
        const std::vector<std::string> aErrors = Lines(_LOG_ERROR_);
        const std::string sNamed = "save games\\edited.qev line " + std::to_string(item._iEndLine) +
                                   ": the game ends here, " + std::to_string(item._iNotRead) +
                                   " bytes after it are not read";
        const auto iNamed = std::count_if(aErrors.begin(), aErrors.end(), [](const std::string& sLine)
                                          { return sLine.find("the game ends here") != std::string::npos; });
        EXPECT_EQ(item._iEndLine == 0 ? 0 : 1, iNamed) << item._pName;
        if (item._iEndLine != 0)
        {
            EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find(sNamed)) << item._pName << "\n" << Logged(_LOG_ERROR_);
        }
    }
}

// A file far larger than any save (a whole campaign's is about 10 MB) is refused as damaged
// before it is read, and the running game stays as it was.
TEST_F(SaveGameTest, AFileLargerThanAnySaveIsRefusedUnread)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1500.1.1"));
    _user.Put("save games/large.qev", Save("whole"));
    // Sparse: the file holds the save and then zeros up to one byte over the bound.
    std::filesystem::resize_file(_user.Join("save games/large.qev"), CGameState::MAX_SAVE_SIZE + 1);
    state.SetDate(CDate("1520.6.6"));
    EXPECT_FALSE(state.LoadGame("large"));
    EXPECT_TRUE(WasLastLoadDamaged());
    EXPECT_NE(std::string::npos,
              Logged(_LOG_ERROR_).find("Failed to load save file save games\\large.qev: damaged save (" +
                                       std::to_string(CGameState::MAX_SAVE_SIZE + 1) + " bytes, more than the " +
                                       std::to_string(CGameState::MAX_SAVE_SIZE) + " a save may hold)"))
        << Logged(_LOG_ERROR_);
    EXPECT_EQ(CString("1520.6.6"), state.GetDate().ToString());
    EXPECT_FALSE(state.IsLoadedGame());
}

// Numbers outside their fields' ranges are logged with the file and line and clamped, or
// skipped when they are no number at all; the rest of the save reads as written.
TEST_F(SaveGameTest, OutOfRangeValuesAreLoggedWithTheirLineAndClampedOrSkipped)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1500.1.1"));
    CPersonIds::SetMonarch(50);
    CPersonIds::SetRebel(40);
    const std::string sText = Save("values");
    struct SCase
    {
        const char* pFrom;
        const char* pTo;
    };
    for (const SCase& edit : {SCase{"monarch=50", "monarch=-3"}, SCase{"rebel=40", "rebel=-2147483647"}})
    {
        std::string sEdited = sText;
        ASSERT_NE(std::string::npos, sEdited.find(edit.pFrom)) << edit.pFrom;
        sEdited.replace(sEdited.find(edit.pFrom), std::string(edit.pFrom).size(), edit.pTo);
        _user.Put("save games/edited.qev", sEdited);
        _pLog->Clear();
        ASSERT_TRUE(state.LoadGame("edited")) << edit.pTo;
        const std::string sErrors = Logged(_LOG_ERROR_);
        EXPECT_NE(std::string::npos, sErrors.find(std::string(edit.pTo) + " out of range, skipped")) << sErrors;
        EXPECT_NE(std::string::npos, sErrors.find(" line ")) << sErrors;
        EXPECT_LE(0, CPersonIds::GetMonarch());
        EXPECT_LE(0, CPersonIds::GetRebel());
    }
}
