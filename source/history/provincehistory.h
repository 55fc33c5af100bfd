// CProvinceHistory and CProvinceHistoryBlock: the dated block of one province's history (and
// the base of the province's own entries) and the root of that history. The root reads a
// province file or the history block of a saved province: a date key makes a dated block,
// any other key goes to the entry factory.
#pragma once

#include <memory>

#include "history/targethistory.h"

class CProvinceHistoryIndex;
class CProvinceHistoryTarget;

class CProvinceHistory : public CTargetHistory
{
public:
    explicit CProvinceHistory(CProvinceHistoryTarget* pProvince);
    ~CProvinceHistory() override;

    // The entry factory.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsProvinceHistory() const override { return true; }
    CProvinceHistory* AsProvinceHistory() override { return this; }
    std::uint32_t GetType() const override;

    CProvinceHistoryTarget* GetProvince() const;
};

class CProvinceHistoryBlock : public CProvinceHistory
{
public:
    explicit CProvinceHistoryBlock(CProvinceHistoryTarget* pProvince);
    ~CProvinceHistoryBlock() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsRoot() const override { return true; }

    // What the monthly rules search this history for, brought up to date.
    const CProvinceHistoryIndex& GetIndex() const;

private:
    mutable std::unique_ptr<CProvinceHistoryIndex> _pIndex;    // made when first asked for
};
