// CDiplomaticHistory and CDiplomaticHistoryBlock: the dated block of diplomacy history (and
// the base of every diplomacy entry) and its root. A diplomacy file makes one agreement per
// relation, a start entry at its start date and, when it has an end, an end entry at the
// end date; the two share the agreement. Saved diplomacy history reads back one agreement
// per entry.
#pragma once

#include <memory>

#include "history/historyblock.h"

class CDiplomacyHistoryTarget;
class CHistoryAgreement;

class CDiplomaticHistory : public CHistoryBlock
{
public:
    explicit CDiplomaticHistory(bool bEnd = false);
    ~CDiplomaticHistory() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    // The saved-entry reader.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsDiplomaticHistory() const override { return true; }
    CDiplomaticHistory* AsDiplomaticHistory() override { return this; }
    std::uint32_t GetType() const override;
    bool IsEnd() const { return _bEnd; }

    // The five agreement kinds.
    static bool IsAgreementKind(std::uint32_t iKey);

private:
    bool _bEnd;
};

class CDiplomaticHistoryBlock : public CDiplomaticHistory
{
public:
    CDiplomaticHistoryBlock();
    ~CDiplomaticHistoryBlock() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsRoot() const override { return true; }
    // Reads a whole diplomacy file of the history folder.
    void Load(CPersistentReader& reader);
};

// The start or end entry of one agreement; GetType is the agreement's kind.
class CDiplomaticHistoryEntry : public CDiplomaticHistory
{
public:
    CDiplomaticHistoryEntry(bool bEnd, const std::shared_ptr<CHistoryAgreement>& pAgreement);
    ~CDiplomaticHistoryEntry() override;
    void Write(CPersistentWriter& writer) const override;
    // The agreement's mark too: its changes change what the entry writes.
    void ClaimMarks(const CChangeWatch& watch) const override;
    std::uint32_t GetType() const override;
    void Apply(bool bForward) override;
    const std::shared_ptr<CHistoryAgreement>& GetAgreement() const { return _pAgreement; }

private:
    std::shared_ptr<CHistoryAgreement> _pAgreement;
};
