/*
 * Checks the arithmetic of modifier values and of the holders that keep one value per modifier
 * kind. Additive kinds start at 0 and combine as sums, multiplicative ones start at 1 and combine
 * as products, and a holder also keeps a list of the sources added to it. The later tests compare
 * whole sequences of holder operations with a plain model, and check the change stamps and the
 * scaled copies that can be made again. The kind list is global and must be complete before a
 * holder is made, since a holder takes its entries from it.
 */
#include "databasetest.h"

#include "database/modifierholder.h"
#include "database/staticmodifier.h"
#include "database/modifierkind.h"
#include "database/modifiervalue.h"
#include "foundation/keywordindex.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
    class ModifierHolderArithmeticTest : public CDatabaseTest
    {
    };

    // These are indices into the kind list as InitModifierKinds builds it, so they must follow a
    // change of its order. The tests also rely on all three kinds being additive.
    constexpr int BUILD_COST = 0;
    constexpr int TOLERANCE = 67;
    constexpr int COLONISTS = 14;

    // Raw values are thousandths: Raw(1500) is 1.5.
    CFixedPoint Raw(int iRaw) { return CFixedPoint::FromRaw(iRaw); }

    TEST_F(ModifierHolderArithmeticTest, NewHolderIsNeutralWithOneEntryPerKind)
    {
        CModifierHolder holder;
        // The loop reads both lists by the same index, hence the assertion.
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
        // 250 - 1333 = -1083 for the cost and 7 + 1 = 8 for the tolerance, in thousandths.
        EXPECT_EQ(Raw(-1083), sum.GetModifier(BUILD_COST));
        EXPECT_EQ(Raw(8), sum.GetModifier(TOLERANCE));
        EXPECT_EQ(2, sum.GetSources().GetCount());

        sum.Remove(&first);
        // Sums of whole thousandths lose nothing, so taking a source away gives back the exact
        // earlier value.
        EXPECT_EQ(Raw(250), sum.GetModifier(BUILD_COST));
        EXPECT_EQ(Raw(1), sum.GetModifier(TOLERANCE));
        ASSERT_EQ(1, sum.GetSources().GetCount());
        // The list holds the address of the source itself, so a source should live as long as a
        // holder lists it.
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
        // Removal subtracts without asking whether the holder was ever added: 0 - 2 = -2. Callers
        // must therefore pair Add and Remove themselves; the source list stays as it was.
        EXPECT_EQ(CFixedPoint(-2), sum.GetModifier(COLONISTS));
        EXPECT_EQ(1, sum.GetSources().GetCount());
    }

    TEST_F(ModifierHolderArithmeticTest, ScaleMultipliesAdditiveValuesWithTruncation)
    {
        // The product is divided by 1000 and cut towards zero: -333 x 3000 gives -999 exactly,
        // while 1 x 500 is half a thousandth and gives 0. The same holds for -1 x 500, which does
        // not become -1.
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
        // 3 x 0.5 = 1.5.
        EXPECT_EQ(Raw(1500), holder.GetModifier(BUILD_COST));
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(TOLERANCE));   // factor 0 for every other kind
        // MultiplyBy also enters the other holder in the source list, as Add does.
        EXPECT_EQ(1, holder.GetSources().GetCount());
    }

    TEST_F(ModifierHolderArithmeticTest, AssignCopiesValuesButKeepsSourcesAndIcon)
    {
        CModifierHolder holder;
        holder.SetIcon(4);
        CModifierHolder source;
        // The source is neutral; it is added only to give the list one element that Assign must
        // keep.
        holder.Add(&source);
        CModifierHolder other;
        other.SetIcon(9);
        other.SetModifier(TOLERANCE, CFixedPoint(2));
        holder.Assign(other);
        EXPECT_EQ(CFixedPoint(2), holder.GetModifier(TOLERANCE));
        EXPECT_EQ(4, holder.GetIcon());
        EXPECT_EQ(1, holder.GetSources().GetCount());

        // Clear, in contrast to Assign, empties the source list as well.
        holder.Clear();
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(TOLERANCE));
        EXPECT_TRUE(holder.GetSources().IsEmpty());
    }

    TEST_F(ModifierHolderArithmeticTest, AddValueCombinesWithoutASource)
    {
        CModifierHolder holder;
        holder.AddValue(CModifierValue(GetModifierKind(COLONISTS), CFixedPoint(1)));
        holder.AddValue(CModifierValue(GetModifierKind(COLONISTS), Raw(500)));
        // 1 + 0.5 = 1.5, with the source list left empty.
        EXPECT_EQ(Raw(1500), holder.GetModifier(COLONISTS));
        EXPECT_TRUE(holder.GetSources().IsEmpty());
        // A value of the NONE kind belongs to no entry.
        holder.AddValue(CModifierValue());
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(BUILD_COST));
    }

    TEST_F(ModifierHolderArithmeticTest, AValueAnswersTheKindItWasMadeOf)
    {
        // A kind outside the list that shares a listed kind's index, and combines the other way.
        CModifierKind outside(0, COLONISTS, CModifierKind::_COMBINE_MULTIPLICATIVE_, CString("X"), false, true);
        // The cases cover the first and last listed kinds, the NONE kind and the outside one, so
        // both ways of combining occur.
        CModifierKind* const apKinds[] = {GetModifierKind(0), GetModifierKind(COLONISTS), GetNoneModifierKind(), &outside,
                                          GetModifierKind(GetModifierKindCount() - 1)};
        for (CModifierKind* pKind : apKinds)
        {
            CModifierValue value(pKind, Raw(1500));
            EXPECT_EQ(pKind, value.GetKind()) << pKind->GetIndex();
            EXPECT_EQ(pKind, CModifierValue(value).GetKind());
            value.Combine(CModifierValue(pKind, Raw(2000)));
            // From 1.5 and 2 a multiplicative kind gives the product 3, an additive one the sum
            // 3.5.
            EXPECT_EQ(pKind->IsMultiplicative() ? Raw(3000) : Raw(3500), value.GetValue()) << pKind->GetIndex();
            value.Reset();
            EXPECT_EQ(pKind->GetNeutralValue(), value.GetValue());
            EXPECT_TRUE(value.IsNeutral());
        }
        EXPECT_EQ(GetNoneModifierKind(), CModifierValue().GetKind());
        // The outside kind's value belongs to no entry, as the NONE kind's does.
        CModifierHolder holder;
        holder.AddValue(CModifierValue(&outside, Raw(2000)));
        // The holder matches a value by its kind object and not by index alone; otherwise the
        // entry at COLONISTS, which shares the index, would have changed.
        EXPECT_EQ(CFixedPoint(), holder.GetModifier(COLONISTS));
    }

    TEST_F(ModifierHolderArithmeticTest, MultiplicativeValuesCombineAsProducts)
    {
        // The NONE kind combines as a product, which makes it a handy multiplicative kind for this
        // test.
        CModifierValue value(GetNoneModifierKind(), Raw(1500));
        value.Combine(CModifierValue(GetNoneModifierKind(), Raw(2000)));
        EXPECT_EQ(Raw(3000), value.GetValue());
        value.Uncombine(CModifierValue(GetNoneModifierKind(), Raw(2000)));
        // Uncombining divides: 3 / 2 = 1.5.
        EXPECT_EQ(Raw(1500), value.GetValue());
        value.Uncombine(CModifierValue(GetNoneModifierKind(), Raw(0)));     // unchanged, no division by 0
        EXPECT_EQ(Raw(1500), value.GetValue());
        value.Scale(CFixedPoint(3));                                        // (1.5 - 1) x 3 + 1
        EXPECT_EQ(Raw(2500), value.GetValue());
        value.Reset();
        EXPECT_EQ(CFixedPoint(1), value.GetValue());
        EXPECT_TRUE(value.IsNeutral());
    }

    // The holders work only on the entries that may differ from neutral: any sequence of
    // operations must leave the values that working on every entry gives.
    TEST_F(ModifierHolderArithmeticTest, OperationsGiveTheValuesOfWorkOnEveryEntry)
    {
        // One name per holder operation; the steps below are run once on the model and once on the
        // holders.
        enum EOperation { SET, ADD, REMOVE, MULTIPLY, SCALE, COMBINE_SCALED, ASSIGN, CLEAR, ADD_VALUE };
        // The last kind multiplicative, so that neutral is 1 there.
        FreeModifierKinds();
        // The set-up has already completed the list, so it is built again and the extra kind is
        // added before it is marked complete.
        InitModifierKinds();
        // Taken before the extra kind is added, so the old count is the index of the new kind.
        const int iLast = GetModifierKindCount();
        ASSERT_TRUE(AddModifierKind(new CModifierKind(AddKeyword("test_factor"), iLast, CModifierKind::_COMBINE_MULTIPLICATIVE_,
                                                      "test_factor", true, true)));
        SetModifierKindsComplete();
        // Makes sure that the steps also touch entries past index 64, such as the extra kind's
        // own.
        ASSERT_GT(iLast, 64);
        // An example at the extra kind in holder 0: it starts at 1, and adding holders 1 and 2
        // gives 1 x -0.25 x 3 = -0.75. Scaling by 2.5 gives (-0.75 - 1) x 2.5 + 1 = -3.375, and
        // removing holder 1 divides by -0.25 and gives 13.5. The later steps cover scaling by 0,
        // cleared holders as sources and assignment over changed values.
        const struct
        {
            EOperation _eOperation;
            int _iTarget;
            int _iSource;   // the other holder, or the entry's index
            int _iRaw;      // the value or the factor
        } aSteps[] = {
            {SET, 1, BUILD_COST, 1500}, {SET, 1, iLast, -250}, {SET, 2, TOLERANCE, 2000}, {SET, 2, iLast, 3000},
            {ADD_VALUE, 0, iLast, 1000}, {SET, 0, TOLERANCE, 0},
            {ADD, 0, 1, 0}, {ADD, 0, 2, 0}, {SCALE, 0, 0, 2500}, {REMOVE, 0, 1, 0}, {MULTIPLY, 0, 2, 0},
            {SET, 1, COLONISTS, 700}, {COMBINE_SCALED, 0, 1, -1333}, {ASSIGN, 1, 2, 0}, {ADD, 0, 1, 0},
            {SCALE, 2, 0, 0}, {ADD, 0, 2, 0}, {ADD_VALUE, 2, COLONISTS, 40}, {ASSIGN, 0, 2, 0}, {CLEAR, 1, 0, 0},
            {REMOVE, 1, 0, 0}, {ADD, 2, 1, 0}, {MULTIPLY, 1, 0, 0}, {CLEAR, 0, 0, 0}, {ADD, 0, 2, 0},
        };
        CModifierHolder aHolders[3];
        // The same work on every entry, by the values' own rules.
        std::vector<std::vector<CModifierValue>> aaPlain(3);
        for (std::vector<CModifierValue>& aPlain : aaPlain)
        {
            // The bound includes iLast, the extra kind, and each model value starts at neutral
            // like a new holder's entry.
            for (int i = 0; i <= iLast; ++i)
                aPlain.emplace_back(GetModifierKind(i), GetModifierKind(i)->GetNeutralValue());
        }
        int iStep = 0;
        for (const auto& step : aSteps)
        {
            CModifierHolder& target = aHolders[step._iTarget];
            std::vector<CModifierValue>& aTarget = aaPlain[static_cast<std::size_t>(step._iTarget)];
            const std::size_t iSource = static_cast<std::size_t>(step._iSource);
            for (std::size_t i = 0; i < aTarget.size(); ++i)
            {
                CModifierValue& value = aTarget[i];
                // For SET and ADD_VALUE the source is an entry index, which may lie far beyond the
                // three holders. The test against 3 keeps such an index out of aaPlain; the value
                // chosen then is not read by those two operations.
                const CModifierValue& other = iSource < 3 ? aaPlain[iSource][i] : value;
                if (step._eOperation == ADD)
                    value.Combine(other);
                else if (step._eOperation == REMOVE)
                    value.Uncombine(other);
                else if (step._eOperation == MULTIPLY)
                    value.Scale(other.GetValue());
                else if (step._eOperation == SCALE)
                    value.Scale(Raw(step._iRaw));
                else if (step._eOperation == COMBINE_SCALED)
                {
                    // Works on a copy, because the source must keep its own value. At COLONISTS,
                    // 0.7 x -1.333 is -0.9331, cut to -0.933 before it is combined.
                    CModifierValue scaled = other;
                    scaled.Scale(Raw(step._iRaw));
                    value.Combine(scaled);
                }
                else if (step._eOperation == ASSIGN)
                    value = other;
                else if (step._eOperation == CLEAR)
                    value.Reset();
                else if (step._eOperation == SET && i == iSource)
                    value.Set(Raw(step._iRaw));
                else if (step._eOperation == ADD_VALUE && i == iSource)
                    value.Combine(CModifierValue(GetModifierKind(step._iSource), Raw(step._iRaw)));
            }
            // The same step again, now through the holder's own method.
            switch (step._eOperation)
            {
            case SET: target.SetModifier(step._iSource, Raw(step._iRaw)); break;
            case ADD: target.Add(&aHolders[iSource]); break;
            case REMOVE: target.Remove(&aHolders[iSource]); break;
            case MULTIPLY: target.MultiplyBy(&aHolders[iSource]); break;
            case SCALE: target.Scale(Raw(step._iRaw)); break;
            case COMBINE_SCALED: target.CombineScaled(aHolders[iSource], Raw(step._iRaw)); break;
            case ASSIGN: target.Assign(aHolders[iSource]); break;
            case CLEAR: target.Clear(); break;
            case ADD_VALUE: target.AddValue(CModifierValue(GetModifierKind(step._iSource), Raw(step._iRaw))); break;
            }
            // All three holders are compared after each step, not just the target, so an operation
            // that disturbs its source is caught at once and reported with its step number.
            for (int h = 0; h < 3; ++h)
            {
                for (int i = 0; i <= iLast; ++i)
                {
                    ASSERT_EQ(aaPlain[static_cast<std::size_t>(h)][static_cast<std::size_t>(i)].GetValue(), aHolders[h].GetModifier(i))
                        << "step " << iStep << ", holder " << h << ", entry " << i;
                }
            }
            ++iStep;
        }
    }

    TEST_F(ModifierHolderArithmeticTest, EveryChangeGivesANewStampAndACopyTakesItsStamp)
    {
        CModifierHolder holder;
        CModifierHolder other;
        other.SetModifier(TOLERANCE, Raw(5));
        // The changes run in this order on the same holder, captured by reference, so each one
        // starts from the result of the one before.
        const std::function<void()> aChanges[] = {
            [&] { holder.SetModifier(BUILD_COST, Raw(3)); },
            [&] { holder.Add(&other); },
            [&] { holder.Remove(&other); },
            [&] { holder.MultiplyBy(&other); },
            [&] { holder.Scale(Raw(2000)); },
            [&] { holder.CombineScaled(other, Raw(500)); },
            [&] { holder.Assign(other); },
            [&] { holder.AddValue(CModifierValue(GetModifierKind(COLONISTS), Raw(1))); },
            [&] { holder.Clear(); },
        };
        // Both starting stamps count as seen, so Assign may not simply take over the stamp of the
        // holder it copies from.
        std::vector<std::uint64_t> aiSeen{holder.GetStamp(), other.GetStamp()};
        for (const std::function<void()>& change : aChanges)
        {
            change();
            // Not found means that the stamp is new; a repeated one could pass off changed values
            // as unchanged.
            EXPECT_EQ(std::find(aiSeen.begin(), aiSeen.end(), holder.GetStamp()), aiSeen.end()) << aiSeen.size();
            aiSeen.push_back(holder.GetStamp());
        }
        const CModifierHolder copy = other;
        // Copy construction differs from Assign here: the copy has the same values and shares the
        // stamp.
        EXPECT_EQ(other.GetStamp(), copy.GetStamp());
    }

    // A scaled copy made again keeps what it holds: after a change of its source, of itself, of
    // the factor or the source, it holds what a copy made afresh holds.
    TEST_F(ModifierHolderArithmeticTest, AScaledCopyMadeAgainHoldsWhatAFreshOneHolds)
    {
        CStaticModifier first("first");
        first.SetModifier(TOLERANCE, Raw(1500));
        first.SetModifier(BUILD_COST, Raw(-250));
        CStaticModifier second("second");
        second.SetModifier(COLONISTS, Raw(2000));
        enum EChange { NONE, SOURCE, COPY };
        // The steps repeat an unchanged request, then change the copy, the source and the factor
        // in turn, and at last switch to the other source and back. An outdated copy would show in
        // the step after the change.
        const struct
        {
            CStaticModifier* _pSource;
            int _iFactor;
            EChange _eBefore;
        } aSteps[] = {
            {&first, 2000, NONE}, {&first, 2000, NONE}, {&first, 2000, COPY}, {&first, 2000, SOURCE},
            {&first, 3000, NONE}, {&second, 3000, NONE}, {&second, 3000, NONE}, {&first, 3000, NONE},
        };
        // Declared outside the loop, since the test is about one object made again and again.
        CScaledModifier copy;
        for (const auto& step : aSteps)
        {
            // The change stays in the source: the tolerance goes from 1.5 to 1.51, so the copy
            // must go from 3 to 3.02 at factor 2.
            if (step._eBefore == SOURCE)
                step._pSource->SetModifier(TOLERANCE, step._pSource->GetModifier(TOLERANCE) + Raw(10));
            else if (step._eBefore == COPY)
                copy.Scale(Raw(500));
            // After the copy was halved by its own Scale, the same source and factor must still
            // bring the tolerance back from 1.5 to 3.
            copy.MakeFrom(*step._pSource, Raw(step._iFactor));
            CStaticModifier fresh;
            // The reference result is built from scratch in each step: assign the values, then
            // scale them once.
            fresh.Assign(*step._pSource);
            fresh.Scale(Raw(step._iFactor));
            // The copy also takes over the tag, which must change along with the source.
            EXPECT_EQ(step._pSource->GetTag(), copy.GetTag());
            for (int i = 0; i < fresh.GetEntryCount(); ++i)
                ASSERT_EQ(fresh.GetModifier(i), copy.GetModifier(i)) << step._pSource->GetTag() << ", entry " << i;
        }
    }
}

