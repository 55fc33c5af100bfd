// The small world of the province rules' tests: the countries "AAA", "BBB", "PIR", "NAT" and
// "REB" (tag indexes 1 to 5), provinces 0 to 5 made after the test's buildings so that they
// have a slot for each, and map templates the test attaches (provinces 1 to 4 land, 5 a sea
// zone). Static modifiers, buildings and cultures come from the test's texts and are
// released afterwards. The countries have what the country database asks of each (a colour,
// a graphical culture, monarch, leader and ship names), so the fixture's own set-up logs no
// Error line.
#pragma once

#include "gamestate/smallworld.h"

#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/keywords.h"
#include "database/gamelogchannel.h"
#include "foundation/memorylogtarget.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CProvinceRulesTest : public CSmallWorldTest
{
protected:
    static constexpr int SEA_START = 5;

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        const std::size_t iFirst = _pLog->GetEntries().size();
        GetGraphicalCultureTypeDatabase()->Load(Reader("graphicalculturetype.txt", "dozirori\n").release());
        std::string sCountries;
        for (const char* pTag : {"AAA", "BBB", "PIR", "NAT", "REB"})
            sCountries += CountryText(pTag);
        LoadCountries(sCountries);
        MakeProvinces(6);
        const std::vector<CMemoryLogTarget::SEntry> aEntries = _pLog->GetEntries();
        for (std::size_t i = iFirst; i < aEntries.size(); ++i)
            EXPECT_NE(_LOG_ERROR_, aEntries[i]._iChannel) << "set-up: " << aEntries[i]._sText.ToStdString();
    }

    void TearDown() override
    {
        // The units leave their provinces while both still exist.
        for (CCountry* pCountry : _apCountries)
        {
            std::vector<CUnit*> apUnits(pCountry->GetUnits().begin(), pCountry->GetUnits().end());
            pCountry->GetUnits().Clear();
            for (CUnit* pUnit : apUnits)
                delete pUnit;
        }
        CSmallWorldTest::TearDown();
        ReleaseStaticModifierDatabase();
        ReleaseBuildingDatabase();
        ReleaseCultureDatabase();
        ReleaseGraphicalCultureTypeDatabase();
    }

    // A country entry of countries.txt with everything the database checks.
    static std::string CountryText(const std::string& sTag)
    {
        std::string sText = sTag + " = { color = { 10 20 30 } graphical_culture = dozirori monarch_names = { \"" + sTag +
                            " #1\" = 10 }\n";
        for (const char* pList : {"leader_names", "ship_names"})
        {
            sText += std::string(pList) + " = {";
            for (int i = 1; i <= 10; ++i)
                sText += " \"" + sTag + " " + std::to_string(i) + "\"";
            sText += " }\n";
        }
        return sText + "}\n";
    }

    void LoadStaticModifiers(const std::string& sText)
    {
        GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", sText));
    }

    // The buildings, then the provinces made again with their slots.
    void LoadBuildings(const std::string& sText)
    {
        GetBuildingDatabase()->Load(*Reader("buildings.txt", sText));
        MakeProvinces(6);
    }

    void LoadCultures(const std::string& sText)
    {
        GetCultureDatabase()->Load(*Reader("cultures.txt", sText));
    }

    // A map template for the province, kept for the test.
    CProvinceTemplate& Attach(int iId)
    {
        std::unique_ptr<CProvinceTemplate>& pTemplate = _templates[iId];
        pTemplate = std::make_unique<CProvinceTemplate>(iId, 0u, SEA_START);
        Province(iId).SetTemplate(pTemplate.get());
        return *pTemplate;
    }

    static void Border(CProvinceTemplate& from, int iTo, int iKind = CAdjacency::_KIND_NORMAL_)
    {
        from.AddNeighbour(CAdjacency(iKind, iTo, 0));
    }

    static CFixedPoint Raw(int iRaw) { return CFixedPoint::FromRaw(iRaw); }
    static CDate Today() { return GetGameState().GetDate(); }

    std::map<int, std::unique_ptr<CProvinceTemplate>> _templates;
};
