// CLedgerGraphSeries: one line of a ledger graph: its samples (x the year, y the value) in
// the order given, the plot points the layout computes for them, its colour and its name
// (the legend text, and the key that ties the series to its legend entry).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/string.h"
#include "render/color.h"

class CLedgerGraphSeries
{
public:
    using CPoint = std::pair<std::int32_t, std::int32_t>;

    CLedgerGraphSeries() = default;
    CLedgerGraphSeries(const CColor& colour, const CString& sName) : _Colour(colour), _sName(sName) {}

    // A series of a history's year and value lists, which a save may give in different
    // lengths: the first min(len) samples, pairwise.
    static CLedgerGraphSeries FromLists(const std::vector<std::int32_t>& aiX, const std::vector<std::int32_t>& aiY,
                                        const CColor& colour, const CString& sName);

    void AddPoint(std::int32_t x, std::int32_t y) { _aRawPoints.emplace_back(x, y); }

    const std::vector<CPoint>& GetRawPoints() const { return _aRawPoints; }
    std::vector<CPoint>& GetRawPoints() { return _aRawPoints; }
    const std::vector<CPoint>& GetPlotPoints() const { return _aPlotPoints; }
    std::vector<CPoint>& GetPlotPoints() { return _aPlotPoints; }
    const CColor& GetColour() const { return _Colour; }
    const CString& GetName() const { return _sName; }

private:
    std::vector<CPoint> _aRawPoints;    // (year, value), as given
    std::vector<CPoint> _aPlotPoints;   // pixel offsets in the plot, one per raw point
    CColor _Colour;
    CString _sName;
};
