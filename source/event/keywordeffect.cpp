/*
 * Turns a scope's country tag, or a province number from a script line, into the live game object,
 * giving null where it names none.
 */
#include "event/keywordeffect.h"

#include "event/eventscope.h"
#include "gamestate/gamestate.h"

CCountry* FindScopeCountry(const CEventScope& scope)
{
    const CGameState* pState = PeekGameState();
    const CCountryTag& tag = scope.GetCountry();
    if (pState == nullptr || !tag.NamesCountry() || tag.GetIndex() >= pState->GetCountryCount())
        return nullptr;
    return pState->GetCountry(tag.GetIndex());
}

CProvince* FindScopeProvince(const CEventScope& scope)
{
    return CEventScope::FindProvince(scope.GetProvince());
}

CProvince* FindNumberedProvince(std::int32_t iProvince)
{
    const CGameState* pState = PeekGameState();
    // Province 0 is refused: with a count of 100, numbers 1 to 99 are found.
    if (pState == nullptr || iProvince <= 0 || iProvince >= pState->GetProvinceCount())
        return nullptr;
    return pState->GetProvince(iProvince);
}
