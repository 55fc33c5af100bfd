#include "event/standinvocabulary.h"

#include "database/policydatabase.h"
#include "database/technologydatabase.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

#include <cstdint>

namespace
{
    struct SStandIn
    {
        std::uint32_t _iKeyword;
        bool _bBlock;
    };

    // The action keywords of scopes and iterations, country values and identity, flags and
    // modifiers, provinces, units, relations and wars.
    const SStandIn STAND_IN_EFFECTS[] = {
        {_KEYWORD_BASE_TAX_, false},
        {_KEYWORD_CULTURE_, false},
        {_KEYWORD_PRIMARY_CULTURE_, false},
        {_KEYWORD_ADD_ACCEPTED_CULTURE_, false},
        {_KEYWORD_REMOVE_ACCEPTED_CULTURE_, false},
        {_KEYWORD_RELIGION_, false},
        {_KEYWORD_MANPOWER_, false},
        {_KEYWORD_TRADE_GOODS_, false},
        {_KEYWORD_CAPITAL_, false},
        {_KEYWORD_HRE_, false},
        {_KEYWORD_CITYSIZE_, false},
        {_KEYWORD_ADD_CORE_, false},
        {_KEYWORD_REMOVE_CORE_, false},
        {_KEYWORD_TECHNOLOGY_GROUP_, false},
        {_KEYWORD_GOVERNMENT_, false},
        {_KEYWORD_COT_, false},
        {_KEYWORD_TREASURY_, false},
        {_KEYWORD_STABILITY_, false},
        {_KEYWORD_INFLATION_, false},
        {_KEYWORD_INFANTRY_, false},
        {_KEYWORD_CAVALRY_, false},
        {_KEYWORD_ARTILLERY_, false},
        {_KEYWORD_BIG_SHIP_, false},
        {_KEYWORD_LIGHT_SHIP_, false},
        {_KEYWORD_GALLEY_, false},
        {_KEYWORD_MERCHANTS_, false},
        {_KEYWORD_DIPLOMATS_, false},
        {_KEYWORD_SPIES_, false},
        {_KEYWORD_MISSIONARIES_, false},
        {_KEYWORD_COLONISTS_, false},
        {_KEYWORD_NATIVE_SIZE_, false},
        {_KEYWORD_NATIVE_FEROCITY_, false},
        {_KEYWORD_NATIVE_HOSTILENESS_, false},
        {_KEYWORD_CASUS_BELLI_, false},
        {_KEYWORD_ELECTOR_, false},
        {_KEYWORD_WAR_EXHAUSTION_, false},
        {_KEYWORD_ARMY_TRADITION_, false},
        {_KEYWORD_NAVY_TRADITION_, false},
        {_KEYWORD_BADBOY_, false},
        {_KEYWORD_WAR_, false},
        {_KEYWORD_ADD_IDEA_, false},
        {_KEYWORD_REMOVE_IDEA_, false},
        {_KEYWORD_CHANGE_TAG_, false},
        {_KEYWORD_PRESTIGE_, false},
        {_KEYWORD_ADD_PROVINCE_MODIFIER_, true},
        {_KEYWORD_ADD_COUNTRY_MODIFIER_, true},
        {_KEYWORD_ENABLE_RELIGION_, false},
        {_KEYWORD_ANY_NEIGHBOR_PROVINCE_, true},
        {_KEYWORD_RELATION_, true},
        {_KEYWORD_SET_COUNTRY_FLAG_, false},
        {_KEYWORD_CLR_COUNTRY_FLAG_, false},
        {_KEYWORD_TRANSPORT_, false},
        {_KEYWORD_SET_PROVINCE_FLAG_, false},
        {_KEYWORD_CLR_PROVINCE_FLAG_, false},
        {_KEYWORD_CREATE_REVOLT_, false},
        {_KEYWORD_ADD_BUILDING_, false},
        {_KEYWORD_REMOVE_BUILDING_, false},
        {_KEYWORD_CHANGE_MANPOWER_, false},
        {_KEYWORD_DISCOVER_, false},
        {_KEYWORD_SECEDE_PROVINCE_, false},
        {_KEYWORD_INHERIT_, false},
        {_KEYWORD_RELEASE_, false},
        {_KEYWORD_ADD_CASUS_BELLI_, false},
        {_KEYWORD_REMOVE_ADVISOR_, false},
        {_KEYWORD_ANY_COUNTRY_, true},
        {_KEYWORD_RANDOM_COUNTRY_, true},
        {_KEYWORD_RANDOM_OWNED_, true},
        {_KEYWORD_CREATE_PIRATE_, false},
        {_KEYWORD_LOAN_SIZE_, false},
        {_KEYWORD_CHANGE_CONTROLLER_, false},
    };

    CEffectList* MakeEffect()
    {
        return new CStandInEffect();
    }

    // For a key that names an entry of the database a stand-in, else nothing.
    CEffectList* MakeEffectIf(bool bNamed)
    {
        return bNamed ? MakeEffect() : nullptr;
    }

    CEffectList* MakePolicyEffect(const CString& sName)
    {
        return MakeEffectIf(GetPolicyDatabase()->Find(sName) != nullptr);
    }

    CEffectList* MakeTechnologyEffect(const CString& sName)
    {
        return MakeEffectIf(GetTechnologyDatabase()->FindTable(sName) != nullptr);
    }
}

void CStandInEffect::Read(CPersistentReader& reader)
{
    reader.SkipValue();
}

void CStandInEffect::Execute(CEventScope&) const {}

CString CStandInEffect::GetTooltip(CEventScope&) const
{
    return CString();
}

void RegisterStandInEffects(CEffectTable& table)
{
    for (const SStandIn& standIn : STAND_IN_EFFECTS)
        table.Register(standIn._iKeyword, &MakeEffect, standIn._bBlock);
    table.RegisterNamed(_NAMED_EFFECT_POLICY_, &MakePolicyEffect);
    table.RegisterNamed(_NAMED_EFFECT_TECHNOLOGY_TABLE_, &MakeTechnologyEffect);
}
