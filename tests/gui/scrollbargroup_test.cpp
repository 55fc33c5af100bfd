// Linked slider values: the balance's arithmetic to the thousandth, its loops that end, and
// the scroll bar group that feeds it its bars' moves and writes the shares back.
#include <gtest/gtest.h>

#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "gui/scrollbargroup.h"
#include "gui/scrollbargroupbalance.h"
#include "windowtest.h"

namespace
{
CSliderShare Share(float fValue, float fMin = 0, float fMax = 100, float fStep = 1)
{
    CSliderShare share(CScrollBarRange::Make(CFixedPoint(fMin), CFixedPoint(fMax), CFixedPoint(fStep)));
    share._Value = CFixedPoint(fValue);
    return share;
}

std::vector<std::int32_t> Raws(const CScrollbarGroupBalance& balance)
{
    std::vector<std::int32_t> aiRaws;
    for (const CSliderShare& share : balance.GetShares())
        aiRaws.push_back(share._Value.GetRaw());
    return aiRaws;
}
}

TEST(ScrollbarGroupBalanceTest, ThreeEmptySharesDivideByZeroAndStepTheirWayToTheTotal)
{
    CScrollbarGroupBalance balance;
    for (int i = 0; i < 3; ++i)
        balance.AddShare(Share(0));
    balance.SetTotal(CFixedPoint(150));
    // Every fraction 0 / 0 is -0.001: -0.150 each, then whole steps in turn.
    EXPECT_EQ(Raws(balance), (std::vector<std::int32_t>{50850, 49850, 49850}));
    balance.Rebalance();
    EXPECT_EQ(Raws(balance), (std::vector<std::int32_t>{51550, 49650, 49650}));
}

TEST(ScrollbarGroupBalanceTest, MovesTakeAndGiveAStepAtATimePassingOverTheLastOneOnce)
{
    CScrollbarGroupBalance balance;
    balance.AddShare(Share(40));
    balance.AddShare(Share(30));
    balance.AddShare(Share(30));
    balance.SetTotal(CFixedPoint(100));
    ASSERT_EQ(Raws(balance), (std::vector<std::int32_t>{40000, 30000, 30000}));
    ASSERT_EQ(balance.GetLastTaken(), -1);
    struct SStep
    {
        float fValue;
        std::vector<std::int32_t> aiExpected;
        std::int32_t iLastTaken;
    };
    const SStep aSteps[] = {
        {43, {43000, 28000, 29000}, 1},
        {44, {44000, 28000, 28000}, 2},
        {40, {40000, 30000, 30000}, 2},
    };
    for (const SStep& step : aSteps)
    {
        EXPECT_EQ(balance.SetValue(0, CFixedPoint(step.fValue)).GetRaw(), step.aiExpected[0]);
        EXPECT_EQ(Raws(balance), step.aiExpected) << step.fValue;
        EXPECT_EQ(balance.GetLastTaken(), step.iLastTaken) << step.fValue;
    }
}

TEST(ScrollbarGroupBalanceTest, WhatTheOthersCannotGiveAndTheCapsOfIncreaseAndDecrease)
{
    CScrollbarGroupBalance balance;
    balance.AddShare(Share(40));
    balance.AddShare(Share(3));
    balance.AddShare(Share(2));
    balance.SetTotal(CFixedPoint(45));
    std::vector<CSliderShare>& aShares = balance.GetShares();
    aShares[0]._Value = CFixedPoint(40);
    aShares[1]._Value = CFixedPoint(3);
    aShares[2]._Value = CFixedPoint(2);
    // The others have 5 to give.
    EXPECT_EQ(balance.Increase(0, CFixedPoint(20)).GetRaw(), 45000);
    EXPECT_EQ(Raws(balance), (std::vector<std::int32_t>{45000, 0, 0}));
    // Cut to the total first: 45 of the 500.
    EXPECT_EQ(balance.Increase(1, CFixedPoint(500)).GetRaw(), 45000);
    EXPECT_EQ(Raws(balance), (std::vector<std::int32_t>{0, 45000, 0}));
    // Not cut: the others take until they are full; the moved share is held to nothing.
    EXPECT_EQ(balance.Decrease(1, CFixedPoint(500)).GetRaw(), -155000);
    EXPECT_EQ(Raws(balance), (std::vector<std::int32_t>{100000, -155000, 100000}));

    // Less than a step from the end: nothing moves.
    CScrollbarGroupBalance edges;
    edges.AddShare(Share(0.5f));
    edges.AddShare(Share(99.5f));
    EXPECT_EQ(edges.Decrease(0, CFixedPoint(1)).GetRaw(), 500);
    EXPECT_EQ(edges.Increase(1, CFixedPoint(1)).GetRaw(), 99500);
    EXPECT_EQ(CScrollbarGroupBalance::Remainder(Share(0, 0, 100, 5), CFixedPoint(-12.5f)).GetRaw(), -2000);
    EXPECT_EQ(CScrollbarGroupBalance::Remainder(Share(0, 0, 1, 0.5f), CFixedPoint(7)).GetRaw(), 0);
}

TEST(ScrollbarGroupBalanceTest, LoopsWithoutProgressEnd)
{
    // Two shares of 0 to 1: scaled to -0.01, stepped to 0.99, and 0.02 still missing that no
    // share can add.
    CScrollbarGroupBalance offGrid;
    offGrid.AddShare(Share(0, 0, 1, 1));
    offGrid.AddShare(Share(0, 0, 1, 1));
    offGrid.SetTotal(CFixedPoint(10));
    EXPECT_EQ(Raws(offGrid), (std::vector<std::int32_t>{990, 990}));
    // A step of 0 neither fills a deficit nor gives.
    CScrollbarGroupBalance still;
    still.AddShare(Share(0, 0, 100, 0));
    still.SetTotal(CFixedPoint(50));
    EXPECT_EQ(Raws(still), (std::vector<std::int32_t>{-50}));
    CScrollbarGroupBalance giving;
    giving.AddShare(Share(50));
    giving.AddShare(Share(50, 0, 100, 0));
    giving.SetTotal(CFixedPoint(100));
    EXPECT_EQ(giving.Increase(0, CFixedPoint(5)).GetRaw(), 50000);
    EXPECT_EQ(giving.Decrease(0, CFixedPoint(5)).GetRaw(), 50000);
}

namespace
{
class ScrollbarGroupTest : public windowtest::WindowTest
{
};
}

TEST_F(ScrollbarGroupTest, TheBarsStartAtTheirSharesOfTheHalfRangesAndAreFoundInAnyCase)
{
    CScrollbarGroup* pGroup = _Harness.Manager().CreateScrollbarGroup(CString("sg_three"));
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetBarCount(), 3u);
    EXPECT_EQ(pGroup->GetBalance().GetTotal().GetRaw(), 150000);
    EXPECT_EQ(Raws(pGroup->GetBalance()), (std::vector<std::int32_t>{51550, 49650, 49650}));
    // The bars show their shares on their grid; the second is the manager's type.
    EXPECT_FLOAT_EQ(pGroup->GetValue(CString("SG_A")), 52.0f);
    EXPECT_FLOAT_EQ(pGroup->GetValue(CString("sb_V")), 50.0f);
    ASSERT_NE(pGroup->FindBar(CString("sg_c")), nullptr);
    EXPECT_EQ(pGroup->FindBar(CString("sg_c"))->GetUserValue(), 2);
    EXPECT_FLOAT_EQ(pGroup->GetValue(CString("nobody")), 0.0f);
    EXPECT_EQ(Logged("Scroll bar group \"sg_three\" has no bar \"nobody\"."), 1);

    CScrollbarGroup* pTwo = _Harness.Manager().CreateScrollbarGroup(CString("sg_two"));
    ASSERT_NE(pTwo, nullptr);
    EXPECT_EQ(pTwo->GetBalance().GetTotal().GetRaw(), 75000);
}

TEST_F(ScrollbarGroupTest, ABarFoundNowhereIsSkippedAndTheOthersTakeConsecutiveIndices)
{
    CScrollbarGroup* pGroup = _Harness.Manager().CreateScrollbarGroup(CString("sg_gap"));
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetBarCount(), 2u);
    EXPECT_EQ(pGroup->FindBar(CString("sg_first"))->GetUserValue(), 0);
    EXPECT_EQ(pGroup->FindBar(CString("sg_third"))->GetUserValue(), 1);
    EXPECT_EQ(Logged("Scroll bar group \"sg_gap\": no scroll bar type \"no_such_bar\"; skipped."), 1);
}

TEST_F(ScrollbarGroupTest, AMoveByThePlayerIsBalancedOnceAndTheTotalKept)
{
    CScrollbarGroup* pGroup = _Harness.Manager().CreateScrollbarGroup(CString("sg_three"));
    ASSERT_NE(pGroup, nullptr);
    CScrollBar* pMoved = pGroup->FindBar(CString("sg_a"));
    ASSERT_NE(pMoved, nullptr);
    for (const char* pName : {"sg_a", "sb_v", "sg_c"})
        pGroup->FindBar(CString(pName))->Show();
    _Harness.Frame();
    // The lower arrow of the first bar: one step down, that is one more.
    const CGuiElement& arrow = *pMoved->GetLeftButton();
    const CPoint16 corner = arrow.GetScreenPosition();
    _Harness.MoveTo(static_cast<std::int16_t>(corner.x) + 8, static_cast<std::int16_t>(corner.y) + 8);
    _Harness.Press();
    _Harness.Release();
    // The bar reported 53 against a share of 51.55: 1.45 to take, one step from the second
    // bar and the rest from the third, once; the write-back asked nothing more.
    EXPECT_EQ(Raws(pGroup->GetBalance()), (std::vector<std::int32_t>{53000, 48650, 49200}));
    EXPECT_EQ(pGroup->GetBalance().GetLastTaken(), 2);
    std::int32_t iSum = 0;
    for (std::int32_t iRaw : Raws(pGroup->GetBalance()))
        iSum += iRaw;
    EXPECT_EQ(iSum, 150850);
    EXPECT_FLOAT_EQ(pGroup->GetValue(CString("sg_a")), 53.0f);
    EXPECT_FLOAT_EQ(pGroup->GetValue(CString("sb_v")), 49.0f);
    EXPECT_FLOAT_EQ(pGroup->GetValue(CString("sg_c")), 49.0f);
}
