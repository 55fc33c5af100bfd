/*
 * Collects series while keeping one running minimum and maximum over them, then turns each stored
 * sample into a pixel offset. Adding a series touches only the raw bounds; the axis range and the
 * plot points change only when ComputeLayout runs, so it has to be called after the last
 * AddSeries. The range is worked out in 64 bits and narrowed at the end, which keeps sums and
 * differences of extreme 32-bit samples from overflowing.
 */
#include "ledger/ledgergraphdata.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr std::int64_t INT32_LOW = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t INT32_HIGH = std::numeric_limits<std::int32_t>::max();
// The largest multiple of 4 in 32 bits.
constexpr std::int64_t HIGHEST_MULTIPLE = INT32_HIGH - 3;

// The remainder of a negative number is negative in C++, so it needs a further step down: -5 has
// remainder -1 and gives -8, while 7 gives 4.
std::int64_t FloorTo4(std::int64_t iValue)
{
    const std::int64_t iRemainder = iValue % 4;
    return iRemainder < 0 ? iValue - iRemainder - 4 : iValue - iRemainder;
}

// Only a positive remainder needs the step up: 5 gives 8, -5 gives -4, and a multiple of 4 stays.
std::int64_t CeilTo4(std::int64_t iValue)
{
    const std::int64_t iRemainder = iValue % 4;
    return iRemainder > 0 ? iValue - iRemainder + 4 : iValue - iRemainder;
}

// Casting a double outside the 32-bit range to an integer is undefined, so both ends are clamped
// before the cast and NaN becomes 0.
std::int32_t TruncateToInt(double fValue)
{
    if (std::isnan(fValue))
        return 0;
    const double fTruncated = std::trunc(fValue);
    if (fTruncated >= static_cast<double>(INT32_HIGH))
        return static_cast<std::int32_t>(INT32_HIGH);
    if (fTruncated <= static_cast<double>(INT32_LOW))
        return static_cast<std::int32_t>(INT32_LOW);
    return static_cast<std::int32_t>(fTruncated);
}
}

CLedgerGraphSeries CLedgerGraphSeries::FromLists(const std::vector<std::int32_t>& aiX,
                                                 const std::vector<std::int32_t>& aiY, const CColor& colour,
                                                 const CString& sName)
{
    CLedgerGraphSeries series(colour, sName);
    const std::size_t nCount = std::min(aiX.size(), aiY.size());
    for (std::size_t k = 0; k < nCount; ++k)
        series.AddPoint(aiX[k], aiY[k]);
    return series;
}

CLedgerGraphData::CLedgerGraphData()
    : _bHasBounds(false), _iMaxX(0), _iMinX(0), _iMaxY(0), _iMinY(0), _iPlotWidth(640), _iPlotHeight(400), _iTop(0),
      _iBottom(0), _iRight(0), _iLeft(0)
{
}

CLedgerGraphData::~CLedgerGraphData() = default;

void CLedgerGraphData::AddSeries(CLedgerGraphSeries series)
{
    // Trimming comes before the bounds loop, so dropped samples do not stretch the axes: of 520
    // samples the first 20 go uncounted.
    std::vector<CLedgerGraphSeries::CPoint>& aPoints = series.GetRawPoints();
    if (aPoints.size() > _MAX_POINTS_)
        aPoints.erase(aPoints.begin(), aPoints.end() - static_cast<std::ptrdiff_t>(_MAX_POINTS_));
    for (const CLedgerGraphSeries::CPoint& point : aPoints)
    {
        // Seeding from the first sample keeps the initial zeros out of the bounds; years 1836 to
        // 1846 would otherwise get a minimum of 0.
        if (!_bHasBounds)
        {
            _iMaxX = _iMinX = point.first;
            _iMaxY = _iMinY = point.second;
            _bHasBounds = true;
        }
        _iMaxX = std::max(_iMaxX, point.first);
        _iMinX = std::min(_iMinX, point.first);
        _iMaxY = std::max(_iMaxY, point.second);
        _iMinY = std::min(_iMinY, point.second);
    }
    _aSeries.push_back(std::move(series));
}

void CLedgerGraphData::ComputeLayout()
{
    // Values: multiples of 4 around the samples, four more on either side of a single one.
    std::int64_t iTop = std::min(CeilTo4(_iMaxY), HIGHEST_MULTIPLE);
    std::int64_t iBottom = FloorTo4(_iMinY);
    // For example, when every value is 8 both roundings give 8, and the range becomes 4 to 12.
    if (iTop <= iBottom)
    {
        iBottom = std::max(iBottom - 4, INT32_LOW);
        iTop = std::min(iTop + 4, HIGHEST_MULTIPLE);
    }
    // Years: a single one is widened by one year on either side before the rounding.
    std::int64_t iLeft = _iMinX;
    std::int64_t iMaxX = _iMaxX;
    if (iMaxX == iLeft)
    {
        iLeft = std::max(iLeft - 1, INT32_LOW);
        iMaxX = iMaxX + 1;
    }
    // Years 1836 to 1846 span 10, rounded up to 12, so right is 1848; a lone 1836 gives 1835 to
    // 1839.
    std::int64_t iRight = iLeft + CeilTo4(iMaxX - iLeft);
    // Stepping right back below the 32-bit limit can bring it down to left; left then moves too,
    // so the width used as divisor stays at least 4.
    while (iRight > INT32_HIGH)
        iRight -= 4;
    if (iRight - iLeft < 4)
        iLeft = iRight - 4;
    _iTop = static_cast<std::int32_t>(iTop);
    _iBottom = static_cast<std::int32_t>(iBottom);
    _iLeft = static_cast<std::int32_t>(iLeft);
    _iRight = static_cast<std::int32_t>(iRight);

    const double fWidth = static_cast<double>(iRight - iLeft);
    const double fHeight = static_cast<double>(iTop - iBottom);
    for (CLedgerGraphSeries& series : _aSeries)
    {
        std::vector<CLedgerGraphSeries::CPoint>& aPlot = series.GetPlotPoints();
        aPlot.clear();
        for (const CLedgerGraphSeries::CPoint& point : series.GetRawPoints())
        {
            const double fX = static_cast<double>(point.first - iLeft) / fWidth * _iPlotWidth;
            // Subtracting from the height turns the value axis over: with bottom 4 and top 20, a
            // value of 18 gives 400 - 14 / 16 * 400 = 50.
            const double fY = _iPlotHeight - static_cast<double>(point.second - iBottom) / fHeight * _iPlotHeight;
            aPlot.emplace_back(TruncateToInt(fX), TruncateToInt(fY));
        }
    }
}
