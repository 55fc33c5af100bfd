/*
 * Checks CMonarch from the drawing of its skills to the modifiers that they yield. Skills come
 * from RandomSkill or Generate, or are read from a text block; UpdateModifiers then combines them
 * with the entries monarch_adm, monarch_dip and monarch_mil of the static modifier database. That
 * database and the random generator are shared state: tests seed the generator before drawing, and
 * the fixture releases the database after each test. A change of skills or entries is followed by
 * UpdateModifiers before the modifiers are looked at.
 */
#include "countrytest.h"

#include "country/leader.h"
#include "country/monarch.h"
#include "database/modifierkind.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/keywords.h"
#include "foundation/random.h"

#include <algorithm>
#include <functional>
#include <string>

// Rulers: the skill draws and their bounds, the file form, the placeholder, and the share of
// the country's modifiers that the skills give.
namespace
{
class MonarchRecordsTest : public CCountryTest
{
protected:
    void TearDown() override
    {
        // Entries loaded by one test would otherwise reach the next, and the check that a ruler
        // without static modifiers stays neutral relies on finding none.
        ReleaseStaticModifierDatabase();
        CCountryTest::TearDown();
    }
};

// A base passed to RandomSkill with the lowest and highest skill it may give.
struct SSkillRange
{
    int _iBase;
    int _iLowest;
    int _iHighest;
};
}

TEST_F(MonarchRecordsTest, SkillsStayWithinThreeToNineForEveryBase)
{
    // The skill is a draw of 0 to 5 plus the base plus 3, held within 3 to 9. Base 2 gives 5 to
    // 10, cut to 9; base -1 gives 2 to 7, raised to 3; bases 7 and -6 lie wholly outside and
    // always give 9 and 3.
    const SSkillRange aCases[] = { { 0, 3, 8 }, { 2, 5, 9 }, { -1, 3, 7 }, { 7, 9, 9 }, { -6, 3, 3 } };
    for (const SSkillRange& range : aCases)
    {
        GetGlobalRandom().Seed(17);
        int iLowest = 99;
        int iHighest = -99;
        for (int i = 0; i < 300; ++i)
        {
            const int iSkill = CMonarch::RandomSkill(range._iBase);
            iLowest = std::min(iLowest, iSkill);
            iHighest = std::max(iHighest, iSkill);
        }
        // Both ends are compared for equality, so the 300 draws must reach them and not merely
        // stay inside.
        EXPECT_EQ(range._iLowest, iLowest) << "base " << range._iBase;
        EXPECT_EQ(range._iHighest, iHighest) << "base " << range._iBase;
    }
}

TEST_F(MonarchRecordsTest, GenerateDrawsDipAdmMilInThisOrder)
{
    GetGlobalRandom().Seed(1234);
    // A second generator with the same seed replays the numbers that Generate gets from the global
    // one.
    CRandom copy;
    copy.Seed(1234);
    const std::uint32_t iCalls = GetRandomCallCount();
    CMonarch ruler;
    ruler.Generate(CString("Erik"), 1);
    EXPECT_EQ(iCalls + 3, GetRandomCallCount());
    // Each call takes the next number, so the order of the three checks below is the order of
    // drawing under test. With base 1 the value is 4 to 9, which the clamp leaves alone.
    auto expected = [&copy]() { return std::clamp(copy.Next() % 6 + 4, 3, 9); };
    EXPECT_EQ(expected(), ruler.GetDIP());
    EXPECT_EQ(expected(), ruler.GetADM());
    EXPECT_EQ(expected(), ruler.GetMIL());
    EXPECT_EQ(CString("Erik"), ruler.GetName());
}

TEST_F(MonarchRecordsTest, BlockReadsAndWritesOnlyWhatIsSet)
{
    CTextSource source("name = \"Karl VIII\" DIP = 7 ADM = 5 MIL = 4 female = no regent = yes rank = 2\n");
    CMonarch ruler;
    (*source).ReadObject(ruler);
    EXPECT_EQ(CString("Karl VIII"), ruler.GetName());
    EXPECT_EQ(7, ruler.GetDIP());
    EXPECT_EQ(5, ruler.GetADM());
    EXPECT_EQ(4, ruler.GetMIL());
    EXPECT_FALSE(ruler.IsFemale());
    EXPECT_TRUE(ruler.IsRegent());
    EXPECT_FALSE(ruler.IsLeader());
    const std::string sText = WriteMembersText(ruler);
    EXPECT_EQ(std::string::npos, sText.find("female"));
    EXPECT_NE(std::string::npos, sText.find("regent=yes"));
    EXPECT_EQ(std::string::npos, sText.find("leader"));

    // The nested block makes the ruler a leader as well; the ruler above, read without one, is
    // none.
    CTextSource leading("name = \"Gustav\" female = yes leader = { name = \"Gustav\" type = general fire = 3 }\n");
    CMonarch general;
    (*leading).ReadObject(general);
    ASSERT_TRUE(general.IsLeader());
    EXPECT_TRUE(general.IsFemale());
    EXPECT_EQ(3, general.GetLeader()->GetFire());
    const std::string sGeneral = WriteMembersText(general);
    const std::size_t iId = sGeneral.find("id=");
    const std::size_t iLeader = sGeneral.find("leader=");
    // Both must be found before their places are compared: npos is the largest value, so a missing
    // "leader=" would let the order check pass.
    ASSERT_NE(std::string::npos, iId);
    ASSERT_NE(std::string::npos, iLeader);
    // The first id stands before the nested block, so it is not one written inside the leader's
    // braces.
    EXPECT_LT(iId, iLeader);
    EXPECT_NE(std::string::npos, sGeneral.find("female=yes"));

    // What it writes reads back to the same record.
    CTextSource again(sGeneral);
    CMonarch copy;
    (*again).ReadObject(copy);
    EXPECT_EQ(sGeneral, WriteMembersText(copy));
}

TEST_F(MonarchRecordsTest, PlaceholderIsNoRuler)
{
    EXPECT_FALSE(GetNullMonarch()->IsValid());
    EXPECT_EQ(CString("No Ruler"), GetNullMonarch()->GetName());
    // Every call gives the same object, so a comparison of pointers is enough to recognise the
    // placeholder.
    EXPECT_EQ(GetNullMonarch(), GetNullMonarch());
    CMonarch ruler;
    EXPECT_TRUE(ruler.IsValid());
}

TEST_F(MonarchRecordsTest, SkillsScaleTheStaticModifiersAndMissingOnesAddNothing)
{
    const int iKind = FindModifierKindIndex(_KEYWORD_GLOBAL_REVOLT_RISK_);
    ASSERT_GE(iKind, 0);
    // The expected values below are plain sums, which fits only a kind that adds up.
    ASSERT_FALSE(GetModifierKind(iKind)->IsMultiplicative());
    CMonarch ruler;
    CTextSource block("ADM = 5 DIP = 4 MIL = 9");
    (*block).ReadObject(ruler);

    // Without any of the three the holder stays neutral and the texts are empty.
    ruler.UpdateModifiers();
    EXPECT_EQ(CFixedPoint(0), ruler.GetModifiers().GetModifier(iKind));
    EXPECT_EQ(CString(), ruler.GetAdmEffectText());

    CTextSource modifiers("monarch_adm = { global_revolt_risk = 0.1 }\nmonarch_dip = { global_revolt_risk = -0.01 }\n");
    GetStaticModifierDatabase()->Load(*modifiers);
    ruler.UpdateModifiers();
    // 5 x 0.1 - 4 x 0.01; MIL has no static modifier.
    EXPECT_EQ(CFixedPoint::FromRaw(460), ruler.GetModifiers().GetModifier(iKind));
    // The skills' share carries no list of sources, even when it is not neutral.
    EXPECT_TRUE(ruler.GetModifiers().GetSources().IsEmpty());
    EXPECT_NE(CString(), ruler.GetAdmEffectText());
    // MIL is 9 here, yet without a monarch_mil entry there is no effect to describe.
    EXPECT_EQ(CString(), ruler.GetMilEffectText());
    // A second rebuild does not add up.
    ruler.UpdateModifiers();
    EXPECT_EQ(CFixedPoint::FromRaw(460), ruler.GetModifiers().GetModifier(iKind));
}

TEST_F(MonarchRecordsTest, TheSkillsShareIsAFreshRulersAfterEveryChangeOfTheSkillsOrTheModifiers)
{
    const int iRisk = FindModifierKindIndex(_KEYWORD_GLOBAL_REVOLT_RISK_);
    const int iTax = FindModifierKindIndex(_KEYWORD_GLOBAL_TAX_MODIFIER_);
    ASSERT_GE(iRisk, 0);
    ASSERT_GE(iTax, 0);
    CTextSource modifiers("monarch_adm = { global_revolt_risk = 0.1 }\nmonarch_dip = { global_tax_modifier = 0.02 }\n");
    GetStaticModifierDatabase()->Load(*modifiers);
    CMonarch ruler;
    // Holds the skills the ruler has at the moment. A step that changes them updates this text
    // too, since the loop builds its fresh ruler from it.
    std::string sSkills = "ADM = 5 DIP = 4 MIL = 9";
    const auto Read = [](CMonarch& monarch, const std::string& sBlock)
    {
        CTextSource block(sBlock.c_str());
        (*block).ReadObject(monarch);
    };
    Read(ruler, sSkills);
    struct SStep
    {
        const char* pName;
        std::function<void()> change;
    };
    // The steps build on each other, so their order matters: the ADM modifier changes while ADM is
    // 7, and the last step restores the skills but not the modifiers.
    const SStep aSteps[] = {
        {"first made", [] {}},
        {"made again", [] {}},
        {"another ADM", [&] { sSkills = "ADM = 7 DIP = 4 MIL = 9"; Read(ruler, sSkills); }},
        {"another DIP", [&] { sSkills = "ADM = 7 DIP = 8 MIL = 9"; Read(ruler, sSkills); }},
        {"the ADM modifier changed", [&] { GetStaticModifierDatabase()->Find("monarch_adm")->SetModifier(iRisk, CFixedPoint::FromRaw(200)); }},
        {"a MIL modifier added", [] {
             CTextSource more("monarch_mil = { global_tax_modifier = 0.01 }\n");
             GetStaticModifierDatabase()->Load(*more);
         }},
        {"the skills as first", [&] { sSkills = "ADM = 5 DIP = 4 MIL = 9"; Read(ruler, sSkills); }},
    };
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.pName);
        step.change();
        ruler.UpdateModifiers();
        // A ruler made just now has no earlier result to fall back on, so a ruler that kept an
        // outdated share would differ from it.
        CMonarch fresh;
        Read(fresh, sSkills);
        fresh.UpdateModifiers();
        // The loop below reads both holders by the same index, so a difference in size has to end
        // the test first.
        ASSERT_EQ(fresh.GetModifiers().GetEntryCount(), ruler.GetModifiers().GetEntryCount());
        for (int i = 0; i < fresh.GetModifiers().GetEntryCount(); ++i)
            EXPECT_EQ(fresh.GetModifiers().GetModifier(i), ruler.GetModifiers().GetModifier(i)) << i;
        EXPECT_TRUE(ruler.GetModifiers().GetSources().IsEmpty());
        // Comparing two rulers cannot show an error they share, so one step is also held to a
        // number: ADM 7 x 0.2 = 1.4, raw 1400. The step is found by its name, so renaming it only
        // in the table would drop this check unnoticed.
        if (std::string(step.pName) == "the ADM modifier changed")
            EXPECT_EQ(CFixedPoint::FromRaw(1400), ruler.GetModifiers().GetModifier(iRisk));
    }
}
