// CKeptLobbyCommands: the session's copies of executed lobby commands, which a machine that
// joins later replays. Peers send lobby commands at will (an acknowledgement per chunk, chat
// lines, players), so the list keeps only what a joiner needs: a command whose execution
// changed nothing is not kept (CCommand::NeedsKeeping), a command that fills a slot
// (CCommand::GetKeptSlot) replaces the earlier copy of its type and slot, which leaves the
// list, a copy that undoes the copy kept in its slot (CCommand::UndoesKeptSlot: a player
// removed who was added) takes that copy out with the copies that followed from it instead of
// being kept, a type with a bound (CCommand::GetKeptLimit) keeps only its latest copies, and a
// copy that returns its type to a state an earlier copy left (CCommand::GetKeptState) takes the
// copies after that one out instead of being kept, so that the list holds the shortest path
// to the state and no loop. Every copy is taken in constant time, however many commands came
// before it (a type with states keeps a few copies; an undoing copy walks the list after the
// copy it undoes).
//
// The list itself stays the session's (it is sent and replayed as it is); the keeper holds
// the look-ups over it and must see every node that it later removes. Main thread only.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

class CCommand;

class CKeptLobbyCommands
{
public:
    explicit CKeptLobbyCommands(CList<CCommand*>& apCommands);
    CKeptLobbyCommands(const CKeptLobbyCommands&) = delete;
    CKeptLobbyCommands& operator=(const CKeptLobbyCommands&) = delete;

    // A copy of the executed command goes into the list when a joiner needs it; the list owns
    // it from then on.
    void Keep(const CCommand& executed, const CString& sSessionName);

private:
    using TNode = CList<CCommand*>::CNode;
    using TSlot = std::pair<std::uint32_t, std::int64_t>;   // type, slot

    // Deletes the command of the node and takes the node out of the list and the look-ups.
    void Drop(TNode* pNode);
    // Whether the node lies after the earlier one in the list.
    static bool IsAfter(const TNode* pNode, const TNode* pEarlier);

    CList<CCommand*>& _apCommands;                          // the session's
    std::map<TSlot, TNode*> _aSlots;                        // the node that fills each slot
    std::map<std::uint32_t, std::deque<TNode*>> _aBounded;  // bounded types' nodes, oldest first
    // The nodes of types with states, oldest first, with the state each left.
    std::map<std::uint32_t, std::deque<std::pair<std::int64_t, TNode*>>> _aPaths;
};
