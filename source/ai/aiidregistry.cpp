#include "ai/aiidregistry.h"

#include "foundation/idregistry.h"

namespace
{
    struct SAIIds
    {
        std::uint32_t _iCounter = 0;
        CIdRegistry _registry;
    };

    // Never destroyed: AI objects of a test may go at any point of the program's exit.
    SAIIds& Ids()
    {
        static SAIIds* s_pIds = new SAIIds();
        return *s_pIds;
    }
}

CId GenerateAIId()
{
    return CId(AI_ID_TYPE, ++Ids()._iCounter);
}

void RegisterAIObject(const CId& id, CIdObject* pObject)
{
    Ids()._registry.Insert(id, pObject);
}

void UnregisterAIObject(const CId& id, const CIdObject* pObject)
{
    Ids()._registry.Remove(id, pObject);
}

CIdObject* FindAIObject(const CId& id)
{
    return Ids()._registry.Find(id);
}

void ResetAIIds()
{
    Ids()._iCounter = 0;
}

std::uint32_t CountAIObjects()
{
    return Ids()._registry.GetCount();
}
