// The computer players' tests on the small world: a King of the test's own (counting the
// manpower it is handed), plans of no type of their own started under it as their creators
// start them, and a row of six land provinces for the tests that move units or need groups;
// and the fixture of the standing agents and plans, whose King keeps them.
#pragma once

#include "gamestate/smallworld.h"

#include "ai/aiking.h"
#include "ai/aiplan.h"
#include "ai/aitally.h"
#include "command/moveordercommand.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "gamestate/gameeventlisteners.h"
#include "session/localhost.h"

#include <memory>
#include <vector>

namespace AITest
{
    constexpr int K = MapTest::BLACK;

    // A plan of no type of its own, as the later plans will be: it keeps money, manpower,
    // armies, fleets and one province list (for both kinds), and gives its units up when told to.
    class CTestPlan : public CAIPlan
    {
    public:
        CTestPlan(CAIKing* pKing, std::int32_t iType = CAIPlan::_PLAN_DEFEND_) : CAIPlan(pKing), _iType(iType) {}
        std::int32_t GetPlanType() const override { return _iType; }
        bool ProtectsUnits() const override { return _bProtects; }
        float GetMoney() const override { return _fMoney; }
        void AddMoney(float fAmount) override { _fMoney += fAmount; }
        void SubMoney(float fAmount) override { _fMoney -= fAmount; }
        float GetManpower() const override { return _fManpower; }
        void AddManpower(float fAmount) override { _fManpower += fAmount; }
        void SubManpower(float fAmount) override { _fManpower -= fAmount; }
        CList<CUnit*>* GetArmies() override { return &_armies; }
        bool TakeArmy(CUnit* pArmy) override
        {
            AddUnit(pArmy);
            return true;
        }
        void ReleaseArmy(CUnit* pArmy) override { _armies.Remove(_armies.Find(pArmy)); }
        CList<CUnit*>* GetFleets() override { return &_fleets; }
        bool TakeFleet(CUnit* pNavy) override
        {
            AddUnit(pNavy);
            return true;
        }
        void ReleaseFleet(CUnit* pNavy) override { _fleets.Remove(_fleets.Find(pNavy)); }
        CList<CProvince*>* GetProvinces1() override { return &_provinces; }
        void AddProvince1(CProvince* pProvince) override { _provinces.AddTail(pProvince); }
        bool RemoveProvince1(CProvince* pProvince) override { return _provinces.Remove(_provinces.Find(pProvince)); }
        CList<CProvince*>* GetProvinces2() override { return &_provinces; }
        void AddProvince2(CProvince* pProvince) override { _provinces.AddTail(pProvince); }
        bool RemoveProvince2(CProvince* pProvince) override { return RemoveProvince1(pProvince); }
        CProvince* GetProvinceToRequest(int) override { return _pWanted; }

        std::int32_t _iType;
        bool _bProtects = false;
        float _fMoney = 0.0f;
        float _fManpower = 0.0f;
        CList<CUnit*> _armies;
        CList<CUnit*> _fleets;
        CList<CProvince*> _provinces;
        CProvince* _pWanted = nullptr;  // asked for after giving a province away
    };

    // A King that counts the manpower it is handed.
    class CCountingKing : public CAIKing
    {
    public:
        using CAIKing::CAIKing;
        void AddManpower(float fAmount) override
        {
            ++_iManpowerCalls;
            CAIKing::AddManpower(fAmount);
        }
        int _iManpowerCalls = 0;
    };

    class CAITest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            ClearGameListeners();
            StartSession(CSession::_MODE_HOST_);
            GetAITally() = SAITally();
        }

        void TearDown() override
        {
            EndKing();
            ClearGameListeners();
            CSmallWorldTest::TearDown();
        }

        // Land 1 to 6 in a row.
        void UseRow()
        {
            UseSmallMap(8, 3, {K, K, K, K, K, K, K, K,
                               K, 1, 2, 3, 4, 5, 6, K,
                               K, K, K, K, K, K, K, K}, 7, 7);
            for (int i = 1; i <= 6; ++i)
                Province(i).SetDiscoveredBy(Tag("SWE"), true);
        }

        // A King whose standing agents and plans are ended and gone (unless kept), so that a
        // test of the frame or the market sees only what it makes.
        CAIKing& SpawnKing(const char* pTag = "SWE", bool bKeepStanding = false)
        {
            _pKing = std::make_unique<CCountingKing>(Tag(pTag));
            _pKing->RegisterWithNewId();
            _pKing->SpawnChildren();
            if (bKeepStanding)
                return *_pKing;
            while (!_pKing->GetChildren().IsEmpty())
                (*_pKing->GetChildren().begin())->Shutdown();
            for (int i = 0; i < CAIKing::_REQUEST_CATEGORY_COUNT_; ++i)
                _pKing->ProcessRequests(i);
            _pKing->Think();
            // The think makes the transport plan again.
            while (!_pKing->GetChildren().IsEmpty())
                (*_pKing->GetChildren().begin())->Shutdown();
            return *_pKing;
        }

        // The King shut down (its children unsubscribe) and deleted; nothing without one.
        void EndKing()
        {
            if (_pKing != nullptr && _pKing->IsActive())
                _pKing->Shutdown();
            _pKing.reset();
        }

        // A plan started under the parent as a creator starts it, with that weight.
        CTestPlan& StartPlan(CAIObject& parent, std::int32_t iType = CAIPlan::_PLAN_DEFEND_, float fWeight = 0.0f)
        {
            CTestPlan* pPlan = new CTestPlan(_pKing.get(), iType);
            pPlan->AttachToParent(&parent);
            parent.AddChild(pPlan);
            pPlan->SpawnChildren();
            pPlan->SetWeight(fWeight);
            return *pPlan;
        }

        // The country's technology takes a level of the text's keys ("merchants = yes temple = yes").
        void EnableTechnology(const char* pTag, const std::string& sKeys)
        {
            CTechnologyTable table("test", 0);
            Reader("technology.txt", "technology = { " + sKeys + " }\n")->ReadObject(table);
            Country(pTag).GetTechnology()->ApplyLevel(*table.GetLevel(0));
        }

        // The country's treasury becomes the amount (through the one way money reaches it).
        static void SetTreasury(const char* pTag, CFixedPoint fAmount)
        {
            Country(pTag).AddToTreasury(fAmount - Country(pTag).GetTreasury());
        }

        // The posted commands of one type.
        template <typename TCommand>
        std::vector<const TCommand*> PostedOf()
        {
            std::vector<const TCommand*> apFound;
            for (CCommand* pCommand : Posted())
            {
                if (const auto* pFound = dynamic_cast<const TCommand*>(pCommand))
                    apFound.push_back(pFound);
            }
            return apFound;
        }

        std::unique_ptr<CCountingKing> _pKing;
    };

    // Sweden, Denmark, Norway and Finland (and the pirates and natives) in 1460; Sweden's King
    // keeps its standing agents and plans when a test spawns it.
    class CAIStandingTest : public CAITest
    {
    protected:
        void SetUp() override
        {
            CAITest::SetUp();
            LoadCountries("SWE = { }\nDAN = { }\nNOR = { }\nFIN = { }\nPIR = { }\nNAT = { }\n");
            GetGameState().SetDate(CDate("1460.6.1"));
            // The armies the plans order take numbers far from those the tests raise.
            SetIdCounterFrom(CId(RUNTIME_ID_TYPE, 100000));
        }

        CAIKing& SpawnKing(const char* pTag = "SWE") { return CAITest::SpawnKing(pTag, true); }
    };
}
