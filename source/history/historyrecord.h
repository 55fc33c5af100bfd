// CHistoryRecord: a block of a history file kept as it was read (keys, values and nested
// blocks, in order) for the objects that history creates but that are owned elsewhere: an
// advisor, a battle result, a war's succession, and the people of a plain country target. It answers the values
// the history needs by key and writes the block back as it was read.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/date.h"
#include "foundation/persistent.h"
#include "foundation/token.h"

class CHistoryRecord : public CPersistent
{
public:
    CHistoryRecord();
    ~CHistoryRecord() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The text of the first scalar statement of that key, or empty.
    CString GetText(const CString& sKey) const;
    int GetInt(const CString& sKey) const;
    // The first block of that key, or null.
    const CHistoryRecord* GetBlock(const CString& sKey) const;
    bool Has(const CString& sKey) const;
    int GetStatementCount() const { return static_cast<int>(_aStatements.size()); }

private:
    struct SStatement
    {
        CToken _key;
        CToken _value;                              // for a scalar
        std::unique_ptr<CHistoryRecord> _pBlock;    // for a block
    };

    std::vector<SStatement> _aStatements;   // in file order
};
