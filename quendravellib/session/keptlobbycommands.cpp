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
        if (found != _aSlots.end() && found->second == pNode)
            _aSlots.erase(found);
    }
    if (pCommand->GetKeptLimit() > 0)
    {
        std::deque<TNode*>& apNodes = _aBounded[pCommand->GetType()];
        apNodes.erase(std::remove(apNodes.begin(), apNodes.end(), pNode), apNodes.end());
    }
    delete pNode->GetValue();
    _apCommands.Remove(pNode);
}

void CKeptLobbyCommands::Keep(const CCommand& executed, const CString& sSessionName)
{
    if (!executed.NeedsKeeping())
        return;
    const std::uint32_t iType = executed.GetType();
    const std::int64_t iSlot = executed.GetKeptSlot();
    if (iSlot >= 0)
    {
        const auto found = _aSlots.find(TSlot(iType, iSlot));
        if (found != _aSlots.end())
            Drop(found->second);
    }
    TNode* pNode = _apCommands.AddTail(executed.Clone(sSessionName));
    if (iSlot >= 0)
        _aSlots[TSlot(iType, iSlot)] = pNode;
    const std::size_t iLimit = executed.GetKeptLimit();
    if (iLimit > 0)
    {
        std::deque<TNode*>& apNodes = _aBounded[iType];
        apNodes.push_back(pNode);
        while (apNodes.size() > iLimit)
            Drop(apNodes.front());
    }
}
