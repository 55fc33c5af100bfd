/*
 * Exercises the parts of the game state that need no real country: speed, controllers, player
 * records, war lists, statistics and the empire's province flags. The tests share one global game
 * state, so the fixture first gives it a country list of null pointers, whose length is what the
 * tags with index 1 and 2 rely on. Several tests then call Reset and check both what it clears and
 * what it leaves alone.
 */
#include "smallworld.h"

#include "ai/aiplayer.h"
#include "gamestate/gameidler.h"
#include "gamestate/nullgameidler.h"
#include "military/war.h"

#include <vector>

namespace
{
    class GameStatePlayersTest : public CGameStateTest
    {
    protected:
        void SetUp() override
        {
            CGameStateTest::SetUp();
            // Three countries: the null one and two; the country objects themselves are not needed.
            GetGameState().SetCountries(std::vector<CCountry*>(3, nullptr));
        }
    };
}

TEST_F(GameStatePlayersTest, SpeedIsClampedToZeroToFour)
{
    // Values outside the range go to the nearer end, so 7 becomes 4 and -2 becomes 0; both ends
    // themselves are kept.
    const struct { int iIn; int iOut; } aCases[] = {{7, 4}, {-2, 0}, {0, 0}, {4, 4}, {3, 3}};
    for (const auto& item : aCases)
    {
        GetGameState().SetSpeed(item.iIn);
        EXPECT_EQ(item.iOut, GetGameState().GetSpeed()) << item.iIn;
    }
}

TEST_F(GameStatePlayersTest, OnlyALocalControllerMakesThePlayerTag)
{
    CGameState& state = GetGameState();
    const CCountryTag swe("SWE", 1);
    const CCountryTag dan("DAN", 2);
    EXPECT_TRUE(state.IsComputerControlled(swe));
    // Controller 2 is neither the computer nor the local player: DAN stops being computer
    // controlled, yet the player tag stays null until SWE gets controller 1.
    state.SetController(dan, 2);
    EXPECT_EQ(CCountryTag(), state.GetPlayerTag());
    EXPECT_FALSE(state.IsComputerControlled(dan));
    // Reading the flag also clears it, so the second call gives false.
    EXPECT_TRUE(state.ConsumePlayersChanged());
    EXPECT_FALSE(state.ConsumePlayersChanged());
    state.SetController(swe, 1);
    EXPECT_EQ(swe, state.GetPlayerTag());
    EXPECT_EQ(1, state.GetController(swe));
    // A new country list puts every controller back to the computer.
    state.SetCountries(std::vector<CCountry*>(3, nullptr));
    EXPECT_TRUE(state.IsComputerControlled(dan));
    EXPECT_EQ(3, state.GetCountryCount());
}

TEST_F(GameStatePlayersTest, PlayerLookupsFallBackToTheNullRecord)
{
    CGameState& state = GetGameState();
    CNullGameIdler screen;
    state.SetScreen(&screen);
    // No player has been added yet, so both lookups miss. Taking their addresses relies on both
    // returning references, not temporaries.
    for (const CPlayerRecord* pRecord : {&state.FindLocalPlayer(), &state.FindPlayer(3)})
    {
        EXPECT_EQ(-1, pRecord->GetMachineId());
        EXPECT_EQ(CString("---"), pRecord->GetTag().GetText());
        EXPECT_EQ(CString(), pRecord->GetName());
        EXPECT_FALSE(pRecord->GetFlag());
    }
    state.AddPlayer(CPlayerRecord("one", 3, CCountryTag("SWE", 1), false));
    state.AddPlayer(CPlayerRecord("two", 3, CCountryTag("DAN", 2), true));
    EXPECT_EQ(CString("one"), state.FindPlayer(3).GetName());
    // The record is matched by its machine id 3 alone, as name and tag differ from both players.
    // Only the first match goes, so "two" is found next.
    state.RemovePlayer(CPlayerRecord("any", 3, CCountryTag(), false));
    EXPECT_EQ(CString("two"), state.FindPlayer(3).GetName());
    EXPECT_TRUE(state.ConsumePlayersChanged());
    state.ClearPlayers();
    EXPECT_EQ(0, state.GetPlayers().GetCount());
    // The screen is a local object, so the game state must drop its pointer before the test
    // returns.
    state.SetScreen(nullptr);
}

TEST_F(GameStatePlayersTest, WarNamesAreFoundInBothListsAndResetDeletesTheWars)
{
    CGameState& state = GetGameState();
    // Created with new and handed to the game state, whose Reset deletes it; the pointers must not
    // be used after that.
    CWar* pActive = new CWar();
    pActive->SetName("First War");
    pActive->AddAttacker(CCountryTag("SWE", 1), false);
    pActive->AddDefender(CCountryTag("DAN", 2), false);
    CWar* pEnded = new CWar();
    pEnded->SetName("Old War");
    state.AddActiveWar(pActive);
    state.AddPreviousWar(pEnded);
    EXPECT_TRUE(state.IsWarNameUsed("First War"));
    EXPECT_TRUE(state.IsWarNameUsed("Old War"));
    // The comparison of names is case sensitive.
    EXPECT_FALSE(state.IsWarNameUsed("old war"));
    state.SetSpeed(3);
    state.SetDate(CDate("1460.2.3"));
    state.Reset();
    EXPECT_TRUE(state.GetActiveWars().IsEmpty());
    EXPECT_TRUE(state.GetPreviousWars().IsEmpty());
    EXPECT_FALSE(state.IsWarNameUsed("Old War"));
    EXPECT_EQ(0, state.GetSpeed());
    // The date stays.
    EXPECT_EQ(CString("1460.2.3"), state.GetDate().ToString());
}

TEST_F(GameStatePlayersTest, ResetClearsStatisticsAndLeavesControllersAndPlayers)
{
    CGameState& state = GetGameState();
    state.SetController(CCountryTag("SWE", 1), 1);
    state.AddPlayer(CPlayerRecord("one", 0, CCountryTag("SWE", 1), false));
    state.GetIncomeStatistics().AddValue("SWE", 10, 1454);
    state.GetPendingUnitDeletions().AddTail(CId(4712, 5));
    state.Reset();
    EXPECT_FALSE(state.GetIncomeStatistics().HasData());
    // Controllers, players and pending unit deletions outlast a reset; a new country list is what
    // puts the controllers back.
    EXPECT_EQ(1, state.GetController(CCountryTag("SWE", 1)));
    EXPECT_EQ(1, state.GetPlayers().GetCount());
    EXPECT_EQ(1, state.GetPendingUnitDeletions().GetCount());
    EXPECT_TRUE(state.GetComputerPlayers().empty());
}

TEST_F(GameStatePlayersTest, TheEmpireMarksTheProvincesWhoseOwnFlagIsSet)
{
    CreateProvinceList(5);
    GetProvinceList()[2]->SetHre(false);
    GetProvinceList()[4]->SetHre(false);
    GetGameState().SetProvinces(GetProvinceList());
    const CEmpire& empire = GetGameState().GetEmpire();
    EXPECT_EQ(5, empire.GetMemberFlagCount());
    EXPECT_EQ((std::vector<bool>{false, false, true, false, true}),
              (std::vector<bool>{empire.IsMember(0), empire.IsMember(1), empire.IsMember(2), empire.IsMember(3),
                                 empire.IsMember(4)}));
    // The flags cover the indices 0 to 4; one past the end answers false.
    EXPECT_FALSE(empire.IsMember(5));
    EXPECT_EQ(5, GetGameState().GetProvinceCount());
}
