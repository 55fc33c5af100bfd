// The fixture of the condition vocabulary's tests: the small world ("SWE" owns province 1,
// "DAN" province 2, province 3 has no owner) on 1453.1.1, with the real trigger table.
// Lines are read as the trigger block of "conditions.txt"; a country or a province is given
// values by the keys of its save block; small type databases are loaded on request and
// released after the test.
#pragma once

#include "gamestate/smallworld.h"

#include "country/monarch.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "event/eventscope.h"
#include "event/triggerlist.h"

#include <memory>
#include <string>

class CTriggerTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        GetGameState().SetDate(CDate("1453.1.1"));
        Give(1, "SWE");
        Give(2, "DAN");
    }

    void TearDown() override
    {
        for (CCountry* pCountry : _apCountries)
            pCountry->SetMonarch(nullptr);
        _apMonarchs.clear();
        // The countries go first: their reset reads the policies.
        CSmallWorldTest::TearDown();
        if (_bTypesLoaded)
        {
            ReleaseBuildingDatabase();
            ReleaseIdeaDatabase();
            ReleaseGovernmentDatabase();
            ReleaseTradeGoodsDatabase();
            ReleaseCultureDatabase();
            ReleasePolicyDatabase();
            ReleaseNullPolicy();
            ReleaseAdvisorTypeDatabase();
            ReleaseNullAdvisorType();
        }
        _bTypesLoaded = false;
    }

public:
    // The block "trigger = { <lines> }" read as a trigger list.
    std::unique_ptr<CTriggerList> Read(const std::string& sLines)
    {
        std::unique_ptr<CPersistentReader> pReader = Reader("conditions.txt", "trigger = { " + sLines + " }");
        pReader->ReadStatement();
        auto pList = std::make_unique<CTriggerList>();
        pReader->ReadObject(*pList);
        return pList;
    }

    bool Holds(const std::string& sLines, CEventScope scope) { return Read(sLines)->Evaluate(scope); }

    // A scope of the country (by tag letters, or none) and the province, dated today.
    static CEventScope Scope(const char* pTag, int iProvince = 0)
    {
        CEventScope scope;
        if (pTag != nullptr)
            scope.SetCountry(Tag(pTag));
        scope.SetProvince(iProvince);
        scope.SetDate(GetGameState().GetDate());
        return scope;
    }

    // Keys of a save block read into the object ("treasury = 100 luck = yes").
    void ReadKeys(CPersistent& object, const std::string& sKeys)
    {
        std::unique_ptr<CPersistentReader> pReader = Reader("keys.txt", "block = { " + sKeys + " }");
        pReader->ReadStatement();
        pReader->ReadObject(object);
    }

    // A ruler of these keys ("ADM = 6 regent = yes") for the country, kept for the test.
    void GiveRuler(const char* pTag, const std::string& sKeys)
    {
        _apMonarchs.push_back(std::make_unique<CMonarch>());
        ReadKeys(*_apMonarchs.back(), sKeys);
        Country(pTag).SetMonarch(_apMonarchs.back().get());
    }

    // A unit type of the category ("infantry", "galley", ...).
    CUnitType* CategoryType(const char* pCategory)
    {
        CUnitType* pType = AddUnitType(pCategory, static_cast<int>(_apUnitTypes.size()) + 1);
        ReadKeys(*pType, std::string("type = ") + pCategory);
        return pType;
    }

    // A unit of the country in the province with full regiments (ships) of these types.
    template <typename TUnit>
    TUnit* Raise(const char* pTag, int iProvince, std::initializer_list<CUnitType*> apTypes)
    {
        TUnit* pUnit = RaiseUnit<TUnit>(pTag, iProvince, {});
        for (CUnitType* pType : apTypes)
        {
            CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
            pSubUnit->SetStrength(CFixedPoint(1));
            pSubUnit->SetUnitType(pType);
            pUnit->AddSubUnit(pSubUnit);
        }
        return pUnit;
    }

    // Small cultures, religions, technology groups, trade goods, buildings, policies, advisor
    // types, governments, ideas and static modifiers; the provinces and countries are made
    // again so that they size their lists (buildings, policies, ideas) by them.
    void LoadTypes()
    {
        GetCultureDatabase()->Load(*Reader("cultures.txt", "scandinavian = { swedish danish } germanic = { saxon }"));
        LoadReligions("christian = { catholic = { papacy = yes } protestant = { } } "
                      "muslim = { sunni = { } }");
        LoadTechnologyGroups("western = 1.0 eastern = 0.8");
        GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", "grain = { base_price = 2 } wine = { base_price = 3 }"));
        GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { cost = 100 } workshop = { cost = 200 }"));
        GetPolicyDatabase()->Load(*Reader("policies.txt", "aristocracy_plutocracy = { trade_efficiency = 0.005 }"));
        GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { } trader = { }"));
        GetGovernmentDatabase()->Load(*Reader("governments.txt", "feudal_monarchy = { } merchant_republic = { }"));
        GetIdeaDatabase()->Load(*Reader("ideas.txt", "land_ideas = { grand_army = { } military_drill = { } }"));
        LoadStaticModifiers("printing_press = { technology_cost = -0.05 } pirate_raids = { local_revolt_risk = 1 }");
        _bTypesLoaded = true;
        // Provinces size their building slots by the buildings.
        MakeProvinces(static_cast<int>(GetProvinceList().size()));
        LoadCountries("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\nREB = { }\n");
        Give(1, "SWE");
        Give(2, "DAN");
    }

    // The static modifiers of a text, released after the test.
    void LoadStaticModifiers(const std::string& sText)
    {
        ReleaseStaticModifierDatabase();
        GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", sText));
        _bBaseValuesLoaded = true;
    }

    std::vector<std::unique_ptr<CMonarch>> _apMonarchs;
    bool _bTypesLoaded = false;
};
