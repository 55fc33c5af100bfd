/*
 * Checks a single advisor apart from the pool: what he costs by the year and at hiring, when he
 * dies, how his block is read and written, and how his modifiers follow his type and skill. The
 * fixture loads the bundled world and then reads two small define groups over it, so that the
 * expected values can be worked out by hand; a raw value of 1000 stands for 1. The defines are
 * shared by the whole program, so they have to be in place before a cost or a death is asked for.
 */
#include "bundledworld.h"

#include "country/advisor.h"
#include "database/advisortype.h"
#include "database/defines.h"
#include "database/modifierkind.h"
#include "foundation/keywords.h"
#include "foundation/random.h"

#include <algorithm>
#include <functional>
#include <string>

// Advisors: the yearly and hiring costs, the monthly death test, and the file form.
namespace
{
class AdvisorRecordsTest : public CBundledWorldTest
{
protected:
    void SetUp() override
    {
        CBundledWorldTest::SetUp();
        // Read after the base has done its loading. The tests below reckon with 0.1 as the pay for
        // one point of skill and with 20 as the years before an advisor can die.
        CTextSource defines("economy = { 0.1 } country = { 20 }");
        (*defines).ReadObject(*GetDefines());
    }

    void TearDown() override
    {
        ReleaseDefines();
        CBundledWorldTest::TearDown();
    }

    // The type is null and the location 0: the costs and the death test need the skill and the
    // date alone.
    static CAdvisor& Make(CAdvisor& advisor, int iSkill, const char* pDate)
    {
        advisor.Set(nullptr, iSkill, CDate(pDate), 0);
        return advisor;
    }
};
}

TEST_F(AdvisorRecordsTest, YearlyCostIsSkillTimesPayTimesTheCountrysFactor)
{
    CAdvisor advisor;
    Make(advisor, 3, "1450.1.1");
    // 3 x 0.1 = 0.3, raw 300, for a factor of 1 + 0; the line below has 1 - 0.25, so 300 x 0.75 =
    // 225.
    EXPECT_EQ(CFixedPoint::FromRaw(300), advisor.GetYearlyCost(CFixedPoint(0)));
    EXPECT_EQ(CFixedPoint::FromRaw(225), advisor.GetYearlyCost(CFixedPoint::FromRaw(-250)));
}

TEST_F(AdvisorRecordsTest, HiringCostsThirtyYearsPayDownToTen)
{
    CAdvisor advisor;
    Make(advisor, 3, "1450.6.1");
    // The price is the yearly 300 times 30 less the calendar years since he appeared, with 10 as
    // the floor. New Year's Day counts as a full year although he came in June: 29 x 300 = 8700.
    // In 1470 the floor is just reached, and in 1490 it holds.
    const struct { const char* _pDate; int _iRaw; } aCases[] = {
        { "1450.12.31", 9000 }, { "1451.1.1", 8700 }, { "1470.1.1", 3000 }, { "1490.1.1", 3000 } };
    for (const auto& test : aCases)
        EXPECT_EQ(CFixedPoint::FromRaw(test._iRaw), advisor.GetHireCost(CCountryTag(), CDate(test._pDate))) << test._pDate;
}

TEST_F(AdvisorRecordsTest, DeathComesOnlyAfterTheSafeYears)
{
    CAdvisor advisor;
    Make(advisor, 2, "1400.3.1");
    // With x the calendar years since 1400 less 20, he dies when (draw mod 356) x 20 < x. In 1430
    // x is 10: 0 < 10 kills, 20 < 10 does not, and 356 counts as 0 again. In 1500 x is 80: 60 < 80
    // kills, 80 < 80 does not.
    const struct { const char* _pDate; int _iDraw; bool _bDies; } aCases[] = {
        { "1419.12.31", 0, false }, { "1420.1.1", 0, false }, { "1430.1.1", 0, true }, { "1430.1.1", 1, false },
        { "1430.1.1", 356, true }, { "1500.1.1", 3, true }, { "1500.1.1", 4, false } };
    for (const auto& test : aCases)
        EXPECT_EQ(test._bDies, advisor.ShouldDie(CDate(test._pDate), test._iDraw)) << test._pDate << " " << test._iDraw;
    // No draw is made before the safe years are over, one after.
    const std::uint32_t iBefore = GetRandomCallCount();
    // The form without a draw argument takes its own from the counted generator, so the call is
    // made for its effect on the count and the result is ignored.
    advisor.ShouldDie(CDate("1419.1.1"));
    EXPECT_EQ(iBefore, GetRandomCallCount());
    advisor.ShouldDie(CDate("1421.1.1"));
    EXPECT_EQ(iBefore + 1, GetRandomCallCount());
}

TEST_F(AdvisorRecordsTest, BlockKeepsTheTypeOfAnUnknownTagAndWritesNoDeathDate)
{
    CAdvisor advisor;
    // The second argument is the file name that the error message below has to quote.
    CTextSource source("name = \"Bengt\" type = nonesuch skill = 4 location = 7 date = 1452.3.4 death_date = 1480.1.1\n", "advisors.txt");
    (*source).ReadObject(advisor);
    EXPECT_EQ(GetNullAdvisorType(), advisor.GetType());
    EXPECT_EQ(4, advisor.GetSkill());
    EXPECT_EQ(7, advisor.GetLocation());
    EXPECT_EQ(CDate("1452.3.4"), advisor.GetDate());
    EXPECT_EQ(CDate("1480.1.1"), advisor.GetDeathDate());
    const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
    EXPECT_NE(aErrors.end(), std::find(aErrors.begin(), aErrors.end(), "unknown advisortype 'nonesuch' in file advisors.txt"));
    const std::string sText = WriteMembersText(advisor);
    // The death date was read in above, so its absence here shows that writing leaves it out, not
    // that it was unset.
    EXPECT_EQ(std::string::npos, sText.find("death_date"));
    EXPECT_NE(std::string::npos, sText.find("date=\"1452.3.4\""));
    EXPECT_FALSE(GetNullAdvisor()->IsValid());
}

TEST_F(AdvisorRecordsTest, TheHolderIsAFreshAdvisorsAfterEveryChangeOfTheTypeOrTheSkill)
{
    const int iRisk = FindModifierKindIndex(_KEYWORD_GLOBAL_REVOLT_RISK_);
    const int iTax = FindModifierKindIndex(_KEYWORD_GLOBAL_TAX_MODIFIER_);
    ASSERT_GE(iRisk, 0);
    ASSERT_GE(iTax, 0);
    CAdvisorType treasurer("treasurer", 0);
    treasurer.SetModifier(iTax, CFixedPoint::FromRaw(20));
    CAdvisorType general("general", 1);
    general.SetModifier(iRisk, CFixedPoint::FromRaw(-100));
    CAdvisor advisor;
    CAdvisorType* pType = &treasurer;
    int iSkill = 3;
    // Captures by reference, so each call uses the type and skill as the steps have left them, for
    // the advisor under test and for the fresh one alike.
    const auto Hire = [&](CAdvisor& hired) { hired.Set(pType, iSkill, CDate("1450.1.1"), 0); };
    Hire(advisor);
    struct SStep
    {
        const char* pName;
        std::function<void()> change;
    };
    // The steps build on each other and their order matters. The change of the type's values does
    // not hire again, so UpdateModifiers must notice it without a call to Set.
    const SStep aSteps[] = {
        {"first made", [] {}},
        {"made again", [] {}},
        {"another skill", [&] { iSkill = 5; Hire(advisor); }},
        {"the type's values changed", [&] { treasurer.SetModifier(iTax, CFixedPoint::FromRaw(30)); }},
        {"another type", [&] { pType = &general; Hire(advisor); }},
        {"no type", [&] { pType = nullptr; Hire(advisor); }},
        {"the first type again", [&] { pType = &treasurer; Hire(advisor); }},
    };
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.pName);
        step.change();
        advisor.UpdateModifiers();
        CAdvisor fresh;
        Hire(fresh);
        fresh.UpdateModifiers();
        // Stops on a difference, because the loop below uses the fresh advisor's count to index
        // both holders.
        ASSERT_EQ(fresh.GetModifiers().GetEntryCount(), advisor.GetModifiers().GetEntryCount());
        for (int i = 0; i < fresh.GetModifiers().GetEntryCount(); ++i)
            EXPECT_EQ(fresh.GetModifiers().GetModifier(i), advisor.GetModifiers().GetModifier(i)) << i;
    }
    // The last step hires the treasurer again with the skill still 5 and his tax value now 30: 5 x
    // 30 = 150. A holder kept from before that change would give 5 x 20 = 100.
    EXPECT_EQ(CFixedPoint::FromRaw(150), advisor.GetModifiers().GetModifier(iTax));
}
