/*
 * Hands out ids and finds objects by id or by name, over one program-wide state. InitIds sets up
 * two hash registries, split by id type, and the list of named objects; without them look-ups give
 * null. A registry chains its entries in buckets, newest last, so among duplicates of an id the
 * latest answers. Beside the chains it caches the upper numbers of the run-time types, which
 * Insert and Remove keep up to date, so that collecting the highest ids need not walk every object
 * each time.
 */
#include "foundation/idregistry.h"

#include "foundation/idobject.h"

#include <algorithm>
#include <memory>

namespace
{
    // A gathering keeps this many of a type's highest numbers; the kept numbers of a type
    // that grow past the most are cut to their upper half.
    constexpr std::size_t TOP_GATHERED = 64;
    constexpr std::size_t TOP_MOST = 1024;

    struct SNamedObject
    {
        CString _sName;
        CIdObject* _pObject;    // not owned
    };

    // The id system's program-wide state.
    struct SIdSystem
    {
        std::uint16_t _iMachine = 0;
        std::uint32_t _iCounter = 0;
        bool _bInitialised = false;
        std::unique_ptr<CIdRegistry> _pDataRegistry;        // types up to 4712
        std::unique_ptr<CIdRegistry> _pRuntimeRegistry;     // types from 4713 on
        std::unique_ptr<std::vector<SNamedObject>> _pNamed;
    };

    // Never destroyed: id objects with static lifetime may unregister at any point of
    // the program's exit.
    SIdSystem& System()
    {
        static SIdSystem* s_pSystem = new SIdSystem();
        return *s_pSystem;
    }
}

CIdRegistry::CIdRegistry()
    : _aBuckets(BUCKET_COUNT), _aNewest(BUCKET_COUNT, SNode{ CId(), nullptr }), _iCount(0)
{
}

// The cached numbers go by the object's id, not by the key, so the id must be set before this
// call, as Register does.
void CIdRegistry::Insert(const CId& key, CIdObject* pObject)
{
    const std::size_t iBucket = key.Hash() % BUCKET_COUNT;
    _aBuckets[iBucket].push_back(SNode{ key, pObject });
    _aNewest[iBucket] = SNode{ key, pObject };
    ++_iCount;
    if (_bHighestKnown)
    {
        const int iIndex = TopIndex(pObject);
        if (iIndex >= 0)
            Keep(iIndex, pObject->GetId().GetNumber());
    }
}

// Index of a run-time type in _aTop, or -1 when it is not tracked. With four types gathered, 4715
// gives 3, while 4716 and 28 give -1.
int CIdRegistry::TopIndex(const CIdObject* pObject) const
{
    const int iIndex = static_cast<int>(pObject->GetId().GetType()) - RUNTIME_ID_TYPE;
    return iIndex >= 0 && iIndex < static_cast<int>(_aTop.size()) ? iIndex : -1;
}

void CIdRegistry::Keep(int iIndex, std::uint32_t iNumber)
{
    STop& top = _aTop[static_cast<std::size_t>(iIndex)];
    // Below the floor the list is incomplete, so a number there is dropped; it cannot be the
    // highest while a kept one is left.
    if (iNumber < top.iFloor)
        return;
    std::vector<std::uint32_t>& aiNumbers = top.aiNumbers;
    if (!top.bListed)
    {
        top.bListed = true;
        _aiListed.push_back(iIndex);
    }
    // New ids are mostly the highest yet.
    if (aiNumbers.empty() || aiNumbers.back() <= iNumber)
        aiNumbers.push_back(iNumber);
    else
        aiNumbers.insert(std::upper_bound(aiNumbers.begin(), aiNumbers.end(), iNumber), iNumber);
    // With the numbers 1 to 1025 the floor becomes the element at 512, which is 513, and 513 to
    // 1025 stay. Repeats of the floor number stay too, so Forget finds a copy for each object.
    if (aiNumbers.size() > TOP_MOST)
    {
        // Every number from the new floor up stays.
        top.iFloor = aiNumbers[aiNumbers.size() / 2];
        aiNumbers.erase(aiNumbers.begin(), std::lower_bound(aiNumbers.begin(), aiNumbers.end(), top.iFloor));
    }
}

void CIdRegistry::Forget(const CId& key, const CIdObject* pObject)
{
    // The kept number is the object's id when it came or when they were gathered; under
    // another key it may be either.
    if (key != pObject->GetId())
    {
        _bHighestKnown = false;
        return;
    }
    const int iIndex = TopIndex(pObject);
    if (iIndex < 0)
        return;
    STop& top = _aTop[static_cast<std::size_t>(iIndex)];
    const std::uint32_t iNumber = key.GetNumber();
    if (iNumber < top.iFloor)
        return;
    std::vector<std::uint32_t>& aiNumbers = top.aiNumbers;
    const auto it = std::lower_bound(aiNumbers.begin(), aiNumbers.end(), iNumber);
    if (it == aiNumbers.end() || *it != iNumber)
    {
        _bHighestKnown = false;
        return;
    }
    // Only one copy goes, as a duplicate has its own. A list emptied above a floor of 37 may still
    // have lower numbers registered, so the next AddHighest must gather again.
    aiNumbers.erase(it);
    // Below the floor the numbers are not known.
    if (aiNumbers.empty() && top.iFloor > 0)
        _bHighestKnown = false;
}

// Rebuilds the cache from the chains, going by each object's present id even where its entry lies
// under an older key.
void CIdRegistry::GatherTop(int iCount) const
{
    _aTop.assign(static_cast<std::size_t>(iCount > 0 ? iCount : 0), STop());
    _aiListed.clear();
    ForEachObject(
        [this](const CIdObject* pObject)
        {
            const int iIndex = TopIndex(pObject);
            if (iIndex >= 0)
                _aTop[static_cast<std::size_t>(iIndex)].aiNumbers.push_back(pObject->GetId().GetNumber());
        });
    for (std::size_t i = 0; i < _aTop.size(); ++i)
    {
        STop& top = _aTop[i];
        std::vector<std::uint32_t>& aiNumbers = top.aiNumbers;
        if (aiNumbers.empty())
            continue;
        top.bListed = true;
        _aiListed.push_back(static_cast<int>(i));
        // For the numbers 1 to 100 the floor is the 64th from the top, 37, and 37 to 100 stay. The
        // sort below then puts the highest last, where AddHighest reads it.
        if (aiNumbers.size() > TOP_GATHERED)
        {
            // The floor is the TOP_GATHERED-th highest: every number from it up is kept.
            std::nth_element(aiNumbers.begin(), aiNumbers.end() - TOP_GATHERED, aiNumbers.end());
            top.iFloor = *(aiNumbers.end() - TOP_GATHERED);
            aiNumbers.erase(std::remove_if(aiNumbers.begin(), aiNumbers.end(),
                                           [&top](std::uint32_t iNumber) { return iNumber < top.iFloor; }),
                            aiNumbers.end());
        }
        std::sort(aiNumbers.begin(), aiNumbers.end());
    }
    _bHighestKnown = true;
}

// Only raises numbers, so calling it on both registries leaves the higher of the two. The array
// must hold iCount ids.
void CIdRegistry::RaiseToHighest(CId* pIds, int iCount) const
{
    std::vector<std::pair<int, std::uint32_t>> aHighest;
    AddHighest(aHighest, iCount);
    for (const auto& [iIndex, iNumber] : aHighest)
    {
        if (iNumber > pIds[iIndex].GetNumber())
            pIds[iIndex].SetNumber(iNumber);
    }
}

// Appends without clearing, so both registries can add to one list. A different count forces a new
// gathering.
void CIdRegistry::AddHighest(std::vector<std::pair<int, std::uint32_t>>& aHighest, int iCount) const
{
    if (!_bHighestKnown || static_cast<int>(_aTop.size()) != iCount)
        GatherTop(iCount);
    for (const int iIndex : _aiListed)
    {
        const std::vector<std::uint32_t>& aiNumbers = _aTop[static_cast<std::size_t>(iIndex)].aiNumbers;
        if (!aiNumbers.empty())
            aHighest.emplace_back(iIndex, aiNumbers.back());
    }
}

// Pointer and key must both match, so a duplicate under the same id keeps its entry. Forget reads
// the object's id, so the object must still be alive.
bool CIdRegistry::Remove(const CId& key, const CIdObject* pObject)
{
    const std::size_t iBucket = key.Hash() % BUCKET_COUNT;
    std::vector<SNode>& chain = _aBuckets[iBucket];
    for (std::size_t i = chain.size(); i-- > 0;)
    {
        if (chain[i]._pObject == pObject && chain[i]._Key == key)
        {
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
            _aNewest[iBucket] = chain.empty() ? SNode{ CId(), nullptr } : chain.back();
            --_iCount;
            if (_bHighestKnown)
                Forget(key, pObject);
            return true;
        }
    }
    return false;
}

// Different ids can share a bucket: {1, 5} and {0, 65541} both hash to 65541, so the whole key is
// compared.
CIdObject* CIdRegistry::Find(const CId& id) const
{
    const std::size_t iBucket = id.Hash() % BUCKET_COUNT;
    // The chain's newest node answers first, as the walk from the back would.
    const SNode& newest = _aNewest[iBucket];
    if (newest._pObject != nullptr && newest._Key == id)
        return newest._pObject;
    const std::vector<SNode>& chain = _aBuckets[iBucket];
    for (std::size_t i = chain.size(); i-- > 0;)
    {
        if (chain[i]._Key == id)
            return chain[i]._pObject;
    }
    return nullptr;
}

std::vector<CIdObject*> CIdRegistry::GetObjects() const
{
    std::vector<CIdObject*> aObjects;
    aObjects.reserve(_iCount);
    for (const std::vector<SNode>& chain : _aBuckets)
    {
        for (const SNode& node : chain)
            aObjects.push_back(node._pObject);
    }
    return aObjects;
}

// Writes to the object of every entry, so all of them must still be alive. With the flags down, a
// later Unregister returns at once; ShutdownIds therefore clears before it drops the registries.
void CIdRegistry::Clear()
{
    for (std::vector<SNode>& chain : _aBuckets)
    {
        for (SNode& node : chain)
        {
            node._pObject->_bRegistered = false;
            node._pObject->_bInRegistry = false;
        }
        chain.clear();
    }
    std::fill(_aNewest.begin(), _aNewest.end(), SNode{ CId(), nullptr });
    _iCount = 0;
    _bHighestKnown = false;
}

// Type 4712 itself goes to the data registry, so ids generated on machine 0 lie there and those of
// machine 1, type 4713, in the run-time one.
CIdRegistry* GetIdRegistry(const CId& id)
{
    SIdSystem& system = System();
    return id.GetType() <= RUNTIME_ID_TYPE ? system._pDataRegistry.get() : system._pRuntimeRegistry.get();
}

// A non-zero counter continues with the registries as they are; zero starts over and empties the
// run-time registry, but not the data registry. Calling it again makes only what is absent.
void InitIds(std::uint32_t iCounter, std::uint16_t iMachine)
{
    SIdSystem& system = System();
    system._iMachine = iMachine;
    if (iCounter != 0)
        system._iCounter = iCounter;
    else
    {
        if (system._pRuntimeRegistry)
            system._pRuntimeRegistry->Clear();
        system._iCounter = 0;
    }
    if (!system._pRuntimeRegistry)
        system._pRuntimeRegistry = std::make_unique<CIdRegistry>();
    if (!system._pDataRegistry)
        system._pDataRegistry = std::make_unique<CIdRegistry>();
    if (!system._pNamed)
        system._pNamed = std::make_unique<std::vector<SNamedObject>>();
    system._bInitialised = true;
}

void ShutdownIds()
{
    SIdSystem& system = System();
    if (system._pDataRegistry)
        system._pDataRegistry->Clear();
    if (system._pRuntimeRegistry)
        system._pRuntimeRegistry->Clear();
    system._pDataRegistry.reset();
    system._pRuntimeRegistry.reset();
    system._pNamed.reset();
    system._bInitialised = false;
}

// Increments first: machine 3 with the counter at 41 gives {4715, 42}. No registry is asked, so
// the counter must already be past the numbers in use.
CId GenerateId()
{
    SIdSystem& system = System();
    ++system._iCounter;
    return CId(static_cast<std::uint16_t>(RUNTIME_ID_TYPE + system._iMachine), system._iCounter);
}

std::uint32_t GetIdCounter()
{
    return System()._iCounter;
}

void SetIdCounter(std::uint32_t iCounter)
{
    System()._iCounter = iCounter;
}

// On machine 2, {4714, 900} makes 901 the next number, while {4713, 900} changes nothing. A number
// of 0 starts over through InitIds, which empties the run-time registry.
void SetIdCounterFrom(const CId& id)
{
    SIdSystem& system = System();
    if (static_cast<int>(id.GetType()) - RUNTIME_ID_TYPE == static_cast<int>(system._iMachine))
        InitIds(id.GetNumber(), system._iMachine);
}

void CollectHighestIds(CId* pIds, int iCount)
{
    for (int i = 0; i < iCount; ++i)
        pIds[i] = CId(static_cast<std::uint16_t>(RUNTIME_ID_TYPE + i), 0);
    SIdSystem& system = System();
    for (const CIdRegistry* pRegistry : { system._pDataRegistry.get(), system._pRuntimeRegistry.get() })
    {
        if (!pRegistry)
            continue;
        pRegistry->RaiseToHighest(pIds, iCount);
    }
}

void CollectHighestIds(std::vector<CId>& aIds, int iCount)
{
    aIds.clear();
    std::vector<std::pair<int, std::uint32_t>> aHighest;
    SIdSystem& system = System();
    for (const CIdRegistry* pRegistry : { system._pDataRegistry.get(), system._pRuntimeRegistry.get() })
    {
        if (pRegistry)
            pRegistry->AddHighest(aHighest, iCount);
    }
    // By type, each type's highest last.
    std::sort(aHighest.begin(), aHighest.end());
    // Both registries can report one type when an object's id has changed since it was filed. From
    // (1, 7), (1, 9) and (3, 2) come {4713, 9} and {4715, 2}; a highest number of 0 is left out.
    for (std::size_t i = 0; i < aHighest.size(); ++i)
    {
        const auto& [iIndex, iNumber] = aHighest[i];
        if (i + 1 < aHighest.size() && aHighest[i + 1].first == iIndex)
            continue;
        if (iNumber != 0)
            aIds.emplace_back(static_cast<std::uint16_t>(RUNTIME_ID_TYPE + iIndex), iNumber);
    }
}

CIdObject* FindIdObject(const CId& id)
{
    const CIdRegistry* pRegistry = GetIdRegistry(id);
    return pRegistry ? pRegistry->Find(id) : nullptr;
}

// A set-up made here also puts the machine number and the counter to 0. The object's destructor
// does not touch this list, so RemoveNamedObject must be called before the object goes.
void AddNamedObject(CIdObject* pObject)
{
    SIdSystem& system = System();
    if (!system._bInitialised)
        InitIds(0, 0);
    system._pNamed->push_back(SNamedObject{ pObject->GetName(), pObject });
}

// Drops the latest entry of the name, whereas FindNamedObject returns the earliest: with A and
// then B under one name, B goes and A is still found.
void RemoveNamedObject(const CString& sName)
{
    std::vector<SNamedObject>* pNamed = System()._pNamed.get();
    if (!pNamed)
        return;
    for (std::size_t i = pNamed->size(); i-- > 0;)
    {
        if ((*pNamed)[i]._sName == sName)
        {
            pNamed->erase(pNamed->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

CIdObject* FindNamedObject(const CString& sName)
{
    const std::vector<SNamedObject>* pNamed = System()._pNamed.get();
    if (!pNamed)
        return nullptr;
    for (const SNamedObject& entry : *pNamed)
    {
        if (entry._sName == sName)
            return entry._pObject;
    }
    return nullptr;
}
