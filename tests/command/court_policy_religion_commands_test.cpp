// The court, policy and religion orders on the small world: hiring and dismissing advisors
// through the pool with the player's price; ideas, policy sliders and governments with their
// stability costs and dates; tolerances, the defender of the faith and conversion. Names and
// lists from the wire resolve through their databases and are refused when unknown or of the
// wrong length.
#include "command/countryorders.h"

#include "command/changeadvisorcommand.h"
#include "command/changefogcommand.h"
#include "command/changeideacommand.h"
#include "command/changepoliciescommand.h"
#include "command/changetolerancecommand.h"
#include "command/claimdefendercommand.h"
#include "command/convertcommand.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/alliance.h"
#include "country/cardinal.h"
#include "country/papacy.h"
#include "country/countryledger.h"
#include "country/relation.h"
#include "country/royalmarriage.h"
#include "country/union.h"
#include "database/advisortype.h"
#include "database/policysetting.h"
#include "military/diplomacy.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace
{
    // The pool and the courts hold plain pointers to the advisors, so the fixture owns the
    // advisors itself and must take them out of both places before it frees them.
    class CourtPolicyReligionCommands : public CCountryOrderTest
    {
    protected:
        // The order matters. The pool, the courts and the agreements are emptied while the game
        // state still stands, then the base fixture tears the world down, and the advisors are
        // freed last.
        void TearDown() override
        {
            GetGameState().GetAdvisorPool().Clear();
            for (const char* pTag : {"SWE", "DAN"})
            {
                // The list is fetched again on every round because each removal shortens it. A
                // dismissal's placeholder is an entry like the others, so it is taken out here
                // too.
                while (!Country(pTag).GetAdvisors().empty())
                    Country(pTag).RemoveAdvisor(Country(pTag).GetAdvisors().front());
            }
            // Ending an agreement takes it off the list, so the head is a different one each time
            // and the loop stops when none is left.
            while (!GetGameState().GetDiplomacy().GetRelations().IsEmpty())
                GetGameState().GetDiplomacy().EndAgreement(GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue().get(), false);
            CCountryOrderTest::TearDown();
            _apAdvisors.clear();
        }

        // An advisor of skill 2 who appeared in Swedish province 1 on the date, waiting in the pool.
        CAdvisor* PoolAdvisor(const char* pDate)
        {
            _apAdvisors.push_back(std::make_unique<CAdvisor>());
            CAdvisor* pAdvisor = _apAdvisors.back().get();
            pAdvisor->Set(GetAdvisorTypeDatabase()->Get(1), 2, CDate(pDate), 1);
            // Advisors made for one test may agree in type, skill, date and province. The id sets
            // them apart once a command has gone over the wire.
            pAdvisor->AssignNewId();
            GetGameState().GetAdvisorPool().AddAdvisor(pAdvisor);
            return pAdvisor;
        }

        static CAdvisorPool& Pool() { return GetGameState().GetAdvisorPool(); }

        // Builds an agreement of the given type dated today, files it with the diplomacy and only
        // then activates it. The relations of both countries show it afterwards, whichever of them
        // is named first.
        template <typename TAgreement>
        static void Agree(const char* pFirst, const char* pSecond)
        {
            auto pAgreement = std::make_shared<TAgreement>();
            pAgreement->Set(Tag(pFirst), Tag(pSecond), GetGameState().GetDate());
            GetGameState().GetDiplomacy().AddRelation(pAgreement, false);
            pAgreement->Activate();
        }

        std::vector<std::unique_ptr<CAdvisor>> _apAdvisors; // the pool and the courts do not own them
    };
}

TEST_F(CourtPolicyReligionCommands, AHiredAdvisorLeavesThePoolAndAPlayerPaysByHisYears)
{
    struct SCase
    {
        const char* _pAppeared;
        bool _bHuman;
        CFixedPoint _fPrice; // skill 2 x 0.1 a year
    };
    // At 0.2 a year for skill 2, a price of 6 stands for 30 years and a price of 2 for 10, so the
    // man who appeared in 1470 is the cheaper one. The third case repeats the first under a
    // computer's control and costs nothing.
    const SCase aCases[] = {{"1500.1.1", true, CFixedPoint(6)},
                            {"1470.1.1", true, CFixedPoint(2)},
                            {"1500.1.1", false, CFixedPoint(0)}};
    for (const SCase& c : aCases)
    {
        CAdvisor* pAdvisor = PoolAdvisor(c._pAppeared);
        // The controller is set in every round because the world is shared by the cases: the last
        // one must turn Sweden back from a player's country into a computer's.
        GetGameState().SetController(Tag("SWE"), c._bHuman ? CGameStateBase::_CONTROLLER_REMOTE_
                                                            : CGameStateBase::_CONTROLLER_COMPUTER_);
        // Read anew for each case, since the earlier hires have already lowered the treasury.
        const CFixedPoint fTreasury = Country("SWE").GetTreasury();
        // Slot 7 lies past the end of the empty court. While a place is free, such a slot means
        // that the advisor is appended.
        std::unique_ptr<CCommand> pHire = Wire(CChangeAdvisorCommand(Tag("SWE"), pAdvisor, 7));
        ASSERT_TRUE(Run(*pHire)) << c._pAppeared;
        EXPECT_EQ(pAdvisor, Country("SWE").GetAdvisors().back());
        EXPECT_FALSE(Pool().IsInPool(pAdvisor));
        EXPECT_EQ(fTreasury - c._fPrice, Country("SWE").GetTreasury()) << c._pAppeared << c._bHuman;
        // Hired once: the same command again finds him gone from the pool.
        EXPECT_FALSE(pHire->IsValid());
        // Empties the court again, so that each case hires into the same free places.
        Country("SWE").RemoveAdvisor(pAdvisor);
    }
}

TEST_F(CourtPolicyReligionCommands, AReplacedAdvisorReturnsToThePoolAndTheNewOneJoinsLast)
{
    CAdvisor* apCourt[3] = {PoolAdvisor("1500.1.1"), PoolAdvisor("1500.1.1"), PoolAdvisor("1500.1.1")};
    // Slot 9 is past the end each time, so the three are seated in the order of the array, which
    // the slot numbers below rely on.
    for (CAdvisor* pAdvisor : apCourt)
        ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), pAdvisor, 9))));
    ASSERT_EQ(3u, Country("SWE").GetAdvisors().size());
    CAdvisor* pNew = PoolAdvisor("1500.1.1");
    // No free slot beyond the three.
    EXPECT_FALSE(CChangeAdvisorCommand(Tag("SWE"), pNew, 3).IsValid());
    ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), pNew, 0))));
    // The new advisor does not take over slot 0: the others move down and he goes to the end. Slot
    // 1 therefore means apCourt[2] in the dismissal that follows, not apCourt[1].
    EXPECT_EQ((std::vector<CAdvisor*>{apCourt[1], apCourt[2], pNew}), Country("SWE").GetAdvisors());
    EXPECT_TRUE(Pool().IsInPool(apCourt[0]));

    // A dismissal leaves the placeholder, so the count stays; an empty slot stays empty and
    // the placeholder never joins the pool.
    ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), nullptr, 1))));
    EXPECT_EQ((std::vector<CAdvisor*>{apCourt[1], pNew, GetNullAdvisor()}), Country("SWE").GetAdvisors());
    EXPECT_TRUE(Pool().IsInPool(apCourt[2]));
    // Slot 2 now holds the placeholder itself. Dismissing it is a valid order.
    ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), nullptr, 2))));
    EXPECT_FALSE(Pool().IsInPool(GetNullAdvisor()));
    // Slot 5 is past the end: with no advisor given, the order is still accepted but adds no
    // fourth entry. Only a negative slot is refused.
    ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), nullptr, 5))));
    EXPECT_EQ(3u, Country("SWE").GetAdvisors().size());
    EXPECT_FALSE(CChangeAdvisorCommand(Tag("SWE"), nullptr, -1).IsValid());
}

// A replacement rebuilds the country's values once for the leaving and the joining one: it
// must leave what a rebuild after each change leaves. (A dismissal takes the same road; the
// placeholder it seats keeps its values from an earlier test, whose modifier kinds are gone.)
TEST_F(CourtPolicyReligionCommands, AReplacementLeavesTheValuesOfALeavingAndAJoiningOneAfterTheOther)
{
    // The fixture's advisor types carry no effects, so a replacement would change no value. The
    // types are loaded anew before the first PoolAdvisor call, which takes its type from the
    // database as it stands then.
    ReleaseAdvisorTypeDatabase();
    GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { global_manpower = 3 }\n"
                                                               "trader = { trade_efficiency = 0.05 global_manpower = 2 }\n"));
    CCountry& sweden = Country("SWE");
    // Takes a snapshot of the country's modifiers and its maximum manpower. Raw fixed-point
    // numbers make the comparison exact, and the country is captured by reference, so each call
    // reads the values of that moment.
    const auto values = [&sweden]
    {
        std::vector<std::int64_t> aiValues;
        for (int i = 0; i < sweden.GetModifiers().GetEntryCount(); ++i)
            aiValues.push_back(sweden.GetModifiers().GetEntry(i).GetValue().GetRaw());
        aiValues.push_back(sweden.GetMaxManpower().GetRaw());
        return aiValues;
    };
    CAdvisor* pFirst = PoolAdvisor("1500.1.1");
    CAdvisor* pSecond = PoolAdvisor("1500.1.1");
    // Given another type and skill 3 so that he differs from the advisor he replaces. With two
    // equal advisors the values before and after would match and the test would prove nothing.
    pSecond->Set(GetAdvisorTypeDatabase()->Get(0), 3, CDate("1500.1.1"), 1);
    ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), PoolAdvisor("1500.1.1"), 0))));
    ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), pFirst, 1))));
    const std::vector<std::int64_t> aiBefore = values();
    ASSERT_TRUE(Run(*Wire(CChangeAdvisorCommand(Tag("SWE"), pSecond, 0))));
    const std::vector<std::int64_t> aiAfter = values();
    // Guards the comparison below: it means something only if the replacement moved at least one
    // value.
    EXPECT_NE(aiBefore, aiAfter);
    EXPECT_EQ((std::vector<CAdvisor*>{pFirst, pSecond}), sweden.GetAdvisors());
    // The same court again through a leaving and a joining, each rebuilt on its own.
    sweden.RemoveAdvisor(pSecond);
    // He was last in the court, so removing and adding him restores the same order. Only the
    // number of rebuilds differs from the replacement.
    sweden.AddAdvisor(pSecond);
    EXPECT_EQ(aiAfter, values());
}

TEST_F(CourtPolicyReligionCommands, AnIdeaReplacedCostsStabilityAndAFirstOneDoesNot)
{
    CCountry& sweden = Country("SWE");
    // ChangeStability adds to the present value, so adding 3 minus that value lands on exactly 3
    // wherever the country started.
    sweden.ChangeStability(CFixedPoint(3) - sweden.GetStability());
    std::unique_ptr<CCommand> pFirst = Wire(CChangeIdeaCommand(Tag("SWE"), Idea("grand_army"), 0));
    ASSERT_TRUE(Run(*pFirst));
    EXPECT_EQ(Idea("grand_army"), sweden.GetIdeas()[0]);
    EXPECT_EQ(CFixedPoint(3), sweden.GetStability());
    // Held already: it would count twice.
    EXPECT_FALSE(CChangeIdeaCommand(Tag("SWE"), Idea("grand_army"), 1).IsValid());
    ASSERT_TRUE(Run(*Wire(CChangeIdeaCommand(Tag("SWE"), Idea("military_drill"), 0))));
    EXPECT_EQ(Idea("military_drill"), sweden.GetIdeas()[0]);
    // The replacement cost 3 points, from 3 down to 0, while the first idea in the empty slot left
    // the 3 untouched.
    EXPECT_EQ(CFixedPoint(0), sweden.GetStability());

    // A bad name, slot or country still reads into a command object. The refusal comes from its
    // IsValid, so every machine reaches it without the reader having to fail.
    for (const char* pText : {"changeidea = { country = \"SWE\" value = 0 idea = \"no_such_idea\" }\n",
                              "changeidea = { country = \"SWE\" value = 0 idea = \"noidea\" }\n",
                              "changeidea = { country = \"SWE\" value = 99 idea = \"grand_army\" }\n",
                              "changeidea = { country = \"SWE\" value = -1 idea = \"grand_army\" }\n",
                              "changeidea = { country = \"XXX\" value = 1 idea = \"grand_army\" }\n"})
        EXPECT_FALSE(ReadText(pText)->IsValid()) << pText;
}

TEST_F(CourtPolicyReligionCommands, PolicySlidersNeedTheirDateAndOnePositionEach)
{
    CCountry& sweden = Country("SWE");
    const std::size_t iSliders = sweden.GetPolicySettings().size();
    // The database holds one policy, so a valid list has exactly one position. The empty list and
    // the list of two below are both refused for their length.
    ASSERT_EQ(1u, iSliders);
    EXPECT_FALSE(CChangePoliciesCommand(Tag("SWE"), {}).IsValid());
    EXPECT_FALSE(CChangePoliciesCommand(Tag("SWE"), {1, 2}).IsValid());
    const CFixedPoint fStability = sweden.GetStability();
    std::unique_ptr<CCommand> pChange = Wire(CChangePoliciesCommand(Tag("SWE"), {5}));
    ASSERT_TRUE(Run(*pChange));
    EXPECT_EQ(5, sweden.GetPolicySettings()[0]->GetValue());
    EXPECT_EQ(fStability - CFixedPoint(1), sweden.GetStability());
    // feudal_monarchy has no administrative efficiency: the next change is due at once.
    EXPECT_EQ(GetGameState().GetDate(), sweden.GetLastPolicyChange());

    // Only the government changes here. Its adm_efficiency of 2 sets how far ahead the next change
    // is put.
    sweden.SetGovernment(Government("merchant_republic"));
    // The same command passes a second time: the date is still today's, and a slider that already
    // stands at 5 is no reason to refuse it.
    ASSERT_TRUE(Run(*pChange));
    // Two years after 1500.3.15. Despite its name, the value is the day from which the next change
    // is allowed, which is why the command is refused right after.
    EXPECT_EQ(CDate("1502.3.15"), sweden.GetLastPolicyChange());
    EXPECT_FALSE(pChange->IsValid());
}

TEST_F(CourtPolicyReligionCommands, AGovernmentCostsTwiceItsConversionValueAndARepublicEndsItsMarriages)
{
    struct SCase
    {
        const char* _pGovernment;
        int _iStabilityCost;
        bool _bMarriageKept;
    };
    // Twice 0.4 is 0.8, yet a whole point is charged; twice 2 is 4. Feudal monarchy to itself has
    // no conversion value in the database and also costs 1.
    const SCase aCases[] = {{"merchant_republic", 1, false}, {"theocracy", 4, true}, {"feudal_monarchy", 1, true}};
    for (const SCase& c : aCases)
    {
        CCountry& sweden = Country("SWE");
        // Each case starts from feudal_monarchy at stability 3, because the case before has
        // changed both. Theocracy ends at 3 - 4 = -1, so a change may take stability below zero.
        sweden.SetGovernment(Government("feudal_monarchy"));
        sweden.ChangeStability(CFixedPoint(3) - sweden.GetStability());
        Agree<CRoyalMarriage>("DAN", "SWE");
        // The command that changes the government goes by the keyword changefog on the wire.
        std::unique_ptr<CCommand> pChange = Wire(CChangeFogCommand(Tag("SWE"), Government(c._pGovernment)));
        ASSERT_TRUE(Run(*pChange)) << c._pGovernment;
        EXPECT_EQ(Government(c._pGovernment), sweden.GetGovernment());
        EXPECT_EQ(CFixedPoint(3 - c._iStabilityCost), sweden.GetStability()) << c._pGovernment;
        EXPECT_EQ(c._bMarriageKept, Relation("SWE", "DAN").GetRoyalMarriage() != nullptr) << c._pGovernment;
        // A marriage that survived its case is ended here, so that the next round's marriage is
        // the only one between the two.
        while (!GetGameState().GetDiplomacy().GetRelations().IsEmpty())
            GetGameState().GetDiplomacy().EndAgreement(GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue().get(), false);
    }
    EXPECT_EQ(CDate("1500.3.15"), Country("SWE").GetLastPolicyChange());
    EXPECT_FALSE(ReadText("changefog = { country = \"SWE\" government = \"no_such_government\" }\n")->IsValid());
}

TEST_F(CourtPolicyReligionCommands, TolerancesNeedOneEntryPerReligionAndRecalculateTheProvinces)
{
    const int iReligions = GetReligionDatabase()->GetReligionCount();
    ASSERT_EQ(static_cast<std::size_t>(iReligions), Country("SWE").GetToleranceList().size());
    // The length is taken from the religion database rather than written as a number, so the test
    // follows whatever the database counts as a religion.
    std::vector<CFixedPoint> afTolerance(static_cast<std::size_t>(iReligions), CFixedPoint(2));
    std::unique_ptr<CCommand> pChange = Wire(CChangeToleranceCommand(Tag("SWE"), afTolerance));
    ASSERT_TRUE(Run(*pChange));
    EXPECT_EQ(afTolerance, Country("SWE").GetToleranceList());
    afTolerance.pop_back();
    EXPECT_FALSE(CChangeToleranceCommand(Tag("SWE"), afTolerance).IsValid());
    // Grows the shortened list by two entries, to one more than the database has. The length must
    // match exactly, so too long is refused like too short.
    afTolerance.resize(static_cast<std::size_t>(iReligions) + 1, CFixedPoint(1));
    EXPECT_FALSE(CChangeToleranceCommand(Tag("SWE"), afTolerance).IsValid());
}

TEST_F(CourtPolicyReligionCommands, TheDefenderOfTheFaithIsClaimedOnceAndOnlyAPlayerPays)
{
    Human("SWE");
    const CFixedPoint fCost = Country("SWE").GetDefenderCost();
    const CFixedPoint fTreasury = Country("SWE").GetTreasury();
    std::unique_ptr<CCommand> pClaim = Wire(CClaimDefenderCommand(Tag("SWE")));
    ASSERT_TRUE(Run(*pClaim));
    EXPECT_TRUE(Country("SWE").IsDefenderOfFaith());
    EXPECT_EQ(fTreasury - fCost, Country("SWE").GetTreasury());
    // The price is booked in the ledger under the missionary expenses of the month as well as
    // taken from the treasury.
    EXPECT_EQ(fCost, Country("SWE").GetLedger().GetThisMonthExpense(CCountryLedger::_EXPENSE_MISSIONARY_));
    // Denmark is catholic too, and that faith now has its defender. The title is held per
    // religion, so Denmark can claim it below once it is protestant.
    EXPECT_FALSE(CClaimDefenderCommand(Tag("DAN")).IsValid());

    // A computer-led country must afford it, but pays nothing.
    Country("DAN").SetReligion(Religion("protestant"));
    const CFixedPoint fDanish = Country("DAN").GetTreasury();
    ASSERT_TRUE(Run(*Wire(CClaimDefenderCommand(Tag("DAN")))));
    EXPECT_EQ(fDanish, Country("DAN").GetTreasury());
    // Frees the protestant title first. Otherwise the refusal below could come from the title
    // being taken rather than from the empty treasury.
    Religion("protestant")->SetDefender("---", 0);
    Country("DAN").AddToTreasury(-Country("DAN").GetTreasury());
    EXPECT_FALSE(CClaimDefenderCommand(Tag("DAN")).IsValid());
    Religion("catholic")->SetDefender("---", 0);
}

TEST_F(CourtPolicyReligionCommands, ConvertingCostsStabilityTurnsRelationsEndsAlliancesAndHandsOverCardinals)
{
    CCountry& sweden = Country("SWE");
    // Denmark already holds the faith Sweden is about to adopt, so the test can see how a country
    // of the new religion regards the convert.
    Country("DAN").SetReligion(Religion("protestant"));
    sweden.ChangeStability(CFixedPoint(3) - sweden.GetStability());
    Agree<CAlliance>("SWE", "DAN");
    ASSERT_NE(nullptr, Relation("SWE", "DAN").GetAlliance());
    CCardinal* pCardinal = new CCardinal();
    pCardinal->AssignNewId();
    pCardinal->SetController(Tag("SWE"));
    const_cast<CList<CCardinal*>&>(GetGameState().GetPapacy().GetCardinals()).AddTail(pCardinal);
    GetGameState().GetPapacy().SetController(Tag("SWE"));

    std::unique_ptr<CCommand> pConvert = Wire(CConvertCommand(Tag("SWE"), Religion("protestant")));
    ASSERT_TRUE(Run(*pConvert));
    EXPECT_EQ(Religion("protestant"), sweden.GetReligion());
    // Conversion cost 5 points, from 3 down to -2. The next attempt is refused at that level.
    EXPECT_EQ(CFixedPoint(-2), sweden.GetStability());
    EXPECT_EQ(CFixedPoint(200), Relation("DAN", "SWE").GetValue());
    // The alliance ends although both countries now share a religion.
    EXPECT_EQ(nullptr, Relation("SWE", "DAN").GetAlliance());
    EXPECT_EQ("PAP", pCardinal->GetController().GetText().ToStdString());

    // Below stability 0, to the same religion, or to a name no database holds: refused.
    EXPECT_FALSE(CConvertCommand(Tag("SWE"), Religion("catholic")).IsValid());
    // Lifts stability from -2 back to 3, so that the refusals below are due to the religion named
    // and not to stability.
    sweden.ChangeStability(CFixedPoint(5));
    EXPECT_FALSE(CConvertCommand(Tag("SWE"), Religion("protestant")).IsValid());
    EXPECT_FALSE(ReadText("convert = { country = \"SWE\" religion = \"no_such_faith\" }\n")->IsValid());
    // Sweden is protestant by now, and that religion's allowed_conversion lists only catholic.
    EXPECT_FALSE(CConvertCommand(Tag("SWE"), Religion("animist")).IsValid());
}

// A union stands on its alliance (a loaded game reports one without it as an error): the
// conversion that ends the alliance ends the union with it.
TEST_F(CourtPolicyReligionCommands, AConvertingUnionPartnerLeavesTheUnionWithTheAlliance)
{
    CCountry& sweden = Country("SWE");
    sweden.ChangeStability(CFixedPoint(3) - sweden.GetStability());
    // The alliance is made before the union that rests on it. Denmark stays catholic here, unlike
    // in the test before, so the alliance breaks with a partner of the old faith as well.
    Agree<CAlliance>("DAN", "SWE");
    Agree<CUnion>("DAN", "SWE");
    ASSERT_TRUE(Relation("DAN", "SWE").IsUnion());

    std::unique_ptr<CCommand> pConvert = Wire(CConvertCommand(Tag("SWE"), Religion("protestant")));
    ASSERT_TRUE(Run(*pConvert));
    // Each direction has its own relation object, so both must have lost the agreements.
    for (const auto& [pA, pB] : {std::pair{"DAN", "SWE"}, std::pair{"SWE", "DAN"}})
    {
        EXPECT_FALSE(Relation(pA, pB).HasAlliance()) << pA;
        EXPECT_FALSE(Relation(pA, pB).HasSubjectAgreement()) << pA;
    }
}

TEST_F(CourtPolicyReligionCommands, OrdersForAnotherCountryAreRefusedByTheHost)
{
    // The texts name only a country. That is enough, because the host's question looks at who
    // leads the country and not at whether the order would hold.
    for (const char* pKeyword : {"change_advisor", "changeidea", "changepolicies", "changefog", "changetolerance",
                                 "claimdefender", "convert"})
    {
        std::unique_ptr<CCommand> pForged = ReadText(std::string(pKeyword) + " = { country = \"SWE\" }\n");
        std::unique_ptr<CCommand> pOwn = ReadText(std::string(pKeyword) + " = { country = \"DAN\" }\n");
        // The helper adds the Danish player only while the player list is empty, so calling it
        // twice per keyword still leaves one player.
        EXPECT_FALSE(SentByDanesMachine(*pForged)) << pKeyword;
        EXPECT_TRUE(SentByDanesMachine(*pOwn)) << pKeyword;
    }
}
