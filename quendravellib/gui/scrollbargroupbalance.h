// CScrollbarGroupBalance: the arithmetic of a scroll bar group: one share per linked bar,
// held to a common total. Moving one share makes the others give or take the difference a
// step at a time, in turn, passing over the share that gave or took last once, so that
// repeated small moves spread over every bar. All of it is fixed-point arithmetic, as the
// group's numbers must be the same on every machine.
//
// Promises:
// - every loop ends: a pass that moves nothing ends the rebalancing, an increase or a
//   decrease; a share whose step is 0 or less neither gives nor takes;
// - a step below 1 has no remainder (the remainder works on integer parts).
// The last share to give or take is remembered from one move to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/fixedpoint.h"
#include "gui/scrollbarvalue.h"

struct CSliderShare
{
    CFixedPoint _Value;
    CFixedPoint _Min;
    CFixedPoint _Max;
    CFixedPoint _Step;
    std::int32_t _nCount = 1;   // the range's, not used here
    bool _bLocked = false;      // nothing sets it

    CSliderShare() = default;
    // Value 0 and the bar's range.
    explicit CSliderShare(const CScrollBarRange& range);
};

class CScrollbarGroupBalance
{
public:
    CScrollbarGroupBalance();
    virtual ~CScrollbarGroupBalance();

    // Every share scaled to its part of the total, then whole steps added or taken in turn
    // until the sum is within a step of the total.
    virtual void Rebalance();
    virtual void SetTotal(CFixedPoint total);
    // The share moved to the value, the others giving or taking; its value afterwards.
    virtual CFixedPoint SetValue(std::int32_t iIndex, CFixedPoint value);
    virtual CFixedPoint Increase(std::int32_t iIndex, CFixedPoint amount);
    virtual CFixedPoint Decrease(std::int32_t iIndex, CFixedPoint amount);

    // The share's index.
    std::int32_t AddShare(const CSliderShare& share);
    CFixedPoint GetShareValue(std::int32_t iIndex) const;
    // Scales every share to its fraction of the total, cut to whole steps.
    void ScaleToTotal();
    // The integer part of x modulo the integer part of the share's step, with the sign of
    // x; 0 for a step below 1.
    static CFixedPoint Remainder(const CSliderShare& share, CFixedPoint x);

    const std::vector<CSliderShare>& GetShares() const { return _Shares; }
    std::vector<CSliderShare>& GetShares() { return _Shares; }
    CFixedPoint GetTotal() const { return _Total; }
    std::int32_t GetLastTaken() const { return _nLastTaken; }
    void SetLastTaken(std::int32_t iIndex) { _nLastTaken = iIndex; }

private:
    // The others give (bGive) or take the amount to share k; what they could not.
    CFixedPoint Spread(std::int32_t iIndex, CFixedPoint amount, bool bGive);
    bool IsValid(std::int32_t iIndex) const;

    std::vector<CSliderShare> _Shares;
    CFixedPoint _Total;
    std::int32_t _nLastTaken;   // gave or took last; -1 for none
};
