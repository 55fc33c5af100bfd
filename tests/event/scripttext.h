// What the event script tests share of reading script text and making scopes.
#pragma once

#include "database/countrydatabase.h"
#include "event/effectlist.h"
#include "event/eventscope.h"
#include "foundation/persistentreader.h"

#include <memory>

// A scope of the country (by tag letters, or none) and the province.
inline CEventScope MakeScope(const char* pTag, int iProvince = 0)
{
    CEventScope scope;
    if (pTag != nullptr)
        scope.SetCountry(GetCountryDatabase()->FindTag(pTag));
    scope.SetProvince(iProvince);
    return scope;
}

// The first statement of the reader, "key = { <lines> }", read as an effect block.
inline std::unique_ptr<CEffectList> ReadEffectBlock(CPersistentReader& reader)
{
    reader.ReadStatement();
    auto pBlock = std::make_unique<CEffectList>();
    reader.ReadObject(*pBlock);
    return pBlock;
}
