/*
 * Carries out the event effects that act between the scope's country or province and one other
 * country, and writes the line of text that tells the player about each. Most keywords are rows in
 * two tables, each with one function that acts and one that returns the text; the table decides
 * which effect class reads the target. Both functions look the countries up anew from the scope,
 * and when one is missing the first does nothing and the second returns an empty string. The
 * relation keyword has a class of its own, as it reads a block with a country and an amount.
 */
#include "event/relationeffects.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "diplomacy/declarewaraction.h"
#include "event/effectvalues.h"
#include "event/eventscope.h"
#include "event/keywordeffect.h"
#include "event/scriptvalues.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gamestate/gamestate.h"
#include "military/revolts.h"
#include "province/province.h"

#include <vector>

namespace
{
    // The scope's country and the other country of the line, when both are countries.
    struct SPair
    {
        // Pointers are looked up for a single call and not kept; either may be null until the pair
        // has been tested.
        CCountry* _pScope;
        CCountry* _pOther;
        // Lets callers write `if (const SPair pair = ...)` and reach both pointers only when
        // neither is null.
        explicit operator bool() const { return _pScope != nullptr && _pOther != nullptr; }
    };

    // Serves the rows of both tables, so the rule that both countries must exist is kept in one
    // place.
    SPair FindPair(const CCountryTargetEffect& effect, const CEventScope& scope)
    {
        return {FindScopeCountry(scope), PeekCountry(effect.GetTarget(scope))};
    }

    // The key with each argument looked up under a country's name.
    CString CountryLine(const char* pKey, std::initializer_list<std::pair<const char*, const CCountry*>> arguments)
    {
        // The countries are dereferenced without a test, so callers must check their pair before
        // calling. The argument names must match those used in the text of the key.
        CText text = LookUpEffectText(pKey);
        for (const auto& [pName, pCountry] : arguments)
            text.SetArgument(pName, LookUpEffectText(pCountry->GetTag().GetName()));
        return EffectString(text);
    }

    // WHERE looked up under the scope province's name, WHO the other country's name, as it
    // is (bPlain) or looked up.
    CString ProvinceLine(const char* pKey, const CProvince& province, const CCountry& who, bool bPlain)
    {
        // The flag affects only the country: true inserts the tag's name as it stands, false its
        // looked-up text. The province's name is looked up in both cases.
        CText text = LookUpEffectText(pKey);
        text.SetArgument("WHERE", LookUpEffectText(province.GetName()));
        if (bPlain)
            text.SetArgument("WHO", who.GetTag().GetName());
        else
            text.SetArgument("WHO", LookUpEffectText(who.GetTag().GetName()));
        return EffectString(text);
    }

    // The provinces the scope's country owns of the other's cores, in the order of its list.
    std::vector<CProvince*> ReleasedProvinces(const CCountry& scope, const CCountry& other)
    {
        // The list is completed before the caller acts on it, so a change of owners cannot disturb
        // the walk over the cores. If the other country has cores in 5, 8 and 12 and the scope's
        // country owns 5 and 12, the result is those two.
        std::vector<CProvince*> apProvinces;
        for (int iId : other.GetCores())
        {
            CProvince* pProvince = CEventScope::FindProvince(iId);
            // Cores held by third countries are left out, so a release takes land from the scope's
            // country alone.
            if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() == scope.GetTag().GetIndex())
                apProvinces.push_back(pProvince);
        }
        return apProvinces;
    }

    // Each row holds the keyword, the action and the text, in that order. The direction matters:
    // casus_belli gives the scope's country a casus belli against the other, add_casus_belli gives
    // the other one against the scope's.
    const SEffectRow<CCountryTargetEffect> TARGET_ROWS[] = {
        {_KEYWORD_CASUS_BELLI_,
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             // Refused against the scope's own country by the country itself.
             if (const SPair pair = FindPair(effect, scope))
                 pair._pScope->AddCasusBelli(pair._pOther->GetTag());
         },
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             const SPair pair = FindPair(effect, scope);
             return pair ? CountryLine("GAIN_CB", {{"WHO", pair._pOther}}) : CString();
         }},
        {_KEYWORD_ADD_CASUS_BELLI_,
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             // The roles are swapped from the row above: the other country receives it, and the
             // scope's country is the target.
             if (const SPair pair = FindPair(effect, scope))
                 pair._pOther->AddCasusBelli(pair._pScope->GetTag());
         },
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             const SPair pair = FindPair(effect, scope);
             // ACTIVE is the country that gains the casus belli, here the other one, and PASSIVE
             // the one it is aimed at.
             return pair ? CountryLine("REV_GAIN_CB", {{"ACTIVE", pair._pOther}, {"PASSIVE", pair._pScope}}) : CString();
         }},
        {_KEYWORD_SECEDE_PROVINCE_,
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             // This row needs a province and a receiving country but no scope country, so it does
             // not go through FindPair.
             CProvince* pProvince = FindScopeProvince(scope);
             const CCountry* pOther = PeekCountry(effect.GetTarget(scope));
             if (pProvince != nullptr && pOther != nullptr)
                 pProvince->ChangeOwner(pOther->GetTag(), GetGameDate(), true);
         },
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             const CProvince* pProvince = FindScopeProvince(scope);
             const CCountry* pOther = PeekCountry(effect.GetTarget(scope));
             return pProvince != nullptr && pOther != nullptr ? ProvinceLine("SECEDE_PROVINCE", *pProvince, *pOther, false)
                                                              : CString();
         }},
        {_KEYWORD_INHERIT_,
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             // Refused for the scope's own country by the country itself.
             if (const SPair pair = FindPair(effect, scope))
                 pair._pScope->Annex(pair._pOther->GetTag());
         },
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             const SPair pair = FindPair(effect, scope);
             return pair ? CountryLine("INHERIT", {{"WHO", pair._pOther}}) : CString();
         }},
        {_KEYWORD_RELEASE_,
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             const SPair pair = FindPair(effect, scope);
             // Both countries must exist before the provinces are gathered, because
             // ReleasedProvinces takes them by reference.
             if (!pair)
                 return;
             // With no owned core of the other country the list is empty and no revolt is started.
             const std::vector<CProvince*> apProvinces = ReleasedProvinces(*pair._pScope, *pair._pOther);
             if (!apProvinces.empty())
                 GetRevolts().IndependenceRevolt(pair._pOther->GetTag(), apProvinces);
         },
         [](const CCountryTargetEffect& effect, CEventScope& scope)
         {
             const SPair pair = FindPair(effect, scope);
             return pair ? CountryLine("RELEASE", {{"WHO", pair._pOther}}) : CString();
         }},
    };

    // The same row layout for keywords whose target is read by CTagTargetEffect; FindPair and
    // GetTarget work on it as in the first table.
    const SEffectRow<CTagTargetEffect> TAG_ROWS[] = {
        {_KEYWORD_WAR_,
         [](const CTagTargetEffect& effect, CEventScope& scope)
         {
             // The order of arguments counts: the scope's country declares the war and the other
             // is its target.
             if (const SPair pair = FindPair(effect, scope))
                 DeclareWar(pair._pScope->GetTag(), pair._pOther->GetTag());
         },
         [](const CTagTargetEffect& effect, CEventScope& scope)
         {
             const SPair pair = FindPair(effect, scope);
             if (!pair)
                 return CString();
             // Built by hand and not with CountryLine, because WHO takes the tag's name as it
             // stands while CountryLine would look it up.
             CText text = LookUpEffectText("WAR_EFFECT");
             text.SetArgument("WHO", pair._pOther->GetTag().GetName());
             return EffectString(text);
         }},
        {_KEYWORD_CHANGE_CONTROLLER_,
         [](const CTagTargetEffect& effect, CEventScope& scope)
         {
             // Only the controller is set here, the owner is not; secede_province is the row that
             // changes the owner.
             CProvince* pProvince = FindScopeProvince(scope);
             const CCountry* pOther = PeekCountry(effect.GetTarget(scope));
             if (pProvince != nullptr && pOther != nullptr)
                 pProvince->SetController(pOther->GetTag(), GetGameDate(), true);
         },
         [](const CTagTargetEffect& effect, CEventScope& scope)
         {
             const CProvince* pProvince = FindScopeProvince(scope);
             const CCountry* pOther = PeekCountry(effect.GetTarget(scope));
             return pProvince != nullptr && pOther != nullptr
                        ? ProvinceLine("CHANGE_CONTROLLER_EFFECT", *pProvince, *pOther, true)
                        : CString();
         }},
    };

    CEffectList* MakeRelation()
    {
        return new CRelationEffect();
    }
}

// Called for each key in the block. `who` and `value` may come in either order, and a repeated key
// replaces the earlier one.
void CRelationEffect::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CToken& value = reader.GetValue();
    if (iKey == _KEYWORD_WHO_)
    {
        // SetThis must run first, since the next two statements rely on IsThis. Setting it from
        // every `who` also clears an earlier `this`.
        SetThis(value.Is(_KEYWORD_THIS_));
        _who = IsThis() ? CCountryTag() : ReadScriptCountry(value);
        // `this` is exempt from the report, because its tag is left empty on purpose and resolved
        // only when the effect runs.
        if (!IsThis() && !_who.NamesCountry())
            ReportUnknown("country", value.GetText());
    }
    else if (iKey == _KEYWORD_VALUE_)
        reader.ReadFixedPoint(_fValue);
    else
        reader.SkipValue();
}

// Resolved at each call and not while reading, as `this` depends on the scope the effect runs in.
CCountryTag CRelationEffect::GetTarget(const CEventScope& scope) const
{
    return IsThis() ? scope.GetCountryTag() : _who;
}

// The change is made on the other country towards the scope's, which is why only pOther needs to
// be non-const.
void CRelationEffect::Execute(CEventScope& scope) const
{
    const CCountry* pScope = FindScopeCountry(scope);
    CCountry* pOther = PeekCountry(GetTarget(scope));
    if (pScope != nullptr && pOther != nullptr)
        pOther->ChangeRelation(pScope->GetTag(), _fValue);
}

// ACTIVE is the scope's country and PASSIVE the other, the reverse of the add_casus_belli text
// above.
CString CRelationEffect::GetHeaderText(CEventScope& scope) const
{
    const CCountry* pScope = FindScopeCountry(scope);
    const CCountry* pOther = PeekCountry(GetTarget(scope));
    if (pScope == nullptr || pOther == nullptr)
        return CString();
    CText text = LookUpEffectText("RELATION_CHANGE");
    text.SetArgument("PASSIVE", LookUpEffectText(pOther->GetTag().GetName()));
    text.SetArgument("ACTIVE", LookUpEffectText(pScope->GetTag().GetName()));
    // The amount is converted to text for display only; Execute applies _fValue itself.
    text.SetArgument("MUCH", LookUpEffectText(CString(static_cast<float>(_fValue.ToDouble()), 0)));
    return EffectString(text);
}

// The tables are template arguments, so they must stay objects with static storage. Relation is
// registered separately with the block flag, so that its inner keys reach HandleToken.
void RegisterRelationEffects(CEffectTable& table)
{
    RegisterKeywordRows<CCountryTargetEffect, TARGET_ROWS>(table);
    RegisterKeywordRows<CTagTargetEffect, TAG_ROWS>(table);
    table.Register(_KEYWORD_RELATION_, &MakeRelation, true);
}
