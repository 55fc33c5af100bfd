/*
 * Holds a set of values near a common total while single ones move. SetTotal scales all shares and
 * then evens out the rounding in whole steps; SetValue, Increase and Decrease move one share and
 * let Spread find the counterpart among the others. The moved share changes by exactly what the
 * others gave or took, so a move leaves the sum as it was. Shares come first and the total after
 * them, as AddShare does not rebalance.
 */
#include "gui/scrollbargroupbalance.h"

CSliderShare::CSliderShare(const CScrollBarRange& range)
    : _Min(range._Min), _Max(range._Max), _Step(range._Step), _nCount(static_cast<std::int32_t>(range._nCount))
{
}

CScrollbarGroupBalance::CScrollbarGroupBalance() : _nLastTaken(-1) {}

CScrollbarGroupBalance::~CScrollbarGroupBalance() = default;

std::int32_t CScrollbarGroupBalance::AddShare(const CSliderShare& share)
{
    _Shares.push_back(share);
    return static_cast<std::int32_t>(_Shares.size()) - 1;
}

bool CScrollbarGroupBalance::IsValid(std::int32_t iIndex) const
{
    // Compared as signed numbers, so -1 fails here instead of turning into a huge index.
    return iIndex >= 0 && iIndex < static_cast<std::int32_t>(_Shares.size());
}

CFixedPoint CScrollbarGroupBalance::GetShareValue(std::int32_t iIndex) const
{
    return IsValid(iIndex) ? _Shares[static_cast<std::size_t>(iIndex)]._Value : CFixedPoint(0);
}

CFixedPoint CScrollbarGroupBalance::Remainder(const CSliderShare& share, CFixedPoint x)
{
    // 23 with a step of 10 leaves 3; the zero test keeps the modulo from dividing by zero.
    const int iStep = share._Step.ToInt();
    if (iStep == 0)
        return CFixedPoint(0);
    return CFixedPoint(x.ToInt() % iStep);
}

void CScrollbarGroupBalance::ScaleToTotal()
{
    CFixedPoint sum;
    for (const CSliderShare& share : _Shares)
        sum += share._Value;
    for (CSliderShare& share : _Shares)
    {
        // A total of 60 over values 30 and 10 with step 10: the first gets 60 * 30/40 = 45, whose
        // remainder 5 is not above half a step, so 40; the second gets 15 and becomes 10.
        // Rebalance has to make up the missing 10.
        const CFixedPoint t = _Total * (share._Value / sum);
        const CFixedPoint r = Remainder(share, t);
        share._Value = r > share._Step / CFixedPoint(2) ? t + (share._Step - r) : t - r;
    }
}

void CScrollbarGroupBalance::Rebalance()
{
    ScaleToTotal();
    CFixedPoint sum;
    CFixedPoint roomDown;
    CFixedPoint roomUp;
    for (const CSliderShare& share : _Shares)
    {
        sum += share._Value;
        roomDown += share._Value - share._Min;
        roomUp += share._Max - share._Value;
    }
    // Whole steps off (or onto) the shares in turn, no more than the room there is. Shares
    // off the step grid may be unable to move: a pass without a step ends it.
    const bool bExcess = sum > _Total;
    CFixedPoint rest = bExcess ? sum - _Total : _Total - sum;
    const CFixedPoint room = bExcess ? roomDown : roomUp;
    if (!(rest < room))
        rest = room;
    bool bMoved = true;
    while (rest > CFixedPoint(0) && bMoved)
    {
        bMoved = false;
        for (CSliderShare& share : _Shares)
        {
            if (!(rest > CFixedPoint(0)))
                break;
            // Only a full step within the share's limits is made, so the last one may overshoot: a
            // rest of 7 with steps of 5 goes to 2, then to -3, and the loop ends.
            const bool bCanMove = bExcess ? share._Value >= share._Min + share._Step
                                          : share._Value <= share._Max - share._Step;
            if (share._Step > CFixedPoint(0) && bCanMove)
            {
                share._Value = bExcess ? share._Value - share._Step : share._Value + share._Step;
                rest -= share._Step;
                bMoved = true;
            }
        }
    }
}

void CScrollbarGroupBalance::SetTotal(CFixedPoint total)
{
    _Total = total;
    Rebalance();
}

CFixedPoint CScrollbarGroupBalance::SetValue(std::int32_t iIndex, CFixedPoint value)
{
    if (!IsValid(iIndex))
        return CFixedPoint(0);
    // A move from 30 to 50 becomes an increase by 20; the result stays below 50 if the others have
    // less to give.
    const CFixedPoint d = value - _Shares[static_cast<std::size_t>(iIndex)]._Value;
    if (d > CFixedPoint(0))
        return Increase(iIndex, d);
    if (d < CFixedPoint(0))
        return Decrease(iIndex, -d);
    return _Shares[static_cast<std::size_t>(iIndex)]._Value;
}

// Two others at 50 with step 10 asked to give 30: they go to 40 and 40, then the first to 30. It
// is now the last taken, so the next request for 10 passes over it and the second gives.
CFixedPoint CScrollbarGroupBalance::Spread(std::int32_t iIndex, CFixedPoint amount, bool bGive)
{
    std::int32_t iOthers = static_cast<std::int32_t>(_Shares.size()) - 1;
    std::vector<bool> abExhausted(_Shares.size(), false);
    bool bChanged = true;
    while (amount > CFixedPoint(0) && iOthers > 0 && bChanged)
    {
        bChanged = false;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(_Shares.size()); ++i)
        {
            const std::size_t iAt = static_cast<std::size_t>(i);
            if (i == iIndex || abExhausted[iAt])
                continue;
            CSliderShare& share = _Shares[iAt];
            const bool bBlocked = bGive ? share._Value - share._Step < share._Min
                                        : share._Value + share._Step > share._Max;
            if (share._bLocked || !(share._Step > CFixedPoint(0)) || bBlocked)
            {
                // Values move one way only during a call, so a share without room cannot regain it
                // and is left out from here on.
                abExhausted[iAt] = true;
                --iOthers;
                bChanged = true;
                continue;
            }
            if (i == _nLastTaken)
            {
                _nLastTaken = -1;
                // Passing over counts as a change: if this is the one share left, the loop must
                // come round to it again.
                bChanged = true;
                continue;
            }
            // The final portion may be smaller than this share's step, as the amount was cut to
            // the moved share's step.
            const CFixedPoint moved = amount >= share._Step ? share._Step : amount;
            share._Value = bGive ? share._Value - moved : share._Value + moved;
            amount -= moved;
            _nLastTaken = i;
            bChanged = true;
            if (amount == CFixedPoint(0))
                break;
        }
    }
    return amount;
}

CFixedPoint CScrollbarGroupBalance::Increase(std::int32_t iIndex, CFixedPoint amount)
{
    if (!IsValid(iIndex))
        return CFixedPoint(0);
    CSliderShare& moved = _Shares[static_cast<std::size_t>(iIndex)];
    if (amount > _Total)
        amount = _Total;
    // With a step of 10, 23 becomes 20 and 7 becomes 0, which moves nothing.
    amount = amount - Remainder(moved, amount);
    const CFixedPoint requested = amount;
    // Tested before Spread, which changes the others at once.
    if (moved._Value + moved._Step > moved._Max || moved._bLocked)
        return moved._Value;
    const CFixedPoint left = Spread(iIndex, amount, true);
    // Asked for 30 with 10 left over, the share gains 20, just what the others lost.
    moved._Value += requested - left;
    return moved._Value;
}

// The mirror of Increase: the others rise by what this share loses, so it stays put when none of
// them has room for a step.
CFixedPoint CScrollbarGroupBalance::Decrease(std::int32_t iIndex, CFixedPoint amount)
{
    if (!IsValid(iIndex))
        return CFixedPoint(0);
    CSliderShare& moved = _Shares[static_cast<std::size_t>(iIndex)];
    amount = amount - Remainder(moved, amount);
    const CFixedPoint requested = amount;
    if (moved._Value - moved._Step < moved._Min || moved._bLocked)
        return moved._Value;
    const CFixedPoint left = Spread(iIndex, amount, false);
    moved._Value -= requested - left;
    return moved._Value;
}
