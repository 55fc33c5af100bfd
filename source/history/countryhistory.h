// CCountryHistory and CCountryHistoryBlock: the dated block of one country's history (and
// the base of every country entry) and the root of that history. The root reads a country
// file or the history block of a saved country: a date key makes a dated block, any other
// key goes to the entry factory.
#pragma once

#include "history/historyblock.h"

class CCountryHistoryTarget;

class CCountryHistory : public CHistoryBlock
{
public:
    explicit CCountryHistory(CCountryHistoryTarget* pCountry);
    ~CCountryHistory() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    // The entry factory.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsCountryHistory() const override { return true; }
    CCountryHistory* AsCountryHistory() override { return this; }
    std::uint32_t GetType() const override;

    CCountryHistoryTarget* GetCountry() const { return _pCountry; }

private:
    CCountryHistoryTarget* _pCountry;   // not owned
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
