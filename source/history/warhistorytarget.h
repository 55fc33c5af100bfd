// CWarHistoryTarget: what a war history entry changes: the war's name, its attackers and
// defenders, its battles and its succession. The live war derives from it, so the same
// entries drive the game's record. It owns the war's own history root; deleting it unlinks
// that history from the global war root, unless the war was detached from it first.
#pragma once

#include <memory>
#include <vector>

#include "foundation/date.h"
#include "foundation/string.h"

class CBattleResult;
class CHistoryRecord;
class CWarHistoryBlock;

class CWarHistoryTarget
{
public:
    // The global war root links this war's history while the war lives; may be null.
    explicit CWarHistoryTarget(CWarHistoryBlock* pGlobalRoot);
    virtual ~CWarHistoryTarget();
    CWarHistoryTarget(const CWarHistoryTarget&) = delete;
    CWarHistoryTarget& operator=(const CWarHistoryTarget&) = delete;

    CWarHistoryBlock& GetHistory() { return *_pHistory; }
    const CWarHistoryBlock& GetHistory() const { return *_pHistory; }

    virtual CString GetName() const { return _sName; }
    virtual void SetName(const CString& sName) { _sName = sName; }
    virtual void AddAttacker(const CString& sTag);
    virtual void RemoveAttacker(const CString& sTag);
    virtual void AddDefender(const CString& sTag);
    virtual void RemoveDefender(const CString& sTag);
    // A country back on its side at the position it had (0 the leader; past the end: last),
    // as undoing its departure needs; nothing when it is already there.
    virtual void InsertAttacker(const CString& sTag, int iPosition);
    virtual void InsertDefender(const CString& sTag, int iPosition);
    // The position of the tag on its side, -1 when it is not there.
    virtual int FindAttacker(const CString& sTag) const;
    virtual int FindDefender(const CString& sTag) const;
    // The sides as tag texts, in order. A plain target keeps them here; the live war keeps
    // its sides itself and answers from them, so they are kept once.
    virtual std::vector<CString> GetAttackerTexts() const { return _aAttackers; }
    virtual std::vector<CString> GetDefenderTexts() const { return _aDefenders; }
    const std::vector<CString>& GetAttackers() const { return _aAttackers; }
    const std::vector<CString>& GetDefenders() const { return _aDefenders; }
    // At least one attacker and at least one defender.
    virtual bool IsActive() const { return !_aAttackers.empty() && !_aDefenders.empty(); }
    // History hands battles over without changing the war's own list.
    virtual void AddBattle(const CBattleResult* pBattle);
    virtual void RemoveBattle(const CBattleResult* pBattle);
    const std::vector<const CBattleResult*>& GetBattles() const { return _aBattles; }
    // The battles read into this war's history are a save's (losses as counts), not the
    // history files' (losses in percent).
    virtual bool ReadsSavedBattles() const { return false; }
    virtual const CHistoryRecord* GetSuccession() const { return _pSuccession; }
    virtual void SetSuccession(const CHistoryRecord* pSuccession) { _pSuccession = pSuccession; }

    CString Describe() const;

    // The date of the first child of the history whose year is above 1 (the undated
    // entries are 1.1.1); the default date when there is none.
    CDate GetStartDate() const;
    // Takes the war's history out of the global war root, so that the war no longer
    // depends on it (the live game owns it from then on). The children keep their order.
    void DetachFromGlobalRoot();
    // Deletes every child of the history dated after the date (never applied up to it).
    void DiscardFutureHistory(const CDate& date);

private:
    std::unique_ptr<CWarHistoryBlock> _pHistory;    // the war's own root
    CWarHistoryBlock* _pGlobalRoot;                 // not owned; null once detached
    CString _sName;
    std::vector<CString> _aAttackers;
    std::vector<CString> _aDefenders;
    std::vector<const CBattleResult*> _aBattles;
    const CHistoryRecord* _pSuccession = nullptr;
};
