// CIdRegistry: a hash table of id objects by id, 8191 chains, the object registered last in
// front. It does not own the objects. The id system keeps two: one for the types up to 4712
// (ids from data files and machine 0's run-time ids) and one for the types from 4713 on
// (the run-time ids of machines 1 and up).
//
// Also here: the id system itself. Run-time ids carry 4712 + the local machine number as
// their type, so the machines of a multiplayer game never hand out the same id. Ids from
// files keep their values. A duplicate id is logged and registered all the same; a look-up
// finds the object registered last. Main thread only.
#pragma once

#include "foundation/id.h"
#include "foundation/string.h"

#include <cstdint>
#include <utility>
#include <vector>

class CIdObject;

class CIdRegistry
{
public:
    static constexpr std::uint32_t BUCKET_COUNT = 8191;

    CIdRegistry();
    CIdRegistry(const CIdRegistry&) = delete;
    CIdRegistry& operator=(const CIdRegistry&) = delete;

    // Puts the object in front of the chain of the key.
    void Insert(const CId& key, CIdObject* pObject);
    // Takes out the object's own node under the key; other objects of that id stay.
    bool Remove(const CId& key, const CIdObject* pObject);
    // The object registered last under the id, or null.
    CIdObject* Find(const CId& id) const;
    // Every object, chain by chain.
    std::vector<CIdObject*> GetObjects() const;
    // The same walk without gathering them: fObject(const CIdObject*) for each.
    template <typename F>
    void ForEachObject(F&& fObject) const
    {
        for (const std::vector<SNode>& chain : _aBuckets)
        {
            for (const SNode& node : chain)
                fObject(static_cast<const CIdObject*>(node._pObject));
        }
    }
    // Marks every object not registered and empties every chain.
    void Clear();
    // An entry's object changed its id: the kept highest numbers are gathered anew.
    void ForgetHighest() { _bHighestKnown = false; }
    // Entry i of n raised to {4712 + i, the highest number of that type among the current
    // ids of the objects here}.
    void RaiseToHighest(CId* pIds, int iCount) const;
    // For each run-time type 4712 + i, i < iCount, that has objects here: i and the highest
    // number among them, added to aHighest in no set order.
    void AddHighest(std::vector<std::pair<int, std::uint32_t>>& aHighest, int iCount) const;

    std::uint32_t GetCount() const { return _iCount; }

private:
    struct SNode
    {
        CId _Key;               // the id the object was registered under
        CIdObject* _pObject;    // not owned
    };

    // The kept numbers of the run-time type of the object's current id, and its index (-1
    // for no kept type).
    int TopIndex(const CIdObject* pObject) const;
    // Takes the number into the kept numbers of its type when it is not below their floor.
    void Keep(int iIndex, std::uint32_t iNumber);
    // An entry under the key goes: its number leaves the kept numbers, or they are to be
    // gathered anew.
    void Forget(const CId& key, const CIdObject* pObject);
    // Gathers the kept numbers of every run-time type anew from every object.
    void GatherTop(int iCount) const;

    std::vector<std::vector<SNode>> _aBuckets;  // each chain oldest first, so searched from the back
    // Each chain's newest node, beside the chains: most look-ups find their object there with
    // one trip to memory rather than two (the chain's header, then its nodes). An empty chain's
    // is {null id, null}.
    std::vector<SNode> _aNewest;
    std::uint32_t _iCount;                      // objects in all chains
    // The highest numbers of each run-time type, kept while known: every number of a current
    // id of that type from the type's floor up, ascending, one for each entry, so the last is
    // the highest; the floor rises to keep them few. An insertion or removal changes them; an
    // id change of an entry's object, a removal under a key that is not the object's id, a
    // removal of the last number above a floor and Clear make them be gathered anew (every
    // checksum asks, and the walk over every object was a good part of it).
    struct STop
    {
        std::uint32_t iFloor = 0;
        std::vector<std::uint32_t> aiNumbers;
        bool bListed = false;       // in _aiListed
    };
    mutable std::vector<STop> _aTop;
    // The types that had kept numbers since they were gathered: the only ones to look at.
    mutable std::vector<int> _aiListed;
    mutable bool _bHighestKnown = false;
};

// The lowest run-time id type, that of machine 0.
constexpr std::uint16_t RUNTIME_ID_TYPE = 4712;

// Sets the local machine number and the id counter and makes the registries. A counter of
// 0 also empties the registry of run-time ids (its objects are no longer registered).
void InitIds(std::uint32_t iCounter, std::uint16_t iMachine);
// Marks every registered object not registered and frees the registries and named objects.
void ShutdownIds();
// The next run-time id of this machine: {4712 + machine, counter + 1}.
CId GenerateId();
// Continues this machine's numbering after an id of this machine; other ids change nothing.
void SetIdCounterFrom(const CId& id);
// The number of the last run-time id handed out. Setting it leaves the registries as they are,
// so a new game in a running process numbers its objects from where the start-up left it, as
// a new process does.
std::uint32_t GetIdCounter();
void SetIdCounter(std::uint32_t iCounter);
// Entry i of n becomes {4712 + i, the highest number registered under that type, or 0}.
void CollectHighestIds(CId* pIds, int iCount);
// The same entries without those of number 0, in the same order.
void CollectHighestIds(std::vector<CId>& aIds, int iCount);
// The object registered last under the id; null when none or before InitIds.
CIdObject* FindIdObject(const CId& id);

// Engine objects found by name (the sessions): not owned.
void AddNamedObject(CIdObject* pObject);
// Removes the last entry of that name.
void RemoveNamedObject(const CString& sName);
// The first entry of that name, or null.
CIdObject* FindNamedObject(const CString& sName);

// The registry for an id's type; null before InitIds.
CIdRegistry* GetIdRegistry(const CId& id);
