/*
 * Loads two policies from a fixture before each test and checks how they are stored and what a
 * setting makes of them. A policy holds three modifier sets, general, left and right; a
 * CPolicySetting is made for one policy, keeps a position and works out its own modifier entries
 * from it. The tests go from the loaded list to a single policy and on to settings.
 */
#include "databasetest.h"

#include "database/policysetting.h"
#include "foundation/keywordindex.h"

namespace
{
    class PoliciesTest : public CDatabaseTest
    {
    protected:
        void SetUp() override
        {
            CDatabaseTest::SetUp();
            GetPolicyDatabase()->Load(*OpenFixture("policies.txt"));
        }
    };

    // Indices into a modifier set, passed as they are to GetModifier; they have to agree with the
    // order of the modifier kinds.
    constexpr int TAX_INCOME = 5;
    constexpr int MERCHANTS = 17;
    // Raw units are thousandths: Raw(100) is 0.1.
    CFixedPoint Raw(int iRaw) { return CFixedPoint::FromRaw(iRaw); }

    TEST_F(PoliciesTest, IdsCountFromZeroAndTheNullPolicyStaysOutside)
    {
        CPolicyDatabase* pDatabase = GetPolicyDatabase();
        ASSERT_EQ(2, pDatabase->GetCount());
        EXPECT_EQ(0, pDatabase->Get(0)->GetId());
        EXPECT_EQ(1, pDatabase->Get(1)->GetId());
        // The null policy has id 0 as well, the id of the first loaded policy, so an id alone does
        // not tell the two apart; IsValid does.
        EXPECT_EQ(0, GetNullPolicy()->GetId());
        EXPECT_FALSE(GetNullPolicy()->IsValid());
        EXPECT_TRUE(pDatabase->Get(0)->IsValid());
        EXPECT_EQ(CString("nopolicy"), GetNullPolicy()->GetTag());
        EXPECT_EQ(nullptr, pDatabase->Find("nopolicy"));
        EXPECT_EQ(pDatabase->Get(1), pDatabase->Find("centralization_decentralization"));
        EXPECT_EQ(nullptr, pDatabase->Find("Centralization_decentralization"));
        // The tag is a script keyword from now on.
        EXPECT_EQ(pDatabase->Get(0)->GetKeyword(), GetKeywordIndex().Find("aristocracy_plutocracy"));

        const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
        ASSERT_EQ(2u, aSetup.size());
        EXPECT_EQ("Policy #0 tag = aristocracy_plutocracy name = aristocracy_plutocracy", aSetup[0]);
        EXPECT_EQ("Policy #1 tag = centralization_decentralization name = centralization_decentralization", aSetup[1]);
    }

    TEST_F(PoliciesTest, BlocksGoToTheirSets)
    {
        const CPolicy* pPolicy = GetPolicyDatabase()->Get(0);
        EXPECT_EQ(Raw(100), pPolicy->GetGeneralModifiers().GetModifier(TAX_INCOME));
        EXPECT_EQ(Raw(200), pPolicy->GetLeftModifiers().GetModifier(TAX_INCOME));
        EXPECT_EQ(Raw(500), pPolicy->GetRightModifiers().GetModifier(MERCHANTS));
        // Merchants stands in the right block; a zero here shows that a block's keys stay in their
        // own set.
        EXPECT_EQ(Raw(0), pPolicy->GetGeneralModifiers().GetModifier(MERCHANTS));
        EXPECT_EQ(4, GetPolicyDatabase()->Get(1)->GetGeneralModifiers().GetIcon());
        EXPECT_EQ(CString("aristocracy_plutocracy_left"), pPolicy->GetLeftName());
        EXPECT_EQ(CString("aristocracy_plutocracy_right"), pPolicy->GetRightName());
    }

    TEST_F(PoliciesTest, PositionGivesGeneralTimesStepsPlusTheSideItStandsOn)
    {
        CPolicySetting setting(GetPolicyDatabase()->Get(0));
        // The general set counts with the signed position, the side's set with the distance from
        // the centre. At -3 tax is 100 x -3 + 200 x 3 = 300; at 2 it is 100 x 2 = 200, with
        // merchants 500 x 2 = 1000. Positions stop at -5 and 5, so 9 gives the values of 5.
        const struct
        {
            int _iPosition;
            int _iStored;
            int _iTax;
            int _iMerchants;
        } aCases[] = {
            {0, 0, 0, 0}, {-3, -3, 300, 0}, {-5, -5, 500, 0}, {2, 2, 200, 1000}, {9, 5, 500, 2500}, {-7, -5, 500, 0},
        };
        for (const auto& c : aCases)
        {
            setting.SetValue(c._iPosition);
            EXPECT_EQ(c._iStored, setting.GetValue()) << c._iPosition;
            EXPECT_EQ(Raw(c._iTax), setting.GetModifier(TAX_INCOME)) << c._iPosition;
            EXPECT_EQ(Raw(c._iMerchants), setting.GetModifier(MERCHANTS)) << c._iPosition;
            EXPECT_TRUE(setting.GetSources().IsEmpty());
        }
        // The last case left the setting at -5, so the centre has to clear entries that were
        // filled before.
        setting.SetValue(0);
        for (int i = 0; i < setting.GetEntryCount(); ++i)
            EXPECT_EQ(CFixedPoint(), setting.GetModifier(i)) << i;
        EXPECT_EQ(CString("aristocracy_plutocracy"), setting.GetName());
    }

    TEST_F(PoliciesTest, MoveByClampsAtTheEnds)
    {
        CPolicySetting setting(GetPolicyDatabase()->Get(1));
        setting.SetValue(4);
        setting.MoveBy(2);
        EXPECT_EQ(5, setting.GetValue());
        setting.MoveBy(-3);
        EXPECT_EQ(2, setting.GetValue());
        EXPECT_EQ(Raw(-400), setting.GetModifier(2));
        // From 2 a plain sum is -2147483645, and the next one from -5 is 2147483642: both fit a
        // 32-bit int and both end at the limits.
        setting.MoveBy(-2147483647);
        EXPECT_EQ(-5, setting.GetValue());
        setting.MoveBy(2147483647);
        EXPECT_EQ(5, setting.GetValue());
    }

    TEST_F(PoliciesTest, EmptyFileHoldsNothing)
    {
        CTextReader reader("");
        // SetUp has already loaded two policies; an empty text must drop them, since Load replaces
        // the list.
        GetPolicyDatabase()->Load(*reader);
        EXPECT_EQ(0, GetPolicyDatabase()->GetCount());
        EXPECT_EQ(nullptr, GetPolicyDatabase()->Find("aristocracy_plutocracy"));
    }

    // A setting made at the same position again keeps what it holds: after any change of it,
    // and at any position, it holds what a new setting made there holds.
    TEST_F(PoliciesTest, MadeAgainASettingHoldsWhatANewOneHolds)
    {
        CPolicySetting setting(GetPolicyDatabase()->Get(0));
        const struct
        {
            int _iPosition;
            bool _bScaleFirst;  // another change of the setting's values before
        } aSteps[] = {{2, false}, {2, false}, {2, true}, {-3, false}, {-3, false}, {0, false}, {0, true}, {5, false}, {9, false}};
        for (const auto& step : aSteps)
        {
            // These calls change the entries while the position asked for stays 2, so SetValue
            // cannot skip its work merely because the position is the same. The last two steps, 5
            // and 9, both end at 5.
            if (step._bScaleFirst)
            {
                setting.SetModifier(TAX_INCOME, Raw(777));
                setting.Scale(CFixedPoint(3));
            }
            setting.SetValue(step._iPosition);
            CPolicySetting fresh(GetPolicyDatabase()->Get(0));
            fresh.SetValue(step._iPosition);
            EXPECT_EQ(fresh.GetValue(), setting.GetValue()) << step._iPosition;
            for (int i = 0; i < fresh.GetEntryCount(); ++i)
                ASSERT_EQ(fresh.GetModifier(i), setting.GetModifier(i)) << step._iPosition << ", entry " << i;
        }
    }
}
