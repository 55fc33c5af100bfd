// A computer player's domestic decisions: the rules on their own numbers (advisor seat and
// candidate, the government chain, the investment split, idea noise and liking, the policy
// step), the weights on naval technology without a port, the months to a technology's next
// level and the split that follows them, the newer unit types taken, and the decisions of
// every computer player over the bundled world, which post commands and change nothing of
// the game.
#include "aitest.h"
#include "gamestate/bundledgamefixture.h"

#include "ai/aidomestic.h"
#include "ai/aiplayer.h"
#include "ai/aitally.h"
#include "ai/aiworth.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "database/advisortypedatabase.h"
#include "database/defines.h"
#include "database/countrydatabase.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/ideagroup.h"
#include "database/modifierkind.h"
#include "database/modifiervaluation.h"
#include "database/policysetting.h"
#include "command/changeadvisorcommand.h"
#include "command/changeinvestmentcommand.h"
#include "command/changepreferedunitcommand.h"
#include "database/technologydatabase.h"
#include "database/technologytable.h"
#include "foundation/keywords.h"
#include "province/port.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using AIDomestic::SGovernmentOption;

    TEST(AIDomestic, HiringIsLookedAtOnlyWhileTheCourtCostsLessThanAFifthOfTheIncome)
    {
        EXPECT_FALSE(AIDomestic::CourtAllowsHiring(CFixedPoint(250), CFixedPoint(1000)));
        EXPECT_FALSE(AIDomestic::CourtAllowsHiring(CFixedPoint(200), CFixedPoint(1000)));
        EXPECT_TRUE(AIDomestic::CourtAllowsHiring(CFixedPoint(150), CFixedPoint(1000)));
        // Without income nothing is cheap enough.
        EXPECT_FALSE(AIDomestic::CourtAllowsHiring(CFixedPoint(0), CFixedPoint(0)));
    }

    TEST(AIDomestic, TheLowestSeatIsReplacedOnlyByABetterCandidateAndAFreeSeatIsTakenFirst)
    {
        const struct
        {
            std::vector<float> _afHired;
            std::vector<float> _afCandidates;
            int _iCandidate;
            int _iSeat;
        } cases[] = {
            {{5.0f, 2.0f, 2.0f}, {2.0f}, -1, 1},            // equal to the lowest: nobody
            {{5.0f, 2.0f, 2.0f}, {2.5f}, 0, 1},             // the first of the two lowest goes
            {{5.0f, 2.0f, 1.0f}, {1.5f, 3.0f, 3.0f}, 1, 2}, // the first of equal best wins
            {{5.0f}, {0.5f}, 0, 1},                         // a free seat: any worth above 0
            {{}, {0.0f, -1.0f}, -1, 0},                     // 0 or less never wins
            {{5.0f, 2.0f}, {}, -1, 2},
        };
        for (const auto& test : cases)
        {
            const AIDomestic::SAdvisorChoice choice = AIDomestic::ChooseAdvisor(test._afHired, test._afCandidates);
            EXPECT_EQ(test._iCandidate, choice._iCandidate) << test._afHired.size() << " hired";
            if (choice._iCandidate >= 0 || test._afHired.size() < 3)
            {
                EXPECT_EQ(test._iSeat, choice._iSeat) << test._afHired.size() << " hired";
            }
        }
        EXPECT_FLOAT_EQ(3.0f, AIDomestic::CandidateWorth(0.3f, true));
        EXPECT_FLOAT_EQ(0.3f, AIDomestic::CandidateWorth(0.3f, false));
    }

    // Two advisors of one kind from the country's own provinces, one hired, one waiting: the
    // ten times pick the candidate but do not make it better than its twin, so the seats stay
    // as they are; a waiting advisor of a better kind still takes the lowest seat, also when a
    // worse one waits at home.
    TEST(AIDomestic, AnOwnProvincesTenTimesChooseTheCandidateButDoNotMakeItBetterThanAHiredTwin)
    {
        const struct
        {
            std::vector<float> _afHired;
            std::vector<float> _afWorths;
            std::vector<bool> _abOwn;
            int _iCandidate;
        } cases[] = {
            {{5.0f, 2.0f, 3.0f}, {2.0f}, {true}, -1},               // the twin of the lowest
            {{5.0f, 2.0f, 3.0f}, {2.5f}, {true}, 0},                // better, from home
            {{5.0f, 2.0f, 3.0f}, {1.5f, 2.2f}, {true, false}, 1},   // the home one is worse: the better one is hired
            {{5.0f, 2.0f, 3.0f}, {2.2f, 3.0f}, {true, false}, 0},   // both better: the home one's ten times
            {{5.0f, 2.0f, 3.0f}, {0.5f, 2.2f}, {false, false}, 1},
            {{5.0f, 2.0f}, {0.5f, 2.2f}, {true, false}, 0},         // a free seat: the home one
        };
        for (const auto& test : cases)
        {
            std::vector<float> afScores;
            for (std::size_t i = 0; i < test._afWorths.size(); ++i)
                afScores.push_back(AIDomestic::CandidateWorth(test._afWorths[i], test._abOwn[i]));
            EXPECT_EQ(test._iCandidate, AIDomestic::ChooseAdvisor(test._afHired, afScores, test._afWorths)._iCandidate)
                << test._afWorths.size() << " " << test._afHired.size();
        }
    }

    TEST(AIDomestic, TheGovernmentChainFollowsTheBestSoFar)
    {
        // 0 the current; "B" a better one the current converts to; "C" better still, which only
        // B converts to; "R" the best score but a republic.
        const SGovernmentOption current{1.0f, 1.0f, true, false, true};
        const SGovernmentOption b{2.0f, 0.8f, true, false, true};
        const SGovernmentOption c{5.0f, 0.5f, true, false, true};
        const SGovernmentOption r{50.0f, 0.1f, true, true, true};
        auto onlyBToC = [](int iB, int iC)
        {
            return [iB, iC](int iFrom, int iTo) { return iTo != iC || iFrom == iB; };
        };
        // B before C: the walk reaches C from B.
        EXPECT_EQ(2, AIDomestic::ChooseGovernment({current, b, c, r}, 0, onlyBToC(1, 2)));
        // C before B: C is passed while the current is the best and not visited again.
        EXPECT_EQ(2, AIDomestic::ChooseGovernment({current, c, b, r}, 0, onlyBToC(2, 1)));
        // A better score at an efficiency that is not strictly lower is no change.
        const SGovernmentOption sameEfficiency{9.0f, 1.0f, true, false, true};
        EXPECT_EQ(0, AIDomestic::ChooseGovernment({current, sameEfficiency}, 0, onlyBToC(-1, -1)));
        // One the country may not have, and another royal-marriage flag, are passed over.
        SGovernmentOption locked = c;
        locked._bAvailable = false;
        SGovernmentOption unmarried = c;
        unmarried._bRoyalMarriage = false;
        EXPECT_EQ(0, AIDomestic::ChooseGovernment({current, locked, unmarried}, 0, onlyBToC(-1, -1)));
    }

    TEST(AIDomestic, AGovernmentWithoutEfficiencyIsNeverWeighed)
    {
        const SGovernmentOption current{1.0f, 1.0f, true, false, false};
        const SGovernmentOption free{1.0f, 0.0f, true, false, false};
        const SGovernmentOption better{4.0f, 0.5f, true, false, false};
        auto all = [](int, int) { return true; };
        EXPECT_EQ(2, AIDomestic::ChooseGovernment({current, free, better}, 0, all));
        // With a current one of no efficiency there is no score to beat: it stays.
        EXPECT_EQ(1, AIDomestic::ChooseGovernment({current, free, better}, 1, all));
    }

    TEST(AIDomestic, TheIncomeFeedsTheTreasuryWhileItIsShortAndTheRestTheSoonestLevel)
    {
        // Costs 30 a month against an income of 100 in January: the year needs 360.
        const std::vector<int> aiMonths = {-1, -1, 9, 4, 4, -1};
        std::vector<float> afPlan = AIDomestic::PlanInvestments(30.0f, 100.0f, 0, 300.0f, aiMonths);
        ASSERT_EQ(6u, afPlan.size());
        EXPECT_FLOAT_EQ(0.3f, afPlan[0]);
        EXPECT_FLOAT_EQ(0.0f, afPlan[1]);
        EXPECT_FLOAT_EQ(0.0f, afPlan[2]);
        EXPECT_FLOAT_EQ(0.7f, afPlan[3]);   // the first of the two soonest
        EXPECT_FLOAT_EQ(0.0f, afPlan[4]);
        afPlan = AIDomestic::PlanInvestments(30.0f, 100.0f, 0, 400.0f, aiMonths);
        EXPECT_EQ((std::vector<float>{0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}), afPlan);
        // In December one month's costs are the need.
        afPlan = AIDomestic::PlanInvestments(30.0f, 100.0f, 11, 31.0f, aiMonths);
        EXPECT_FLOAT_EQ(0.0f, afPlan[0]);
        // No level ever comes: the first technology takes the rest.
        afPlan = AIDomestic::PlanInvestments(30.0f, 100.0f, 0, 0.0f, {-1, -1, -1, -1});
        EXPECT_FLOAT_EQ(0.3f, afPlan[0]);
        EXPECT_FLOAT_EQ(0.7f, afPlan[2]);
        // Costs above the income, no income and a debt all feed the treasury alone.
        for (const float fIncome : {20.0f, 0.0f, -5.0f})
        {
            afPlan = AIDomestic::PlanInvestments(30.0f, fIncome, 0, 0.0f, aiMonths);
            EXPECT_FLOAT_EQ(1.0f, afPlan[0]) << fIncome;
            EXPECT_FLOAT_EQ(0.0f, afPlan[3]) << fIncome;
        }
        afPlan = AIDomestic::PlanInvestments(0.0f, 0.0f, 0, -1.0f, aiMonths);
        for (const float fValue : afPlan)
            EXPECT_TRUE(std::isfinite(fValue));
    }

    TEST(AIDomestic, OfLevelsDueInTheSameMonthTheLowerOneTakesTheMoney)
    {
        struct SCase
        {
            std::vector<int> _aiMonths;
            std::vector<int> _aiLevels;
            std::size_t _iTarget;
        };
        const std::vector<SCase> aCases = {
            {{-1, -1, 9, 9, 9}, {0, 0, 7, 5, 6}, 3},     // all in one month: the lowest level
            {{-1, -1, 9, 9, 9}, {0, 0, 5, 5, 5}, 2},     // and of equal levels the first
            {{-1, -1, 9, 8, 9}, {0, 0, 3, 9, 3}, 3},     // an earlier month beats a lower level
            {{-1, -1, -1, 9, 9}, {0, 0, 1, 7, 6}, 4},    // a level that never comes is no candidate
            {{-1, -1, 9, 9, 9}, {}, 2},                  // without levels, the first
        };
        for (const SCase& test : aCases)
        {
            const std::vector<float> afPlan = AIDomestic::PlanInvestments(0.0f, 100.0f, 0, 1000.0f, test._aiMonths, test._aiLevels);
            for (std::size_t i = 0; i < afPlan.size(); ++i)
                EXPECT_FLOAT_EQ(i == test._iTarget ? 1.0f : 0.0f, afPlan[i]) << test._iTarget << " " << i;
        }
    }

    TEST(AIDomestic, OnlyADifferenceAboveAHundredthIsPosted)
    {
        const std::vector<float> afPlan = {0.3f, 0.0f, 0.7f};
        EXPECT_FALSE(AIDomestic::InvestmentsDiffer({0.3f, 0.0f, 0.7f}, afPlan));
        EXPECT_FALSE(AIDomestic::InvestmentsDiffer({0.305f, 0.0f, 0.695f}, afPlan));
        EXPECT_TRUE(AIDomestic::InvestmentsDiffer({0.289f, 0.0f, 0.7f}, afPlan));
        EXPECT_TRUE(AIDomestic::InvestmentsDiffer({0.3f, 0.011f, 0.7f}, afPlan));
    }

    TEST(AIDomestic, IdeaNoiseRangesAndTheHistoricalLiking)
    {
        EXPECT_EQ(1, AIDomestic::IdeaNoiseRange(0.4f));
        EXPECT_EQ(250, AIDomestic::IdeaNoiseRange(250.7f));
        EXPECT_EQ(1, AIDomestic::IdeaNoiseRange(-30.0f));
        EXPECT_EQ(1, AIDomestic::IdeaNoiseRange(std::nanf("")));
        EXPECT_GT(AIDomestic::IdeaNoiseRange(1e30f), 0);

        // Stand-ins: only the addresses are compared.
        std::vector<int> aiSlots(6);
        auto idea = [&aiSlots](int i) { return reinterpret_cast<CIdea*>(&aiSlots[static_cast<std::size_t>(i)]); };
        const std::vector<CIdea*> apListed = {idea(0), idea(1), idea(2), idea(3), idea(4)};
        EXPECT_EQ(80, AIDomestic::HistoricalIdeaBonus(apListed, idea(2), 40));
        EXPECT_EQ(320, AIDomestic::HistoricalIdeaBonus(apListed, idea(0), 40));
        EXPECT_EQ(40, AIDomestic::HistoricalIdeaBonus(apListed, idea(4), 40));
        EXPECT_EQ(0, AIDomestic::HistoricalIdeaBonus(apListed, idea(5), 40));
        // Listed twice, first and second: 8n + 4n.
        EXPECT_EQ(12, AIDomestic::HistoricalIdeaBonus({idea(5), idea(5)}, idea(5), 1));
    }

    TEST(AIDomestic, APolicyAtAnEndIsOnlyWeighedInwardAndTheStepDownGoesFirst)
    {
        using AIDomestic::SPolicyWorths;
        // At +5 the (impossible) step up is worth most but is never weighed; at -5 the same down.
        AIDomestic::SPolicyMove move = AIDomestic::ChoosePolicyMove({SPolicyWorths{5, 1.0f, 1.5f, 99.0f}});
        EXPECT_EQ(0, move._iSetting);
        EXPECT_EQ(4, move._iPosition);
        move = AIDomestic::ChoosePolicyMove({SPolicyWorths{-5, 1.0f, 99.0f, 1.5f}});
        EXPECT_EQ(-4, move._iPosition);
        // Equal gains: the step down of the first setting; a later one must gain strictly more.
        move = AIDomestic::ChoosePolicyMove({SPolicyWorths{0, 1.0f, 2.0f, 2.0f}, SPolicyWorths{3, 0.0f, 0.0f, 1.0f}});
        EXPECT_EQ(0, move._iSetting);
        EXPECT_EQ(-1, move._iPosition);
        move = AIDomestic::ChoosePolicyMove({SPolicyWorths{0, 1.0f, 2.0f, 2.0f}, SPolicyWorths{3, 0.0f, 0.0f, 1.5f}});
        EXPECT_EQ(1, move._iSetting);
        EXPECT_EQ(4, move._iPosition);
        // Nothing gains: no move.
        EXPECT_EQ(-1, AIDomestic::ChoosePolicyMove({SPolicyWorths{0, 1.0f, 1.0f, 0.5f}})._iSetting);
        EXPECT_EQ(-1, AIDomestic::ChoosePolicyMove({})._iSetting);
    }

    TEST(AIDomestic, AnAdvisorDayComesEveryTenDaysByTheCountrysIndex)
    {
        std::vector<int> aiDays;
        for (int iDay = 0; iDay < 31; ++iDay)
        {
            if (CAIPlayer::IsAdvisorDay(20, iDay))
                aiDays.push_back(iDay + 1);
        }
        EXPECT_EQ((std::vector<int>{1, 11, 21, 31}), aiDays);
        aiDays.clear();
        for (int iDay = 0; iDay < 31; ++iDay)
        {
            if (CAIPlayer::IsAdvisorDay(3, iDay))
                aiDays.push_back(iDay + 1);
        }
        EXPECT_EQ((std::vector<int>{4, 14, 24}), aiDays);
    }

    class AIWeights : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            LoadTechnology("tables = { land = { technology = { infantry_shock = 1 } } sail = { technology = { galley_shock = 1 } } "
                           "trade = { technology = { } } } groups = { }");
        }
    };
}

TEST_F(AIWeights, ANavalTableWeighsNothingUntilTheCountryHasAPort)
{
    const CTechnologyTable* pSail = GetTechnologyDatabase()->GetTable(1);
    ASSERT_NE(nullptr, pSail);
    ASSERT_GE(pSail->GetInvestmentModifierKind(), 0);
    CAIPlayer player(Tag("SWE"));
    ASSERT_GT(player.GetEntryCount(), pSail->GetCostModifierKind());
    ASSERT_EQ(0, Country("SWE").GetConnectedPortCount());
    for (int i = 0; i < player.GetEntryCount(); ++i)
    {
        const bool bNaval = i == pSail->GetInvestmentModifierKind() || i == pSail->GetCostModifierKind();
        EXPECT_EQ(bNaval ? CFixedPoint(0) : CFixedPoint(1), player.GetModifier(i)) << i;
    }

    // A port in the capital's group: the next reset weighs everything again.
    Give(1, "SWE", 1);
    Give(2, "SWE", 1);
    Country("SWE").SetCapital(1);
    Province(2).SetPort(new CPort(&Province(2), 3));
    Country("SWE").UpdateStatistics();
    ASSERT_EQ(1, Country("SWE").GetConnectedPortCount());
    player.ResetWeights();
    for (int i = 0; i < player.GetEntryCount(); ++i)
        EXPECT_EQ(CFixedPoint(1), player.GetModifier(i)) << i;
}

namespace
{
    // Sweden and Denmark over the tables land and trade of two levels each and last of one.
    class AIDomesticCountry : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            LoadTechnology("tables = { land = { technology = { average_year = 1400 } technology = { average_year = 1420 } }\n"
                           "trade = { technology = { average_year = 1400 } technology = { average_year = 1420 } }\n"
                           "last = { technology = { average_year = 1400 } } } groups = { }\n");
            GetGameState().SetDate(CDate("1450.1.1"));
        }

        // The country reads the text as it reads its own file.
        void ReadInto(const char* pTag, const std::string& sText)
        {
            std::unique_ptr<CPersistentReader> pReader = Reader("country.txt", "c = { " + sText + " }");
            pReader->ReadStatement();
            pReader->ReadObject(Country(pTag));
        }

        // The base values every country takes, taken now.
        void Modifiers(const std::string& sValues)
        {
            LoadBaseValues(sValues);
            Country("SWE").UpdateModifiers();
        }

        // Whole months as the trade table's monthly pace gives them: one, plus what is left of
        // the cost (at least 1) per month.
        static int MonthsAtPace(double fMonthly)
        {
            const CTechnologyState* pState = Country("SWE").GetTechnology();
            const CTechnologyTable* pTrade = GetTechnologyDatabase()->GetTable(1);
            const double fRemaining = std::max(1.0, (pState->GetCost(pTrade) - pState->GetInvestment(pTrade)).ToDouble());
            return static_cast<int>(1.0 + fRemaining / fMonthly);
        }

        std::vector<const CChangeInvestmentCommand*> Investments() { return PostedOf<CChangeInvestmentCommand>(); }
    };
}

TEST_F(AIDomesticCountry, ATechnologysNextLevelComesAtItsSettingsEstimateAndNeverAfterTheLastLevel)
{
    const CCountry& sweden = Country("SWE");
    ASSERT_EQ(5u, sweden.GetDistribution().size());
    const int iToday = 1450 * 12;
    // The treasury, stability and an entry past the list have no level; without income or a
    // pace the quotient by zero dates a level today.
    for (const int iEntry : {-1, 0, 1, 5})
        EXPECT_EQ(-1, CAIPlayer::GetNextLevelMonth(sweden, iEntry)) << iEntry;
    EXPECT_EQ(iToday, CAIPlayer::GetNextLevelMonth(sweden, 2));
    EXPECT_EQ(iToday, CAIPlayer::GetNextLevelMonth(sweden, 3));

    Modifiers("trade_investment = 400 last_investment = 1000 land_investment = -1");
    const int iMonths = MonthsAtPace(400.0);
    ASSERT_GT(iMonths, 1);
    // A pace below nothing never reaches the level.
    EXPECT_EQ(-1, CAIPlayer::GetNextLevelMonth(sweden, 2));
    EXPECT_EQ(iToday + iMonths, CAIPlayer::GetNextLevelMonth(sweden, 3));
    // A table at its last level has no next one, whatever its pace.
    EXPECT_EQ(-1, CAIPlayer::GetNextLevelMonth(sweden, 4));
    // A pace that reaches the level only after the year 9999 is none.
    Modifiers("trade_investment = 0.001");
    ASSERT_GT(MonthsAtPace(0.001), (9999 - 1450) * 12);
    EXPECT_EQ(-1, CAIPlayer::GetNextLevelMonth(sweden, 3));
    // The whole income would pay for either table: it counts for both, beside the pace.
    Modifiers("trade_investment = 400");
    ReadInto("SWE", "estimated_monthly_income = 100");
    EXPECT_EQ(iToday + MonthsAtPace(100.0), CAIPlayer::GetNextLevelMonth(sweden, 2));
    EXPECT_EQ(iToday + MonthsAtPace(500.0), CAIPlayer::GetNextLevelMonth(sweden, 3));
}

TEST_F(AIDomesticCountry, TheSplitGivesTheWholeIncomeToTheTableOfTheSoonestLevelAndIsPostedOnlyWhenItDiffers)
{
    ReadInto("SWE", "estimated_monthly_income = 100");
    // More than the year's costs: nothing goes to the treasury.
    SetTreasury("SWE", CFixedPoint(100000));
    CAIPlayer player(Tag("SWE"));
    const struct
    {
        const char* _pModifiers;
        std::vector<CFixedPoint> _afPlan;
    } cases[] = {
        // The income alone dates both levels alike: the first table.
        {"", {CFixedPoint(0), CFixedPoint(0), CFixedPoint(1), CFixedPoint(0), CFixedPoint(0)}},
        // A pace beside the income brings a table's level sooner.
        {"trade_investment = 50", {CFixedPoint(0), CFixedPoint(0), CFixedPoint(0), CFixedPoint(1), CFixedPoint(0)}},
        // Both paced: the faster one's level comes first, and the table at its last level is
        // none to invest in, however fast.
        {"land_investment = 800 trade_investment = 400 last_investment = 5000",
         {CFixedPoint(0), CFixedPoint(0), CFixedPoint(1), CFixedPoint(0), CFixedPoint(0)}},
        // A pace that eats more than the income never reaches the level.
        {"land_investment = -150", {CFixedPoint(0), CFixedPoint(0), CFixedPoint(0), CFixedPoint(1), CFixedPoint(0)}},
        {"land_investment = 300 trade_investment = 100", {CFixedPoint(0), CFixedPoint(0), CFixedPoint(1), CFixedPoint(0), CFixedPoint(0)}},
    };
    for (const auto& test : cases)
    {
        Posted().DeleteAll();
        Modifiers(test._pModifiers);
        player.SetInvestments();
        const std::vector<const CChangeInvestmentCommand*> apPosted = Investments();
        ASSERT_EQ(1u, apPosted.size()) << test._pModifiers;
        EXPECT_EQ(test._afPlan, apPosted[0]->GetData()) << test._pModifiers;
        // The plan in place: nothing to post.
        Posted().DeleteAll();
        Country("SWE").SetDistributionShares(test._afPlan);
        player.SetInvestments();
        EXPECT_TRUE(Investments().empty()) << test._pModifiers;
    }
}

TEST_F(AIDomesticCountry, EveryNewerEnabledHistoricalUnitTypeIsTakenInListOrderAndNoneAtWar)
{
    for (const char* pName : {"pike", "musket", "lancer"})
        _game.Put(std::string("common/units/") + pName + ".txt", std::string("type = ") + (pName[0] == 'l' ? "cavalry" : "infantry") + "\n");
    // Denmark's technology makes the types; Sweden reads its list, then takes the same level.
    EnableTechnology("DAN", "enable = pike enable = musket enable = lancer");
    CUnitType* pPike = GetUnitTypeDatabase()->Find("pike");
    CUnitType* pMusket = GetUnitTypeDatabase()->Find("musket");
    CUnitType* pLancer = GetUnitTypeDatabase()->Find("lancer");
    ASSERT_TRUE(pPike != nullptr && pMusket != nullptr && pLancer != nullptr);
    ASSERT_LT(pPike->GetIndex(), pMusket->GetIndex());
    // One the technology has not enabled is passed over, however new.
    AddCategoryType("arquebus", 99, "infantry");
    ReadInto("SWE", "historical_units = { arquebus lancer pike musket }");
    Country("SWE").GetTechnology()->ApplyLevel(*Country("DAN").GetTechnology());
    ASSERT_TRUE(Country("SWE").IsUnitTypeAvailable(pLancer));
    Country("SWE").SetUnitType(pPike->GetCategory(), pMusket);
    CAIPlayer player(Tag("SWE"));
    auto taken = [this]
    {
        std::vector<const CUnitType*> apTaken;
        for (const CChangePreferedUnitCommand* pOrder : PostedOf<CChangePreferedUnitCommand>())
            apTaken.push_back(pOrder->GetUnitType());
        return apTaken;
    };

    // The musket is the current infantry: only the lancer is newer in its category.
    player.UpgradeUnitTypes();
    EXPECT_EQ(std::vector<const CUnitType*>{pLancer}, taken());
    // With the pike current, one order for each newer entry, in the list's order.
    Posted().DeleteAll();
    Country("SWE").SetUnitType(pPike->GetCategory(), pPike);
    player.UpgradeUnitTypes();
    EXPECT_EQ((std::vector<const CUnitType*>{pLancer, pMusket}), taken());

    Posted().DeleteAll();
    StartWar("war", {"SWE"}, {"DAN"});
    player.UpgradeUnitTypes();
    EXPECT_TRUE(taken().empty());
}

namespace
{
    // Sweden of one province and no court, an advisor of the pay the case gives waiting in the
    // pool, and last month's books as the case writes them.
    class AIDomesticCourt : public AITest::CAITest
    {
    protected:
        void SetUp() override
        {
            AITest::CAITest::SetUp();
            LoadTechnologyGroups("western = 1.0");
            GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { stability_investment = 2 }\n"));
            // A level of skill costs 10 a month.
            Reader("defines.txt", "economy = { 10 }\n")->ReadObject(*GetDefines());
            GetGameState().SetDate(CDate("1460.2.1"));
            Give(1, "SWE", 4);
            Country("SWE").SetCapital(1);
            Country("SWE").SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
            SetTreasury("SWE", CFixedPoint(100000));
        }

        void TearDown() override
        {
            GetGameState().GetAdvisorPool().Clear();
            AITest::CAITest::TearDown();
            _pAdvisor.reset();
            ReleaseDefines();
            ReleaseAdvisorTypeDatabase();
        }

        // Whether Sweden's computer player hires the waiting advisor of that skill, after a
        // month of that regular tax, yearly tax and court.
        bool Hires(int iSkill, int iTax, int iYearlyTax, int iCourt)
        {
            GetGameState().GetAdvisorPool().Clear();
            Posted().DeleteAll();
            _pAdvisor = std::make_unique<CAdvisor>();
            _pAdvisor->Set(GetAdvisorTypeDatabase()->Get(1), iSkill, CDate("1440.1.1"), 1);
            _pAdvisor->AssignNewId();
            GetGameState().GetAdvisorPool().AddAdvisor(_pAdvisor.get());
            CCountryLedger& ledger = Country("SWE").GetLedger();
            ledger.Reset();
            ledger.AddIncome(CCountryLedger::_INCOME_TAX_, CFixedPoint(iTax));
            ledger.AddIncome(CCountryLedger::_INCOME_YEARLY_TAX_, CFixedPoint(iYearlyTax));
            ledger.AddExpense(CCountryLedger::_EXPENSE_COURT_, CFixedPoint(iCourt));
            ledger.EndMonth();
            CAIPlayer player(Tag("SWE"));
            player.ChooseAdvisor();
            const std::vector<const CChangeAdvisorCommand*> apHired = PostedOf<CChangeAdvisorCommand>();
            return !apHired.empty();
        }

        std::unique_ptr<CAdvisor> _pAdvisor;   // the pool does not own him
    };
}

TEST_F(AIDomesticCourt, AnAdvisorIsHiredOnlyWhileTheCourtWithHimStaysUnderAFifthOfTheRegularIncome)
{
    const struct
    {
        const char* _pWhat;
        int _iSkill;
        int _iTax;
        int _iYearlyTax;
        int _iCourt;
        bool _bHires;
    } cases[] = {
        {"a court of 10 with the newcomer, a fifth of 100 is 20", 1, 100, 0, 0, true},
        {"his pay of 30 alone takes the court past 20", 3, 100, 0, 0, false},
        {"with the court of 5 before him, 25 passes 20", 2, 100, 0, 5, false},
        {"January's yearly tax of 400 beside a monthly 40: the court of 10 is past 8", 1, 40, 400, 10, false},
        {"nor does it pay for the newcomer: 10 alone is past 8", 1, 40, 400, 0, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test._bHires, Hires(test._iSkill, test._iTax, test._iYearlyTax, test._iCourt)) << test._pWhat;
}

namespace
{
    class AIDomesticBundled : public CBundledGameTest
    {
    };
}

TEST_F(AIDomesticBundled, TheWorthOfEverySetOfTheWorldIsGetAiValueOfItsWeightedCopy)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(StartNewGame(CDate("1453.6.1")));
    // Weights of every sort: 1, 0, a half, 2 and -1, and a player's own.
    CModifierHolder mixed;
    const CFixedPoint afWeights[] = {CFixedPoint(1), CFixedPoint(0), CFixedPoint(0.5f), CFixedPoint(2), CFixedPoint(-1)};
    for (int i = 0; i < mixed.GetEntryCount(); ++i)
        mixed.SetModifier(i, afWeights[i % 5]);
    std::vector<const CModifierHolder*> apSets;
    for (int i = 0; i < GetAdvisorTypeDatabase()->GetCount(); ++i)
        apSets.push_back(GetAdvisorTypeDatabase()->Get(i));
    for (int i = 0; i < GetGovernmentDatabase()->GetCount(); ++i)
        apSets.push_back(GetGovernmentDatabase()->Get(i));
    for (const CIdeaGroup* pGroup : GetIdeaDatabase()->GetGroups())
    {
        for (const CIdea* pIdea : pGroup->GetIdeas())
            apSets.push_back(pIdea);
    }
    // And sets of no data file: all neutral, and every entry off its neutral value (the
    // multiplicative kind's too).
    CModifierHolder neutral;
    apSets.push_back(&neutral);
    CModifierHolder every;
    for (int i = 0; i < every.GetEntryCount(); ++i)
        every.SetModifier(i, CFixedPoint::FromRaw((i * 377) % 3001 - 1000));
    apSets.push_back(&every);
    // And one whose entries were all off neutral once, every other one back at neutral now
    // (still marked), the rest at a raw 0.
    CModifierHolder back;
    for (int i = 0; i < back.GetEntryCount(); ++i)
        back.SetModifier(i, CFixedPoint::FromRaw(1000 + i));
    for (int i = 0; i < back.GetEntryCount(); ++i)
        back.SetModifier(i, i % 2 == 0 ? GetModifierKind(i)->GetNeutralValue() : CFixedPoint(0));
    apSets.push_back(&back);
    int iCountries = 0;
    for (int iCountry = 1; iCountry < GetCountryDatabase()->GetCount() && iCountries < 40; ++iCountry)
    {
        CCountry* pCountry = GetCountryDatabase()->Get(iCountry);
        if (pCountry == nullptr || !pCountry->Exists())
            continue;
        ++iCountries;
        CAIPlayer player(pCountry->GetTag());
        for (const CModifierHolder* pWeights : {static_cast<const CModifierHolder*>(nullptr), static_cast<const CModifierHolder*>(&player),
                                                static_cast<const CModifierHolder*>(&mixed)})
        {
            const CAIWorth worth(*pCountry, pWeights);
            for (const CModifierHolder* pSet : apSets)
            {
                CModifierHolder weighted;
                weighted.Assign(*pSet);
                if (pWeights != nullptr)
                    weighted.MultiplyBy(pWeights);
                ASSERT_EQ(CModifierValuation::GetAiValue(weighted, *pCountry).GetRaw(), worth.Of(*pSet).GetRaw())
                    << pCountry->GetTag().GetText() << " " << pSet->GetName();
            }
        }
        const CAIWorth worth(*pCountry, nullptr);
        for (const CPolicySetting* pSetting : pCountry->GetPolicySettings())
        {
            for (int iValue = CPolicySetting::MIN_VALUE; iValue <= CPolicySetting::MAX_VALUE; ++iValue)
            {
                CPolicySetting setting(pSetting->GetPolicy());
                setting.SetValue(iValue);
                ASSERT_EQ(CModifierValuation::GetAiValue(setting, *pCountry).GetRaw(), worth.OfPolicy(*pSetting->GetPolicy(), iValue).GetRaw())
                    << pCountry->GetTag().GetText() << " " << pSetting->GetName() << " " << iValue;
            }
        }
    }
    EXPECT_GT(iCountries, 20);
#endif
}

TEST_F(AIDomesticBundled, EveryComputerPlayersMonthAndDaysPostTheirDecisionsAndChangeNothing)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(StartNewGame(CDate("1453.6.1")));
    CGameState& state = GetGameState();
    std::vector<std::unique_ptr<CAIPlayer>> apPlayers;
    for (int i = 1; i < GetCountryDatabase()->GetCount(); ++i)
    {
        const CCountry* pCountry = GetCountryDatabase()->Get(i);
        if (pCountry != nullptr && pCountry->Exists())
            apPlayers.push_back(std::make_unique<CAIPlayer>(pCountry->GetTag()));
    }
    ASSERT_GT(apPlayers.size(), 20u);
    ASSERT_TRUE(state.SaveGame("before"));
    GetAITally() = SAITally();
    const std::uint32_t iGlobal = GetGlobalRandom().GetState();
    for (const auto& pPlayer : apPlayers)
    {
        pPlayer->RunMonthlyStep();
        pPlayer->ChooseAdvisor();
    }
    // Two whole days of every player: the King's tree with the army-building plan and its
    // budget, the colonies and the leaders. The first day's budget pays the second's recruits.
    for (const auto& pPlayer : apPlayers)
        pPlayer->SpawnKing();
    for (int iDay = 0; iDay < 2; ++iDay)
    {
        for (const auto& pPlayer : apPlayers)
            pPlayer->DailyUpdate();
    }
    EXPECT_EQ(iGlobal, GetGlobalRandom().GetState());
    ASSERT_TRUE(state.SaveGame("after"));
    EXPECT_TRUE(_user.Get("save games/before.qev") == _user.Get("save games/after.qev"));
    // Every country sets its investments the first time and some move a policy; before a
    // month has passed nobody has an income to hire from.
    const std::map<std::uint32_t, std::int64_t>& posted = GetAITally()._posted;
    EXPECT_EQ(static_cast<std::int64_t>(apPlayers.size()), posted.count(_KEYWORD_CHANGE_INVESTMENT_) != 0 ? posted.at(_KEYWORD_CHANGE_INVESTMENT_) : 0);
    EXPECT_NE(0u, posted.count(_KEYWORD_CHANGEPOLICIES_));
    EXPECT_EQ(0u, posted.count(_KEYWORD_CHANGE_ADVISOR_));
    EXPECT_NE(0u, posted.count(_KEYWORD_BUILDUNIT_));
    apPlayers.clear();
#endif
}
