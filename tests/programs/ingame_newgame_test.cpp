// A new game after the game's reset plays as the first game of a new process: the same state
// every day. The bundled world is played here as a headless machine plays it alone (its screen,
// its seeds, a day a frame), once after whatever the binary ran before, once after a game of
// this test with a player, and compared with a qevheadless process started for it. Also the
// parts a reset must bring back one by one: the countries' unit types, the starting armies'
// ids and every country led by the computer.
#include <gtest/gtest.h>

#if defined(QEV_GAME_DIR) && defined(QEV_HEADLESS_PROGRAM)
#include <filesystem>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "command/dailytickcommand.h"
#include "country/country.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/playerrecord.h"
#include "headless/headlessprocess.h"
#include "headlessdriver.h"
#include "headlessidler.h"
#include "military/unit.h"
#include "province/province.h"
#include "statechecksum.h"

namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

constexpr std::uint32_t SEED = 5;
constexpr int DAYS = 6;

CCountryTag Tag(const char* pTag) { return GetCountryDatabase()->FindTag(pTag); }

class InGameNewGameTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        _pApplication->ResetGame();
        CDailyTickCommand::SetDayObserver(&InGameNewGameTest::OnDay, this);
    }

    void TearDown() override
    {
        EndGame();
        CDailyTickCommand::SetDayObserver(nullptr, nullptr);
        CBundledGameTest::TearDown();
        _pApplication->ResetGame();
    }

    static void OnDay(void* pContext)
    {
        CGameState& state = GetGameState();
        static_cast<InGameNewGameTest*>(pContext)->_sDays +=
            std::string(state.GetDate().ToString().CStr()) + ' ' + ComputeStateChecksum(state).CStr() + '\n';
    }

    // The game begun on a local session with the steps, in the order, that a headless machine
    // alone takes (CHeadlessDriver's start of a local game).
    void BeginGame()
    {
        CSession* pSession = new CSession("InitialSession", "NoAdress", CSession::_MODE_LOCAL_, 666, 32, 0, 0, CStringHolder());
        _pApplication->SetSession(pSession);
        _pScreen = new CHeadlessIdler(pSession);
        CGameState& state = GetGameState();
        CHeadlessDriver::SeedGenerators(SEED);
        state.SetSpeed(4);
        state.SetNotifyScreen(true);
        state.SetScreen(_pScreen);
        state.StartAI();
        state.StartGame();
        if (const CProvince* pCapital = ValuationCapital())
            GetBuildingDatabase()->UpdateAiValues(*pCapital);
        state.StartKings();
        GetMessageTypeDatabase()->Enable();
        state.Validate();
        state.SetInPlay(true);
        _sDays.clear();
    }

    // The headless machine's: the player's capital, else the first country's in tag order.
    static const CProvince* ValuationCapital()
    {
        const CGameState& state = GetGameState();
        const CCountryTag player = state.GetPlayerTag();
        if (player.NamesCountry() && player.GetIndex() < state.GetCountryCount())
            if (const CCountry* pCountry = state.GetCountry(player.GetIndex()); pCountry->GetCapitalProvince() != nullptr)
                return pCountry->GetCapitalProvince();
        for (int i = 1; i < state.GetCountryCount(); ++i)
            if (const CCountry* pCountry = state.GetCountry(i);
                pCountry != nullptr && pCountry->Exists() && pCountry->GetCapitalProvince() != nullptr)
                return pCountry->GetCapitalProvince();
        return nullptr;
    }

    // A day a frame, the computer players' queue run to empty in each; false when a day
    // does not come.
    bool PlayDays(int iDays)
    {
        CGameState& state = GetGameState();
        const std::int64_t iEnd = state.GetDate().GetTotalDays() + iDays;
        for (int iFrame = 0; state.GetDate().GetTotalDays() < iEnd; ++iFrame)
        {
            if (iFrame > iDays * CHeadlessDriver::MAX_FRAMES_PER_DAY)
                return false;
            state.AdvanceClock(CHeadlessDriver::FRAME_SECONDS);
            while (!state.GetComputerPlayerQueue().IsEmpty())
                state.RunAIQueue();
            _pApplication->UpdateSession();
        }
        return true;
    }

    void EndGame()
    {
        if (_pScreen == nullptr)
            return;
        CGameState& state = GetGameState();
        state.SetScreen(nullptr);
        state.SetNotifyScreen(false);
        state.SetInPlay(false);
        GetMessageTypeDatabase()->Disable();
        CBundledGame::UseInitialSession();
        delete _pScreen;
        _pScreen = nullptr;
    }

    // A qevheadless process's days of the same game: a new process's first game.
    std::string FreshProcessDays()
    {
        const std::filesystem::path root =
            HeadlessProcess::MakeTestRoot(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const pid_t pid = HeadlessProcess::Spawn(root / "user", root / "out.txt",
                                                 {"--game", QEV_GAME_DIR, "--seed", std::to_string(SEED), "--days",
                                                  std::to_string(DAYS)});
        EXPECT_GT(pid, 0);
        int iStatus = 0;
        ::waitpid(pid, &iStatus, 0);
        EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0) << HeadlessProcess::ReadFile(root / "out.txt");
        const std::string sDays = HeadlessProcess::ReadFile(root / "user" / "headless" / "checksums.txt");
        std::error_code error;
        std::filesystem::remove_all(root, error);
        return sDays;
    }

    // Every unit's id in tag order, unit-list order within a country.
    static std::vector<std::string> UnitIds()
    {
        CGameState& state = GetGameState();
        std::vector<std::string> asIds;
        for (int i = 0; i < state.GetCountryCount(); ++i)
            if (CCountry* pCountry = state.GetCountry(i))
                for (const CUnit* pUnit : pCountry->GetUnits())
                    asIds.push_back(pCountry->GetTag().GetText().ToStdString() + ":"
                                    + std::to_string(pUnit->GetId().GetType()) + "."
                                    + std::to_string(pUnit->GetId().GetNumber()));
        return asIds;
    }

    CHeadlessIdler* _pScreen = nullptr;
    std::string _sDays;     // this game's days
};

TEST_F(InGameNewGameTest, AGameAfterAResetPlaysEveryDayAsANewProcessPlaysIt)
{
    const std::string sFresh = FreshProcessDays();
    ASSERT_EQ(static_cast<std::size_t>(DAYS), HeadlessProcess::CountLines(sFresh)) << sFresh;

    // After whatever ran in this process before.
    BeginGame();
    ASSERT_TRUE(PlayDays(DAYS));
    EXPECT_EQ(sFresh, _sDays) << "the first game here";
    EndGame();

    // After a game with a player, which played on a few days more.
    _pApplication->ResetGame();
    CGameState& state = GetGameState();
    state.AddPlayer(CPlayerRecord(CString("Hal"), 1, Tag("SWE"), true));
    state.SetController(Tag("SWE"), CGameState::_CONTROLLER_LOCAL_);
    state.SetPlayerTag(Tag("SWE"));
    BeginGame();
    ASSERT_TRUE(PlayDays(DAYS + 3));
    EndGame();
    _pApplication->ResetGame();
    BeginGame();
    ASSERT_TRUE(PlayDays(DAYS));
    EXPECT_EQ(sFresh, _sDays) << "the game after a played one";
}

// Technology and the computer players change a country's unit types while a game runs.
TEST_F(InGameNewGameTest, AResetBringsBackTheUnitTypesTheCountriesStartedWith)
{
    CGameState& state = GetGameState();
    std::vector<std::vector<const CUnitType*>> aapStart;
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        aapStart.emplace_back();
        if (const CCountry* pCountry = state.GetCountry(i))
            for (int iSlot = 0; iSlot < CCountry::_UNIT_SLOT_COUNT_; ++iSlot)
                aapStart.back().push_back(pCountry->GetUnitType(iSlot));
    }
    const std::vector<CUnitType*>& apTypes = GetUnitTypeDatabase()->GetList();
    ASSERT_FALSE(apTypes.empty());
    // Each country given every other type of the database in that type's slot.
    for (const char* pTag : {"SWE", "DAN", "ENG"})
    {
        SCOPED_TRACE(pTag);
        CCountry* pCountry = state.GetCountry(Tag(pTag).GetIndex());
        ASSERT_NE(nullptr, pCountry);
        bool bChanged = false;
        for (CUnitType* pType : apTypes)
        {
            if (pType->GetCategory() < 0 || pType->GetCategory() >= CCountry::_UNIT_SLOT_COUNT_
                || pCountry->GetUnitType(pType->GetCategory()) == pType)
                continue;
            pCountry->SetUnitType(pType->GetCategory(), pType);
            bChanged = true;
        }
        EXPECT_TRUE(bChanged) << "no other unit type in the world";
    }
    _pApplication->ResetGame();
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        for (int iSlot = 0; pCountry != nullptr && iSlot < CCountry::_UNIT_SLOT_COUNT_; ++iSlot)
        {
            EXPECT_EQ(aapStart[static_cast<std::size_t>(i)][static_cast<std::size_t>(iSlot)], pCountry->GetUnitType(iSlot))
                << pCountry->GetTag().GetText().ToStdString() << " slot " << iSlot;
        }
    }
}

// Other machines' commands name the starting armies by id, and their processes start fresh.
TEST_F(InGameNewGameTest, TheStartingArmiesOfAGameAfterAResetHaveTheIdsOfTheFirstGame)
{
    BeginGame();
    const std::vector<std::string> asFirst = UnitIds();
    ASSERT_FALSE(asFirst.empty());
    ASSERT_TRUE(PlayDays(2));
    EndGame();
    _pApplication->ResetGame();
    EXPECT_TRUE(UnitIds().empty()) << "a unit of the game that ended is left";
    BeginGame();
    EXPECT_EQ(asFirst, UnitIds());
}

// A reset leaves no country human-led, however it was led before.
TEST_F(InGameNewGameTest, EveryCountryIsComputerLedAfterAReset)
{
    CGameState& state = GetGameState();
    const struct
    {
        const char* _pName;
        std::int32_t _iMachine;
        const char* _pTag;
        int _iController;
    } aPlayers[] = {{"Hal", 1, "SWE", CGameState::_CONTROLLER_LOCAL_},
                    {"Bea", 2, "DAN", CGameState::_CONTROLLER_REMOTE_},
                    {"Cid", 3, "ENG", CGameState::_CONTROLLER_REMOTE_}};
    for (const auto& player : aPlayers)
    {
        state.AddPlayer(CPlayerRecord(CString(player._pName), player._iMachine, Tag(player._pTag), true));
        state.SetController(Tag(player._pTag), player._iController);
    }
    state.SetPlayerTag(Tag("SWE"));
    _pApplication->ResetGame();
    EXPECT_FALSE(state.GetPlayerTag().NamesCountry());
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        if (const CCountry* pCountry = state.GetCountry(i))
        {
            EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, state.GetController(pCountry->GetTag()))
                << pCountry->GetTag().GetText().ToStdString();
        }
    }
    for (const CPlayerRecord& record : state.GetPlayers())
        EXPECT_FALSE(record.GetTag().NamesCountry()) << record.GetName().ToStdString();
}

}
#endif
