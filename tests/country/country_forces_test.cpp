// A country's forces on the small world: morale and force limits with their floors, unit
// costs (never below 1, mercenaries dearer only for a human), build times, the upkeep with
// its overrun beyond the force limit at the maintenance sliders, ships allowed by the
// technology group; and the starting army, whose ids come from the unit counter and so are
// the same for two game states built alike.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "database/defines.h"
#include "database/technologydatabase.h"
#include "database/unittype.h"
#include "gamestate/personids.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "military/subunit.h"
#include "province/port.h"
#include "province/provincegroup.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
    // Military defines 13..19 the costs of the seven categories, 20..26 their build days,
    // 27 the upkeep weight of a mercenary regiment.
    const char* const MILITARY_DEFINES = "military = { 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                                         "10 40 30 50 20 25 10 "
                                         "30 60 60 200 100 100 50 "
                                         "0.5 }";

    class CountryForces : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            CTextSource defines(MILITARY_DEFINES);
            (*defines).ReadObject(*GetDefines());
            GetGameState().SetController(Tag("SWE"), CGameStateBase::_CONTROLLER_LOCAL_);
            _pInfantry = Type("inf", "infantry");
            _pCavalry = Type("cav", "cavalry");
            _pArtillery = Type("art", "artillery");
            _pShip = Type("warship", "big_ship");
        }

        void TearDown() override
        {
            CSmallWorldTest::TearDown();
            ReleaseDefines();
        }

        CUnitType* Type(const char* pName, const char* pCategory)
        {
            CUnitType* pType = AddUnitType(pName, static_cast<int>(_apUnitTypes.size()) + 1);
            CTextSource block(std::string("type = ") + pCategory + "\n");
            (*block).ReadObject(*pType);
            return pType;
        }

        static void Read(CPersistent& object, const std::string& sText)
        {
            CTextSource block(sText);
            (*block).ReadObject(object);
        }

        // An army (navy) of full regiments (ships) of the type, the last iMercenaries hired.
        template <typename TUnit>
        TUnit* Raise(const char* pCountry, const CUnitType* pType, int iCount, int iMercenaries = 0)
        {
            TUnit* pUnit = RaiseUnit<TUnit>(pCountry, 1, {});
            for (int i = 0; i < iCount; ++i)
            {
                CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
                pSubUnit->SetUnitType(pType);
                pSubUnit->SetMercenary(i >= iCount - iMercenaries);
                pUnit->AddSubUnit(pSubUnit);
            }
            return pUnit;
        }

        CUnitType* _pInfantry = nullptr;
        CUnitType* _pCavalry = nullptr;
        CUnitType* _pArtillery = nullptr;
        CUnitType* _pShip = nullptr;
    };
}

TEST_F(CountryForces, ACountryWithoutUnitsPaysNothing)
{
    CCountry& swe = Country("SWE");
    for (int iLevel : {0, 1})
    {
        EXPECT_EQ(0, swe.GetLandMaintenanceCost(CFixedPoint(iLevel)).GetRaw());
        EXPECT_EQ(0, swe.GetNavalMaintenanceCost(CFixedPoint(iLevel)).GetRaw());
    }
    EXPECT_EQ(0, swe.GetArmySize().GetRaw());
    EXPECT_EQ(0, swe.GetNavySize().GetRaw());
    EXPECT_EQ(0, swe.GetLandOverrunFactor().GetRaw());
    EXPECT_EQ(0, swe.GetNavalOverrunFactor().GetRaw());
}

TEST_F(CountryForces, AnArmyTwiceItsLimitPaysHalfAgainAtFullMaintenance)
{
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 8);                      // force limit 8 / 4 = 2
    Raise<CArmy>("SWE", _pInfantry, 4);
    ASSERT_EQ(2000, swe.GetLandForceLimit().GetRaw());
    EXPECT_EQ(4000, swe.GetArmySize().GetRaw());
    EXPECT_EQ(500, swe.GetLandOverrunFactor().GetRaw());
    // 4 regiments x cost 10 x 0.1 / 12 (0.008) a month.
    EXPECT_EQ(320, swe.GetLandUpkeepBase().GetRaw());
    const struct { std::int32_t _iLevel, _iCost; } aLevels[] = {
        {1000, 480},    // 1.5 x the base
        {0, 240},       // half of it
        {500, 360},
    };
    for (const auto& level : aLevels)
        EXPECT_EQ(level._iCost, swe.GetLandMaintenanceCost(CFixedPoint::FromRaw(level._iLevel)).GetRaw()) << level._iLevel;
    // At the limit exactly there is no overrun.
    Give(2, "SWE", 8);
    EXPECT_EQ(0, swe.GetLandOverrunFactor().GetRaw());
    EXPECT_EQ(320, swe.GetLandMaintenanceCost(CFixedPoint(1)).GetRaw());
}

TEST_F(CountryForces, MercenariesWeighOnUpkeepByTheirDefineAndShipsByTheNavalRate)
{
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 40);
    Raise<CArmy>("SWE", _pInfantry, 4, 2);
    // (2 + 2 x 0.5) x 10 x 0.008.
    EXPECT_EQ(240, swe.GetLandUpkeepBase().GetRaw());
    Raise<CNavy>("SWE", _pShip, 3, 1);
    // 3 ships, the hired one unweighted, x 50 x 0.025 / 12 (0.002).
    EXPECT_EQ(300, swe.GetNavalUpkeepBase().GetRaw());
    EXPECT_EQ(3000, swe.GetNavySize().GetRaw());
}

TEST_F(CountryForces, NavalUpkeepWeighsEachShipCategoryByItsOwnCost)
{
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 40);
    CUnitType* pGalley = Type("galley", "galley");
    CUnitType* pCog = Type("cog", "transport");
    Raise<CNavy>("SWE", _pShip, 2);
    Raise<CArmy>("SWE", _pInfantry, 4);
    CNavy* pMixed = Raise<CNavy>("SWE", pGalley, 3);
    CShip* pTransport = new CShip();
    pTransport->SetUnitType(pCog);
    pMixed->AddSubUnit(pTransport);
    // (2 x 50 + 3 x 25 + 1 x 10) x 0.002; the regiments count for nothing.
    EXPECT_EQ(370, swe.GetNavalUpkeepBase().GetRaw());
    pTransport->SetStrength(CFixedPoint::FromRaw(500));
    EXPECT_EQ(360, swe.GetNavalUpkeepBase().GetRaw());
}

TEST_F(CountryForces, LimitsMoraleAndCostsKeepTheirFloors)
{
    LoadBaseValues("land_forcelimit = -10 naval_forcelimit_modifier = -2 land_morale = -5 naval_morale = 0.5 "
                   "infantry_cost = -1.5 cavalry_cost = 0.5");
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 40);
    swe.UpdateModifiers();
    EXPECT_EQ(1000, swe.GetLandForceLimit().GetRaw());
    EXPECT_EQ(1000, swe.GetNavalForceLimit().GetRaw());
    EXPECT_EQ(100, swe.GetLandMorale().GetRaw());
    EXPECT_EQ(500, swe.GetNavalMorale().GetRaw());
    EXPECT_EQ(1000, swe.GetUnitCost(CUnitType::_TYPE_INFANTRY_, false).GetRaw());
    EXPECT_EQ(60000, swe.GetUnitCost(CUnitType::_TYPE_CAVALRY_, false).GetRaw());
    EXPECT_EQ(30000, swe.GetUnitCost(CUnitType::_TYPE_ARTILLERY_, false).GetRaw());
    // Build days: define x (1 + the province's recruit speed), at least 1.
    EXPECT_EQ(30, swe.GetUnitBuildTime(CUnitType::_TYPE_INFANTRY_, Province(1)));
    EXPECT_EQ(200, swe.GetUnitBuildTime(CUnitType::_TYPE_BIG_SHIP_, Province(1)));
}

TEST_F(CountryForces, OnlyAHumanPaysMoreForEachMercenaryHeKeeps)
{
    for (const char* pTag : {"SWE", "DAN"})
    {
        Give(pTag[0] == 'S' ? 1 : 2, pTag, 40);
        Raise<CArmy>(pTag, _pInfantry, 3, 2);
        Country(pTag).UpdateStatistics();
        ASSERT_EQ(2, Country(pTag).GetMercenaryCount()) << pTag;
    }
    // 10 x (1 + 0.1 x 2) for the player; the computer pays the plain cost.
    EXPECT_EQ(12000, Country("SWE").GetUnitCost(CUnitType::_TYPE_INFANTRY_, true).GetRaw());
    EXPECT_EQ(10000, Country("SWE").GetUnitCost(CUnitType::_TYPE_INFANTRY_, false).GetRaw());
    EXPECT_EQ(10000, Country("DAN").GetUnitCost(CUnitType::_TYPE_INFANTRY_, true).GetRaw());
}

TEST_F(CountryForces, ShipsNeedATechnologyGroupOfAtLeastFourTenths)
{
    LoadTechnologyGroups("coastal = 0.4 inland = 0.399");
    CCountry& swe = Country("SWE");
    swe.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("coastal"));
    EXPECT_TRUE(swe.CanBuildShips());
    swe.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("inland"));
    EXPECT_FALSE(swe.CanBuildShips());
}

namespace
{
    // The ids, types and homes of a country's units and their regiments, in list order.
    std::vector<std::string> DescribeUnits(const CCountry& country)
    {
        std::vector<std::string> asUnits;
        for (const CUnit* pUnit : country.GetUnits())
        {
            std::string sUnit = std::to_string(pUnit->GetId().GetType()) + ":" + std::to_string(pUnit->GetId().GetNumber()) +
                                "@" + std::to_string(pUnit->GetLocation() != nullptr ? pUnit->GetLocation()->GetId() : 0);
            for (const CSubUnit* pRegiment : pUnit->GetSubUnits())
                sUnit.append(" ")
                    .append(std::to_string(pRegiment->GetId().GetNumber()))
                    .append(pRegiment->GetUnitType()->GetTag().ToStdString());
            asUnits.push_back(sUnit);
        }
        return asUnits;
    }
}

TEST_F(CountryForces, TheStartingArmyTakesItsIdsFromTheUnitCounterAlikeInTwoGames)
{
    std::vector<std::vector<std::string>> aaGames;
    for (int iGame = 0; iGame < 2; ++iGame)
    {
        if (iGame > 0)
            MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 4);
        // A new game starts the counters again.
        CPersonIds::Reset();
        CCountry& swe = Country("SWE");
        Give(1, "SWE", 40);
        Give(2, "SWE", 40);                 // force limit 20
        swe.SetCapital(1);
        Read(swe, "infantry = inf cavalry = cav artillery = art manpower = 36\n");
        // Target 1 + 36 / 4 = 10; cavalry 10 / (10 + 40) of it, artillery the next tenth.
        EXPECT_EQ(4000, swe.CreateArmy().GetRaw());
        aaGames.push_back(DescribeUnits(swe));
    }
    const std::vector<std::string> asExpected = {"43:11@1 3art 1cav 4inf 5inf 6inf 7inf 8inf 9inf 10inf 2cav"};
    EXPECT_EQ(asExpected, aaGames[0]);
    EXPECT_EQ(aaGames[0], aaGames[1]);
}

TEST_F(CountryForces, ACountryHoldingNoProvinceRaisesNothing)
{
    CCountry& dan = Country("DAN");
    Read(dan, "infantry = inf manpower = 20\n");
    EXPECT_EQ(0, dan.CreateArmy().GetRaw());
    EXPECT_TRUE(dan.GetUnits().IsEmpty());
    EXPECT_EQ(1, CPersonIds::GetUnit());
}

TEST_F(CountryForces, TheTargetIsHeldToTheForceLimitAndTheArmyStandsInTheFirstProvinceHeld)
{
    // Without cavalry or artillery every regiment is infantry; the target is held to the
    // force limit of 1 however large the manpower; without a capital the army stands in the
    // first province the country holds.
    CCountry& dan = Country("DAN");
    Give(3, "DAN", 1);
    Read(dan, "infantry = inf manpower = 400\n");
    EXPECT_EQ(400, dan.CreateArmy().GetRaw());
    ASSERT_EQ(1, dan.GetUnits().GetCount());
    EXPECT_EQ(1, dan.GetUnits().GetHead()->GetValue()->GetNumSubUnits());
    EXPECT_EQ(3, dan.GetUnits().GetHead()->GetValue()->GetLocation()->GetId());
}

namespace
{
    // Ports in the country's provinces, with a base tax and manpower each; the groups built,
    // every province its own group as the small world has no adjacencies.
    class StartingForces : public CountryForces
    {
    protected:
        void TearDown() override
        {
            ClearProvinceGroups();
            CountryForces::TearDown();
        }

        void Port(int iProvince, const char* pTag, int iBaseTax, int iManpower)
        {
            Give(iProvince, pTag, iBaseTax);
            Province(iProvince).SetManpower(CFixedPoint(iManpower), false);
            Province(iProvince).SetPort(new CPort(&Province(iProvince), 5));
        }
    };
}

TEST_F(StartingForces, TheStartingNavyIsLightShipsThenTransportsWithoutInlandPorts)
{
    LoadTechnologyGroups("coastal = 0.4");
    CPersonIds::Reset();
    Type("light", "light_ship");
    Type("cog", "transport");
    CCountry& swe = Country("SWE");
    swe.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("coastal"));
    Read(swe, "big_ship = warship light_ship = light transport = cog\n");
    Port(1, "SWE", 40, 2);
    Port(2, "SWE", 40, 1);
    swe.SetCapital(1);
    BuildProvinceGroups();
    // s = (40 x 2 + 40 x 1) / 10 = 12 and h = 6; no inland port, so s = 6, no galley and
    // 6 - 6 big ships; n = 6 + 6 / 3 + 2 groups = 10, below the limit of 80 / 4.
    swe.CreateStartingNavy();
    const std::vector<std::string> asExpected = {"43:1@1 2light 3light 4light 5light 6light 7light 8cog 9cog 10cog 11cog"};
    EXPECT_EQ(asExpected, DescribeUnits(swe));
    const CSubUnit* pShip = swe.GetUnits().GetHead()->GetValue()->GetSubUnits().GetHead()->GetValue();
    EXPECT_EQ(1, pShip->GetHome()->GetId());
    EXPECT_EQ(swe.GetNavalMorale().GetRaw(), pShip->GetMorale().GetRaw());
}

TEST_F(StartingForces, NoStartingNavyWithoutAPortAtTheCapitalsGroupOrTheTechnology)
{
    LoadTechnologyGroups("coastal = 0.4 inland = 0.399");
    CCountry& swe = Country("SWE");
    Read(swe, "big_ship = warship\n");
    Give(1, "SWE", 40);                  // the capital's group, no port
    Port(2, "SWE", 40, 5);
    swe.SetCapital(1);
    BuildProvinceGroups();
    swe.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("coastal"));
    swe.CreateStartingNavy();
    EXPECT_TRUE(swe.GetUnits().IsEmpty());
    swe.SetCapital(2);
    swe.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("inland"));
    swe.CreateStartingNavy();
    EXPECT_TRUE(swe.GetUnits().IsEmpty());
}

TEST_F(StartingForces, AStretchOfLandAtAnEnemyGetsAFieldArmyByItsSupply)
{
    // SWE holds DAN's province 3: that group borders hostile land and asks for its supply
    // limit + 1 regiments beside the one of the home.
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 40);
    Give(2, "SWE", 40);
    Give(3, "DAN", 10);
    Occupy(3, "SWE");
    swe.SetCapital(1);
    StartWar("war", {"SWE"}, {"DAN"});
    BuildProvinceGroups();
    Read(swe, "infantry = inf manpower = 8\n");
    const int iDemand = Province(3).GetSupplyLimit(Tag("SWE")).ToInt() + 1;
    // At war the target is 1 + 8 = 9 regiments, all infantry, spread by demand.
    EXPECT_EQ(3600, swe.CreateArmy().GetRaw());
    ASSERT_EQ(2, swe.GetUnits().GetCount());
    const CUnit* pHome = swe.GetUnits().GetHead()->GetValue();
    const CUnit* pField = swe.GetUnits().GetTail()->GetValue();
    EXPECT_EQ(1, pHome->GetLocation()->GetId());
    EXPECT_EQ(3, pField->GetLocation()->GetId());
    const CFixedPoint fRatio = CFixedPoint(9) / CFixedPoint(1 + iDemand);
    EXPECT_EQ((fRatio * CFixedPoint(iDemand)).ToInt(), pField->GetNumSubUnits());
    EXPECT_EQ(9, pHome->GetNumSubUnits() + pField->GetNumSubUnits());
}

// Units without hired regiments give their kept sums to the land upkeep, the others are
// walked: after every change of a regiment's strength, type or hire and of the units, the
// upkeep is that of the plain walk over every regiment.
TEST_F(CountryForces, LandUpkeepIsThePlainWalksAfterEveryChangeOfTheRegiments)
{
    CCountry& swe = Country("SWE");
    Give(1, "SWE", 40);
    CArmy* pFirst = Raise<CArmy>("SWE", _pInfantry, 3);
    CArmy* pSecond = Raise<CArmy>("SWE", _pCavalry, 2, 1);
    const auto Plain = [&swe] {
        const CDefines* pDefines = GetDefines();
        CFixedPoint afSums[3] = {CFixedPoint(0), CFixedPoint(0), CFixedPoint(0)};
        for (const CUnit* pUnit : swe.GetUnits())
        {
            for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
            {
                const int iCategory = pSubUnit->GetUnitType()->GetCategory();
                if (iCategory < 0 || iCategory > CUnitType::_TYPE_ARTILLERY_)
                    continue;
                CFixedPoint fStrength = pSubUnit->GetStrength();
                if (pSubUnit->IsMercenary())
                    fStrength = fStrength * pDefines->GetMilitary(27);
                afSums[iCategory] += fStrength;
            }
        }
        const CFixedPoint fMonthly = pDefines->GetEconomy(11) / CFixedPoint(12);
        CFixedPoint fUpkeep(0);
        for (int i = 0; i < 3; ++i)
            fUpkeep += afSums[i] * swe.GetUnitCost(i, false) * fMonthly;
        return fUpkeep;
    };
    const struct
    {
        const char* _pChange;
        std::function<void()> _change;
    } aCases[] = {
        {"as raised", [] {}},
        {"a regiment of the first hired", [&] { pFirst->GetSubUnit(1)->SetMercenary(true); }},
        {"a hired one weakened", [&] { pFirst->GetSubUnit(1)->SetStrength(CFixedPoint::FromRaw(333)); }},
        {"no longer hired", [&] { pFirst->GetSubUnit(1)->SetMercenary(false); }},
        {"the second's hired one no longer", [&] { pSecond->GetSubUnit(1)->SetMercenary(false); }},
        {"a regiment now artillery", [&] { pSecond->GetSubUnit(0)->SetUnitType(_pArtillery); }},
        {"a hired regiment joins", [&] {
             CRegiment* pHired = new CRegiment();
             pHired->SetUnitType(_pCavalry);
             pHired->SetMercenary(true);
             pFirst->AddSubUnit(pHired);
         }},
        {"a new army of hired", [&] { Raise<CArmy>("SWE", _pArtillery, 2, 2); }},
    };
    for (const auto& c : aCases)
    {
        c._change();
        EXPECT_EQ(swe.GetLandUpkeepBase(), Plain()) << c._pChange;
    }
}
