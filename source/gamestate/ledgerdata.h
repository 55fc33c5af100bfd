// CLedgerData: one named series of a statistics set, a country's tag with its yearly values
// (y) and their years (x), value i of one belonging to value i of the other.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CLedgerData : public CPersistent
{
public:
    explicit CLedgerData(const CString& sName);
    ~CLedgerData() override;

    // ledger_data_y, ledger_data_x (each only when not empty), name.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The key and a block of the integers; nothing at all for an empty array.
    static void WriteSeries(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::int32_t>& aValues);

    void Add(std::int32_t iY, std::int32_t iX);
    const CString& GetName() const { return _sName; }
    const std::vector<std::int32_t>& GetYValues() const { return _aYValues; }
    const std::vector<std::int32_t>& GetXValues() const { return _aXValues; }

private:
    // A series' binary bytes, kept: the values are only ever appended to, so the bytes of
    // the values written before stay theirs and only the new ones are encoded.
    static void WriteKeptSeries(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::int32_t>& aValues,
                                std::vector<std::uint8_t>& aBytes);

    CString _sName;                         // the tag letters; "Empty" when a save gives none
    std::vector<std::int32_t> _aYValues;
    std::vector<std::int32_t> _aXValues;    // the years
    mutable std::vector<std::uint8_t> _aYBytes;     // the binary form of the first values
    mutable std::vector<std::uint8_t> _aXBytes;
};
