// The land defence's tests on small maps: the standing plans of Sweden's King, armies of full
// regiments the DEFEND plan holds (or not), province groups and their sets built as a shown
// game builds them, forts, the planned lists filled around what a test runs, and the orders
// posted.
#pragma once

#include "aitest.h"

#include "ai/aidefendplan.h"
#include "ai/aiplayer.h"
#include "command/assaultcommand.h"
#include "command/cancelmovementcommand.h"
#include "command/createunitcommand.h"
#include "command/moveordercommand.h"
#include "command/transfersubunitcommand.h"
#include "database/buildingdatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "country/countrytest.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/regiment.h"
#include "province/provincegroup.h"
#include "province/provincegroupset.h"

#include <memory>
#include <vector>

namespace AITest
{
    class CDefendTest : public CAIStandingTest
    {
    protected:
        void TearDown() override
        {
            EndKing();
            for (CCountry* pCountry : _apCountries)
                pCountry->SetAI(nullptr);
            _apPlayers.clear();
            GetGameState().GetCombatManager().Reset();
            ClearProvinceGroups();
            CAIStandingTest::TearDown();
            if (_bBuildings)
                ReleaseBuildingDatabase();
        }

        // The provinces of the grid (land below iSeaStarts), each land province with supply.
        void UseMap(int iWidth, int iHeight, const std::vector<int>& aGrid, int iProvinces, int iSeaStarts,
                    const std::string& sAdjacencies = "", const std::string& sPositions = "")
        {
            UseSmallMap(iWidth, iHeight, aGrid, iProvinces, iSeaStarts, sAdjacencies, sPositions);
            ReleaseStaticModifierDatabase();
            GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", _sStaticModifiers));
            _bBaseValuesLoaded = true;
            // A human's armies walk only where the country has been.
            for (CProvince* pProvince : GetProvinceList())
                for (const char* pTag : {"SWE", "DAN", "NOR"})
                    pProvince->SetDiscoveredBy(Tag(pTag), true);
        }

        // Every province's table made again (supply among it), then the groups and their sets.
        static void BuildGroups()
        {
            for (CProvince* pProvince : GetProvinceList())
                pProvince->Recalculate();
            ClearProvinceGroups();
            BuildProvinceGroups();
            RebuildProvinceGroupSets();
        }

        // Land 1 to iCount in a row.
        void UseRow(int iCount)
        {
            std::vector<int> aGrid(static_cast<std::size_t>(iCount + 2) * 3, K);
            for (int i = 1; i <= iCount; ++i)
                aGrid[static_cast<std::size_t>(iCount + 2 + i)] = i;
            UseMap(iCount + 2, 3, aGrid, iCount + 1, iCount + 1);
        }

        // The country computer-led, so it threatens nobody by being human.
        void MakeComputerLed(const char* pTag)
        {
            _apPlayers.push_back(std::make_unique<CAIPlayer>(Tag(pTag)));
            Country(pTag).SetAI(_apPlayers.back().get());
        }

        CAIDefendPlan& Plan() { return *_pKing->GetDefendPlan(); }

        // An army of full regiments, each registered so that orders can name it, held by the plan.
        CArmy* Army(const char* pTag, int iProvince, int iRegiments, bool bToPlan = true)
        {
            CArmy* pArmy = RaiseUnit<CArmy>(pTag, iProvince, {});
            for (int i = 0; i < iRegiments; ++i)
            {
                CRegiment* pRegiment = new CRegiment();
                pRegiment->SetStrength(CFixedPoint(1));
                pRegiment->SetMorale(CFixedPoint(1));
                pRegiment->Register(CId(4713, ++_iRegiments), CString());
                pArmy->AddSubUnit(pRegiment);
            }
            if (bToPlan)
                Plan().TakeArmy(pArmy);
            return pArmy;
        }

        // The planned lists filled as the computer player's day fills them.
        static void StartPlanning(const char* pTag)
        {
            for (CUnit* pUnit : Country(pTag).GetUnits())
                pUnit->FillAISubUnitList();
        }

        static void StopPlanning(const char* pTag)
        {
            for (CUnit* pUnit : Country(pTag).GetUnits())
                pUnit->ClearAISubUnitList();
        }

        int CountPosted(std::uint32_t iType)
        {
            int iCount = 0;
            for (CCommand* pCommand : Posted())
                iCount += pCommand->GetType() == iType ? 1 : 0;
            return iCount;
        }

        // The provinces a unit was ordered to, in order, the last being its destination.
        std::vector<int> OrderedTargets(const CUnit* pUnit)
        {
            std::vector<int> aTargets;
            for (const CMoveOrderCommand* pMove : PostedOf<CMoveOrderCommand>())
            {
                if (pMove->GetUnit().GetId() == pUnit->GetId())
                    aTargets.push_back(pMove->GetTarget());
            }
            return aTargets;
        }

        // The fort building, before the provinces are made (they take the buildings there are).
        void LoadForts()
        {
            GetBuildingDatabase()->Load(*Reader("buildings.txt", "fort1 = { cost = 100 time = 12 fort_level = 1 }\n"
                                                                 "fort3 = { cost = 300 time = 36 fort_level = 3 }\n"));
            _bBuildings = true;
        }

        // Forts of level 1 (or of the name) in the provinces, with full garrisons.
        static void BuildForts(std::initializer_list<int> aiProvinces, const char* pFort = "fort1")
        {
            for (int iProvince : aiProvinces)
            {
                Province(iProvince).AddBuilding(GetBuildingDatabase()->Find(pFort), false);
                Province(iProvince).Recalculate();
                Province(iProvince).SetGarrison(CFixedPoint(1000));
            }
        }

        static void GiveInfantryShock(const char* pTag) { GiveTechnology(pTag, "infantry_shock = 1.0"); }

        // The country's technology effects become those of one level of the keys.
        static void GiveTechnology(const char* pTag, const char* pKeys)
        {
            CTechnologyLevel level(1);
            CTextSource source(pKeys);
            level.Read(*source);
            Country(pTag).GetTechnology()->ResetEffects();
            Country(pTag).GetTechnology()->ApplyLevel(level);
        }

        static CProvinceGroup* GroupOf(int iProvince) { return Province(iProvince).GetProvinceGroup(); }

        // Land has supply; a test may add that cores lose it.
        std::string _sStaticModifiers = "land_province = { supply_limit = 1 }\n";
        std::vector<std::unique_ptr<CAIPlayer>> _apPlayers;
        std::uint32_t _iRegiments = 0;
        bool _bBuildings = false;
    };
}
