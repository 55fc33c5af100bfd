// CTargetHistory: a node of the history of one province or country: the base of their dated
// blocks and of every entry that changes the target. It points to the target and never owns
// it; an entry without a target changes nothing.
#pragma once

#include "history/historyblock.h"

class CHistoryTarget;

class CTargetHistory : public CHistoryBlock
{
public:
    explicit CTargetHistory(CHistoryTarget* pTarget);
    ~CTargetHistory() override;

    // The block form: every child by its own Write.
    void WriteMembers(CPersistentWriter& writer) const override;

    CHistoryTarget* GetTarget() const { return _pTarget; }

private:
    CHistoryTarget* _pTarget;   // not owned
};
