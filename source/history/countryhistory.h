// CCountryHistory and CCountryHistoryBlock: the dated block of one country's history (and
// the base of the country's own entries) and the root of that history. The root reads a country
// file or the history block of a saved country: a date key makes a dated block, any other
// key goes to the entry factory.
#pragma once

#include "history/targethistory.h"

class CCountryHistoryTarget;

class CCountryHistory : public CTargetHistory
{
public:
    explicit CCountryHistory(CCountryHistoryTarget* pCountry);
    ~CCountryHistory() override;

    // The entry factory.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsCountryHistory() const override { return true; }
    CCountryHistory* AsCountryHistory() override { return this; }
    std::uint32_t GetType() const override;

    CCountryHistoryTarget* GetCountry() const;
};

class CCountryHistoryBlock : public CCountryHistory
{
public:
    explicit CCountryHistoryBlock(CCountryHistoryTarget* pCountry);
    ~CCountryHistoryBlock() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsRoot() const override { return true; }
};
