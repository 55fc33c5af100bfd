#include "databasetest.h"

#include "database/modifierholder.h"
#include "database/modifiervalue.h"

namespace
{
    class ModifierHolderArithmeticTest : public CDatabaseTest
    {
    };

    constexpr int BUILD_COST = 0;
    constexpr int TOLERANCE = 67;
    constexpr int COLONISTS = 14;

    CFixedPoint Raw(int iRaw) { return CFixedPoint::FromRaw(iRaw); }

    TEST_F(ModifierHolderArithmeticTest, NewHolderIsNeutralWithOneEntryPerKind)
    {
        CModifierHolder holder;
        ASSERT_EQ(GetModifierKindCount(), holder.GetEntryCount());
        for (int i = 0; i < holder.GetEntryCount(); ++i)
        {
            EXPECT_EQ(CFixedPoint(), holder.GetModifier(i));
            EXPECT_EQ(GetModifierKind(i), holder.GetEntry(i).GetKind());
        }
        EXPECT_EQ(0, holder.GetIcon());
        EXPECT_TRUE(holder.GetSources().IsEmpty());
    }

    TEST_F(ModifierHolderArithmeticTest, AddThenRemoveRestoresEveryValueAndTheSourceList)
    {
        CModifierHolder sum;
        sum.SetModifier(BUILD_COST, Raw(250));
        CModifierHolder first;
        first.SetModifier(BUILD_COST, Raw(-1333));
        first.SetModifier(TOLERANCE, Raw(7));
        CModifierHolder second;
        second.SetModifier(TOLERANCE, Raw(1));

        sum.Add(&first);
        sum.Add(&second);
        EXPECT_EQ(Raw(-1083), sum.GetModifier(BUILD_COST));
        EXPECT_EQ(Raw(8), sum.GetModifier(TOLERANCE));
        EXPECT_EQ(2, sum.GetSources().GetCount());

        sum.Remove(&first);
        EXPECT_EQ(Raw(250), sum.GetModifier(BUILD_COST));
        EXPECT_EQ(Raw(1), sum.GetModifier(TOLERANCE));
        ASSERT_EQ(1, sum.GetSources().GetCount());
        EXPECT_EQ(&second, *sum.GetSources().begin());
        sum.Remove(&second);
        EXPECT_EQ(Raw(0), sum.GetModifier(TOLERANCE));
        EXPECT_TRUE(sum.GetSources().IsEmpty());
    }

    TEST_F(ModifierHolderArithmeticTest, RemovingAHolderThatIsNoSourceStillUncombines)
    {
        CModifierHolder sum;
        CModifierHolder source;
        CModifierHolder stranger;
        stranger.SetModifier(COLONISTS, CFixedPoint(2));
        sum.Add(&source);
        sum.Remove(&stranger);
        EXPECT_EQ(CFixedPoint(-2), sum.GetModifier(COLONISTS));
        EXPECT_EQ(1, sum.GetSources().GetCount());
    }

    TEST_F(ModifierHolderArithmeticTest, ScaleMultipliesAdditiveValuesWithTruncation)
    {
        const struct
        {
            int _iValue;
            int _iFactor;
            int _iExpected;
        } aCases[] = {
            {1500, 0, 0}, {1500, 2000, 3000}, {-333, 3000, -999}, {1, 500, 0}, {-1, 500, 0}, {100, -3000, -300},
        };
        for (const auto& c : aCases)
        {
            CModifierHolder holder;
            holder.SetModifier(TOLERANCE, Raw(c._iValue));
            holder.Scale(Raw(c._iFactor));
            EXPECT_EQ(Raw(c._iExpected), holder.GetModifier(TOLERANCE)) << c._iValue << " x " << c._iFactor;
        }
    }

    TEST_F(ModifierHolderArithmeticTest, MultiplyByScalesEachEntryByTheOthersEntry)
    {
        CModifierHolder holder;
        holder.SetModifier(BUILD_COST, CFixedPoint(3));
        holder.SetModifier(TOLERANCE, CFixedPoint(5));
        CModifierHolder factors;
        factors.SetModifier(BUILD_COST, Raw(500));
        holder.MultiplyBy(&factors);
        EXPECT_EQ(Raw(1500), holder.GetModifier(BUILD_COST));
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(TOLERANCE));   // factor 0 for every other kind
        EXPECT_EQ(1, holder.GetSources().GetCount());
    }

    TEST_F(ModifierHolderArithmeticTest, AssignCopiesValuesButKeepsSourcesAndIcon)
    {
        CModifierHolder holder;
        holder.SetIcon(4);
        CModifierHolder source;
        holder.Add(&source);
        CModifierHolder other;
        other.SetIcon(9);
        other.SetModifier(TOLERANCE, CFixedPoint(2));
        holder.Assign(other);
        EXPECT_EQ(CFixedPoint(2), holder.GetModifier(TOLERANCE));
        EXPECT_EQ(4, holder.GetIcon());
        EXPECT_EQ(1, holder.GetSources().GetCount());

        holder.Clear();
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(TOLERANCE));
        EXPECT_TRUE(holder.GetSources().IsEmpty());
    }

    TEST_F(ModifierHolderArithmeticTest, AddValueCombinesWithoutASource)
    {
        CModifierHolder holder;
        holder.AddValue(CModifierValue(GetModifierKind(COLONISTS), CFixedPoint(1)));
        holder.AddValue(CModifierValue(GetModifierKind(COLONISTS), Raw(500)));
        EXPECT_EQ(Raw(1500), holder.GetModifier(COLONISTS));
        EXPECT_TRUE(holder.GetSources().IsEmpty());
        // A value of the NONE kind belongs to no entry.
        holder.AddValue(CModifierValue());
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(BUILD_COST));
    }

    TEST_F(ModifierHolderArithmeticTest, MultiplicativeValuesCombineAsProducts)
    {
        CModifierValue value(GetNoneModifierKind(), Raw(1500));
        value.Combine(CModifierValue(GetNoneModifierKind(), Raw(2000)));
        EXPECT_EQ(Raw(3000), value.GetValue());
        value.Uncombine(CModifierValue(GetNoneModifierKind(), Raw(2000)));
        EXPECT_EQ(Raw(1500), value.GetValue());
        value.Uncombine(CModifierValue(GetNoneModifierKind(), Raw(0)));     // unchanged, no division by 0
        EXPECT_EQ(Raw(1500), value.GetValue());
        value.Scale(CFixedPoint(3));                                        // (1.5 - 1) x 3 + 1
        EXPECT_EQ(Raw(2500), value.GetValue());
        value.Reset();
        EXPECT_EQ(CFixedPoint(1), value.GetValue());
        EXPECT_TRUE(value.IsNeutral());
    }
}
