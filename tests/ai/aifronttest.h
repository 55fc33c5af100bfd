// The fronts' tests on small maps: Sweden's King with its standing plans, front plans made as
// the King makes them, armies held by the plans, the King or nobody, and a leader of some
// manoeuvre for an army that must march faster.
#pragma once

#include "aidefendtest.h"

#include "ai/aiplandefendfront.h"
#include "country/leader.h"
#include "military/war.h"

#include <memory>
#include <vector>

namespace AITest
{
    class CFrontTest : public CDefendTest
    {
    protected:
        void TearDown() override
        {
            for (CArmy* pArmy : _apLed)
                pArmy->SetLeader(nullptr);
            CDefendTest::TearDown();
        }

        // Sweden's 1 to 3 (capital 1) beside Denmark's 4 to 6 (capital 6) in a row, at war;
        // Denmark computer-led, so it is no human enemy.
        void UseFront()
        {
            UseRow(6);
            for (int i = 1; i <= 3; ++i)
                Give(i, "SWE");
            for (int i = 4; i <= 6; ++i)
                Give(i, "DAN");
            Country("SWE").SetCapital(1);
            Country("DAN").SetCapital(6);
            _pWar = StartWar("War", {"SWE"}, {"DAN"});
            BuildGroups();
            MakeComputerLed("DAN");
        }

        // The province changes controller as a game changes it: its groups follow, then the sets.
        static void TakeOver(int iProvince, const char* pTag)
        {
            Occupy(iProvince, pTag);
            RebuildProvinceGroupSets();
        }

        static CAIPlanDefendFront* FrontAt(int iProvince) { return Province(iProvince).GetAIDefendingPlan(); }

        std::vector<CAIPlanDefendFront*> Fronts()
        {
            return std::vector<CAIPlanDefendFront*>(_pKing->GetDefencePlans().begin(), _pKing->GetDefencePlans().end());
        }

        // A front plan of the King for the provinces, of the first one's group.
        CAIPlanDefendFront& MakeFront(std::initializer_list<int> aiProvinces)
        {
            CAIPlanDefendFront* pPlan = _pKing->CreateDefencePlan(aiProvinces.size() > 0 ? GroupOf(*aiProvinces.begin()) : nullptr);
            for (int iProvince : aiProvinces)
                pPlan->AddRecord(&Province(iProvince));
            return *pPlan;
        }

        // An army of full regiments, handed to the holder (none: nobody's).
        CArmy* ArmyFor(CAIObject* pHolder, const char* pTag, int iProvince, int iRegiments)
        {
            CArmy* pArmy = Army(pTag, iProvince, iRegiments, false);
            if (pHolder != nullptr)
                pHolder->TakeArmy(pArmy);
            return pArmy;
        }

        // Every regiment of the army at that morale (thousandths).
        static void SetMorale(CUnit* pArmy, std::int32_t iRaw)
        {
            for (CSubUnit* pRegiment : pArmy->GetSubUnits())
                pRegiment->SetMorale(CFixedPoint::FromRaw(iRaw));
        }

        // A leader of that manoeuvre leads the army.
        void Lead(CArmy* pArmy, int iManoeuvre)
        {
            _apLeaders.push_back(std::make_unique<CLeader>());
            Reader("leader.txt", "manuever = " + std::to_string(iManoeuvre) + "\n")->ReadObject(*_apLeaders.back());
            pArmy->SetLeader(_apLeaders.back().get());
            _apLed.push_back(pArmy);
        }

        CWar* _pWar = nullptr;
        std::vector<std::unique_ptr<CLeader>> _apLeaders;  // outlive the armies they lead
        std::vector<CArmy*> _apLed;
    };
}
