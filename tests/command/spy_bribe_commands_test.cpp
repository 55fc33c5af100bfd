// The spy mission and the cardinal bribe on the small world. A mission draws three times from
// the shared generator, in the order seed, discovery, success: a successful mission runs its
// effects in the scope of the target's owner and province with the first draw as the scope's
// seed, a discovered one costs the sender prestige and badboy and hands the owner a casus
// belli, and every mission costs one spy and its price. A bribe draws once: a success moves
// the cardinal and counts the change; the briber pays either way. Names and ids from the wire
// that name no mission, province or cardinal are refused.
#include "command/countryorders.h"

#include "command/bribecardinalcommand.h"
#include "command/sendspycommand.h"
#include "country/advisor.h"
#include "country/cardinal.h"
#include "country/countryledger.h"
#include "country/papacy.h"
#include "database/spyactiondatabase.h"
#include "event/effectlist.h"
#include "event/effectregistry.h"
#include "event/eventscope.h"
#include "event/scriptblockmaker.h"
#include "foundation/bytebuffer.h"
#include "foundation/random.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullgameidler.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
    // "treasury = X" in a mission's effects records the scope it ran in.
    class CScopeProbe : public CEffectList
    {
    public:
        // The value is dropped, because the probe records where it ran and not how much it was
        // given.
        void ReadValue(CToken) override {}
        void Execute(CEventScope& scope) const override
        {
            // One entry reads like "DAN/2 seed 123": the scope's country, its province and the
            // seed it carries.
            s_asDone.push_back(scope.GetCountry().GetText().ToStdString() + "/" + std::to_string(scope.GetProvince()) +
                               " seed " + std::to_string(scope.GetSeed()));
        }
        // Shared by all probes, because the effect table's maker creates them while the missions
        // are read and a test never holds a pointer to one. It outlives a test, so it is cleared
        // before each use.
        static std::vector<std::string> s_asDone;
    };
    std::vector<std::string> CScopeProbe::s_asDone;

    CEffectList* MakeScopeProbe() { return new CScopeProbe(); }

    class SpyBribeCommands : public CCountryOrderTest
    {
    protected:
        void SetUp() override
        {
            CCountryOrderTest::SetUp();
            InstallEventScripts();
            // Has to stand before the missions are loaded, so that "treasury" in their effect
            // blocks makes a probe. The row it replaces is kept for TearDown.
            _oldEffect = GetEffectTable().Register(_KEYWORD_TREASURY_, &MakeScopeProbe, false);
            CScopeProbe::s_asDone.clear();
            // Difficulty 3: success below 70; no efficiency: discovery below 50.
            GetSpyActionDatabase()->Load(*Reader(
                "spies.txt", "sabotage = { cost = 10 difficulty = 3 badboy = 2 prestige = 0.1 effect = { treasury = 1 } }\n"
                             "raid_capital = { cost = 10 difficulty = 3 capital = yes }\n"));
            // Kind 3 of the envoys are the spies. Two are enough for one mission with one left
            // over.
            Country("SWE").SetEnvoys(3, CFixedPoint(2));
        }

        void TearDown() override
        {
            // Undone in the reverse order of SetUp: the missions made with the probe go first,
            // then the table row, the scripts and the world.
            ReleaseSpyActionDatabase();
            // The effect table outlives the test, so the replaced maker and its block flag go back
            // in. Otherwise later tests in the same process would read "treasury" as a probe.
            GetEffectTable().Register(_KEYWORD_TREASURY_, _oldEffect._pMake, _oldEffect._bBlock);
            RemoveEventScripts();
            CCountryOrderTest::TearDown();
        }

        // The pointer belongs to the mission database and is good only until TearDown releases it.
        static CSpyAction* Action(const char* pTag) { return GetSpyActionDatabase()->Find(pTag); }

        // Puts a new cardinal straight into the papacy's list. Callers take a fresh one for each
        // bribe, since a successful bribe changes the controller and the change count.
        static CCardinal* AddCardinal(const char* pController, int iProvince)
        {
            CCardinal* pCardinal = new CCardinal;
            // The order names its cardinal by id, so without one the order read back from its text
            // could not find him.
            pCardinal->AssignNewId();
            pCardinal->SetLocation(iProvince);
            pCardinal->SetController(Tag(pController));
            // The papacy hands out its list as const only, so the cast is what lets a test add to
            // it.
            const_cast<CList<CCardinal*>&>(GetGameState().GetPapacy().GetCardinals()).AddTail(pCardinal);
            return pCardinal;
        }

        CEffectTable::SRow _oldEffect;
    };
}

TEST_F(SpyBribeCommands, AMissionDrawsSeedDiscoveryAndSuccessInThatOrderAndPaysWhateverTheyGive)
{
    struct SCase
    {
        bool _bDiscovered;
        bool _bSucceeded;
    };
    // Undiscovered first: a casus belli once given stays.
    for (const SCase c : {SCase{false, false}, SCase{false, true}, SCase{true, false}, SCase{true, true}})
    {
        CCountry& sweden = Country("SWE");
        const CFixedPoint fPrestige = sweden.GetPrestige();
        const CFixedPoint fBadboy = sweden.GetBadboy();
        const CFixedPoint fTreasury = sweden.GetTreasury();
        const CFixedPoint fSpies = sweden.GetEnvoys(3);
        int iSeed = -1;
        // Looks for a seed whose first three draws meet the three conditions in turn. The first
        // accepts any draw and notes it, as it must turn up later as the scope's seed. For
        // discovery, draw % 100 + 1 runs from 1 to 100 and has to be below 50: a remainder of 48
        // gives 49 and is discovered, 49 gives 50 and is not. For success the last remainder that
        // passes is 68.
        ASSERT_TRUE(SeedForDraws({[&iSeed](int i) { iSeed = i; return true; },
                                  [&c](int i) { return (i % 100 + 1 < 50) == c._bDiscovered; },
                                  [&c](int i) { return (i % 100 + 1 < 70) == c._bSucceeded; }}));
        // Read after the seeding, so that the difference below counts the mission's own draws
        // alone.
        const std::uint32_t iDraws = GetRandomCallCount();
        CScopeProbe::s_asDone.clear();
        std::unique_ptr<CCommand> pMission = Wire(CSendSpyCommand(Action("sabotage"), Tag("SWE"), 2));
        ASSERT_TRUE(Run(*pMission));
        EXPECT_EQ(iDraws + 3, GetRandomCallCount());
        // Success alone decides whether the effects run; a discovered mission that succeeds still
        // runs them. The sender is Sweden, yet the scope is Denmark, the owner of province 2.
        EXPECT_EQ(c._bSucceeded ? std::vector<std::string>{"DAN/2 seed " + std::to_string(iSeed)} : std::vector<std::string>{},
                  CScopeProbe::s_asDone);
        // Fixed-point values count in thousandths, so the mission's prestige of 0.1 is the raw
        // value 100.
        EXPECT_EQ(c._bDiscovered ? fPrestige - CFixedPoint::FromRaw(100) : fPrestige, sweden.GetPrestige());
        EXPECT_EQ(c._bDiscovered ? fBadboy + CFixedPoint(2) : fBadboy, sweden.GetBadboy());
        // The casus belli is the Danes' against Sweden, the direction in which the relation is
        // asked for.
        EXPECT_EQ(c._bDiscovered, Relation("DAN", "SWE").HasCasusBelli());
        EXPECT_EQ(fTreasury - CFixedPoint(10), sweden.GetTreasury());
        EXPECT_EQ(fSpies - CFixedPoint(1), sweden.GetEnvoys(3));
        // Each round uses up one spy. Without the refill the two would be gone after the second
        // round and the third mission would be refused.
        sweden.SetEnvoys(3, CFixedPoint(2));
    }
}

TEST_F(SpyBribeCommands, AMissionThatCannotGoOrNamesNothingKnownIsRefusedWithoutADraw)
{
    const std::uint32_t iDraws = GetRandomCallCount();
    const char* apTexts[] = {
        "send_spy = { target = 2 action = no_such_mission country = \"SWE\" }\n",
        "send_spy = { target = 99 action = sabotage country = \"SWE\" }\n",
        "send_spy = { target = -1 action = sabotage country = \"SWE\" }\n",
        "send_spy = { target = 0 action = sabotage country = \"SWE\" }\n",
        "send_spy = { target = 2 action = sabotage country = \"XYZ\" }\n",
        // The capital mission against a province that is not the owner's capital.
        "send_spy = { target = 3 action = raid_capital country = \"SWE\" }\n",
    };
    // An unknown name or number still gives a command object; the refusal shows in IsValid and not
    // in a null pointer.
    for (const char* pText : apTexts)
        EXPECT_FALSE(ReadText(pText)->IsValid()) << pText;
    // The same mission against province 2, the Danish capital, passes, so the refusal for province
    // 3 came from the capital rule alone.
    EXPECT_TRUE(ReadText("send_spy = { target = 2 action = raid_capital country = \"SWE\" }\n")->IsValid());
    // 0.999 of a spy, the largest value below the one whole spy a mission needs.
    Country("SWE").SetEnvoys(3, CFixedPoint::FromRaw(999));
    EXPECT_FALSE(CSendSpyCommand(Action("sabotage"), Tag("SWE"), 2).IsValid());
    EXPECT_EQ(iDraws, GetRandomCallCount());

    // Both are judged by the country they speak for: the Danes' machine may not order in Sweden's
    // name, whatever the target.
    const CSendSpyCommand forged(Action("sabotage"), Tag("SWE"), 2);
    const CSendSpyCommand own(Action("sabotage"), Tag("DAN"), 1);
    EXPECT_FALSE(SentByDanesMachine(forged));
    EXPECT_TRUE(SentByDanesMachine(own));
}

TEST_F(SpyBribeCommands, ABribeDrawsOnceBelowItsChanceAndPaysEitherWay)
{
    for (const bool bSuccess : {false, true})
    {
        CCardinal* pCardinal = AddCardinal("DAN", 2);
        // Chance and price are asked before the order runs, while the cardinal is still in the
        // state the order will find him in.
        const int iChance = pCardinal->GetBribeChance(Tag("SWE"));
        const CFixedPoint fCost = pCardinal->GetBribeCost(Tag("SWE"));
        const CFixedPoint fTreasury = Country("SWE").GetTreasury();
        const CFixedPoint fPrestige = Country("SWE").GetPrestige();
        const CFixedPoint fBooked = Country("SWE").GetLedger().GetThisMonthExpense(CCountryLedger::_EXPENSE_BRIBES_);
        // Here the remainder is compared without the 1 that the spy mission adds: with a chance of
        // 30, the remainders 0 to 29 succeed and 30 fails.
        ASSERT_TRUE(SeedForDraws({[&](int i) { return (i % 100 < iChance) == bSuccess; }}));
        const std::uint32_t iDraws = GetRandomCallCount();
        std::unique_ptr<CCommand> pBribe = Wire(CBribeCardinalCommand(Tag("SWE"), pCardinal));
        ASSERT_TRUE(Run(*pBribe));
        EXPECT_EQ(iDraws + 1, GetRandomCallCount());
        EXPECT_EQ(fTreasury - fCost, Country("SWE").GetTreasury());
        // Compared with the amount booked before, because the first round's bribe is already in
        // this month's expense when the second runs.
        EXPECT_EQ(fBooked + fCost, Country("SWE").GetLedger().GetThisMonthExpense(CCountryLedger::_EXPENSE_BRIBES_));
        // The raw value 10 is 0.01 prestige, which the briber gains even when the bribe fails.
        EXPECT_EQ(fPrestige + CFixedPoint::FromRaw(10), Country("SWE").GetPrestige());
        EXPECT_EQ(bSuccess ? "SWE" : "DAN", pCardinal->GetController().GetText().ToStdString());
        EXPECT_EQ(bSuccess ? 1 : 0, pCardinal->GetChangeCount());
        // Now the briber's own, or still the Danes': a second try is refused only once bought.
        EXPECT_EQ(!bSuccess, pBribe->IsValid());
    }
}

TEST_F(SpyBribeCommands, ABribeOfNoCardinalOrBeyondTheTreasuryIsRefused)
{
    CCardinal* pCardinal = AddCardinal("DAN", 2);
    const std::uint32_t iDraws = GetRandomCallCount();
    // Denmark already controls this cardinal, and a country cannot bribe its own.
    EXPECT_FALSE(CBribeCardinalCommand(Tag("DAN"), pCardinal).IsValid());
    // Adding the negative of the treasury brings it to exactly 0, so the price is out of reach.
    Country("SWE").AddToTreasury(-Country("SWE").GetTreasury());
    EXPECT_FALSE(CBribeCardinalCommand(Tag("SWE"), pCardinal).IsValid());
    // An id that names nothing, and the id of an object that is no cardinal.
    EXPECT_FALSE(ReadText("bribe_cardinal = { country = \"SWE\" cardinal = { id = 999 idtype = 42 } }\n")->IsValid());
    // An advisor has a real id that can be looked up, so this order is refused for the kind of
    // object found and not for a missing one.
    CAdvisor notACardinal;
    notACardinal.AssignNewId();
    const std::string sId = "{ id = " + std::to_string(notACardinal.GetId().GetNumber()) +
                            " idtype = " + std::to_string(notACardinal.GetId().GetType()) + " }";
    EXPECT_FALSE(ReadText("bribe_cardinal = { country = \"SWE\" cardinal = " + sId + " }\n")->IsValid());
    // Who may send an order is a separate question from whether it is valid: the Danish bribe
    // below passes this test although it was refused above.
    EXPECT_FALSE(SentByDanesMachine(CBribeCardinalCommand(Tag("SWE"), pCardinal)));
    EXPECT_TRUE(SentByDanesMachine(CBribeCardinalCommand(Tag("DAN"), pCardinal)));
    EXPECT_EQ(iDraws, GetRandomCallCount());
}

TEST_F(SpyBribeCommands, ABribeIsReportedToTheVictimAndTheBriberButAFailureNeverToBystanders)
{
    const std::string sTypes = "CARDINALBRIBE = { }\nWECARDINALBRIBE = { }\nOHTERCARDINALBRIBE = { }\n"
                               "FCARDINABRIBE = { }\nWEFCARDINABRIBE = { }\n";
    GetMessageTypeDatabase()->Load(*Reader("messagetypes.txt", sTypes));
    std::string sCsv;
    // Each text opens with the name of its own message type, so the logged line shows which
    // message was chosen and which names were filled in.
    for (const char* pType : {"CARDINALBRIBE", "WECARDINALBRIBE", "OHTERCARDINALBRIBE", "FCARDINABRIBE", "WEFCARDINABRIBE"})
        sCsv += std::string(pType) + "_LOG;" + pType + " $OTHER$ $BRIBER$;x\n";
    sCsv += "SWE;Sweden;x\nDAN;Denmark;x\n";
    CByteBuffer texts;
    texts.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
    LoadTextDatabase(texts, CTextForm::_LANGUAGE_ENGLISH_);
    CNullGameIdler screen;
    GetGameState().SetScreen(&screen);

    struct SCase
    {
        const char* _pPlayer;
        bool _bSuccess;
        const char* _pLine; // empty: nothing reported
    };
    // Both placeholders come out as the other party: the victim reads Sweden twice, and the briber
    // reads Denmark even where the text says $BRIBER$.
    const SCase aCases[] = {{"DAN", true, "CARDINALBRIBE Sweden Sweden"},
                            {"SWE", true, "WECARDINALBRIBE Denmark Denmark"},
                            {"DAN", false, "FCARDINABRIBE Sweden Sweden"},
                            {"SWE", false, "WEFCARDINABRIBE Denmark Denmark"},
                            {"FIN", false, ""}};
    for (const SCase& c : aCases)
    {
        // All three go back to the computer first, so that the player of the row before does not
        // stay local and get a report as well.
        for (const char* pTag : {"SWE", "DAN", "FIN"})
            GetGameState().SetController(Tag(pTag), CGameStateBase::_CONTROLLER_COMPUTER_);
        GetGameState().SetController(Tag(c._pPlayer), CGameStateBase::_CONTROLLER_LOCAL_);
        CCardinal* pCardinal = AddCardinal("DAN", 2);
        const int iChance = pCardinal->GetBribeChance(Tag("SWE"));
        ASSERT_TRUE(SeedForDraws({[&](int i) { return (i % 100 < iChance) == c._bSuccess; }}));
        // Leaves only this bribe's lines to be counted.
        _pLog->Clear();
        ASSERT_TRUE(Run(*Wire(CBribeCardinalCommand(Tag("SWE"), pCardinal))));
        const std::vector<std::string> asLines = Lines(_LOG_GAME_);
        if (*c._pLine == '\0')
            EXPECT_TRUE(asLines.empty()) << c._pPlayer;
        else
        {
            ASSERT_EQ(1u, asLines.size()) << c._pPlayer << c._bSuccess;
            EXPECT_NE(std::string::npos, asLines[0].find(c._pLine)) << asLines[0];
        }
    }
    // The screen is a local of this test, so the game state has to let go of it before it is
    // destroyed.
    GetGameState().SetScreen(nullptr);
    SetTextDatabase(nullptr);
    ReleaseMessageTypeDatabase();
}

TEST_F(SpyBribeCommands, TheVictimLearnsTheSendersNameOnlyFromADiscoveredSpy)
{
    GetMessageTypeDatabase()->Load(*Reader("messagetypes.txt", "SPY_FOUND = { }\nSPY_DONE = { }\n"));
    // SPY_UNKNOWN is the text that takes the place of the sender's name when the spy was not
    // discovered.
    const std::string sCsv = "SPY_FOUND_LOG;SPY_FOUND $COUNTRY$;x\nSPY_DONE_LOG;SPY_DONE $COUNTRY$;x\n"
                             "SPY_UNKNOWN;someone;x\nSWE;Sweden;x\n";
    CByteBuffer texts;
    texts.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
    LoadTextDatabase(texts, CTextForm::_LANGUAGE_ENGLISH_);
    CNullGameIdler screen;
    GetGameState().SetScreen(&screen);
    GetGameState().SetController(Tag("DAN"), CGameStateBase::_CONTROLLER_LOCAL_);
    // Three missions follow without a refill, so the two spies from SetUp would not be enough.
    Country("SWE").SetEnvoys(3, CFixedPoint(5));
    for (const bool bDiscovered : {false, true})
    {
        // Only the second draw, the discovery, is pinned. Seed and success may fall as they like,
        // since the victim's line does not depend on them.
        ASSERT_TRUE(SeedForDraws({[](int) { return true; }, [&](int i) { return (i % 100 + 1 < 50) == bDiscovered; },
                                  [](int) { return true; }}));
        _pLog->Clear();
        ASSERT_TRUE(Run(*Wire(CSendSpyCommand(Action("sabotage"), Tag("SWE"), 2))));
        const std::vector<std::string> asLines = Lines(_LOG_GAME_);
        ASSERT_EQ(1u, asLines.size());
        EXPECT_NE(std::string::npos, asLines[0].find(bDiscovered ? "SPY_FOUND Sweden" : "SPY_FOUND someone")) << asLines[0];
    }
    // The sender's player who has not discovered the target's capital hears nothing, yet pays.
    GetGameState().SetController(Tag("DAN"), CGameStateBase::_CONTROLLER_COMPUTER_);
    // The local player is now the sender, so the report to the victim no longer appears in this
    // machine's log.
    GetGameState().SetController(Tag("SWE"), CGameStateBase::_CONTROLLER_LOCAL_);
    _pLog->Clear();
    const CFixedPoint fTreasury = Country("SWE").GetTreasury();
    // No seed is chosen here: the price is due and the log stays empty whatever the three draws
    // give.
    ASSERT_TRUE(Run(*Wire(CSendSpyCommand(Action("sabotage"), Tag("SWE"), 2))));
    EXPECT_TRUE(Lines(_LOG_GAME_).empty());
    EXPECT_EQ(fTreasury - CFixedPoint(10), Country("SWE").GetTreasury());
    GetGameState().SetScreen(nullptr);
    SetTextDatabase(nullptr);
    ReleaseMessageTypeDatabase();
}
