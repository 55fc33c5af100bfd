// CLedgerGraphData: everything a ledger graph shows: its series, the texts of its axis
// labels, the bounds of all samples and the rounded axis range with the plot points
// computed from it. The plot is 640 by 400 pixels, y growing downward.
//
// The range: top and bottom are the multiples of 4 just above the largest and just below
// the smallest value; left is the first year and right the first year from the last on
// that lies a multiple of 4 years after left. Promises beyond that:
// - a series keeps at most its last 500 samples (what one line object draws);
// - the bounds come from the first series with samples; with no sample at all they are 0;
// - a range that would be empty is widened, so the layout never divides by zero: a single
//   year by one year on either side (then rounded as above), a single value that is a
//   multiple of 4 by four on either side;
// - every bound and plot coordinate stays within 32 bits, whatever the samples.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "ledger/ledgergraphseries.h"

class CLedgerGraphData
{
public:
    static constexpr std::size_t _MAX_POINTS_ = 500;

    CLedgerGraphData();
    virtual ~CLedgerGraphData();

    // Appended; only its last 500 samples are kept.
    void AddSeries(CLedgerGraphSeries series);
    // The range and every series' plot points, replacing any computed before.
    void ComputeLayout();
    void AddHorizontalLabel(const CString& sText) { _asHorizontalLabels.push_back(sText); }
    void AddVerticalLabel(const CString& sText) { _asVerticalLabels.push_back(sText); }

    std::int32_t GetTop() const { return _iTop; }
    std::int32_t GetBottom() const { return _iBottom; }
    std::int32_t GetRight() const { return _iRight; }
    std::int32_t GetLeft() const { return _iLeft; }
    std::int32_t GetMaxX() const { return _iMaxX; }
    std::int32_t GetMinX() const { return _iMinX; }
    std::int32_t GetMaxY() const { return _iMaxY; }
    std::int32_t GetMinY() const { return _iMinY; }
    std::int32_t GetPlotWidth() const { return _iPlotWidth; }
    std::int32_t GetPlotHeight() const { return _iPlotHeight; }
    const std::vector<CLedgerGraphSeries>& GetSeries() const { return _aSeries; }
    const std::vector<CString>& GetHorizontalLabels() const { return _asHorizontalLabels; }
    const std::vector<CString>& GetVerticalLabels() const { return _asVerticalLabels; }

private:
    std::vector<CLedgerGraphSeries> _aSeries;   // in the order added
    std::vector<CString> _asHorizontalLabels;   // the year axis
    std::vector<CString> _asVerticalLabels;     // the value axis
    bool _bHasBounds;                           // a sample has been seen
    std::int32_t _iMaxX;
    std::int32_t _iMinX;
    std::int32_t _iMaxY;
    std::int32_t _iMinY;
    std::int32_t _iPlotWidth;
    std::int32_t _iPlotHeight;
    std::int32_t _iTop;
    std::int32_t _iBottom;
    std::int32_t _iRight;
    std::int32_t _iLeft;
};
