/*
 * Carries out the script effects that change one province and words their tooltips. Most keywords
 * are rows in constant tables, grouped by the type of value they read: the row's first function
 * changes the province found from the scope, the second builds the line of text. The core effects
 * are a class of their own, because the words they read decide both the province and the country.
 * Registration at the end turns the rows and the two core makers into entries of the effect table,
 * and the effects keep references to their rows, so the tables must outlive them.
 */
#include "event/provinceeffects.h"

#include "country/empire.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/culture.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "event/eventscope.h"
#include "event/keywordeffect.h"
#include "event/scriptvalues.h"
#include "gamestate/gamestate.h"
#include "military/subunit.h"
#include "military/revolts.h"
#include "province/cotmanager.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    // Tells CDatabaseEffect which entry type to hold and how to find it by name. Callers of
    // GetValue must expect null, as the rows below do.
    struct STradeGoodsLookup
    {
        using TEntry = CTradeGoods;
        static CTradeGoods* Find(const CString& sName) { return GetTradeGoodsDatabase()->Find(sName); }
        static const char* Kind() { return "goods"; }
    };

    struct SBuildingLookup
    {
        using TEntry = CBuilding;
        static CBuilding* Find(const CString& sName) { return GetBuildingDatabase()->Find(sName); }
        static const char* Kind() { return nullptr; }
    };

    using CTradeGoodsEffect = CDatabaseEffect<STradeGoodsLookup>;
    using CBuildingEffect = CDatabaseEffect<SBuildingLookup>;

    // The province's name is itself used as a text key, so the result is the looked-up wording and
    // not the raw name.
    CText LookUpWhere(const CEventScope& scope)
    {
        return LookUpEffectText(GetProvinceNameOf(scope.GetProvince()));
    }

    // The key with NAME looked up under the text and WHERE.
    CString NameAndWhere(const char* pKey, const CString& sName, const CEventScope& scope)
    {
        CText text = LookUpEffectText(pKey);
        text.SetArgument("NAME", LookUpEffectText(sName));
        text.SetArgument("WHERE", LookUpWhere(scope));
        return EffectString(text);
    }

    // Wraps a change to a province into the signature a row needs. The change is a template
    // argument, so each one yields a plain function that a constant table can point to. When the
    // scope has no province the effect does nothing.
    template <typename TValue, void (*pChange)(CProvince&, const TValue&)>
    void Change(const TValue& effect, CEventScope& scope)
    {
        if (CProvince* pProvince = FindScopeProvince(scope))
            pChange(*pProvince, effect);
    }

    // These keys are named arrays because a string literal cannot be a template argument, and
    // IntLine and SwitchLine take their key as one.
    constexpr char BASE_TAX[] = "BASE_TAX";
    constexpr char CITYSIZE[] = "CITYSIZE";
    constexpr char NATIVE_FEROCITY[] = "NATIVE_FEROCITY";
    constexpr char NATIVE_HOSTILENESS[] = "NATIVE_HOSTILENESS";
    constexpr char DISCOVER[] = "DISCOVER";
    constexpr char COT_CHANGE[] = "COT_CHANGE";

    // SIZE looked up under the number, WHERE.
    CString SizeAndWhere(const char* pKey, const CString& sSize, const CEventScope& scope)
    {
        CText text = LookUpEffectText(pKey);
        text.SetArgument("WHERE", LookUpWhere(scope));
        text.SetArgument("SIZE", LookUpEffectText(sSize));
        return EffectString(text);
    }

    // The whole part of value x the province's manpower.
    int RevoltSize(const CIntEffect& effect, const CEventScope& scope)
    {
        // Execution and tooltip both take the size from here, so the text states the size the
        // revolt is started with. A value of 3 in a province with manpower 0.5 gives 1.5, hence 1.
        // Without a province the size is 0.
        const CProvince* pProvince = FindScopeProvince(scope);
        return pProvince != nullptr ? (effect.GetValue() * pProvince->GetManpower()).ToInt() : 0;
    }

    // The numeric changes are relative: the value is added to what the province has, and a
    // negative one lowers it. Native size is held at 0 or above, so 3 with a value of -5 becomes
    // 0. Ferocity and hostileness add only the whole part of the value and set no limit here.
    const SEffectRow<CIntEffect> INT_ROWS[] = {
        {_KEYWORD_BASE_TAX_,
         &Change<CIntEffect, [](CProvince& province, const CIntEffect& effect)
                 { province.SetBaseTax(province.GetBaseTax() + effect.GetValue(), true); }>,
         &IntLine<BASE_TAX>},
        {_KEYWORD_CITYSIZE_,
         &Change<CIntEffect, [](CProvince& province, const CIntEffect& effect)
                 {
                     // Whether the province was a city has to be read before the size changes,
                     // since afterwards the old state is lost and ClearNativesOfNewCity could not
                     // be told of it.
                     const bool bWasCity = province.IsCity();
                     province.SetCitySize(province.GetCitySize() + effect.GetValue(), true, false);
                     province.ClearNativesOfNewCity(bWasCity);
                 }>,
         &IntLine<CITYSIZE>},
        {_KEYWORD_NATIVE_SIZE_,
         &Change<CIntEffect, [](CProvince& province, const CIntEffect& effect)
                 { province.SetNativeSize(std::max(province.GetNativeSize() + effect.GetValue(), CFixedPoint(0)), true); }>,
         [](const CIntEffect& effect, CEventScope& scope)
         { return FormatHundredthsChangeText("NATIVE_SIZE", effect.GetValue(), 2, scope); }},
        {_KEYWORD_NATIVE_FEROCITY_,
         &Change<CIntEffect, [](CProvince& province, const CIntEffect& effect)
                 { province.SetNativeFerocity(province.GetNativeFerocity() + effect.GetValue().ToInt(), true); }>,
         &IntLine<NATIVE_FEROCITY>},
        {_KEYWORD_NATIVE_HOSTILENESS_,
         &Change<CIntEffect, [](CProvince& province, const CIntEffect& effect)
                 { province.SetNativeHostileness(province.GetNativeHostileness() + effect.GetValue().ToInt(), true); }>,
         &IntLine<NATIVE_HOSTILENESS>},
        {_KEYWORD_CREATE_REVOLT_,
         [](const CIntEffect& effect, CEventScope& scope)
         {
             if (CProvince* pProvince = FindScopeProvince(scope))
                 GetRevolts().StartRevolt(*pProvince, RevoltSize(effect, scope));
         },
         [](const CIntEffect& effect, CEventScope& scope)
         { return SizeAndWhere("CREATE_REVOLT", CString(RevoltSize(effect, scope)), scope); }},
        {_KEYWORD_CREATE_PIRATE_,
         // The value does not count: one ship, its kind drawn from the scope's generator.
         [](const CIntEffect&, CEventScope& scope)
         {
             // Passing on the scope's generator makes the ship drawn depend on the scope's random
             // state and not on a separate source.
             if (CProvince* pProvince = FindScopeProvince(scope))
                 GetGameState().CreatePirate(*pProvince, scope.GetRandom());
         },
         [](const CIntEffect& effect, CEventScope& scope)
         { return SizeAndWhere("CREATE_PIRATE", CString(effect.GetValue()), scope); }},
    };

    const SEffectRow<CFixedEffect> FIXED_ROWS[] = {
        {_KEYWORD_CHANGE_MANPOWER_,
         &Change<CFixedEffect, [](CProvince& province, const CFixedEffect& effect)
                 { province.SetManpower(province.GetManpower() + effect.GetValue(), true); }>,
         [](const CFixedEffect& effect, CEventScope& scope)
         {
             // The text shows men, not the raw value: the value times the province's manpower
             // factor. The sign is taken off the amount and told by the direction instead, so -2
             // with a factor of 3 shows the amount for 6 and a downward wording. The direction
             // looks at the value alone, and 0 counts as upward. Without a province the factor is
             // 0, so the line still appears with a zero amount.
             const CProvince* pProvince = FindScopeProvince(scope);
             const CFixedPoint fFactor = pProvince != nullptr ? pProvince->GetManpowerFactor() : CFixedPoint(0);
             CText text = LookUpEffectText("PROV_MANPOWER");
             text.SetArgument("VALUE", FormatMenCount((effect.GetValue() * fFactor).Abs()));
             text.SetArgument("DIRECTION", LookUpDirection(effect.GetValue() >= CFixedPoint(0)));
             text.SetArgument("WHERE", LookUpWhere(scope));
             return EffectString(text);
         }},
    };

    const SEffectRow<CBoolEffect> BOOL_ROWS[] = {
        {_KEYWORD_HRE_,
         &Change<CBoolEffect, [](CProvince& province, const CBoolEffect& effect)
                 {
                     // The value chooses which call is made; the argument is true in both cases
                     // and does not carry the value.
                     if (effect.GetValue())
                         province.SetHre(true);
                     else
                         province.ClearHre(true);
                 }>,
         [](const CBoolEffect& effect, CEventScope& scope)
         {
             CText text = LookUpEffectText("HRE_STATUS");
             text.SetArgument("DIRECTION", LookUpEffectText(effect.GetValue() ? "BECOME" : "NOLONGER"));
             text.SetArgument("WHERE", LookUpWhere(scope));
             return EffectString(text);
         }},
        {_KEYWORD_DISCOVER_,
         [](const CBoolEffect& effect, CEventScope& scope)
         {
             // This row does not go through Change because it needs the scope's country as well as
             // the province. If either is missing, nothing is discovered or forgotten.
             CProvince* pProvince = FindScopeProvince(scope);
             const CCountryTag discoverer = scope.GetCountryTag();
             if (pProvince == nullptr || !discoverer.NamesCountry())
                 return;
             // Discovery records the current game date, and its last argument is false during the
             // tutorial. Undoing it needs only the country.
             if (effect.GetValue())
                 pProvince->Discover(discoverer, GetGameDate(), true, !GetGameState().IsTutorial());
             else
                 pProvince->Undiscover(discoverer);
         },
         &SwitchLine<DISCOVER>},
        {_KEYWORD_COT_,
         &Change<CBoolEffect, [](CProvince& province, const CBoolEffect& effect)
                 {
                     // Centres are created and removed through the manager in the game state, not
                     // on the province itself, so that the manager takes part in both changes.
                     CCotManager& centres = GetGameState().GetCotManager();
                     if (effect.GetValue())
                         centres.CreateCenter(province, true);
                     else
                         centres.RemoveCenter(province, true);
                 }>,
         &SwitchLine<COT_CHANGE>},
    };

    const SEffectRow<CCultureEffect> CULTURE_ROWS[] = {
        {_KEYWORD_CULTURE_,
         &Change<CCultureEffect, [](CProvince& province, const CCultureEffect& effect)
                 {
                     // The value is null when no culture was found for the line. The province then
                     // keeps its culture, and the tooltip below gives the empty text, so such a
                     // line neither acts nor shows.
                     if (effect.GetValue() != nullptr)
                         province.SetCulture(effect.GetValue(), true);
                 }>,
         [](const CCultureEffect& effect, CEventScope& scope)
         {
             return effect.GetValue() == nullptr ? CString()
                                                 : NameAndWhere("PCULTURE_CHANGE", effect.GetValue()->GetTag(), scope);
         }},
    };

    const SEffectRow<CTradeGoodsEffect> GOODS_ROWS[] = {
        {_KEYWORD_TRADE_GOODS_,
         &Change<CTradeGoodsEffect, [](CProvince& province, const CTradeGoodsEffect& effect)
                 {
                     // An unknown name leaves the goods as they are; SetTradeGoods is not called
                     // with null.
                     if (effect.GetValue() != nullptr)
                         province.SetTradeGoods(effect.GetValue(), true);
                 }>,
         [](const CTradeGoodsEffect& effect, CEventScope& scope)
         {
             return effect.GetValue() == nullptr ? CString()
                                                 : NameAndWhere("GOODS_CHANGE", effect.GetValue()->GetTag(), scope);
         }},
    };

    const SEffectRow<CBuildingEffect> BUILDING_ROWS[] = {
        {_KEYWORD_ADD_BUILDING_,
         &Change<CBuildingEffect, [](CProvince& province, const CBuildingEffect& effect)
                 {
                     // The null test here and the one in the tooltip belong together: without the
                     // first an unknown building would reach the province, and without the second
                     // its name would be read through null.
                     if (effect.GetValue() != nullptr)
                         province.AddBuilding(effect.GetValue(), true);
                 }>,
         [](const CBuildingEffect& effect, CEventScope& scope)
         {
             return effect.GetValue() == nullptr ? CString()
                                                 : NameAndWhere("ADD_BUILDING", effect.GetValue()->GetName(), scope);
         }},
        {_KEYWORD_REMOVE_BUILDING_,
         &Change<CBuildingEffect, [](CProvince& province, const CBuildingEffect& effect)
                 {
                     if (effect.GetValue() != nullptr)
                         province.RemoveBuilding(effect.GetValue(), true);
                 }>,
         [](const CBuildingEffect& effect, CEventScope& scope)
         {
             return effect.GetValue() == nullptr ? CString()
                                                 : NameAndWhere("REM_BUILDING", effect.GetValue()->GetName(), scope);
         }},
    };

    // The table wants a maker without arguments, so the choice between adding and removing is
    // fixed here by the constructor's flag: false adds a core, true removes one.
    CEffectList* MakeAddCore()
    {
        return new CAddCoreEffect(false);
    }

    CEffectList* MakeRemoveCore()
    {
        return new CAddCoreEffect(true);
    }
}

void CAddCoreEffect::ReadValue(CToken value)
{
    // The word this must be noted first, as the check further down asks IsThis. The word emperor
    // counts only when adding; for a removal it is handled like any other text, as a province
    // number.
    SetThis(value.Is(_KEYWORD_THIS_));
    _bEmperor = !_bRemove && value.Is(_KEYWORD_EMPEROR_);
    _iProvince = ReadScriptInteger(value);
    // With this or emperor the number read above is meaningless and FindTarget ignores it, so it
    // is checked only when it will be used.
    if (!IsThis() && !_bEmperor)
        CheckProvinceNumber(_iProvince, value.GetText());
}

CProvince* CAddCoreEffect::FindTarget(const CEventScope& scope) const
{
    // Both words mean the province the scope stands on. Otherwise the number decides: add_core =
    // 151 acts on province 151 wherever the scope is, and a number outside the list gives null.
    if (IsThis() || _bEmperor)
        return FindScopeProvince(scope);
    return FindNumberedProvince(_iProvince);
}

void CAddCoreEffect::Execute(CEventScope& scope) const
{
    CProvince* pProvince = FindTarget(scope);
    if (pProvince == nullptr)
        return;
    // The same words that chose the province choose the country. With emperor it is whoever holds
    // the empire when the effect runs, not when the script was read. With this it is the scope's
    // GetCountryTag, and with a number the scope's GetCountry.
    CCountryTag country;
    if (_bEmperor)
        country = GetGameState().GetEmpire().GetEmperor();
    else if (IsThis())
        country = scope.GetCountryTag();
    else
        country = scope.GetCountry();
    // Without an emperor, or in a scope without a country, there is nobody to hold the core.
    if (!country.NamesCountry())
        return;
    if (_bRemove)
        pProvince->RemoveCore(country, true);
    else
        pProvince->AddCore(country, true);
}

CString CAddCoreEffect::GetHeaderText(CEventScope& scope) const
{
    const CProvince* pProvince = FindTarget(scope);
    const CString sName = pProvince != nullptr ? pProvince->GetName() : CString();
    // Removal is tested first, which agrees with ReadValue, where a removal never sets the emperor
    // flag. The argument's name has to match the chosen text: LOSE for a removal, NEW for both
    // ways of adding.
    const char* pKey = _bRemove ? "LOSE_CORE_EFFECT" : _bEmperor ? "NEW_CORE_EFFECT_EMPEROR" : "NEW_CORE_EFFECT";
    CText text = LookUpEffectText(pKey);
    text.SetArgument(_bRemove ? "LOSE" : "NEW", LookUpEffectText(sName));
    return EffectString(text);
}

void RegisterProvinceEffects(CEffectTable& table)
{
    // Each call pairs a table with the value type its rows were written for. A new row in a table
    // is registered without a change here, while a new table needs its own call.
    RegisterKeywordRows<CIntEffect, INT_ROWS>(table);
    RegisterKeywordRows<CFixedEffect, FIXED_ROWS>(table);
    RegisterKeywordRows<CBoolEffect, BOOL_ROWS>(table);
    RegisterKeywordRows<CCultureEffect, CULTURE_ROWS>(table);
    RegisterKeywordRows<CTradeGoodsEffect, GOODS_ROWS>(table);
    RegisterKeywordRows<CBuildingEffect, BUILDING_ROWS>(table);
    table.Register(_KEYWORD_ADD_CORE_, &MakeAddCore, false);
    table.Register(_KEYWORD_REMOVE_CORE_, &MakeRemoveCore, false);
}
