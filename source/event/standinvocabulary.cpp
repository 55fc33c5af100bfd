#include "event/standinvocabulary.h"

#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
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

    // The condition keywords of country values, provinces, identities and relations.
    const SStandIn STAND_IN_TRIGGERS[] = {
        {_KEYWORD_ACCEPTED_CULTURE_, false},
        {_KEYWORD_ADM_, false},
        {_KEYWORD_ADMIRAL_, false},
        {_KEYWORD_ADVISOR_, false},
        {_KEYWORD_ANY_NEIGHBOR_COUNTRY_, true},
        {_KEYWORD_ANY_NEIGHBOR_PROVINCE_, true},
        {_KEYWORD_ARMY_TRADITION_, false},
        {_KEYWORD_ARTILLERY_, false},
        {_KEYWORD_ARTILLERY_FRACTION_, false},
        {_KEYWORD_BADBOY_, false},
        {_KEYWORD_BIG_SHIP_, false},
        {_KEYWORD_BIG_SHIP_FRACTION_, false},
        {_KEYWORD_BLOCKADE_, false},
        {_KEYWORD_CASUS_BELLI_, false},
        {_KEYWORD_CAVALRY_, false},
        {_KEYWORD_CAVALRY_FRACTION_, false},
        {_KEYWORD_CITYSIZE_, false},
        {_KEYWORD_COLONISTS_, false},
        {_KEYWORD_CONTINENT_, false},
        {_KEYWORD_CONTROLS_, false},
        {_KEYWORD_COT_, false},
        {_KEYWORD_CULTURE_GROUP_, false},
        {_KEYWORD_DAVADIREZOZE_, false},
        {_KEYWORD_DEFENDER_OF_FAITH_, false},
        {_KEYWORD_DIP_, false},
        {_KEYWORD_DIPLOMATS_, false},
        {_KEYWORD_ELECTOR_, false},
        {_KEYWORD_EXISTS_, false},
        {_KEYWORD_EXPLORER_, false},
        {_KEYWORD_FREE_IDEAS_, false},
        {_KEYWORD_GALLEY_, false},
        {_KEYWORD_GALLEY_FRACTION_, false},
        {_KEYWORD_GALLEYS_IN_PROVINCE_, false},
        {_KEYWORD_GENERAL_, false},
        {_KEYWORD_GOVERNMENT_, false},
        {_KEYWORD_HAS_BUILDING_, false},
        {_KEYWORD_HAS_COUNTRY_FLAG_, false},
        {_KEYWORD_HAS_COUNTRY_MODIFIER_, false},
        {_KEYWORD_HAS_DISCOVERED_, false},
        {_KEYWORD_HAS_PROVINCE_FLAG_, false},
        {_KEYWORD_HAS_PROVINCE_MODIFIER_, false},
        {_KEYWORD_HRE_, false},
        {_KEYWORD_IDEA_, false},
        {_KEYWORD_INFANTRY_, false},
        {_KEYWORD_INFANTRY_FRACTION_, false},
        {_KEYWORD_INFANTRY_IN_PROVINCE_, false},
        {_KEYWORD_INFLATION_, false},
        {_KEYWORD_IS_BANKRUPT_, false},
        {_KEYWORD_IS_COLONY_, false},
        {_KEYWORD_IS_CORE_, false},
        {_KEYWORD_IS_EMPEROR_, false},
        {_KEYWORD_IS_MONARCH_LEADER_, false},
        {_KEYWORD_IS_PAPAL_CONTROLLER_, false},
        {_KEYWORD_IS_RELIGION_ENABLED_, false},
        {_KEYWORD_KNOWS_COUNTRY_, false},
        {_KEYWORD_LAND_MAINTENANCE_, false},
        {_KEYWORD_LIGHT_SHIP_, false},
        {_KEYWORD_LIGHT_SHIP_FRACTION_, false},
        {_KEYWORD_LUCK_, false},
        {_KEYWORD_MANPOWER_, false},
        {_KEYWORD_MANPOWER_PERCENTAGE_, false},
        {_KEYWORD_MAX_MANPOWER_, false},
        {_KEYWORD_MERCHANTS_, false},
        {_KEYWORD_MIL_, false},
        {_KEYWORD_MISSIONARIES_, false},
        {_KEYWORD_MONTH_, false},
        {_KEYWORD_MONTHLY_INCOME_, false},
        {_KEYWORD_NATIVE_FEROCITY_, false},
        {_KEYWORD_NATIVE_HOSTILENESS_, false},
        {_KEYWORD_NATIVE_SIZE_, false},
        {_KEYWORD_NAVAL_MAINTENANCE_, false},
        {_KEYWORD_NAVY_TRADITION_, false},
        {_KEYWORD_NEIGHBOUR_, false},
        {_KEYWORD_NUM_OF_ALLIES_, false},
        {_KEYWORD_NUM_OF_CITIES_, false},
        {_KEYWORD_NUM_OF_COTS_, false},
        {_KEYWORD_NUM_OF_ELECTORS_, false},
        {_KEYWORD_NUM_OF_MONOPOLYS_, false},
        {_KEYWORD_NUM_OF_PORTS_, false},
        {_KEYWORD_NUM_OF_RELIGION_, true},
        {_KEYWORD_NUM_OF_REVOLTS_, false},
        {_KEYWORD_NUM_OF_ROYAL_MARRIAGES_, false},
        {_KEYWORD_NUM_OF_TRADE_AGREEMENTS_, false},
        {_KEYWORD_NUM_OF_TRADE_EMBARGOS_, false},
        {_KEYWORD_NUM_OF_UNIONS_, false},
        {_KEYWORD_NUM_OF_VASSALS_, false},
        {_KEYWORD_NUMBER_OF_LOANS_, false},
        {_KEYWORD_OWNED_BY_, false},
        {_KEYWORD_OWNS_, false},
        {_KEYWORD_PORT_, false},
        {_KEYWORD_PRESTIGE_, false},
        {_KEYWORD_PRIMARY_CULTURE_, false},
        {_KEYWORD_PRODUCTION_EFFICIENCY_, false},
        {_KEYWORD_REGENCY_, false},
        {_KEYWORD_RELATION_, true},
        {_KEYWORD_RELIGION_, false},
        {_KEYWORD_RELIGION_GROUP_, false},
        {_KEYWORD_REVOLT_PERCENTAGE_, false},
        {_KEYWORD_SPIES_, false},
        {_KEYWORD_STABILITY_, false},
        {_KEYWORD_TAG_, false},
        {_KEYWORD_TECHNOLOGY_GROUP_, false},
        {_KEYWORD_TOTAL_IDEAS_, false},
        {_KEYWORD_TRADE_EFFICIENCY_, false},
        {_KEYWORD_TRADE_GOODS_, false},
        {_KEYWORD_TRANSPORT_, false},
        {_KEYWORD_TRANSPORT_FRACTION_, false},
        {_KEYWORD_TREASURY_, false},
        {_KEYWORD_UNIT_HAS_LEADER_, false},
        {_KEYWORD_UNIT_IN_BATTLE_, false},
        {_KEYWORD_UNIT_IN_SIEGE_, false},
        {_KEYWORD_UNITS_IN_PROVINCE_, false},
        {_KEYWORD_WAR_, false},
        {_KEYWORD_WAR_EXHAUSTION_, false},
        {_KEYWORD_WAR_WITH_, false},
        {_KEYWORD_WARTAX_, false},
        {_KEYWORD_YEAR_, false},
    };

    // The action keywords of units, relations and wars.
    const SStandIn STAND_IN_EFFECTS[] = {
        {_KEYWORD_INFANTRY_, false},
        {_KEYWORD_CAVALRY_, false},
        {_KEYWORD_ARTILLERY_, false},
        {_KEYWORD_BIG_SHIP_, false},
        {_KEYWORD_LIGHT_SHIP_, false},
        {_KEYWORD_GALLEY_, false},
        {_KEYWORD_CASUS_BELLI_, false},
        {_KEYWORD_WAR_, false},
        {_KEYWORD_RELATION_, true},
        {_KEYWORD_TRANSPORT_, false},
        {_KEYWORD_SECEDE_PROVINCE_, false},
        {_KEYWORD_INHERIT_, false},
        {_KEYWORD_RELEASE_, false},
        {_KEYWORD_ADD_CASUS_BELLI_, false},
        {_KEYWORD_CHANGE_CONTROLLER_, false},
    };

    CTrigger* MakeTrigger()
    {
        return new CStandInTrigger();
    }

    CEffectList* MakeEffect()
    {
        return new CStandInEffect();
    }

    // For a key that names an entry of the database a stand-in, else nothing.
    CTrigger* MakeTriggerIf(bool bNamed)
    {
        return bNamed ? MakeTrigger() : nullptr;
    }

    CTrigger* MakePolicyTrigger(const CString& sName)
    {
        return MakeTriggerIf(GetPolicyDatabase()->Find(sName) != nullptr);
    }

    CTrigger* MakeTechnologyTrigger(const CString& sName)
    {
        return MakeTriggerIf(GetTechnologyDatabase()->FindTable(sName) != nullptr);
    }

    CTrigger* MakeBuildingTrigger(const CString& sName)
    {
        return MakeTriggerIf(GetBuildingDatabase()->Find(sName) != nullptr);
    }

    CTrigger* MakeTradeGoodsTrigger(const CString& sName)
    {
        return MakeTriggerIf(GetTradeGoodsDatabase()->Find(sName) != nullptr);
    }

    CTrigger* MakeReligionTrigger(const CString& sName)
    {
        return MakeTriggerIf(GetReligionDatabase()->Find(sName) != nullptr);
    }

    CTrigger* MakeAdvisorTrigger(const CString& sName)
    {
        return MakeTriggerIf(GetAdvisorTypeDatabase()->Find(sName) != nullptr);
    }

}

void CStandInTrigger::Read(CPersistentReader& reader)
{
    reader.SkipValue();
}

bool CStandInTrigger::Evaluate(CEventScope&) const
{
    return false;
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

void RegisterStandInTriggers(CTriggerTable& table)
{
    for (const SStandIn& standIn : STAND_IN_TRIGGERS)
        table.Register(standIn._iKeyword, &MakeTrigger, standIn._bBlock);
    table.RegisterNamed(_NAMED_TRIGGER_POLICY_, &MakePolicyTrigger);
    table.RegisterNamed(_NAMED_TRIGGER_TECHNOLOGY_TABLE_, &MakeTechnologyTrigger);
    table.RegisterNamed(_NAMED_TRIGGER_BUILDING_, &MakeBuildingTrigger);
    table.RegisterNamed(_NAMED_TRIGGER_TRADE_GOODS_, &MakeTradeGoodsTrigger);
    table.RegisterNamed(_NAMED_TRIGGER_RELIGION_, &MakeReligionTrigger);
    table.RegisterNamed(_NAMED_TRIGGER_ADVISOR_TYPE_, &MakeAdvisorTrigger);
}

void RegisterStandInEffects(CEffectTable& table)
{
    for (const SStandIn& standIn : STAND_IN_EFFECTS)
        table.Register(standIn._iKeyword, &MakeEffect, standIn._bBlock);
}
