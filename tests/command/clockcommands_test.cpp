// The clock commands: the day's synchronisation values travel to the game state; the speed
// moves one step and stops at its bounds.
#include "gamestate/smallworld.h"

#include "command/dailytickcommand.h"
#include "command/decreasegamespeedcommand.h"
#include "command/increasegamespeedcommand.h"

namespace
{
    // File-wide because the exit hook is a plain function pointer and cannot carry fixture state.
    // It keeps the last code reported, and 0 means that no exit was asked for since SetUp.
    int g_iExitCode = 0;
    void RecordExit(int iExitCode) { g_iExitCode = iExitCode; }

    class ClockCommands : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            g_iExitCode = 0;
            CGameState::SetExitHook(&RecordExit);
        }
        void TearDown() override
        {
            // The hook is set on the class, not on one fixture, so it would stay installed for
            // later tests if it were not taken out here.
            CGameState::SetExitHook(nullptr);
            CSmallWorldTest::TearDown();
        }
    };
}

TEST_F(ClockCommands, DailyTickWritesTheBaseKeysBeforeValueAndRange)
{
    const std::string sText = TextOf(CDailyTickCommand(-12, 345));
    const std::size_t iIdentity = sText.find("identity=");
    const std::size_t iValue = sText.find("value=-12");
    const std::size_t iRange = sText.find("range=345");
    // A key that is not found gives npos, the largest size_t, and "iValue < iRange" would then
    // hold for a missing range. The tickstamp needs no such test, as npos on the left side fails
    // the comparison.
    ASSERT_NE(std::string::npos, iIdentity) << sText;
    ASSERT_NE(std::string::npos, iValue) << sText;
    ASSERT_NE(std::string::npos, iRange) << sText;
    EXPECT_LT(sText.find("tickstamp=65535"), iIdentity);
    EXPECT_LT(iIdentity, iValue);
    EXPECT_LT(iValue, iRange);

    std::unique_ptr<CCommand> pRead = RoundTrip(CDailyTickCommand(-12, 345));
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(-12, static_cast<CDailyTickCommand&>(*pRead).GetSeed());
    EXPECT_EQ(345, static_cast<CDailyTickCommand&>(*pRead).GetCount());
    EXPECT_TRUE(pRead->IsValid());
}

TEST_F(ClockCommands, DailyTickHandsItsPairToTheGameStateWhichAdvancesOrLeaves)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1453.5.30"));
    state.RecordRandomState();
    CDailyTickCommand matching(state.GetRandomSeed(), state.GetRandomCallCount());
    matching.Execute();
    EXPECT_EQ(CString("1453.5.31"), state.GetDate().ToString());
    EXPECT_EQ(0, g_iExitCode);

    // The pair is read again after the first tick and only the count is off by one, so a correct
    // seed alone does not let the day pass.
    CDailyTickCommand wrong(state.GetRandomSeed(), state.GetRandomCallCount() + 1);
    wrong.Execute();
    EXPECT_EQ(23, g_iExitCode);
}

TEST_F(ClockCommands, SpeedStepsStopAtTheirBounds)
{
    CGameState& state = GetGameState();
    // From 3, two steps up give 4 and 4 again; from 4, five steps down reach 0 on the fourth and
    // stay there.
    const struct { int iFrom; bool bIncrease; int iSteps; int iTo; } aCases[] = {
        {3, true, 2, 4}, {4, true, 1, 4}, {0, true, 1, 1}, {0, false, 1, 0}, {2, false, 1, 1}, {4, false, 5, 0}};
    for (const auto& item : aCases)
    {
        state.SetSpeed(item.iFrom);
        for (int i = 0; i < item.iSteps; ++i)
        {
            std::unique_ptr<CCommand> pCommand;
            if (item.bIncrease)
                pCommand.reset(new CIncreaseGameSpeedCommand());
            else
                pCommand.reset(new CDecreaseGameSpeedCommand());
            // Holds at the bounds too: a step that cannot move the speed is still a valid command.
            ASSERT_TRUE(pCommand->IsValid());
            pCommand->Execute();
        }
        EXPECT_EQ(item.iTo, state.GetSpeed()) << item.iFrom << (item.bIncrease ? " up " : " down ") << item.iSteps;
    }
}

TEST_F(ClockCommands, SpeedCommandsWriteOnlyTheBaseKeys)
{
    const std::string sText = TextOf(CIncreaseGameSpeedCommand());
    EXPECT_EQ(0u, sText.find("increase_game_speed={")) << sText;
    const std::size_t iOpen = sText.find('{');
    // The text between the outer braces, so the "=" after the keyword is not counted below.
    const std::string sBody = sText.substr(iOpen + 1, sText.rfind('}') - iOpen - 1);
    int iLines = 0;
    for (char c : sBody)
        iLines += c == '=' ? 1 : 0;
    EXPECT_EQ(3, iLines) << sText;
}
