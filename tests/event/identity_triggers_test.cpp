/*
 * Checks the event conditions that ask who a country or province is and how it stands to others:
 * tag, culture, religion, government, advisors, relations, wars, electors and neighbours. A
 * condition is read from a line of text and evaluated in a scope of country and province, and the
 * answer is compared with the expected one. The large table rebuilds the world for each line, so
 * its cases do not depend on each other. The remaining tests cover flags, neighbour lists and
 * names that the databases do not know.
 */
#include "event/triggertest.h"

#include "country/advisor.h"
#include "country/relation.h"
#include "database/advisortype.h"
#include "database/culture.h"
#include "database/religion.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"

#include <functional>

namespace
{
    // The helpers are public because the set-up lambdas of the table call them through a plain
    // IdentityTriggers reference, which does not give access to protected members, even from a
    // test derived from this class.
    class IdentityTriggers : public CTriggerTest
    {
    public:
        // The world of the identity tests: the small databases, "SWE" Swedish, Catholic and
        // western, "DAN" Danish and Protestant; province 1 Saxon and Sunni, province 2 Danish.
        void MakeIdentities()
        {
            // Has to come first, since every Find below looks in the databases it loads.
            LoadTypes();
            CCountry& swe = Country("SWE");
            swe.SetPrimaryCulture(GetCultureDatabase()->Find("swedish"));
            swe.SetReligion(GetReligionDatabase()->Find("catholic"));
            swe.SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
            swe.SetGovernment(GetGovernmentDatabase()->Find("feudal_monarchy"));
            Country("DAN").SetPrimaryCulture(GetCultureDatabase()->Find("danish"));
            Country("DAN").SetReligion(GetReligionDatabase()->Find("protestant"));
            Province(1).SetCulture(GetCultureDatabase()->Find("saxon"), false);
            Province(1).SetReligion(GetReligionDatabase()->Find("sunni"), false);
            Province(2).SetCulture(GetCultureDatabase()->Find("danish"), false);
        }

        // An advisor of the type and skill in the country's service, kept for the test.
        void Hire(const char* pTag, const std::string& sKeys)
        {
            // The fixture keeps the advisor alive, because the country only receives a plain
            // pointer to it.
            _apAdvisors.push_back(std::make_unique<CAdvisor>());
            ReadKeys(*_apAdvisors.back(), sKeys);
            Country(pTag).AddAdvisor(_apAdvisors.back().get());
        }

    protected:
        void TearDown() override
        {
            // Takes the first advisor until the list is empty, as removing while iterating over
            // the list would invalidate the iterator. The lists must be empty before the advisors
            // are deleted. The table test also calls this between its cases, so it must leave a
            // state from which SetUp can start again.
            for (CCountry* pCountry : _apCountries)
                while (!pCountry->GetAdvisors().empty())
                    pCountry->RemoveAdvisor(pCountry->GetAdvisors().front());
            _apAdvisors.clear();
            CTriggerTest::TearDown();
        }

        std::vector<std::unique_ptr<CAdvisor>> _apAdvisors;
    };
}

// Each line tested in the scope given after the set-up of MakeIdentities and the case's own.
TEST_F(IdentityTriggers, EachKeywordComparesAsWritten)
{
    struct SCase
    {
        const char* _pLine;
        // Changes the world for this case after MakeIdentities has run; it gets the fixture so
        // that it can call Hire.
        std::function<void(IdentityTriggers&)> _setUp;
        // Null for a scope without a country; a province of 0 below likewise means no province.
        const char* _pCountry;
        int _iProvince;
        bool _bHolds;
    };
    auto none = [](IdentityTriggers&) {};
    // The table is built before the loop prepares the world, so the set-ups look up countries and
    // database rows by name when they run instead of capturing pointers. Many conditions come in
    // pairs, one that holds and one that fails. Numbers are tried at the limit and above it: a
    // relation of 50 satisfies "value = 50" but not "value = 51", and one elector satisfies 1 but
    // not 2. For "owner = { primary_culture = this }", province 2 compares Danish with Danish and
    // holds, while province 1 compares its owner's Swedish with Saxon and fails.
    const SCase aCases[] = {
        {"tag = SWE", none, "SWE", 0, true},
        {"tag = DAN", none, "SWE", 0, false},
        // this inside a tag block is the event's country.
        {"DAN = { tag = this }", none, "SWE", 0, false},
        {"SWE = { tag = this }", none, "SWE", 0, true},
        // exists asks the named country, whatever the scope.
        {"exists = DAN", none, nullptr, 3, true},
        {"exists = PIR", none, "SWE", 0, false},
        {"technology_group = western", none, "SWE", 0, true},
        {"technology_group = eastern", none, "SWE", 0, false},
        {"government = feudal_monarchy", none, "SWE", 0, true},
        {"government = merchant_republic", none, "SWE", 0, false},
        {"idea = grand_army", [](IdentityTriggers&) { Country("SWE").AddIdea(GetIdeaDatabase()->Find("grand_army")); },
         "SWE", 0, true},
        {"idea = military_drill",
         [](IdentityTriggers&) { Country("SWE").AddIdea(GetIdeaDatabase()->Find("grand_army")); }, "SWE", 0, false},
        {"advisor = statesman", [](IdentityTriggers& t) { t.Hire("SWE", "type = statesman skill = 4"); }, "SWE", 0, true},
        {"advisor = trader", [](IdentityTriggers& t) { t.Hire("SWE", "type = statesman skill = 4"); }, "SWE", 0, false},
        {"has_country_modifier = printing_press",
         [](IdentityTriggers&) { Country("SWE").AddTimedModifier("printing_press", 365); }, "SWE", 0, true},
        {"has_country_modifier = printing_press", none, "SWE", 0, false},
        {"has_country_flag = reformed", [](IdentityTriggers&) { Country("SWE").GetFlags().SetFlag("reformed"); }, "SWE", 0,
         true},
        {"has_country_flag = reformed", none, "SWE", 0, false},
        // Cultures; this is the culture of the event's province, else of its country.
        {"primary_culture = swedish", none, "SWE", 0, true},
        {"primary_culture = danish", none, "SWE", 0, false},
        {"owner = { primary_culture = this }", none, nullptr, 2, true},
        {"owner = { primary_culture = this }", none, nullptr, 1, false},
        {"accepted_culture = saxon",
         [](IdentityTriggers&) { Country("SWE").AddAcceptedCulture(GetCultureDatabase()->Find("saxon")); }, "SWE", 0, true},
        {"owner = { accepted_culture = this }",
         [](IdentityTriggers&) { Country("SWE").AddAcceptedCulture(GetCultureDatabase()->Find("saxon")); }, nullptr, 1,
         true},
        {"culture_group = scandinavian", none, "SWE", 0, true},
        {"culture_group = germanic", none, "SWE", 0, false},
        // The owner's primary group against the group of the event province's culture.
        {"owner = { culture_group = this }", none, nullptr, 1, false},
        {"owner = { culture_group = this }", none, nullptr, 2, true},
        // Religions: the province's when the scope has one, else the country's.
        {"religion = catholic", none, "SWE", 0, true},
        {"religion = sunni", none, nullptr, 1, true},
        {"religion = catholic", none, "SWE", 1, false},
        {"DAN = { religion = this }", none, "SWE", 0, false},
        {"religion_group = christian", none, "DAN", 0, true},
        {"religion_group = muslim", none, "DAN", 0, false},
        {"owner = { religion_group = this }", none, nullptr, 1, false},
        {"is_religion_enabled = protestant", [](IdentityTriggers&) { GetReligionDatabase()->Find("protestant")->Enable(); },
         nullptr, 0, true},
        {"is_religion_enabled = sunni", [](IdentityTriggers&) { GetReligionDatabase()->Find("sunni")->Disable(); }, nullptr,
         0, false},
        {"num_of_religion = { religion = sunni value = 2 }",
         [](IdentityTriggers&) { GetReligionDatabase()->Find("sunni")->SetProvinceCount(2); }, nullptr, 0, true},
        {"num_of_religion = { value = 3 religion = sunni }",
         [](IdentityTriggers&) { GetReligionDatabase()->Find("sunni")->SetProvinceCount(2); }, nullptr, 0, false},
        {"defender_of_faith = no", none, "SWE", 0, true},
        {"defender_of_faith = yes",
         [](IdentityTriggers&) { GetReligionDatabase()->Find("catholic")->SetDefender("SWE", Tag("SWE").GetIndex()); },
         "SWE", 0, true},
        // Relations.
        {"war_with = DAN", none, "SWE", 0, false},
        // Either side being rebels, pirates or natives counts as war.
        {"war_with = REB", none, "SWE", 0, true},
        {"casus_belli = DAN", none, "SWE", 0, false},
        {"casus_belli = DAN",
         [](IdentityTriggers&) { Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetPermanentCasusBelli(true); },
         "SWE", 0, true},
        {"knows_country = DAN", none, "SWE", 0, false},
        {"knows_country = DAN",
         [](IdentityTriggers&)
         {
             // MakeIdentities sets neither the Danish capital nor its discovery, so the case does
             // both: province 2 becomes the capital and Sweden discovers it.
             Country("DAN").SetCapital(2);
             Province(2).SetDiscoveredBy(Tag("SWE"), true);
         },
         "SWE", 0, true},
        {"neighbour = DAN", none, "SWE", 0, false},
        {"relation = { who = DAN value = 50 }",
         [](IdentityTriggers&) { Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetValue(CFixedPoint(50)); }, "SWE",
         0, true},
        {"relation = { who = DAN value = 51 }",
         [](IdentityTriggers&) { Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetValue(CFixedPoint(50)); }, "SWE",
         0, false},
        // who = this without a root country: the controller of the event's province.
        {"owner = { relation = { who = this value = 50 } }",
         [](IdentityTriggers&)
         {
             // Owner and controller are made to differ: the owner block moves to Sweden, while
             // "this" must mean Denmark, the only country towards which a relation of 50 is set
             // here.
             Province(1).SetController(Tag("DAN"), GetGameState().GetDate(), false);
             Country("SWE").GetRelation(Tag("DAN").GetIndex())->SetValue(CFixedPoint(50));
         },
         nullptr, 1, true},
        {"any_neighbor_country = { }", none, "SWE", 0, false},
        // The empire and the papacy.
        {"is_emperor = yes", [](IdentityTriggers&) { GetGameState().GetEmpire().SetEmperor(Tag("SWE"), false); }, "SWE", 0,
         true},
        {"is_emperor = no", none, "SWE", 0, true},
        {"elector = yes", [](IdentityTriggers&) { GetGameState().GetEmpire().AddElector(Tag("DAN"), false); }, "DAN", 0,
         true},
        {"num_of_electors = 1", [](IdentityTriggers&) { GetGameState().GetEmpire().AddElector(Tag("DAN"), false); },
         nullptr, 3, true},
        {"num_of_electors = 2", [](IdentityTriggers&) { GetGameState().GetEmpire().AddElector(Tag("DAN"), false); },
         "SWE", 0, false},
        {"is_papal_controller = no", [](IdentityTriggers&) { GetGameState().GetPapacy().SetController(Tag("SWE")); },
         "SWE", 0, true},
        {"is_papal_controller = yes", none, "SWE", 0, false},
        // Database names as keys: a policy, a building or goods count, a tolerance, an
        // advisor's skill.
        {"aristocracy_plutocracy = 0", none, "SWE", 0, true},
        {"aristocracy_plutocracy = 1", none, "SWE", 0, false},
        {"temple = 0", none, "SWE", 0, true},
        {"grain = 1", none, "SWE", 0, false},
        {"protestant = 0.5",
         [](IdentityTriggers&)
         {
             // A reference to the country's own list, so the changes below reach the country
             // directly.
             std::vector<CFixedPoint>& afTolerance = Country("SWE").GetToleranceList();
             // The list is indexed by religion id. Three entries cover the ids 0 to 2, so the id
             // used below has to be less than 3.
             afTolerance.assign(3, CFixedPoint(0));
             // One half is made by dividing fixed-point numbers, so no floating-point value is
             // involved in the limit of 0.5.
             afTolerance[static_cast<std::size_t>(GetReligionDatabase()->Find("protestant")->GetId())] =
                 CFixedPoint(1) / CFixedPoint(2);
         },
         "SWE", 0, true},
        {"protestant = 0.501", none, "SWE", 0, false},
        {"statesman = 4", [](IdentityTriggers& t) { t.Hire("SWE", "type = statesman skill = 4"); }, "SWE", 0, true},
        {"statesman = 5", [](IdentityTriggers& t) { t.Hire("SWE", "type = statesman skill = 4"); }, "SWE", 0, false},
        {"trader = 1", [](IdentityTriggers& t) { t.Hire("SWE", "type = statesman skill = 4"); }, "SWE", 0, false},
    };
    for (const SCase& c : aCases)
    {
        // The test framework has already called SetUp once, and it calls TearDown once more at the
        // end. Tearing down first and setting up again keeps the calls paired, and nothing from
        // one case reaches the next.
        TearDown();
        SetUp();
        MakeIdentities();
        c._setUp(*this);
        // Drops whatever the set-up logged, so that the check below sees only messages from
        // reading and testing the line.
        _pLog->Clear();
        EXPECT_EQ(Holds(c._pLine, Scope(c._pCountry, c._iProvince)), c._bHolds) << c._pLine;
        // An unknown name also makes a condition false, but it logs an error. The empty log
        // therefore shows that an expected false comes from the comparison and not from a
        // misspelled name in the table.
        EXPECT_EQ(Logged(_LOG_ERROR_), "") << c._pLine;
    }
}

// A flag that was never set answers false and leaves the set as it was.
TEST_F(IdentityTriggers, FlagTestsAddNothing)
{
    // The list is read once and evaluated twice, so the second answer shows that the flag is
    // looked up at each evaluation and not when the line is read.
    const std::unique_ptr<CTriggerList> pList = Read("has_country_flag = unheard");
    CEventScope scope = Scope("SWE");
    EXPECT_FALSE(pList->Evaluate(scope));
    // Must be asked before the flag is set below, as afterwards it could no longer tell whether
    // the evaluation had added it.
    EXPECT_FALSE(Country("SWE").GetFlags().HasSet("unheard"));
    Country("SWE").GetFlags().SetFlag("unheard");
    EXPECT_TRUE(pList->Evaluate(scope));
}

TEST_F(IdentityTriggers, NeighbourCountriesAreWalkedInTheirListsOrder)
{
    // Province 1 (Swedish) borders 2 (Danish): the statistics list Denmark as a neighbour.
    CProvinceTemplate one(1, 0u, 4);
    CProvinceTemplate two(2, 0u, 4);
    // Each template lists only its own neighbours, so the border is entered on both sides.
    one.AddNeighbour(CAdjacency(CAdjacency::_KIND_NORMAL_, 2, 0));
    two.AddNeighbour(CAdjacency(CAdjacency::_KIND_NORMAL_, 1, 0));
    Province(1).SetTemplate(&one);
    Province(2).SetTemplate(&two);
    // Comes after the templates are set, since the neighbour lists are made from the borders known
    // at this moment.
    Country("SWE").UpdateStatistics();
    Country("DAN").UpdateStatistics();
    // An empty block holds as soon as there is a neighbour at all; the same line is expected to
    // fail in the table above, where no borders are set.
    EXPECT_TRUE(Holds("any_neighbor_country = { }", Scope("SWE")));
    EXPECT_TRUE(Holds("any_neighbor_country = { tag = DAN }", Scope("SWE")));
    // Inside the block the scope is the neighbour, so Sweden does not find itself.
    EXPECT_FALSE(Holds("any_neighbor_country = { tag = SWE }", Scope("SWE")));
    EXPECT_TRUE(Holds("neighbour = DAN", Scope("SWE")));
    EXPECT_FALSE(Holds("neighbour = PIR", Scope("SWE")));
    // The templates are local and end with this function, before TearDown runs, so the provinces
    // must not keep pointing to them. The checks above are EXPECT and not ASSERT, so a failed one
    // does not skip these lines.
    Province(1).SetTemplate(nullptr);
    Province(2).SetTemplate(nullptr);
}

TEST_F(IdentityTriggers, UnknownNamesAreLoggedAtReadingAndNeverHold)
{
    MakeIdentities();
    struct SCase
    {
        const char* _pLine;
        const char* _pLogged;
    };
    // The numbers are low on purpose of the check: a count of 0 would satisfy "value = 0" and a
    // neutral relation would satisfy "value = -200", so a false answer there has to come from the
    // unknown name.
    const SCase aCases[] = {
        {"tag = QQQ", "Unknown country 'QQQ' in "},
        {"exists = QQQ", "Unknown country 'QQQ' in "},
        {"war_with = QQQ", "Unknown country 'QQQ' in "},
        {"primary_culture = klingon", "Unknown culture 'klingon' in "},
        {"culture_group = klingonic", "Unknown culture group 'klingonic' in "},
        {"religion = pastafarian", "Unknown religion 'pastafarian' in "},
        {"religion_group = pastafarian", "Unknown religion group 'pastafarian' in "},
        {"is_religion_enabled = pastafarian", "Unknown religion 'pastafarian' in "},
        {"num_of_religion = { religion = pastafarian value = 0 }", "Unknown religion 'pastafarian' in "},
        {"relation = { who = QQQ value = -200 }", "Unknown country 'QQQ' in "},
        {"has_country_modifier = plague", "Unknown modifier 'plague' in "},
        {"government = anarchy", "Unknown government 'anarchy' in "},
    };
    for (const SCase& c : aCases)
    {
        // Cleared for each line, so a message left by an earlier case cannot satisfy the search.
        _pLog->Clear();
        const std::unique_ptr<CTriggerList> pList = Read(c._pLine);
        const std::string sError = Logged(_LOG_ERROR_);
        EXPECT_NE(sError.find(c._pLogged), std::string::npos) << sError;
        EXPECT_NE(sError.find("conditions.txt line 1"), std::string::npos) << sError;
        // Province only, country only and neither: the condition has to give false, even with
        // nothing in the scope to ask. The scope is taken by value because the elements of a
        // braced list are const, while Evaluate wants a scope it may change.
        for (CEventScope scope : {Scope(nullptr, 1), Scope("SWE", 0), Scope(nullptr, 0)})
            EXPECT_FALSE(pList->Evaluate(scope)) << c._pLine;
    }
}
