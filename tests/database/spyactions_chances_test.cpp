/*
 * Loads spy actions from short texts and checks their keys, chances, costs and the text shown for
 * them. The tests call Load, which fills the shared spy action database and returns the action
 * found by tag; the chance and cost methods then work on percentages and fixed-point modifiers.
 * Trigger and effect blocks are read through the installed script maker.
 */
#include "databasetest.h"

#include "database/spyaction.h"
#include "database/spyactiondatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "recordingscriptmaker.h"

namespace
{
    class SpyActions : public CDatabaseTest
    {
    protected:
        // The database is shared between tests, so it is released here, before the base fixture is
        // taken down.
        void TearDown() override
        {
            ReleaseSpyActionDatabase();
            CDatabaseTest::TearDown();
        }
        // The reference points into the database; the tests use it only until their next Load.
        CSpyAction& Load(const std::string& sText, const char* pTag)
        {
            CTextReader reader(sText);
            GetSpyActionDatabase()->Load(*reader);
            CSpyAction* pAction = GetSpyActionDatabase()->Find(pTag);
            EXPECT_NE(nullptr, pAction);
            return *pAction;
        }
    };
}

TEST_F(SpyActions, ReadsItsKeysAndDumpsTheList)
{
    // Has to be installed before Load, which has the trigger and effect blocks made by it.
    CRecordingScriptMaker maker;
    CSpyAction& action = Load("a = { cost = 50 difficulty = 3 badboy = 2 prestige = -0.01 capital = yes port = no "
                              "trigger = { war = no } effect = { prestige = -0.05 } other = 7 }\n"
                              "b = { }\n", "a");
    EXPECT_EQ(50, action.GetBaseCost());
    EXPECT_EQ(3, action.GetDifficulty());
    EXPECT_EQ(2, action.GetBadboy());
    EXPECT_EQ(CFixedPoint::FromRaw(-10), action.GetPrestige());
    EXPECT_TRUE(action.NeedsCapital());
    EXPECT_FALSE(action.NeedsPort());
    ASSERT_NE(nullptr, action.GetConditions());
    EXPECT_TRUE(action.IsPossible(CCountryTag("CAS", 1), 3));
    EXPECT_FALSE(action.IsPossible(CCountryTag("ARA", 2), 3));
    ASSERT_NE(nullptr, action.GetEffects());
    EXPECT_EQ(CString("prestige "), action.GetEffects()->GetTooltip(CCountryTag("CAS", 1), 3));
    EXPECT_EQ(2, GetSpyActionDatabase()->GetCount());
    EXPECT_EQ(nullptr, GetSpyActionDatabase()->Find("c"));
    const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
    // rfind with position 0 matches only at the start of the line, so the name that follows is
    // left open.
    EXPECT_NE(aSetup.end(), std::find_if(aSetup.begin(), aSetup.end(), [](const std::string& s) {
        return s.rfind("SpyAction #1 tag = b name = ", 0) == 0; }));
}

TEST_F(SpyActions, SuccessChanceFollowsTheDifficultyWithinBounds)
{
    struct SCase { int iDifficulty; int iChance; };
    // 100 less 10 per point of difficulty, kept within 1 and 99: 3 gives 70, 10 gives 0 and so 1,
    // -5 gives 150 and so 99.
    for (const SCase& c : {SCase{3, 70}, SCase{10, 1}, SCase{25, 1}, SCase{-5, 99}, SCase{0, 99}})
    {
        CSpyAction& action = Load("x = { difficulty = " + std::to_string(c.iDifficulty) + " }", "x");
        EXPECT_EQ(c.iChance, action.GetSuccessChance(true, true, CFixedPoint(0), CFixedPoint(0))) << c.iDifficulty;
    }
    CSpyAction& action = Load("x = { difficulty = 3 }", "x");
    // 0.1 and 0.05 take 10 and 5 points off the 70.
    EXPECT_EQ(55, action.GetSuccessChance(false, false, CFixedPoint::FromRaw(100), CFixedPoint::FromRaw(50)));
}

TEST_F(SpyActions, CapitalAndPortTargetsThatDoNotQualifyHaveNoChance)
{
    // Difficulty 20 alone would stop at the lower bound 1, so the 0 shows that an unsuitable
    // target bypasses the bounds.
    CSpyAction& capital = Load("x = { difficulty = 20 capital = yes }", "x");
    EXPECT_EQ(0, capital.GetSuccessChance(false, true, CFixedPoint(0), CFixedPoint(0)));
    EXPECT_EQ(1, capital.GetSuccessChance(true, false, CFixedPoint(0), CFixedPoint(0)));
    CSpyAction& port = Load("x = { port = yes }", "x");
    EXPECT_EQ(0, port.GetSuccessChance(true, false, CFixedPoint(0), CFixedPoint(0)));
}

TEST_F(SpyActions, DiscoveryAndCost)
{
    // 50 plus 100 times the first value less the second: 0.2 and 0 give 70, 0 and 2 give -150 and
    // so 1.
    EXPECT_EQ(50, CSpyAction::GetDiscoveryChance(CFixedPoint::FromRaw(200), CFixedPoint::FromRaw(200)));
    EXPECT_EQ(70, CSpyAction::GetDiscoveryChance(CFixedPoint::FromRaw(200), CFixedPoint(0)));
    EXPECT_EQ(1, CSpyAction::GetDiscoveryChance(CFixedPoint(0), CFixedPoint(2)));
    CSpyAction& action = Load("x = { cost = 50 }", "x");
    // 50 x 0.75 is 37.5; the fraction is dropped.
    EXPECT_EQ(37, action.GetCost(CFixedPoint::FromRaw(-250)));
    EXPECT_EQ(50, action.GetCost(CFixedPoint(0)));
}

TEST_F(SpyActions, TheCostTextShowsTheDescriptionThenCostAndChancesALineEach)
{
    const std::string sCsv = "x_desc;Steal the plans.;x\nSPYCOST;Cost: $COST$;x\n"
                             "SPYSUCCESS;Success: $CHANCE$%;x\nSPYDISCOVER;Discovery: $CHANCE$%;x\n";
    CByteBuffer buffer;
    buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
    LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    CSpyAction& action = Load("x = { cost = 50 difficulty = 3 }", "x");
    const int iCost = action.GetCost(CFixedPoint::FromRaw(-250));
    const int iSuccess = action.GetSuccessChance(true, true, CFixedPoint(0), CFixedPoint(0));
    const int iDiscovery = CSpyAction::GetDiscoveryChance(CFixedPoint::FromRaw(200), CFixedPoint(0));
    EXPECT_EQ(CString("Steal the plans.\n\nCost: 37\nSuccess: 70%\nDiscovery: 70%"),
              action.GetCostText(iCost, iSuccess, iDiscovery));
    // Takes the shared texts out again, so that later tests do not get them.
    SetTextDatabase(nullptr);
}
