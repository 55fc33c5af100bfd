// The computer players' navies on a small coast: Sweden holds land 1 (its capital, base tax 5)
// and 2 (tax 3), Denmark 3 (its capital, tax 4) and 4 (tax 2); each has a port, 1 and 2 on sea
// 5, 3 and 4 on sea 6; sea 7 lies off shore, beside 5 and 6 only.
//
//   K 1 1 2 2 3 3 4 4 K
//   K 1 1 2 2 3 3 4 4 K
//   K 5 5 5 5 6 6 6 6 K
//   K 7 7 7 7 7 7 7 7 K
//
// Ships come of types made per category and cannons; a King keeps only its Admiral of the
// standing children, and the planned ships are filled around what a test runs as the computer
// player's day fills them.
#pragma once

#include "aitest.h"

#include "ai/aiadmiral.h"
#include "ai/aiplayer.h"
#include "ai/airandom.h"
#include "command/createunitcommand.h"
#include "command/mergeunitscommand.h"
#include "command/transfersubunitcommand.h"
#include "country/country.h"
#include "database/unittype.h"
#include "foundation/idregistry.h"
#include "military/navy.h"
#include "military/ship.h"
#include "province/port.h"
#include "province/provincegroup.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace AITest
{
    class CFleetTest : public CAITest
    {
    protected:
        static constexpr int BIG = CUnitType::_TYPE_BIG_SHIP_;
        static constexpr int LIGHT = CUnitType::_TYPE_LIGHT_SHIP_;
        static constexpr int GALLEY = CUnitType::_TYPE_GALLEY_;
        static constexpr int TRANSPORT = CUnitType::_TYPE_TRANSPORT_;

        void SetUp() override
        {
            CAITest::SetUp();
            LoadCountries("SWE = { }\nDAN = { }\nNOR = { }\nPIR = { }\nNAT = { }\n");
            // Navies the Admiral orders take numbers far from those the test raises.
            SetIdCounterFrom(CId(RUNTIME_ID_TYPE, 100000));
            SeedAIRandom(1);
        }

        void TearDown() override
        {
            EndPlanning();
            if (_pKing != nullptr && _pKing->IsActive())
                _pKing->Shutdown();
            _pKing.reset();
            for (CCountry* pCountry : _apCountries)
                pCountry->SetAI(nullptr);
            _apPlayers.clear();
            ClearProvinceGroups();
            CAITest::TearDown();
        }

        void UseCoast()
        {
            UseSmallMap(10, 5, {K, K, K, K, K, K, K, K, K, K,
                                K, 1, 1, 2, 2, 3, 3, 4, 4, K,
                                K, 1, 1, 2, 2, 3, 3, 4, 4, K,
                                K, 5, 5, 5, 5, 6, 6, 6, 6, K,
                                K, 7, 7, 7, 7, 7, 7, 7, 7, K}, 8, 5, "",
                        "1 = { port = { x = 1.5 y = 3.5 } }\n2 = { port = { x = 3.5 y = 3.5 } }\n"
                        "3 = { port = { x = 5.5 y = 3.5 } }\n4 = { port = { x = 7.5 y = 3.5 } }\n");
            Give(1, "SWE", 5);
            Give(2, "SWE", 3);
            Give(3, "DAN", 4);
            Give(4, "DAN", 2);
            Country("SWE").SetCapital(1);
            Country("DAN").SetCapital(3);
            for (CProvince* pProvince : GetProvinceList())
            {
                for (const char* pTag : {"SWE", "DAN", "NOR"})
                    pProvince->SetDiscoveredBy(Tag(pTag), true);
            }
            RebuildGroups();
        }

        // An open sea 130 x 13 (zone 8) around one-pixel provinces: Sweden's land 1 at (2, 1),
        // Denmark's land 2 at (120, 0), zones 3 at (2, 2) below land 1, 4 at (22, 3) and 5 at
        // (23, 2), 20.02 and 21 from zone 3, 6 at (61, 12) and 7 at (62, 2), 59.84 and 60 from it.
        void UseOpenSea()
        {
            std::vector<int> aGrid(130 * 13, 8);
            const auto place = [&aGrid](int iX, int iY, int iId) { aGrid[static_cast<std::size_t>(iY * 130 + iX)] = iId; };
            place(2, 1, 1);
            place(120, 0, 2);
            place(2, 2, 3);
            place(22, 3, 4);
            place(23, 2, 5);
            place(61, 12, 6);
            place(62, 2, 7);
            UseSmallMap(130, 13, aGrid, 9, 3);
            Give(1, "SWE", 1);
            Give(2, "DAN", 1);
            Country("SWE").SetCapital(1);
            Country("DAN").SetCapital(2);
            for (CProvince* pProvince : GetProvinceList())
            {
                for (const char* pTag : {"SWE", "DAN", "NOR"})
                    pProvince->SetDiscoveredBy(Tag(pTag), true);
            }
            RebuildGroups();
        }

        // The groups and the connected ports counted again after owners or ports changed.
        void RebuildGroups()
        {
            ClearProvinceGroups();
            BuildProvinceGroups();
            for (const char* pTag : {"SWE", "DAN", "NOR"})
                Country(pTag).UpdateStatistics();
        }

        // A ship type of the category with that many cannons, made once.
        const CUnitType* Ship(int iCategory, int iCannons = 1)
        {
            const std::pair<int, int> key(iCategory, iCannons);
            auto it = _shipTypes.find(key);
            if (it != _shipTypes.end())
                return it->second;
            const std::string sName = "ship_" + std::to_string(iCategory) + "_" + std::to_string(iCannons);
            CUnitType* pType = AddUnitType(sName.c_str(), 10 + static_cast<int>(_shipTypes.size()));
            Reader(sName + ".txt", std::string("type = ") + CUnitType::GetCategoryKeyword(iCategory) + " base_cannons = "
                                       + std::to_string(iCannons) + "\n")
                ->ReadObject(*pType);
            _shipTypes[key] = pType;
            return pType;
        }

        // n ships of one type.
        std::vector<const CUnitType*> Ships(int iCount, int iCategory, int iCannons = 1)
        {
            return std::vector<const CUnitType*>(static_cast<std::size_t>(iCount), Ship(iCategory, iCannons));
        }

        static std::vector<const CUnitType*> Join(std::vector<const CUnitType*> aFirst, const std::vector<const CUnitType*>& aSecond)
        {
            aFirst.insert(aFirst.end(), aSecond.begin(), aSecond.end());
            return aFirst;
        }

        // A navy of the country in the province with ships of these types, each registered so
        // that orders can name it; strengths and morale full.
        CNavy* Fleet(const char* pTag, int iProvince, const std::vector<const CUnitType*>& apTypes)
        {
            CNavy* pNavy = RaiseUnit<CNavy>(pTag, iProvince, {});
            AddShips(pNavy, apTypes);
            return pNavy;
        }

        void AddShips(CUnit* pNavy, const std::vector<const CUnitType*>& apTypes)
        {
            for (const CUnitType* pType : apTypes)
            {
                CShip* pShip = new CShip();
                pShip->SetUnitType(pType);
                pShip->Register(CId(RUNTIME_ID_TYPE, 50000 + ++_iShips), CString());
                pNavy->AddSubUnit(pShip);
            }
        }

        // A King of the country with only its Admiral of the standing children; the units it
        // finds go to the Admiral at its first think.
        CAIAdmiral& SpawnAdmiral(const char* pTag = "SWE")
        {
            CAIKing& king = SpawnKing(pTag, true);
            std::vector<CAIObject*> apOthers;
            for (CAIObject* pChild : king.GetChildren())
            {
                if (pChild != king.GetAdmiral())
                    apOthers.push_back(pChild);
            }
            for (CAIObject* pChild : apOthers)
                pChild->Shutdown();
            for (int i = 0; i < CAIKing::_REQUEST_CATEGORY_COUNT_; ++i)
                king.ProcessRequests(i);
            king.Think();
            return *king.GetAdmiral();
        }

        // The country's planned ships filled as the computer player's day fills them.
        void BeginPlanning(const char* pTag = "SWE")
        {
            EndPlanning();
            _sPlanning = pTag;
            for (CUnit* pUnit : Country(pTag).GetUnits())
                pUnit->FillAISubUnitList();
        }

        void EndPlanning()
        {
            if (_sPlanning.empty())
                return;
            for (CUnit* pUnit : Country(_sPlanning.c_str()).GetUnits())
                pUnit->ClearAISubUnitList();
            _sPlanning.clear();
        }

        // The country computer-led by a player of its own.
        void MakeComputerLed(const char* pTag)
        {
            _apPlayers.push_back(std::make_unique<CAIPlayer>(Tag(pTag)));
            Country(pTag).SetAI(_apPlayers.back().get());
        }

        // The provinces the posted move orders of the unit lead to, in order.
        std::vector<std::int32_t> MovesOf(const CUnit* pUnit)
        {
            std::vector<std::int32_t> aiTargets;
            for (const CMoveOrderCommand* pMove : PostedOf<CMoveOrderCommand>())
            {
                if (pMove->GetUnit().GetId() == pUnit->GetId())
                    aiTargets.push_back(pMove->GetTarget());
            }
            return aiTargets;
        }

        // The last province the unit was ordered to; 0 when none.
        std::int32_t OrderedTo(const CUnit* pUnit)
        {
            const std::vector<std::int32_t> aiMoves = MovesOf(pUnit);
            return aiMoves.empty() ? 0 : aiMoves.back();
        }

        // The ships the posted transfers move into the unit.
        std::vector<CId> TransfersInto(const CUnit* pUnit)
        {
            std::vector<CId> aIds;
            for (const CTransferSubunitCommand* pTransfer : PostedOf<CTransferSubunitCommand>())
            {
                if (pTransfer->GetReceivingUnit() == pUnit->GetId())
                    aIds.push_back(pTransfer->GetSubUnit().GetId());
            }
            return aIds;
        }

        std::vector<std::int32_t> NaviesOrderedAt()
        {
            std::vector<std::int32_t> aiProvinces;
            for (const CCreateUnitCommand* pCreate : PostedOf<CCreateUnitCommand>())
                aiProvinces.push_back(pCreate->GetProvince());
            return aiProvinces;
        }

        std::map<std::pair<int, int>, const CUnitType*> _shipTypes;
        std::vector<std::unique_ptr<CAIPlayer>> _apPlayers;
        std::string _sPlanning;
        std::uint32_t _iShips = 0;
    };
}
