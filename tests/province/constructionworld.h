// The small world of the construction tests: the province rules' world (countries "AAA",
// "BBB", "PIR", "NAT", "REB"; provinces 1 to 4 land, 5 a sea zone once templates are attached)
// with the buildings "temple" (two months) and "fort1", an infantry type, a history world
// for the history entries, the game date 1460.1.1, and a text database holding the texts the
// test defines.
#pragma once

#include "province/provincerulesfixture.h"

#include "foundation/textdatabase.h"
#include "foundation/textentry.h"
#include "foundation/textform.h"
#include "gamestate/gamehistoryworld.h"

#include <memory>

class CConstructionWorldTest : public CProvinceRulesTest
{
protected:
    void SetUp() override
    {
        CProvinceRulesTest::SetUp();
        LoadBuildings("temple = { cost = 100 time = 2 }\nfort1 = { cost = 50 time = 1 }\n");
        GetGameState().SetDate(CDate("1460.1.1"));
        _pWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
        _pInfantry = AddUnitType("infantry", 1);
        _pTexts = new CTextDatabase();
        SetTextDatabase(_pTexts);
    }

    void TearDown() override
    {
        _pWorld.reset();
        CProvinceRulesTest::TearDown();
        SetTextDatabase(nullptr);
    }

    void Define(const CString& sKey, const CString& sMarkup)
    {
        _pTexts->GetOrAdd(sKey)->AddVariants(sMarkup, CTextForm::_LANGUAGE_ENGLISH_);
    }

    // Days pass: the date moves on and every province takes its daily step.
    static void RunDays(int iDays)
    {
        for (int i = 0; i < iDays; ++i)
        {
            CDate date = GetGameState().GetDate();
            date.AddDays(1);
            GetGameState().SetDate(date);
            for (int iId = 1; iId < GetGameState().GetProvinceCount(); ++iId)
                Province(iId).DailyUpdate();
        }
    }

    static const CBuilding* Building(const char* pTag) { return GetBuildingDatabase()->Find(pTag); }

    std::unique_ptr<CGameHistoryWorld> _pWorld;
    CUnitType* _pInfantry = nullptr;
    CTextDatabase* _pTexts = nullptr;   // installed, owned by the holder
};
