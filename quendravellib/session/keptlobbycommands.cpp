/*
 * Trims the list of executed commands by state, slot and bound, with a look-up of list nodes for
 * each rule. Keep either takes earlier copies out and returns, or appends a clone and registers
 * its node. Nodes leave through Drop, because the look-ups hold bare pointers that would otherwise
 * dangle.
 */
#include "session/keptlobbycommands.h"

#include "session/command.h"

#include <algorithm>

CKeptLobbyCommands::CKeptLobbyCommands(CList<CCommand*>& apCommands) : _apCommands(apCommands) {}

void CKeptLobbyCommands::Drop(TNode* pNode)
{
    const CCommand* pCommand = pNode->GetValue();
    const std::int64_t iSlot = pCommand->GetKeptSlot();
    if (iSlot >= 0)
    {
        const auto found = _aSlots.find(TSlot(pCommand->GetType(), iSlot));
        // An undoing copy that found nothing to undo is listed without owning its slot, so the
        // entry may belong to another node and must then stay.
        if (found != _aSlots.end() && found->second == pNode)
            _aSlots.erase(found);
    }
    if (pCommand->GetKeptLimit() > 0)
    {
        std::deque<TNode*>& apNodes = _aBounded[pCommand->GetType()];
        apNodes.erase(std::remove(apNodes.begin(), apNodes.end(), pNode), apNodes.end());
    }
    if (pCommand->GetKeptState() >= 0)
    {
        auto& aPath = _aPaths[pCommand->GetType()];
        std::erase_if(aPath, [pNode](const std::pair<std::int64_t, TNode*>& step) { return step.second == pNode; });
    }
    // The command goes last, since the steps above ask it for its type, slot, limit and state.
    delete pNode->GetValue();
    _apCommands.Remove(pNode);
}

bool CKeptLobbyCommands::IsAfter(const TNode* pNode, const TNode* pEarlier)
{
    for (const TNode* pWalk = pEarlier->GetNext(); pWalk != nullptr; pWalk = pWalk->GetNext())
        if (pWalk == pNode)
            return true;
    return false;
}

void CKeptLobbyCommands::Keep(const CCommand& executed, const CString& sSessionName)
{
    if (!executed.NeedsKeeping())
        return;
    const std::uint32_t iType = executed.GetType();
    const std::int64_t iState = executed.GetKeptState();
    if (iState >= 0)
    {
        auto& aPath = _aPaths[iType];
        const auto found = std::find_if(aPath.begin(), aPath.end(), [iState](const std::pair<std::int64_t, TNode*>& step) {
            return step.first == iState;
        });
        if (found != aPath.end())
        {
            // Back where the path was: what led away from there and back is no joiner's need.
            const TNode* pReached = found->second;
            // With states 1, 2, 3 kept and 1 reached again, this drops 3, then 2, and stops at 1.
            // Drop shortens this same deque, which moves the loop on but invalidates iterators,
            // hence the saved node pointer.
            while (aPath.back().second != pReached)
                Drop(aPath.back().second);
            return;
        }
    }
    const std::int64_t iSlot = executed.GetKeptSlot();
    const bool bUndoes = iSlot >= 0 && executed.UndoesKeptSlot();
    if (iSlot >= 0)
    {
        const auto found = _aSlots.find(TSlot(iType, iSlot));
        if (found != _aSlots.end() && bUndoes)
        {
            // Undone: what the kept copy did, and what followed from it, no joiner needs.
            TNode* pUndone = found->second;
            // Followers share the slot number under another type. Those listed before the undone
            // copy did not follow from it and stay. This must run before Drop(pUndone), as IsAfter
            // walks from that node.
            for (std::uint32_t iFollower : executed.GetKeptFollowers())
            {
                const auto follower = _aSlots.find(TSlot(iFollower, iSlot));
                if (follower != _aSlots.end() && IsAfter(follower->second, pUndone))
                    Drop(follower->second);
            }
            Drop(pUndone);
            return;
        }
        if (found != _aSlots.end())
            Drop(found->second);
    }
    TNode* pNode = _apCommands.AddTail(executed.Clone(sSessionName));
    // An undoing copy is left out, so that a later command does not mistake it for one that filled
    // the slot.
    if (iSlot >= 0 && !bUndoes)
        _aSlots[TSlot(iType, iSlot)] = pNode;
    if (iState >= 0)
        _aPaths[iType].emplace_back(iState, pNode);
    const std::size_t iLimit = executed.GetKeptLimit();
    if (iLimit > 0)
    {
        std::deque<TNode*>& apNodes = _aBounded[iType];
        apNodes.push_back(pNode);
        // With a limit of 3, a fourth copy pushes out the oldest. Drop itself removes the node
        // from apNodes, so the size falls on each pass.
        while (apNodes.size() > iLimit)
            Drop(apNodes.front());
    }
}
