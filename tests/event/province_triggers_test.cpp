/*
 * Evaluates province conditions in chosen scopes and checks whether they hold and what reading
 * them logs. The large table rebuilds the world for each row, applies the row's set-up, clears the
 * log and only then reads and tests the line. The remaining tests look at names that cannot be
 * resolved, at the root scope inside a neighbour walk and at a scope whose province changes later.
 * The last compares filtering a whole list of provinces with asking each province alone.
 */
#include "event/triggertest.h"

#include "database/building.h"
#include "database/tradegoods.h"
#include "map/adjacency.h"
#include "map/continent.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/navy.h"

#include <functional>
#include <map>

namespace
{
    // The helper and its map are public because the set-up lambdas reach them through a
    // ProvinceTriggers&. A test body belongs to a derived class, and C++ forbids it protected
    // access through a reference to the base.
    class ProvinceTriggers : public CTriggerTest
    {
    protected:
        // Provinces hold plain pointers to these templates, so the templates are freed only after
        // the base class has done its tear-down.
        void TearDown() override
        {
            CTriggerTest::TearDown();
            _templates.clear();
        }

    public:
        // Province 1 borders the listed provinces, in that order.
        void Borders(std::initializer_list<int> aiNeighbours)
        {
            // A reference to the map's slot, so a second call in the same world replaces the
            // template of province 1 instead of adding another.
            std::unique_ptr<CProvinceTemplate>& pTemplate = _templates[1];
            pTemplate = std::make_unique<CProvinceTemplate>(1, 0u, 4);
            for (int iNeighbour : aiNeighbours)
                pTemplate->AddNeighbour(CAdjacency(CAdjacency::_KIND_NORMAL_, iNeighbour, 0));
            // The province gets only a plain pointer; the map remains the owner.
            Province(1).SetTemplate(pTemplate.get());
        }

        std::map<int, std::unique_ptr<CProvinceTemplate>> _templates;
    };
}

// Each line tested in the scope given (a country, a province or both) after the set-up.
TEST_F(ProvinceTriggers, EachKeywordComparesAsWritten)
{
    // A null country with a province makes the scope of a province event, and a country with
    // province 0 the scope of a country event.
    struct SCase
    {
        const char* _pLine;
        // Receives the fixture so that a row can load types, raise units or set borders.
        std::function<void(ProvinceTriggers&)> _setUp;
        const char* _pCountry;
        int _iProvince;
        bool _bHolds;
    };
    auto none = [](ProvinceTriggers&) {};
    // Returns a set-up for the given size. The size is captured by value because the set-up runs
    // long after this call has returned.
    auto city = [](int iSize) { return [iSize](ProvinceTriggers&) { Province(1).SetCitySize(CFixedPoint(iSize), false, false); }; };
    // The three values differ, so a test reading the wrong one shows up: native_size = 2 holds
    // against 3, while native_ferocity = 2 fails against 2.
    auto natives = [](ProvinceTriggers&)
    {
        Province(3).SetNativeSize(CFixedPoint(3), false);
        Province(3).SetNativeFerocity(2, false);
        Province(3).SetNativeHostileness(5, false);
    };
    // For a row that needs its name known but nothing placed: an unknown modifier would be logged,
    // and the table demands an empty error log.
    auto types = [](ProvinceTriggers& t) { t.LoadTypes(); };
    const SCase aCases[] = {
        {"port = yes", [](ProvinceTriggers&) { Province(1).CreatePort(5); }, nullptr, 1, true},
        {"port = no", [](ProvinceTriggers&) { Province(1).CreatePort(5); }, nullptr, 1, false},
        // An unowned coast has no port that counts.
        {"port = no", [](ProvinceTriggers&) { Province(3).CreatePort(5); }, nullptr, 3, true},
        {"port = no", none, nullptr, 1, true},
        // Without a province the first tests fail whatever their value.
        {"port = no", none, "SWE", 0, false},
        {"hre = no", none, "SWE", 0, false},
        {"hre = yes", [](ProvinceTriggers&) { Province(1).SetHre(false); }, nullptr, 1, true},
        {"hre = no", none, nullptr, 1, true},
        {"is_colony = yes", city(500), nullptr, 1, true},
        {"is_colony = yes", city(1000), nullptr, 1, false},
        {"cot = no", none, nullptr, 1, true},
        {"cot = yes", none, nullptr, 1, false},
        // City size and the natives must be exceeded.
        {"citysize = 999", city(1000), nullptr, 1, true},
        {"citysize = 1000", city(1000), nullptr, 1, false},
        {"native_size = 2", natives, nullptr, 3, true},
        {"native_size = 3", natives, nullptr, 3, false},
        {"native_ferocity = 2", natives, nullptr, 3, false},
        {"native_ferocity = 1", natives, nullptr, 3, true},
        {"native_hostileness = 4", natives, nullptr, 3, true},
        {"owned_by = SWE", none, nullptr, 1, true},
        {"owned_by = DAN", none, nullptr, 1, false},
        // In a province event this is the owner of the event's own province.
        {"owned_by = this", none, nullptr, 1, true},
        {"owned_by = this", none, nullptr, 3, true},
        {"trade_goods = grain",
         [](ProvinceTriggers& t)
         {
             // The types must be loaded before the lookup, or there would be no grain to find.
             t.LoadTypes();
             Province(1).SetTradeGoods(GetTradeGoodsDatabase()->Find("grain"), false);
         },
         nullptr, 1, true},
        {"trade_goods = wine",
         [](ProvinceTriggers& t)
         {
             // The province is given other goods instead of none, so the row fails on the
             // comparison itself.
             t.LoadTypes();
             Province(1).SetTradeGoods(GetTradeGoodsDatabase()->Find("grain"), false);
         },
         nullptr, 1, false},
        {"has_building = temple",
         [](ProvinceTriggers& t)
         {
             t.LoadTypes();
             Province(1).AddBuilding(GetBuildingDatabase()->Find("temple"), false);
         },
         nullptr, 1, true},
        {"has_building = workshop",
         [](ProvinceTriggers& t)
         {
             t.LoadTypes();
             Province(1).AddBuilding(GetBuildingDatabase()->Find("temple"), false);
         },
         nullptr, 1, false},
        {"has_province_modifier = pirate_raids",
         [](ProvinceTriggers& t)
         {
             t.LoadTypes();
             Province(1).AddTimedModifier("pirate_raids", 30);
         },
         nullptr, 1, true},
        {"has_province_modifier = printing_press", types, nullptr, 1, false},
        {"has_province_flag = burnt", [](ProvinceTriggers&) { Province(1).GetFlags().SetFlag("Burnt"); }, nullptr, 1, true},
        {"has_province_flag = burnt", [](ProvinceTriggers&) { Province(1).GetFlags().ClearFlag("burnt"); }, nullptr, 1, false},
        // Units of every owner count.
        {"units_in_province = 2",
         [](ProvinceTriggers& t)
         {
             // Unlike city size, a count of units need only be reached: two armies satisfy 2. The
             // same goes for infantry below.
             t.Raise<CArmy>("SWE", 1, {t.CategoryType("infantry")});
             t.Raise<CArmy>("DAN", 1, {t.CategoryType("infantry")});
         },
         nullptr, 1, true},
        {"units_in_province = 1", none, nullptr, 1, false},
        {"infantry_in_province = 2",
         [](ProvinceTriggers& t)
         {
             t.Raise<CArmy>("SWE", 1, {t.CategoryType("infantry"), t.CategoryType("cavalry")});
             t.Raise<CArmy>("DAN", 1, {t.CategoryType("infantry")});
         },
         nullptr, 1, true},
        {"infantry_in_province = 3",
         [](ProvinceTriggers& t)
         {
             // Three regiments stand here but only two are infantry, so 3 fails. Counting the
             // cavalry would make it hold.
             t.Raise<CArmy>("SWE", 1, {t.CategoryType("infantry"), t.CategoryType("cavalry")});
             t.Raise<CArmy>("DAN", 1, {t.CategoryType("infantry")});
         },
         nullptr, 1, false},
        {"galleys_in_province = 1", [](ProvinceTriggers& t) { t.Raise<CNavy>("SWE", 1, {t.CategoryType("galley")}); },
         nullptr, 1, true},
        {"galleys_in_province = 1", [](ProvinceTriggers& t) { t.Raise<CNavy>("SWE", 1, {t.CategoryType("big_ship")}); },
         nullptr, 1, false},
        // The value is not read; units in no battle or siege, without leaders.
        {"unit_in_battle = no", [](ProvinceTriggers& t) { t.Raise<CArmy>("SWE", 1, {t.CategoryType("infantry")}); },
         nullptr, 1, false},
        {"unit_in_siege = yes", none, nullptr, 1, false},
        {"unit_has_leader = yes", [](ProvinceTriggers& t) { t.Raise<CArmy>("SWE", 1, {t.CategoryType("infantry")}); },
         nullptr, 1, false},
        // Provinces by number in a country scope.
        {"owns = 1", none, "SWE", 0, true},
        {"owns = 2", none, "SWE", 0, false},
        {"controls = 2", none, "DAN", 0, true},
        {"controls = 1", none, "DAN", 0, false},
        {"is_core = 1", [](ProvinceTriggers&) { Province(1).AddCore(Tag("SWE"), false); }, "SWE", 0, true},
        {"is_core = 2", [](ProvinceTriggers&) { Province(1).AddCore(Tag("SWE"), false); }, "SWE", 0, false},
        // this: the event's province and the country this stands for (its owner).
        {"is_core = this", [](ProvinceTriggers&) { Province(1).AddCore(Tag("SWE"), false); }, nullptr, 1, true},
        {"is_core = this", [](ProvinceTriggers&) { Province(1).AddCore(Tag("DAN"), false); }, nullptr, 1, false},
        // Inside an owner block there is no province: province 0 is tested.
        {"owner = { is_core = this }", [](ProvinceTriggers&) { Province(1).AddCore(Tag("SWE"), false); }, nullptr, 1,
         false},
        {"has_discovered = 2", [](ProvinceTriggers&) { Province(2).SetDiscoveredBy(Tag("SWE"), true); }, "SWE", 0, true},
        {"has_discovered = 2", none, "SWE", 0, false},
        // The walk skips neighbours without an owner.
        {"any_neighbor_province = { }", [](ProvinceTriggers& t) { t.Borders({3}); }, nullptr, 1, false},
        {"any_neighbor_province = { }", [](ProvinceTriggers& t) { t.Borders({3, 2}); }, nullptr, 1, true},
        {"any_neighbor_province = { owned_by = DAN }", [](ProvinceTriggers& t) { t.Borders({3, 2}); }, nullptr, 1, true},
        {"any_neighbor_province = { owned_by = SWE }", [](ProvinceTriggers& t) { t.Borders({3, 2}); }, nullptr, 1, false},
        {"any_neighbor_province = { }", none, nullptr, 1, false},
    };
    for (const SCase& c : aCases)
    {
        // Gives each row a fresh world, so no set-up leaks into the next. The calls stay paired:
        // this ends the world the framework or the last row began, and the framework's own
        // tear-down ends the final one.
        TearDown();
        SetUp();
        c._setUp(*this);
        // Cleared after the set-up, so the check below sees only errors from reading and testing
        // the row's line.
        _pLog->Clear();
        EXPECT_EQ(Holds(c._pLine, Scope(c._pCountry, c._iProvince)), c._bHolds) << c._pLine;
        // Guards the rows that expect false: a misspelt name also never holds, and without this
        // check it would pass for a correct answer.
        EXPECT_EQ(Logged(_LOG_ERROR_), "") << c._pLine;
    }
}

TEST_F(ProvinceTriggers, ContinentsAreComparedByName)
{
    // A local object with nothing but a name, which the province points to. The pointer is
    // therefore taken back at the end of the test, before the object goes.
    CContinent europe("europe");
    Province(1).SetContinent(&europe);
    EXPECT_TRUE(Holds("continent = europe", Scope(nullptr, 1)));
    EXPECT_FALSE(Holds("continent = asia", Scope(nullptr, 1)));
    // Province 2 was given no continent, which must count as a mismatch.
    EXPECT_FALSE(Holds("continent = europe", Scope(nullptr, 2)));
    Province(1).SetContinent(nullptr);
}

// A neighbour walk keeps the root: this inside it is still the event's province.
TEST_F(ProvinceTriggers, NeighbourWalkKeepsTheRoot)
{
    // The neighbour belongs to DAN and the event's province to SWE. If the walk moved the root,
    // both conditions would look at province 2 and could not hold together.
    Borders({2});
    EXPECT_TRUE(Holds("any_neighbor_province = { owned_by = DAN this = { owned_by = SWE } }", Scope(nullptr, 1)));
}

TEST_F(ProvinceTriggers, UnknownNamesAreLoggedAtReadingAndNeverHold)
{
    // Fills the databases first, so that each name below is missing among real entries and not
    // merely because nothing was loaded.
    LoadTypes();
    struct SCase
    {
        const char* _pLine;
        const char* _pLogged;
    };
    const SCase aCases[] = {
        {"trade_goods = saffron", "Unknown trade goods 'saffron' in "},
        {"has_building = castle", "Unknown building 'castle' in "},
        {"has_province_modifier = plague", "Unknown modifier 'plague' in "},
        {"owned_by = QQQ", "Unknown country 'QQQ' in "},
        {"owns = 99", "Unknown province '99' in "},
        {"is_core = 99", "Unknown province '99' in "},
    };
    for (const SCase& c : aCases)
    {
        // Without this, a message left by an earlier row could satisfy the search; two rows even
        // expect the same text.
        _pLog->Clear();
        const std::unique_ptr<CTriggerList> pList = Read(c._pLine);
        const std::string sError = Logged(_LOG_ERROR_);
        EXPECT_NE(sError.find(c._pLogged), std::string::npos) << sError;
        EXPECT_NE(sError.find("conditions.txt line 1"), std::string::npos) << sError;
        // An owned province, a country alone and a province without an owner. The last matters
        // most: an unresolved country must not match the missing owner.
        for (CEventScope scope : {Scope(nullptr, 1), Scope("SWE", 0), Scope(nullptr, 3)})
        {
            EXPECT_FALSE(pList->Evaluate(scope)) << c._pLine;
        }
    }
}

// The event manager hands the scope the province it holds: a later change of the id, by any
// setter, must be what the triggers see.
TEST_F(ProvinceTriggers, AScopeGivenItsProvinceFollowsALaterId)
{
    // The sizes lie on either side of the 20000 asked for, so each answer tells which province the
    // scope is looking at.
    Province(1).SetCitySize(CFixedPoint(30000), false, false);
    Province(2).SetCitySize(CFixedPoint(100), false, false);
    CEventScope scope = Scope("---");
    scope.SetProvince(1, &Province(1));
    EXPECT_TRUE(Holds("citysize = 20000", scope));
    // A copy made into a root must still carry the province it was handed.
    CEventScope kept = scope;
    kept.MakeRoot();
    EXPECT_TRUE(Holds("citysize = 20000", kept));
    // Only the id is given this time. If the scope went on using the object handed over before, it
    // would still see 30000 and the condition would hold.
    scope.SetProvince(2);
    EXPECT_FALSE(Holds("citysize = 20000", scope));
    // Hands the object over again, so that reading an id from a file is tested from the same start
    // as the setter was.
    scope.SetProvince(1, &Province(1));
    std::unique_ptr<CPersistentReader> pReader = Reader("scope.txt", "scope = { province = 2 }");
    pReader->ReadStatement();
    pReader->ReadObject(scope);
    EXPECT_FALSE(Holds("citysize = 20000", scope));
}

// A walk of many provinces takes the flags of all provinces as they were last asked: after
// every change of some flag set (set, cleared, all reset, read, provinces made anew) it must
// keep what each province alone answers then.
TEST_F(ProvinceTriggers, AFlagWalkKeepsWhatEachProvinceAnswersAfterEveryChange)
{
    // Both lists are read once and used through all the changes, so an answer remembered from
    // before a change would show as a difference.
    const std::unique_ptr<CTriggerList> pHolding = Read("has_province_flag = burnt");
    const std::unique_ptr<CTriggerList> pFailing = Read("not = { has_province_flag = burnt }");
    // The changes pile up: after the flag is set on 1 and then on 3 both have it, and clearing it
    // on 1 leaves only 3. The new provinces then begin without it.
    const struct
    {
        const char* _pChange;
        std::function<void()> _change;
    } aChanges[] = {
        {"none", [] {}},
        {"set on 1", [] { Province(1).GetFlags().SetFlag("Burnt"); }},
        {"set on 3", [] { Province(3).GetFlags().SetFlag("burnt"); }},
        {"cleared on 1", [] { Province(1).GetFlags().ClearFlag("BURNT"); }},
        {"another flag on 2", [] { Province(2).GetFlags().SetFlag("sacked"); }},
        {"read on 2", [this] { ReadKeys(Province(2).GetFlags(), "burnt = yes"); }},
        {"3 reset", [] { Province(3).GetFlags().Clear(); }},
        {"provinces made anew", [this] { MakeProvinces(5); }},
        {"set on 4 of the new", [] { Province(4).GetFlags().SetFlag("burnt"); }},
    };
    for (const auto& c : aChanges)
    {
        c._change();
        // Ids 0 and 9 (no such province) are the line's own to answer.
        std::vector<STriggerSubject> aSubjects;
        std::vector<int> aiHolding;
        std::vector<int> aiFailing;
        for (int iProvince : {0, 1, 2, 3, 4, 9})
        {
            // Province 4 is left out until the list has grown to hold it, while 9 always goes in
            // as the id without a province.
            if (iProvince >= static_cast<int>(GetProvinceList().size()) && iProvince != 9)
                continue;
            CProvince* pProvince = iProvince < static_cast<int>(GetProvinceList().size()) ? &Province(iProvince) : nullptr;
            // The last field repeats the id, so the subjects that survive the filter can be
            // compared as plain ids.
            const STriggerSubject subject{CCountryTag(), iProvince, pProvince, iProvince};
            aSubjects.push_back(subject);
            CEventScope scope = Scope(nullptr);
            // Asking one province at a time gives the expected answer, and those that fail the
            // first condition are what its negation must keep.
            subject.Enter(scope);
            (pHolding->Evaluate(scope) ? aiHolding : aiFailing).push_back(iProvince);
        }
        const auto Places = [](const std::vector<STriggerSubject>& aKept) {
            std::vector<int> aiPlaces;
            for (const STriggerSubject& subject : aKept)
                aiPlaces.push_back(subject._iPlace);
            return aiPlaces;
        };
        CEventScope scope = Scope(nullptr);
        // The filter shortens the vector it is given, so each list starts from its own copy.
        std::vector<STriggerSubject> aKept = aSubjects;
        pHolding->KeepHolding(scope, aKept);
        // Vectors are compared element by element, so the filter must keep the original order as
        // well as the right provinces.
        EXPECT_EQ(Places(aKept), aiHolding) << c._pChange;
        aKept = aSubjects;
        pFailing->KeepHolding(scope, aKept);
        EXPECT_EQ(Places(aKept), aiFailing) << c._pChange;
    }
}
