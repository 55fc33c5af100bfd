// CWarHistory and CWarHistoryBlock: the dated block of one war's history (and the base of
// every war entry) and the root of that history. A war's own root owns what it reads and
// links every child also into the global war root, which the history database executes;
// the global root (made without a war) only links, and a war's root unlinks its children
// from it when it is destroyed, so the global root never keeps a deleted record.
#pragma once

#include <memory>

#include "history/historyblock.h"

class CBattleResult;
class CHistoryRecord;
class CWarHistoryTarget;

class CWarHistory : public CHistoryBlock
{
public:
    explicit CWarHistory(CWarHistoryTarget* pWar);
    ~CWarHistory() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    // The entry factory.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsWarHistory() const override { return true; }
    CWarHistory* AsWarHistory() override { return this; }
    std::uint32_t GetType() const override;

    CWarHistoryTarget* GetWar() const { return _pWar; }

private:
    CWarHistoryTarget* _pWar;   // not owned; null in the global war root
};

class CWarHistoryBlock : public CWarHistory
{
public:
    // pGlobalRoot: where the children read are linked too; null for the global root itself.
    CWarHistoryBlock(CWarHistoryTarget* pWar, CWarHistoryBlock* pGlobalRoot);
    ~CWarHistoryBlock() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsRoot() const override { return true; }

private:
    CWarHistoryBlock* _pGlobalRoot;
};

// name; add_attacker, rem_attacker, add_defender, rem_defender (a tag each).
class CWarHistoryText : public CWarHistory
{
public:
    CWarHistoryText(CWarHistoryTarget* pWar, std::uint32_t iType, const CString& sValue);
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    void Apply(bool bForward) override;
    const CString& GetValue() const { return _sValue; }

private:
    std::uint32_t _iType;
    CString _sValue;
    CString _sOld;      // the name replaced
    bool _bChanged = false;     // the side change did something forward, so undoing undoes it
    int _iPosition = 0;         // where a removed country stood on its side
};

// battle: the battle result, owned here and freed with the entry; succession: a block kept
// as read.
class CWarHistoryRecord : public CWarHistory
{
public:
    CWarHistoryRecord(CWarHistoryTarget* pWar, std::unique_ptr<CBattleResult> pBattle);
    CWarHistoryRecord(CWarHistoryTarget* pWar, std::unique_ptr<CHistoryRecord> pSuccession);
    ~CWarHistoryRecord() override;
    void Write(CPersistentWriter& writer) const override;
    std::uint32_t GetType() const override { return _iType; }
    void Apply(bool bForward) override;
    // Null for the other kind.
    const CBattleResult* GetBattle() const { return _pBattle.get(); }
    const CHistoryRecord* GetRecord() const { return _pRecord.get(); }

private:
    std::uint32_t _iType;
    std::unique_ptr<CBattleResult> _pBattle;
    std::unique_ptr<CHistoryRecord> _pRecord;
    const CHistoryRecord* _pOld = nullptr;      // the succession replaced
};
