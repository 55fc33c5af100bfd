// CLedgerStatistics: one yearly statistics set of the game state (income, nation size,
// inflation): a series per country tag, in the order the series were created or read. A
// set that is read adds to the series it holds; the game state clears it before a load.
#pragma once

#include "foundation/persistent.h"
#include "gamestate/ledgerdata.h"

#include <vector>

class CLedgerStatistics : public CPersistent
{
public:
    CLedgerStatistics();
    ~CLedgerStatistics() override;

    // One ledger_data block per series.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Appends a point to the series of that name (case counts), made when there is none.
    void AddValue(const CString& sName, std::int32_t iY, std::int32_t iX);
    bool HasData() const { return !_aData.empty(); }
    // The arrays of the series of that name; empty ones when no series has it.
    const std::vector<std::int32_t>& GetYValues(const CString& sName) const;
    const std::vector<std::int32_t>& GetXValues(const CString& sName) const;
    void Clear() { _aData.clear(); }
    const std::vector<CLedgerData>& GetData() const { return _aData; }

private:
    const CLedgerData& FindSeries(const CString& sName) const;

    std::vector<CLedgerData> _aData;    // by value, in order
};
