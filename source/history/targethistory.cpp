/*
 * Writes a target's history as a block by handing its children to WriteBlockChildren.
 */
#include "history/targethistory.h"

CTargetHistory::CTargetHistory(CHistoryTarget* pTarget) : _pTarget(pTarget) {}

CTargetHistory::~CTargetHistory() = default;

void CTargetHistory::WriteMembers(CPersistentWriter& writer) const
{
    WriteBlockChildren(writer);
}
