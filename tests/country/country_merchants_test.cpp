// A country's merchants on the small world: the cost with its factors, the travel time's
// bounds, the placement and compete chances within 1..99, the rival choice, the sending test
// and the panel's reason text in their order, the send_merchant command's checks and effect,
// and the merchants a new game places.
#include "gamestate/smallworld.h"

#include "command/sendmerchantcommand.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "database/defines.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "foundation/random.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"

#include <memory>
#include <string>

namespace
{
class CountryMerchants : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        GetGameState().SetDate(CDate("1460.3.10"));
        Give(1, "SWE");
        Give(2, "DAN");
        for (int i = 1; i <= 3; ++i)
            Province(i).SetDiscoveredBy(Tag("SWE"), true);
        _pCentre = GetGameState().GetCotManager().CreateCenter(Province(2), false);
    }

    void TearDown() override
    {
        GetGameState().Reset();
        ReleaseDefines();
        CSmallWorldTest::TearDown();
    }

    void LoadDefines(const std::string& sText)
    {
        Reader("defines.txt", sText);
        ReleaseDefines();
        GetDefines()->Load(CString(_game.Join("defines.txt").c_str()));
    }

    // The technology flags of a level text ("merchants = yes monopoly = yes") for Sweden.
    void GiveSwedenTechnology(const std::string& sFlags)
    {
        CTechnologyLevel level(0);
        Reader("level.txt", sFlags)->ReadObject(level);
        Country("SWE").GetTechnology()->ApplyLevel(level);
    }

    void SetLevels(int iSwedes, int iDanes)
    {
        _pCentre->GetMerchants(Tag("SWE"))->SetLevel(iSwedes);
        _pCentre->GetMerchants(Tag("DAN"))->SetLevel(iDanes);
        _pCentre->RecalcLevel();
    }

    CCenterOfTrade* _pCentre = nullptr;
};
}

TEST_F(CountryMerchants, TheCostMultipliesItsFactorsInTurn)
{
    const struct
    {
        const char* _pName;
        const char* _pBase;         // the countries' base values
        const char* _pController;   // of the seat, province 2 of Denmark
        std::int32_t _iCost;
    } aCases[] = {
        {"foreign seat", "", "DAN", 12500},
        {"merchant_cost -0.95 counts as 0.1", "merchant_cost = -0.95", "DAN", 1250},
        {"merchant_cost 1 doubles", "merchant_cost = 1", "DAN", 25000},
        // The pirates are at war with everybody: 10 x 1.33 x 1.25.
        {"a controller at war with us", "", "PIR", 16625},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        LoadBaseValues(c._pBase);
        Country("SWE").UpdateModifiers();
        Province(2).SetController(Tag(c._pController), GetGameState().GetDate(), false);
        EXPECT_EQ(c._iCost, Country("SWE").GetMerchantCost(*_pCentre).GetRaw());
    }
    // The seat's owner pays no foreign factor.
    LoadBaseValues("");
    Country("DAN").UpdateModifiers();
    Province(2).SetController(Tag("DAN"), GetGameState().GetDate(), false);
    EXPECT_EQ(CFixedPoint(10), Country("DAN").GetMerchantCost(*_pCentre));
}

// Without a map the seat lies 2000 from every capital.
TEST_F(CountryMerchants, TheTravelTimeStaysWithinFourteenAndNinetyDays)
{
    const struct
    {
        const char* _pDefines;
        int _iDays;
    } aCases[] = {
        {"economy = { 0 0 0 0 0 0 0 0 0 0 0 0 0 10 0.25 }", 90},
        {"economy = { 0 0 0 0 0 0 0 0 0 0 0 0 0 10 0 }", 14},
        {"economy = { 0 0 0 0 0 0 0 0 0 0 0 0 0 10 0.02 }", 41},
    };
    for (const auto& c : aCases)
    {
        LoadDefines(c._pDefines);
        EXPECT_EQ(c._iDays, Country("SWE").GetMerchantTravelTime(*_pCentre)) << c._pDefines;
    }
}

TEST_F(CountryMerchants, ChancesStayWithinOneAndNinetyNinePercent)
{
    const struct
    {
        const char* _pName;
        const char* _pBase;
        const char* _pTechnology;
        int _iSwedes;
        std::int32_t _iPlacement;
    } aCases[] = {
        {"base", "", "", 4, 35000},
        {"one short of a monopoly without the technology", "", "", 5, 0},
        {"with the technology", "", "monopoly = yes", 5, 35000},
        {"above 99", "merchant_placement_chance = 2", "monopoly = yes", 0, 99000},
        {"below 1", "merchant_placement_chance = -2", "monopoly = yes", 0, 1000},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        LoadBaseValues(c._pBase);
        Country("SWE").UpdateModifiers();
        if (*c._pTechnology != '\0')
            GiveSwedenTechnology(c._pTechnology);
        SetLevels(c._iSwedes, 0);
        EXPECT_EQ(c._iPlacement, Country("SWE").GetMerchantPlacementChance(*_pCentre).GetRaw());
    }
    // The compete chance's define pushed past either end.
    for (const auto& c : {std::make_pair("economy = { 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 }", 99000),
                          std::make_pair("economy = { 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 }", 1000),
                          std::make_pair("economy = { 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.5 }", 50000)})
    {
        LoadDefines(c.first);
        EXPECT_EQ(c.second, Country("SWE").GetMerchantCompeteChance(*_pCentre, Country("DAN")).GetRaw()) << c.first;
    }
}

TEST_F(CountryMerchants, TheRivalIsTheBestScoringOtherCountryWithOneDrawEach)
{
    SetLevels(3, 4);
    SetRandomCallCount(0);
    EXPECT_EQ(&Country("DAN"), Country("SWE").ChooseMerchantRival(*_pCentre));
    EXPECT_EQ(1u, GetRandomCallCount());
    // A trade agreement of the other towards us, or nobody else there: no rival, no draw.
    SetLevels(3, 0);
    SetRandomCallCount(0);
    EXPECT_EQ(nullptr, Country("SWE").ChooseMerchantRival(*_pCentre));
    EXPECT_EQ(0u, GetRandomCallCount());
}

// Sweden knows the Danish seat, has 2 merchant envoys and 100 ducats; the cost is 12.5.
TEST_F(CountryMerchants, SendingTestsItsConditionsAndThePanelNamesTheFirstThatFails)
{
    CCountry& swe = Country("SWE");
    swe.AddEnvoys(1, CFixedPoint(2));
    swe.AddToTreasury(CFixedPoint(100) - swe.GetTreasury());
    EXPECT_FALSE(swe.CanSendMerchant(*_pCentre));
    EXPECT_EQ(CString("COTNOTECH"), swe.GetSendMerchantText(*_pCentre));
    GiveSwedenTechnology("merchants = yes");
    const struct
    {
        const char* _pName;
        int _iSwedes, _iDanes, _iEnRoute;
        std::int32_t _iTreasury;
        bool _bCan;
        const char* _pText;
    } aCases[] = {
        {"may send", 0, 0, 0, 100000, true, ""},
        {"one short of a monopoly without the technology", 5, 0, 0, 100000, false, "COTNOMONOPOLY"},
        {"a full centre: the panel says compete, money is still tested", 0, 20, 0, 1000, false, "COTCOMPETE"},
        {"a full centre with the money", 0, 20, 0, 100000, true, "COTCOMPETE"},
        {"six on the way", 0, 0, 6, 100000, false, "COTENROUTE"},
        {"too poor", 0, 0, 0, 12000, false, "COTMONEY"},
        // Above the monopoly count a monopolist makes the centre full.
        {"a Danish monopoly among 8", 2, 6, 1, 100000, true, "COTCOMPETE"},
        {"a Danish monopoly, ours on the way one short", 0, 6, 4, 100000, true, ""},
        {"a Danish monopoly, ours on the way would make five", 0, 6, 5, 100000, false, "COTMONOPOLY"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        SetLevels(c._iSwedes, c._iDanes);
        _pCentre->GetMerchants(Tag("SWE"))->ClearEnRoute();
        for (int i = 0; i < c._iEnRoute; ++i)
            _pCentre->GetMerchants(Tag("SWE"))->AddEnRoute(DATE_NEVER);
        swe.AddToTreasury(CFixedPoint::FromRaw(c._iTreasury) - swe.GetTreasury());
        EXPECT_EQ(c._bCan, swe.CanSendMerchant(*_pCentre));
        const CString sText = swe.GetSendMerchantText(*_pCentre);
        EXPECT_EQ(std::string(c._pText), std::string(sText.CStr()).substr(0, std::string(c._pText).size()));
        EXPECT_EQ(*c._pText == '\0', sText.IsEmpty());
    }
}

TEST_F(CountryMerchants, SendMerchantTakesAnEnvoyPaysAndStartsAMerchantOnTheWay)
{
    CCountry& swe = Country("SWE");
    const CSendMerchantCommand command(Tag("SWE"), 2);
    // 0.9 envoys are no merchant.
    swe.AddEnvoys(1, CFixedPoint::FromRaw(900) - swe.GetEnvoys(1));
    EXPECT_FALSE(std::unique_ptr<CCommand>(command.Clone(CString()))->IsValid());
    swe.AddEnvoys(1, CFixedPoint::FromRaw(1100));
    // A province that trades through no centre is nowhere to send a merchant.
    EXPECT_FALSE(std::unique_ptr<CCommand>(CSendMerchantCommand(Tag("SWE"), 3).Clone(CString()))->IsValid());

    const struct
    {
        const char* _pName;
        bool _bComputer;
        std::int32_t _iTreasury, _iAfter;
        bool _bValid;
    } aCases[] = {
        {"a player pays", false, 100000, 87500, true},
        {"a player who cannot pay may not send", false, 12000, 12000, false},
        {"a computer player is paid back first", true, 12000, 12000, true},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        GetGameState().SetController(Tag("SWE"), c._bComputer ? CGameState::_CONTROLLER_COMPUTER_ : CGameState::_CONTROLLER_LOCAL_);
        swe.AddEnvoys(1, CFixedPoint(2) - swe.GetEnvoys(1));
        swe.AddToTreasury(CFixedPoint::FromRaw(c._iTreasury) - swe.GetTreasury());
        _pCentre->GetMerchants(Tag("SWE"))->ClearEnRoute();
        const CFixedPoint fBooked = swe.GetLedger().GetThisMonthExpense(CCountryLedger::_EXPENSE_MERCHANT_);
        std::unique_ptr<CCommand> pCommand(command.Clone(CString()));
        ASSERT_EQ(c._bValid, pCommand->IsValid());
        if (!c._bValid)
            continue;
        pCommand->Execute();
        EXPECT_EQ(c._iAfter, swe.GetTreasury().GetRaw());
        EXPECT_EQ(CFixedPoint(1), swe.GetEnvoys(1));
        EXPECT_EQ(12500, (swe.GetLedger().GetThisMonthExpense(CCountryLedger::_EXPENSE_MERCHANT_) - fBooked).GetRaw());
        ASSERT_EQ(1, _pCentre->GetMerchants(Tag("SWE"))->GetEnRouteCount());
        CDate arrival = GetGameState().GetDate();
        arrival.AddDays(swe.GetMerchantTravelTime(*_pCentre));
        EXPECT_EQ(arrival, _pCentre->GetMerchants(Tag("SWE"))->GetEnRoute().GetHead()->GetValue()->GetArrival());
    }
}

// Sweden's 2 yearly merchants: at its own seat at least 3; a small country places one in a
// centre of its culture group only while it owns no centre.
TEST_F(CountryMerchants, ANewGamePlacesMerchantsWhereTheCountryKnowsTheSeat)
{
    LoadBaseValues("merchants = 2");
    Country("SWE").UpdateModifiers();
    CCenterOfTrade* pOwn = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    Country("SWE").UpdateStatistics();
    Country("SWE").PlaceStartingMerchants();
    EXPECT_EQ(3, pOwn->GetMerchants(Tag("SWE"))->GetLevel());
    // Both without a culture count as one group, but Sweden owns a centre now.
    EXPECT_EQ(0, _pCentre->GetMerchants(Tag("SWE"))->GetLevel());
    // A full centre takes what is left.
    pOwn->GetMerchants(Tag("DAN"))->SetLevel(18);
    pOwn->GetMerchants(Tag("SWE"))->SetLevel(0);
    pOwn->RecalcLevel();
    Country("SWE").PlaceStartingMerchants();
    EXPECT_EQ(2, pOwn->GetMerchants(Tag("SWE"))->GetLevel());
    EXPECT_EQ(20, pOwn->GetLevel());
    // Annexed, a country leaves every centre.
    pOwn->GetMerchants(Tag("SWE"))->AddEnRoute(DATE_NEVER);
    Country("SWE").LeaveCentersOfTrade();
    EXPECT_EQ(0, pOwn->GetMerchants(Tag("SWE"))->GetLevel());
    EXPECT_EQ(0, pOwn->GetMerchants(Tag("SWE"))->GetEnRouteCount());
}
