/*
 * Keeps the series in one vector and finds them by a linear search on the name. AddValue extends
 * or creates a series, the getters go through FindSeries, and reading appends whole series.
 */
#include "gamestate/ledgerstatistics.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CLedgerStatistics::CLedgerStatistics() = default;

CLedgerStatistics::~CLedgerStatistics() = default;

void CLedgerStatistics::WriteMembers(CPersistentWriter& writer) const
{
    for (const CLedgerData& data : _aData)
        writer.WriteObject(_KEYWORD_LEDGER_DATA_, data);
}

void CLedgerStatistics::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_LEDGER_DATA_)
    {
        CPersistent::HandleToken(reader, iKey);
        return;
    }
    // The name stands until the block's own name key replaces it.
    CLedgerData data("Empty");
    reader.ReadObject(data);
    // Not merged by name: of two blocks with the same name, AddValue and FindSeries use the first.
    _aData.push_back(data);
}

void CLedgerStatistics::AddValue(const CString& sName, std::int32_t iY, std::int32_t iX)
{
    for (CLedgerData& data : _aData)
    {
        if (data.GetName() == sName)
        {
            data.Add(iY, iX);
            return;
        }
    }
    _aData.emplace_back(sName);
    _aData.back().Add(iY, iX);
}

// The reference points into the vector, so it must not be kept across AddValue, a read or Clear.
const CLedgerData& CLedgerStatistics::FindSeries(const CString& sName) const
{
    for (const CLedgerData& data : _aData)
    {
        if (data.GetName() == sName)
            return data;
    }
    // Another country's series under the asked name would draw the wrong graph.
    static const CLedgerData s_None("");
    // Being static, the empty series outlives the call and can be returned by reference.
    return s_None;
}

const std::vector<std::int32_t>& CLedgerStatistics::GetYValues(const CString& sName) const
{
    return FindSeries(sName).GetYValues();
}

const std::vector<std::int32_t>& CLedgerStatistics::GetXValues(const CString& sName) const
{
    return FindSeries(sName).GetXValues();
}
