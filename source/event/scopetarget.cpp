/*
 * Turns a block's key into a target once, when it is built, and later aims a scope at what that
 * target means at the time of the call. The constructor settles whether the key is a number, a
 * target keyword or a country's tag, and Aim tests for them in the order country, number, keyword.
 * Resolve is Aim on a fresh copy. Places are looked up in the live game state, so the same target
 * can give another country from one call to the next.
 */
#include "event/scopetarget.h"

#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "event/eventscope.h"
#include "foundation/keywords.h"
#include "foundation/keywordtable.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "province/port.h"
#include "province/province.h"

#include <vector>

namespace
{
    // Keys above the fixed table are names the databases added (cultures, religions, ...);
    // a country's tag may read as one of them.
    bool IsFixedKeyword(std::uint32_t iKind)
    {
        // The upper bound is the id in the table's last row, so the test holds only while that row
        // carries the highest fixed id.
        return iKind >= _KEYWORD_ID_ && iKind <= g_aKeywordTable[KEYWORD_TABLE_SIZE - 1]._iId;
    }

    bool IsTargetKeyword(std::uint32_t iKind)
    {
        switch (iKind)
        {
        case _KEYWORD_OWNER_:
        case _KEYWORD_CONTROLLER_:
        case _KEYWORD_EMPEROR_:
        case _KEYWORD_ALLY_:
        case _KEYWORD_THIS_:
        case _KEYWORD_CAPITAL_SCOPE_:
        case _KEYWORD_SEA_ZONE_:
            return true;
        default:
            return false;
        }
    }

    CCountry* FindCountry(const CCountryTag& tag)
    {
        const CGameState* pState = PeekGameState();
        // Index 0 and below count as no country, and an index at or past the game state's count
        // gives null instead of reading beyond its countries.
        if (pState == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pState->GetCountryCount())
            return nullptr;
        return pState->GetCountry(tag.GetIndex());
    }

    // The sea zone the province's port opens on: the map's, or without a map the port's own.
    std::int32_t FindSeaZone(std::int32_t iProvince)
    {
        const CProvince* pProvince = CEventScope::FindProvince(iProvince);
        if (pProvince == nullptr)
            return 0;
        // A template's sea zone is final even when it is 0; the port is asked only for a province
        // without a template.
        if (const CProvinceTemplate* pTemplate = pProvince->GetTemplate())
            return pTemplate->_iSeaZone;
        return pProvince->GetPort() != nullptr ? pProvince->GetPort()->GetSeaZone() : 0;
    }

    // The countries allied to the country, in country-database order.
    std::vector<CCountryTag> FindAllies(const CCountryTag& tag)
    {
        std::vector<CCountryTag> aAllies;
        const CCountry* pCountry = FindCountry(tag);
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pCountry == nullptr || pCountries == nullptr)
            return aAllies;
        for (int i = 0; i < pCountries->GetCount(); ++i)
        {
            // The same index addresses the country's relation and the database's tag, so both must
            // follow the database's order.
            const CRelation* pRelation = pCountry->GetRelation(i);
            if (pRelation != nullptr && pRelation->HasAlliance())
                aAllies.push_back(pCountries->GetTag(i));
        }
        return aAllies;
    }
}

CScopeTarget::CScopeTarget() : _iProvince(0) {}

CScopeTarget::CScopeTarget(const CToken& key) : _token(key), _iProvince(0)
{
    const CString& sText = _token.GetText();
    _iProvince = sText.ToInt();
    // Leaving here keeps the country null, so a number or a target keyword is never looked up as a
    // tag.
    if (_iProvince != 0 || _token.Is(_TOKEN_NUMBER_) || IsTargetKeyword(_token.GetKind()))
        return;
    // The database finds a tag by its first three letters: a longer word is no tag.
    const bool bString = _token.Is(_TOKEN_STRING_) || !IsFixedKeyword(_token.GetKind());
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    if (bString && sText.Length() == 3 && pCountries != nullptr)
        _country = pCountries->FindTag(sText);
}

bool CScopeTarget::IsTarget() const
{
    return _country.NamesCountry() || _token.Is(_TOKEN_NUMBER_) || IsTargetKeyword(_token.GetKind());
}

bool CScopeTarget::DrawsFromScope() const
{
    // The tests follow Aim's order: a country or a number wins before the keyword is looked at, so
    // neither ever draws. CScopeTrigger::IsPure relies on this answer.
    return !_country.NamesCountry() && !_token.Is(_TOKEN_NUMBER_) && _token.GetKind() == _KEYWORD_ALLY_;
}

CEventScope CScopeTarget::Resolve(CEventScope& scope) const
{
    CEventScope result(scope);
    Aim(scope, result);
    return result;
}

void CScopeTarget::Aim(CEventScope& scope, CEventScope& result) const
{
    if (_country.NamesCountry())
    {
        // The province is left as it came, unlike for owner, controller and emperor, which clear
        // it to 0.
        result.SetCountry(_country);
        return;
    }
    if (_token.Is(_TOKEN_NUMBER_))
    {
        result.SetCountry(CCountryTag());
        result.SetProvince(_iProvince);
        return;
    }
    // The keywords read their place from the given scope and write to the result, so a value
    // already replaced in the result never feeds the lookup.
    switch (_token.GetKind())
    {
    case _KEYWORD_OWNER_:
        result.SetCountry(CEventScope::GetOwnerOf(scope.GetProvince()));
        result.SetProvince(0);
        break;
    case _KEYWORD_CONTROLLER_:
    {
        const CProvince* pProvince = CEventScope::FindProvince(scope.GetProvince());
        result.SetCountry(pProvince != nullptr ? pProvince->GetControllerTag() : CCountryTag());
        result.SetProvince(0);
        break;
    }
    case _KEYWORD_EMPEROR_:
    {
        const CGameState* pState = PeekGameState();
        result.SetCountry(pState != nullptr ? pState->GetEmpire().GetEmperor() : CCountryTag());
        result.SetProvince(0);
        break;
    }
    case _KEYWORD_THIS_:
        result.SetCountry(scope.GetRoot().GetCountry());
        result.SetProvince(scope.GetRoot().GetProvince());
        break;
    case _KEYWORD_CAPITAL_SCOPE_:
    {
        const CCountry* pCountry = FindCountry(scope.GetCountry());
        result.SetCountry(CCountryTag());
        result.SetProvince(pCountry != nullptr ? pCountry->GetCapital() : 0);
        break;
    }
    case _KEYWORD_SEA_ZONE_:
        result.SetCountry(CCountryTag());
        result.SetProvince(FindSeaZone(scope.GetProvince()));
        break;
    case _KEYWORD_ALLY_:
    {
        const std::vector<CCountryTag> aAllies = FindAllies(scope.GetCountry());
        if (aAllies.empty())
        {
            // Leaving on an empty list keeps the modulo below from dividing by zero, and no draw
            // is spent.
            result.SetValid(false);
            break;
        }
        // The result keeps the generator as it was before the draw.
        const int iDraw = scope.GetRandom().Next();
        // The unsigned cast keeps the index in range even for a negative draw. With 3 allies a
        // draw of 7 takes index 1, the second ally in database order.
        result.SetCountry(aAllies[static_cast<std::size_t>(iDraw) % aAllies.size()]);
        break;
    }
    default:
        result.SetUnresolved(true);
        result.SetValid(false);
        break;
    }
}
