// The centres of trade on the small world: a merchant's arrival in each of its cases (the
// draws scripted and counted), a month of stagnation worked out by hand, the assignment of
// provinces to two centres, the founding and the stagnated removal, a country's trade income,
// duties and fees from a table worked out by hand, and the manager's save block.
#include "gamestate/smallworld.h"

#include "country/country.h"
#include "country/countryledger.h"
#include "country/relation.h"
#include "database/culturedatabase.h"
#include "database/defines.h"
#include "database/religiondatabase.h"
#include "database/tradegoodsdatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/messagetypedatabase.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
class CotTradeTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        std::unique_ptr<CPersistentReader> pReader = Reader(
            "messagetypes.txt", "COTGAIN = { }\nCOTREMOVE = { }\nMERCHANTFAIL = { }\nMERCHANTSUCCESS = { }\n"
                                "MERCTHEYLOOSE = { }\nMERCWELOOSE = { }\nMERCCOMPETEFAIL = { }\n");
        GetMessageTypeDatabase()->Load(*pReader);
        GetMessageTypeDatabase()->Enable();
        GetGameState().SetScreen(&_screen);
        GetGameState().SetPlayerTag(Tag("SWE"));
        GetGameState().SetDate(CDate("1460.3.10"));
        Give(1, "SWE");
        Give(2, "DAN");
        for (int i = 1; i <= 3; ++i)
            for (const char* pTag : {"SWE", "DAN"})
                Province(i).SetDiscoveredBy(Tag(pTag), true);
    }

    void TearDown() override
    {
        GetGameState().Reset();
        GetGameState().SetScreen(nullptr);
        GetGameState().SetPlayerTag(CCountryTag());
        if (_bGoodsLoaded)
            ReleaseTradeGoodsDatabase();
        if (_bCulturesLoaded)
            ReleaseCultureDatabase();
        ReleaseDefines();
        CSmallWorldTest::TearDown();
    }

    static CCotManager& Manager() { return GetGameState().GetCotManager(); }

    // The defines of the text in place of the built-in ones, for the test's time.
    void LoadDefines(const std::string& sText)
    {
        Reader("defines.txt", sText);
        ReleaseDefines();
        GetDefines()->Load(CString(_game.Join("defines.txt").c_str()));
    }

    // A centre seated in the province, the levels set by tag (the centre recounts them).
    static CCenterOfTrade& Centre(int iSeat, std::initializer_list<std::pair<const char*, int>> levels = {})
    {
        CCenterOfTrade* pCentre = Manager().FindCenter(Province(iSeat));
        if (pCentre == nullptr)
            pCentre = Manager().CreateCenter(Province(iSeat), false);
        for (const auto& level : levels)
            pCentre->GetMerchants(Tag(level.first))->SetLevel(level.second);
        pCentre->RecalcLevel();
        return *pCentre;
    }

    // The message types dispatched since the last look, in order.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> aTypes;
        for (const std::string& sLine : Lines(_LOG_GAME_))
        {
            // "<date> <TYPE>_LOG": the texts are their keys here.
            const std::size_t iEnd = sLine.find("_LOG");
            const std::size_t iStart = sLine.rfind(' ', iEnd);
            aTypes.push_back(sLine.substr(iStart == std::string::npos ? 0 : iStart + 1, iEnd - (iStart == std::string::npos ? 0 : iStart + 1)));
        }
        _pLog->Clear();
        return aTypes;
    }

    void LoadGoods(const std::string& sText)
    {
        GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", sText));
        _bGoodsLoaded = true;
    }

    static std::string WriteText(const CPersistent& object)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
            writer.WriteTopLevel(object);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    CNullGameIdler _screen;
    bool _bGoodsLoaded = false;
    bool _bCulturesLoaded = false;
};

std::function<bool(int)> Any() { return [](int) { return true; }; }
std::function<bool(int)> Below(int iChance) { return [iChance](int r) { return r % 100 < iChance; }; }
std::function<bool(int)> NotBelow(int iChance) { return [iChance](int r) { return r % 100 >= iChance; }; }
}

// With the built-in defines: 6 merchants make a monopoly, a centre has 20 places, a merchant
// is placed below 35 and wins a competition below 50; every rival scores above 0 here.
TEST_F(CotTradeTest, AnArrivingMerchantIsPlacedCompetesOrFailsAsItsCentreStands)
{
    const struct
    {
        const char* _pName;
        const char* _pSender;
        int _iSwedes, _iDanes;                          // levels before
        std::vector<std::function<bool(int)>> _aDraws;  // in order; their count is checked
        int _iSwedesAfter, _iDanesAfter;
        int _iRelationChange;                           // the sender's towards the other, thousandths
        std::vector<std::string> _aMessages;
    } aCases[] = {
        // A rival is chosen (one draw), the centre is not full, then the placement draw.
        {"placed", "SWE", 0, 5, {Any(), Below(35)}, 1, 5, 0, {"MERCHANTSUCCESS"}},
        {"not placed", "SWE", 0, 5, {Any(), NotBelow(35)}, 0, 5, 0, {"MERCHANTFAIL"}},
        // Nobody but the sender to compete with: no draw at all.
        {"own monopoly", "SWE", 6, 0, {}, 6, 0, 0, {"MERCHANTFAIL"}},
        {"another's own monopoly, no message", "DAN", 0, 6, {}, 0, 6, 0, {}},
        {"full without a rival fails whoever sends", "DAN", 0, 20, {}, 0, 20, 0, {"MERCHANTFAIL"}},
        // Two rival choices (the test, then the rival itself), then the competition draw.
        {"competition won", "SWE", 0, 20, {Any(), Any(), Below(50)}, 0, 19, -5000, {"MERCTHEYLOOSE"}},
        {"competition lost", "SWE", 0, 20, {Any(), Any(), NotBelow(50)}, 0, 20, 0, {"MERCCOMPETEFAIL"}},
        {"competition won against the player", "DAN", 20, 0, {Any(), Any(), Below(50)}, 19, 0, -5000, {"MERCWELOOSE"}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        CCenterOfTrade& centre = Centre(1, {{"SWE", c._iSwedes}, {"DAN", c._iDanes}});
        centre.SetStagnation(CFixedPoint(40));
        const CCountryTag sender = Tag(c._pSender);
        const CCountryTag other = Tag(c._pSender == std::string("SWE") ? "DAN" : "SWE");
        CRelation* pRelation = Country(c._pSender).GetRelation(other);
        const CFixedPoint fRelation = pRelation->GetValue();
        centre.GetMerchants(sender)->AddEnRoute(GetGameState().GetDate());
        ASSERT_TRUE(SeedForDraws(c._aDraws));
        SetRandomCallCount(0);
        TakeMessages();

        centre.Update();

        EXPECT_EQ(c._aDraws.size(), GetRandomCallCount());
        EXPECT_EQ(0, centre.GetMerchants(sender)->GetEnRouteCount());
        EXPECT_EQ(c._iSwedesAfter, centre.GetMerchants(Tag("SWE"))->GetLevel());
        EXPECT_EQ(c._iDanesAfter, centre.GetMerchants(Tag("DAN"))->GetLevel());
        EXPECT_EQ(CFixedPoint::FromRaw(-10), centre.GetStagnation());
        EXPECT_EQ(c._iRelationChange, (pRelation->GetValue() - fRelation).GetRaw());
        EXPECT_EQ(c._aMessages, TakeMessages());
        pRelation->SetValue(fRelation);
    }
    EXPECT_TRUE(Lines(_LOG_ERROR_).empty());
}

TEST_F(CotTradeTest, AMerchantArrivesOnItsDayAndNotBefore)
{
    CCenterOfTrade& centre = Centre(1);
    CDate tomorrow = GetGameState().GetDate();
    tomorrow.AddDays(1);
    centre.GetMerchants(Tag("DAN"))->AddEnRoute(tomorrow);
    centre.Update();
    EXPECT_EQ(1, centre.GetMerchants(Tag("DAN"))->GetEnRouteCount());
    GetGameState().SetDate(tomorrow);
    ASSERT_TRUE(SeedForDraws({Below(35)}));
    centre.Update();
    EXPECT_EQ(0, centre.GetMerchants(Tag("DAN"))->GetEnRouteCount());
    EXPECT_EQ(1, centre.GetMerchants(Tag("DAN"))->GetLevel());
}

// The day's step skips the entries until the first arrival it knows of: however a merchant
// was set on the way, it lands on its day and no other.
TEST_F(CotTradeTest, EveryWayOnTheRoadLandsTheMerchantOnItsDay)
{
    const CDate start = GetGameState().GetDate();
    const auto Day = [&start](int iDays) {
        CDate date = start;
        date.AddDays(iDays);
        return date;
    };
    const struct
    {
        const char* _pName;
        std::function<void(CCenterOfTrade&)> _set;  // on the start day, after a first step
        std::vector<int> _aiArrivals;               // days after the start
    } aCases[] = {
        {"sent", [&](CCenterOfTrade& c) { c.GetMerchants(Tag("DAN"))->AddEnRoute(Day(3)); }, {3}},
        {"an earlier one after a later one",
         [&](CCenterOfTrade& c) {
             c.GetMerchants(Tag("DAN"))->AddEnRoute(Day(8));
             c.Update();
             c.GetMerchants(Tag("SWE"))->AddEnRoute(Day(2));
         },
         {2, 8}},
        {"read from a save",
         [&](CCenterOfTrade& c) {
             Reader("merchants.txt", "level=0\nenroute={ date=\"" + std::string(Day(4).ToString().CStr()) + "\" }\n}\n")
                 ->ReadObject(*c.GetMerchants(Tag("DAN")));
         },
         {4}},
        {"moved to another country's entry",
         [&](CCenterOfTrade& c) {
             c.GetMerchants(Tag("DAN"))->AddEnRoute(Day(5));
             c.GetMerchants(Tag("DAN"))->MoveEnRouteTo(*c.GetMerchants(Tag("SWE")));
         },
         {5}},
        {"called back and sent again later",
         [&](CCenterOfTrade& c) {
             c.GetMerchants(Tag("DAN"))->AddEnRoute(Day(1));
             c.GetMerchants(Tag("DAN"))->ClearEnRoute();
             c.GetMerchants(Tag("DAN"))->AddEnRoute(Day(6));
         },
         {6}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        GetGameState().SetDate(start);
        CCenterOfTrade& centre = Centre(1);
        centre.Update();
        c._set(centre);
        const auto OnTheWay = [&centre] {
            int iCount = 0;
            for (const auto& pMerchants : centre.GetMerchantList())
                iCount += pMerchants->GetEnRouteCount();
            return iCount;
        };
        for (int iDay = 0; iDay <= 9; ++iDay)
        {
            GetGameState().SetDate(Day(iDay));
            centre.Update();
            const int iExpected =
                static_cast<int>(std::count_if(c._aiArrivals.begin(), c._aiArrivals.end(), [iDay](int iArrival) { return iArrival > iDay; }));
            EXPECT_EQ(iExpected, OnTheWay()) << "day " << iDay;
        }
        Manager().RemoveCenter(Province(1), false);
    }
}

// A centre keeps its seat's distances: each is the province's own measure to the seat, asked
// once or again, without a map, and after a save moved the centre to another seat.
TEST_F(CotTradeTest, ACentresKeptDistancesAreThoseOfItsSeat)
{
    const auto ExpectSeatDistances = [](const CCenterOfTrade& centre, const char* pWhen) {
        SCOPED_TRACE(pWhen);
        for (int iRound = 0; iRound < 2; ++iRound)
        {
            for (int i = 1; i < static_cast<int>(GetProvinceList().size()); ++i)
                EXPECT_EQ(Province(i).GetDistanceTo(*centre.GetProvince()), centre.GetSeatDistance(Province(i)))
                    << "province " << i << ", round " << iRound;
        }
    };
    ExpectSeatDistances(Centre(1), "no map");
    Manager().Reset();
    constexpr int K = MapTest::BLACK;
    UseSmallMap(9, 4, {K, K, K, K, K, K, K, K, K,
                       K, 1, 1, 2, K, 3, 3, 3, K,
                       K, 4, 4, 4, 4, 4, 5, 5, K,
                       K, K, K, K, K, K, K, K, K}, 6, 4);
    CCenterOfTrade& centre = Centre(1);
    ExpectSeatDistances(centre, "seat 1");
    EXPECT_NE(CFixedPoint(0), centre.GetSeatDistance(Province(3)));
    Reader("centre.txt", "location=3\n}\n")->ReadObject(centre);
    ASSERT_EQ(&Province(3), centre.GetProvince());
    ExpectSeatDistances(centre, "seat 3 read");
}

// One centre seated in province 1 (SWE); Denmark's province 2 joins it, 3 has no owner: a
// payment per member and country with merchants. Stagnation moves by the month's delta / 12,
// truncated to thousandths.
TEST_F(CotTradeTest, AMonthMovesEachCentresStagnationByItsLevelAndPayments)
{
    const struct
    {
        const char* _pName;
        std::vector<std::pair<const char*, int>> _aLevels;  // in centre 1
        std::int32_t _iDelta;                               // thousandths
    } aCases[] = {
        {"empty: below 8, under 2 payments: (1 + 2) / 12", {}, 250},
        {"13 merchants of one country, a monopoly, two payments: (1 - 0.5 + 1.15) / 12", {{"SWE", 13}}, 137},
        {"a monopoly of 20, four payments: (1 - 1.5 + 1.15) / 12", {{"SWE", 14}, {"DAN", 6}}, 54},
        {"a monopoly below 8, four payments: (1 + 1 + 1.15) / 12", {{"SWE", 1}, {"DAN", 6}}, 262},
        {"16 merchants, a monopoly, four payments: (1 - 1 + 1.15) / 12", {{"SWE", 11}, {"DAN", 5}}, 95},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        CCenterOfTrade& centre = Centre(1);
        for (const std::unique_ptr<CCotMerchants>& pMerchants : centre.GetMerchantList())
            pMerchants->SetLevel(0);
        for (const auto& level : c._aLevels)
            centre.GetMerchants(Tag(level.first))->SetLevel(level.second);
        centre.SetStagnation(CFixedPoint(10));
        Manager().MonthlyUpdate();
        EXPECT_EQ(10000 + c._iDelta, centre.GetStagnation().GetRaw());
    }
}

TEST_F(CotTradeTest, AStagnatedCentreGoesAndItsSeatIsBarredFromFoundingAgain)
{
    CCenterOfTrade& first = Centre(1, {{"SWE", 3}});
    Centre(2);
    Give(3, "SWE");
    Manager().AssignAllProvinces();
    first.SetStagnation(CFixedPoint(100));
    TakeMessages();

    Manager().MonthlyUpdate();

    ASSERT_EQ(1, Manager().GetCenters().GetCount());
    EXPECT_EQ(&Province(2), Manager().GetCenters().GetHead()->GetValue()->GetProvince());
    // The members went to the remaining centre before the first was deleted.
    EXPECT_EQ(Manager().GetCenters().GetHead()->GetValue(), Province(1).GetCenterOfTrade());
    EXPECT_EQ(Manager().GetCenters().GetHead()->GetValue(), Province(3).GetCenterOfTrade());
    ASSERT_EQ(1, Manager().GetStagnated().GetCount());
    EXPECT_EQ(&Province(1), Manager().GetStagnated().GetHead()->GetValue());
    EXPECT_EQ(std::vector<std::string>{"COTREMOVE"}, TakeMessages());
}

// Three owned provinces ask for a centre each when a centre takes one province (define 5 = 1):
// the best unbarred candidate founds one with a merchant of its owner; the stagnated seat may
// not, whatever its score; at most one a month.
TEST_F(CotTradeTest, TheBestCandidateFoundsANewCentreWithOneMerchantOfItsOwner)
{
    LoadDefines("economy = { 0.1 -0.01 6 20 100 1 }\n");
    LoadGoods("grain = { base_price = 2 }\nsalt = { base_price = 4 }\n");
    Give(3, "DAN");
    Province(2).SetTradeGoods(GetTradeGoodsDatabase()->Find("grain"), false);
    Province(3).SetTradeGoods(GetTradeGoodsDatabase()->Find("salt"), false);
    Centre(1).SetStagnation(CFixedPoint(100));
    TakeMessages();

    Manager().MonthlyUpdate();
    // Province 1 stagnated away and is barred; 3 scores above 2 by its dearer goods.
    ASSERT_EQ(1, Manager().GetCenters().GetCount());
    const CCenterOfTrade& founded = *Manager().GetCenters().GetHead()->GetValue();
    EXPECT_EQ(&Province(3), founded.GetProvince());
    EXPECT_EQ(1, founded.GetMerchants(Tag("DAN"))->GetLevel());
    EXPECT_EQ(std::vector<std::string>({"COTREMOVE", "COTGAIN"}), TakeMessages());
    ASSERT_TRUE(Province(3).HasHistory());

    Manager().MonthlyUpdate();
    ASSERT_EQ(2, Manager().GetCenters().GetCount());
    EXPECT_EQ(&Province(2), Manager().GetCenters().GetTail()->GetValue()->GetProvince());
    // Two centres for three provinces: the target is met while province 1 stays barred.
    Manager().MonthlyUpdate();
    EXPECT_EQ(2, Manager().GetCenters().GetCount());
}

TEST_F(CotTradeTest, TheTargetCountTreatsAProvincesPerCentreDefineOfZeroAsOne)
{
    Give(3, "DAN");
    EXPECT_EQ(0, Manager().GetTargetCount());
    LoadDefines("economy = { 0.1 -0.01 6 20 100 0 }\n");
    EXPECT_EQ(3, Manager().GetTargetCount());
    LoadDefines("economy = { 0.1 -0.01 6 20 100 2 }\n");
    EXPECT_EQ(1, Manager().GetTargetCount());
}

// Seats 1 (SWE) and 2 (DAN), no trade value, trade efficiency 0.01: each seat scores
// (0.1 + 0.03) x 2 = 0.26. A Swedish province 3 adds 25 (same owner) + 5 (peace) + 2 (no casus
// belli) + 25 (culture, both without one) towards Sweden's seat and 32 towards Denmark's.
TEST_F(CotTradeTest, ProvincesJoinTheCentreThatScoresBestForThem)
{
    CCenterOfTrade& swedish = Centre(1);
    CCenterOfTrade& danish = Centre(2);
    Give(3, "SWE");
    const struct
    {
        const char* _pName;
        std::int32_t _iSwedishStagnation, _iDanishStagnation;
        const CCenterOfTrade* _pExpected;
    } aCases[] = {
        {"the own owner's seat", 0, 0, &swedish},
        {"stagnation x 3 outweighs the 25 of the same owner", 9000, 0, &danish},
        {"equal scores keep the earlier centre", 8333, 0, &swedish},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c._pName);
        swedish.SetStagnation(CFixedPoint::FromRaw(c._iSwedishStagnation));
        danish.SetStagnation(CFixedPoint::FromRaw(c._iDanishStagnation));
        Manager().AssignAllProvinces();
        EXPECT_EQ(c._pExpected, Province(3).GetCenterOfTrade());
        // Each province is a member of one centre only; the seats keep their own.
        EXPECT_EQ(c._pExpected == &swedish ? 2 : 1, swedish.GetProvinces().GetCount());
        EXPECT_EQ(c._pExpected == &danish ? 2 : 1, danish.GetProvinces().GetCount());
        EXPECT_EQ(&swedish, Province(1).GetCenterOfTrade());
        EXPECT_EQ(&danish, Province(2).GetCenterOfTrade());
    }
    // A province nobody owns keeps what it had.
    EXPECT_EQ(nullptr, Province(0).GetCenterOfTrade());
}

// The assignment pass keeps the ties of the provinces before; each province still joins the
// centre it joins alone, for owners, cultures and religions that follow one another in every
// mix, and stagnations that tip the choices either way.
TEST_F(CotTradeTest, APassJoinsEveryProvinceWhereItAloneWouldJoin)
{
    MakeProvinces(10);
    LoadReligions("christian = { catholic = { } orthodox = { } } pagan = { animist = { } }");
    GetCultureDatabase()->Load(*Reader("cultures.txt", "scandinavian = { swedish }\nfinnic = { finnish }\nbaltic = { latvian }\n"));
    _bCulturesLoaded = true;
    CCultureDatabase& cultures = *GetCultureDatabase();
    CReligionDatabase& religions = *GetReligionDatabase();
    Country("SWE").SetPrimaryCulture(cultures.Find("swedish"));
    Country("SWE").SetReligion(religions.Find("catholic"));
    Country("DAN").SetPrimaryCulture(cultures.Find("finnish"));
    Country("DAN").SetReligion(religions.Find("orthodox"));
    const struct
    {
        const char* _pOwner;
        const char* _pCulture;
        const char* _pReligion;
    } aProvinces[] = {
        {"SWE", "swedish", "catholic"}, {"DAN", "finnish", "orthodox"},   // the seats
        {"SWE", "swedish", "catholic"}, {"SWE", "finnish", "catholic"}, {"SWE", "finnish", "orthodox"},
        {"DAN", "finnish", "orthodox"}, {"DAN", "swedish", "orthodox"}, {"SWE", "swedish", "orthodox"},
        {"DAN", "latvian", "animist"}, {"DAN", "latvian", "catholic"},
    };
    for (int i = 1; i < 10; ++i)
    {
        const auto& p = aProvinces[i - 1];
        Give(i, p._pOwner);
        Province(i).SetCulture(cultures.Find(p._pCulture), false);
        Province(i).SetReligion(religions.Find(p._pReligion), false);
        for (const char* pTag : {"SWE", "DAN"})
            Province(i).SetDiscoveredBy(Tag(pTag), true);
    }
    Centre(1);
    CCenterOfTrade& danish = Centre(2);
    std::set<std::vector<const CCenterOfTrade*>> outcomes;
    for (int iStagnation = -30; iStagnation <= 30; ++iStagnation)
    {
        SCOPED_TRACE(iStagnation);
        danish.SetStagnation(CFixedPoint::FromRaw(iStagnation * 1000 / 3));
        Manager().AssignAllProvinces();
        std::vector<const CCenterOfTrade*> apPass;
        for (int i = 3; i < 10; ++i)
            apPass.push_back(Province(i).GetCenterOfTrade());
        outcomes.insert(apPass);
        for (int i = 3; i < 10; ++i)
        {
            Manager().AssignProvince(Province(i));
            EXPECT_EQ(apPass[static_cast<std::size_t>(i - 3)], Province(i).GetCenterOfTrade()) << "province " << i;
        }
    }
    // The stagnations tip some provinces before others: not only all to one or the other.
    EXPECT_GE(outcomes.size(), 3u);
}

TEST_F(CotTradeTest, AProvinceNoSeatsOwnerKnowsStillJoinsTheBestCentreAfterThePenalty)
{
    CCenterOfTrade& swedish = Centre(1);
    CCenterOfTrade& danish = Centre(2);
    Give(3, "SWE");
    for (const char* pTag : {"SWE", "DAN"})
        for (int i = 1; i <= 3; ++i)
            Province(i).SetDiscoveredBy(Tag(pTag), false);
    danish.SetStagnation(CFixedPoint(1));
    Manager().AssignAllProvinces();
    EXPECT_EQ(&swedish, Province(3).GetCenterOfTrade());
}

// Province 1 (SWE, the seat) and 3 (DAN) trade grain at 2 through the Swedish centre; both
// countries trade at efficiency 1. A merchant's yearly income from a province is
// value x places / 20; Denmark's 6 merchants make a monopoly and count the 12 empty places
// too: 2 x 18 / 20 = 1.8 a province, 0.15 a month; Sweden's 2 give 0.2, 0.016 a month.
TEST_F(CotTradeTest, MerchantsEarnTheirShareOfEveryMemberProvincesTrade)
{
    LoadGoods("grain = { base_price = 2 }\ngold = { base_price = 2 goldtype = yes }\n");
    LoadBaseValues("trade_efficiency = 1");
    for (const char* pTag : {"SWE", "DAN"})
        Country(pTag).UpdateModifiers();
    Give(3, "DAN");
    Province(1).SetTradeGoods(GetTradeGoodsDatabase()->Find("grain"), false);
    Province(3).SetTradeGoods(GetTradeGoodsDatabase()->Find("gold"), false);
    CCenterOfTrade& centre = Centre(1, {{"SWE", 2}, {"DAN", 6}});
    Province(3).SetCenterOfTrade(&centre);
    centre.AddProvince(&Province(3));
    ASSERT_EQ(CFixedPoint(1), Country("SWE").GetTradeEfficiency());

    const struct
    {
        const char* _pTag;
        std::int32_t _iIncome;  // the yearly income from one province, thousandths
    } aCases[] = {{"SWE", 200}, {"DAN", 1800}};
    for (const auto& c : aCases)
        EXPECT_EQ(c._iIncome, centre.GetMerchantIncome(Province(1), *centre.GetMerchants(Tag(c._pTag))).GetRaw()) << c._pTag;

    EXPECT_EQ(4, centre.DistributeIncome());
    const CCountryLedger& swedes = Country("SWE").GetLedger();
    const CCountryLedger& danes = Country("DAN").GetLedger();
    EXPECT_EQ(16, swedes.GetThisMonthIncome(CCountryLedger::_INCOME_TRADE_).GetRaw());
    EXPECT_EQ(16, swedes.GetThisMonthIncome(CCountryLedger::_INCOME_GOLD_).GetRaw());
    EXPECT_EQ(150, danes.GetThisMonthIncome(CCountryLedger::_INCOME_TRADE_).GetRaw());
    EXPECT_EQ(150, danes.GetThisMonthIncome(CCountryLedger::_INCOME_GOLD_).GetRaw());
    // The share is the yearly income as this month paid it.
    EXPECT_EQ(2 * 16 * 12, centre.GetMerchants(Tag("SWE"))->GetShare().GetRaw());
    EXPECT_EQ(CFixedPoint(4), centre.GetValue());

    // An embargo of the province's controller keeps the trade at home, times its efficiency.
    Country("DAN").GetRelation(Tag("SWE"))->SetTradeRefusal(true);
    EXPECT_EQ(4, centre.DistributeIncome());
    EXPECT_EQ(0, centre.GetMerchants(Tag("SWE"))->GetShare().GetRaw() - 16 * 12);
    EXPECT_EQ(150 + 150 + 16, danes.GetThisMonthIncome(CCountryLedger::_INCOME_GOLD_).GetRaw());
}

TEST_F(CotTradeTest, APlacesDefineOfZeroPaysAsOnePlaceNotANegativeIncome)
{
    LoadGoods("grain = { base_price = 2 }\n");
    LoadBaseValues("trade_efficiency = 1");
    Country("SWE").UpdateModifiers();
    Province(1).SetTradeGoods(GetTradeGoodsDatabase()->Find("grain"), false);
    LoadDefines("economy = { 0.1 -0.01 60 0 }\n");
    CCenterOfTrade& centre = Centre(1, {{"SWE", 2}});
    EXPECT_EQ(CFixedPoint(4), centre.GetMerchantIncome(Province(1), *centre.GetMerchants(Tag("SWE"))));
}

// Sweden owns the seat (a city of 5000: local trade 1.02 + 10 at efficiency 1) with 7 merchants there:
// harbour fees 21 a year; province 3, occupied by Denmark, brings neither.
TEST_F(CotTradeTest, TheMonthBooksExportDutiesAndHarbourFeesOfTheOwnedSeats)
{
    LoadBaseValues("trade_efficiency = 1");
    Country("SWE").UpdateModifiers();
    GiveCity(1, "SWE", 3);
    Give(3, "SWE");
    Occupy(3, "DAN");
    Centre(1, {{"SWE", 7}});
    Country("SWE").MonthlyUpdate();
    const CCountryLedger& ledger = Country("SWE").GetLedger();
    EXPECT_EQ(918, ledger.GetLastMonthIncome(CCountryLedger::_INCOME_EXPORT_DUTIES_).GetRaw());
    EXPECT_EQ(1750, ledger.GetLastMonthIncome(CCountryLedger::_INCOME_HARBOUR_FEES_).GetRaw());
}

TEST_F(CotTradeTest, TheSaveKeepsActiveMerchantsOnlyAndRefusesUnknownProvinces)
{
    CCenterOfTrade& centre = Centre(1, {{"SWE", 3}});
    centre.SetStagnation(CFixedPoint::FromRaw(1250));
    centre.GetMerchants(Tag("DAN"))->AddEnRoute(CDate("1460.4.1"));
    centre.GetMerchants(Tag("PIR"))->SetLevel(0);
    Centre(2);
    Manager().RemoveCenter(Province(2), false);
    Centre(2);
    const std::string sText = WriteText(Manager());
    // Denmark has only a merchant on the way and is written; the pirates are not.
    EXPECT_NE(std::string::npos, sText.find("DAN")) << sText;
    EXPECT_EQ(std::string::npos, sText.find("PIR")) << sText;

    // Inside the written block: a centre of no province, a stagnated id of none, and a centre
    // whose merchant blocks name no real country.
    const std::string sWritten = sText.substr(0, sText.rfind('}'));
    const std::string sSave = sWritten + "cot={ location=99 }\nstagnated=2\nstagnated=77\n"
                                         "cot={ location=3 XXX={ level=4 } ZZZ={ level=4 } }\n}\n";
    const std::size_t iErrors = Lines(_LOG_ERROR_).size();
    Manager().Reset();
    EXPECT_EQ(nullptr, Province(1).GetCenterOfTrade());
    Reader("save.txt", sSave)->ReadObject(Manager());
    ASSERT_EQ(3, Manager().GetCenters().GetCount());
    const CCenterOfTrade& read = *Manager().GetCenters().GetHead()->GetValue();
    EXPECT_EQ(&Province(1), read.GetProvince());
    EXPECT_EQ(CFixedPoint::FromRaw(1250), read.GetStagnation());
    EXPECT_EQ(3, read.GetMerchants(Tag("SWE"))->GetLevel());
    ASSERT_EQ(1, read.GetMerchants(Tag("DAN"))->GetEnRouteCount());
    EXPECT_EQ(CDate("1460.4.1"), read.GetMerchants(Tag("DAN"))->GetEnRoute().GetHead()->GetValue()->GetArrival());
    const CCenterOfTrade& last = *Manager().GetCenters().GetTail()->GetValue();
    EXPECT_EQ(&Province(3), last.GetProvince());
    EXPECT_EQ(0, last.GetMerchants(Tag("SWE"))->GetLevel() + last.GetMerchants(Tag("DAN"))->GetLevel());
    ASSERT_EQ(1, Manager().GetStagnated().GetCount());
    EXPECT_EQ(iErrors + 2, Lines(_LOG_ERROR_).size());
    // Written again, the centres read come back as they were written.
    EXPECT_EQ(0u, WriteText(Manager()).find(sWritten));
}
