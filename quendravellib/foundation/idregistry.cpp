#include "foundation/idregistry.h"

#include "foundation/idobject.h"

#include <memory>

namespace
{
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
    : _aBuckets(BUCKET_COUNT), _iCount(0)
{
}

void CIdRegistry::Insert(const CId& key, CIdObject* pObject)
{
    _aBuckets[key.Hash() % BUCKET_COUNT].push_back(SNode{ key, pObject });
    ++_iCount;
    if (_bHighestKnown)
        Raise(pObject);
}

void CIdRegistry::Raise(const CIdObject* pObject) const
{
    const CId& id = pObject->GetId();
    const int iIndex = static_cast<int>(id.GetType()) - RUNTIME_ID_TYPE;
    if (iIndex >= 0 && iIndex < static_cast<int>(_aiHighest.size()) && id.GetNumber() > _aiHighest[static_cast<std::size_t>(iIndex)])
        _aiHighest[static_cast<std::size_t>(iIndex)] = id.GetNumber();
}

void CIdRegistry::RaiseToHighest(CId* pIds, int iCount) const
{
    if (!_bHighestKnown || static_cast<int>(_aiHighest.size()) != iCount)
    {
        _aiHighest.assign(static_cast<std::size_t>(iCount > 0 ? iCount : 0), 0);
        ForEachObject([this](const CIdObject* pObject) { Raise(pObject); });
        _bHighestKnown = true;
    }
    for (int i = 0; i < iCount; ++i)
    {
        if (_aiHighest[static_cast<std::size_t>(i)] > pIds[i].GetNumber())
            pIds[i].SetNumber(_aiHighest[static_cast<std::size_t>(i)]);
    }
}

bool CIdRegistry::Remove(const CId& key, const CIdObject* pObject)
{
    std::vector<SNode>& chain = _aBuckets[key.Hash() % BUCKET_COUNT];
    for (std::size_t i = chain.size(); i-- > 0;)
    {
        if (chain[i]._pObject == pObject && chain[i]._Key == key)
        {
            chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
            --_iCount;
            // Its id or its key may have held a highest number.
            if (_bHighestKnown)
            {
                for (const CId& id : {key, pObject->GetId()})
                {
                    const int iIndex = static_cast<int>(id.GetType()) - RUNTIME_ID_TYPE;
                    if (iIndex >= 0 && iIndex < static_cast<int>(_aiHighest.size())
                        && id.GetNumber() >= _aiHighest[static_cast<std::size_t>(iIndex)])
                        _bHighestKnown = false;
                }
            }
            return true;
        }
    }
    return false;
}

CIdObject* CIdRegistry::Find(const CId& id) const
{
    const std::vector<SNode>& chain = _aBuckets[id.Hash() % BUCKET_COUNT];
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
    _iCount = 0;
    _bHighestKnown = false;
}

CIdRegistry* GetIdRegistry(const CId& id)
{
    SIdSystem& system = System();
    return id.GetType() <= RUNTIME_ID_TYPE ? system._pDataRegistry.get() : system._pRuntimeRegistry.get();
}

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

CIdObject* FindIdObject(const CId& id)
{
    const CIdRegistry* pRegistry = GetIdRegistry(id);
    return pRegistry ? pRegistry->Find(id) : nullptr;
}

void AddNamedObject(CIdObject* pObject)
{
    SIdSystem& system = System();
    if (!system._bInitialised)
        InitIds(0, 0);
    system._pNamed->push_back(SNamedObject{ pObject->GetName(), pObject });
}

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
