/*
 * Checks effect blocks that move their lines into another scope: a named country or province, a
 * walk over countries or neighbour provinces, or a random pick. Lines set flags under a new name
 * in each case, so Flagged can show where they ran although the cases share one world. Random
 * picks are forecast from a copy of the scope's generator, which relies on Scope returning scopes
 * that start in the same state.
 */
#include "event/effecttest.h"

#include "event/trigger.h"
#include "event/triggerregistry.h"
#include "foundation/keywords.h"
#include "map/adjacency.h"
#include "map/provincetemplate.h"

#include <map>

namespace
{
    // "tag = X": the scope's country is X, or, for a number, the scope's province is X.
    class CTagProbe : public CTrigger
    {
    public:
        void ReadValue(CToken value) override { _sValue = value.GetText().ToStdString(); }
        // The country wins when the scope has both: for SWE in province 2, tag = 2 compares SWE
        // with 2 and fails. The null country falls through to the province number, so in province
        // 0 it does not match SWE.
        bool Evaluate(CEventScope& scope) const override
        {
            if (scope.GetCountry().NamesCountry())
                return scope.GetCountry().GetText().ToStdString() == _sValue;
            return std::to_string(scope.GetProvince()) == _sValue;
        }

    private:
        std::string _sValue;
    };

    // Replaces the tag trigger in the global table during a test and lends provinces the templates
    // it owns. TearDown undoes both, using the old row that Register returned.
    class ScopeBlockEffects : public CEffectVocabularyTest
    {
    protected:
        void SetUp() override
        {
            CEffectVocabularyTest::SetUp();
            _oldTag = GetTriggerTable().Register(_KEYWORD_TAG_, [] () -> CTrigger* { return new CTagProbe(); }, false);
        }

        void TearDown() override
        {
            GetTriggerTable().Register(_KEYWORD_TAG_, _oldTag._pMake, _oldTag._bBlock);
            // Provinces hold plain pointers to these templates, so they are detached before the
            // map frees them.
            for (auto& [iId, pTemplate] : _templates)
                Province(iId).SetTemplate(nullptr);
            _templates.clear();
            CEffectVocabularyTest::TearDown();
        }

        // Province iId borders the others, in that order.
        void Border(int iId, std::initializer_list<int> aiNeighbours)
        {
            // The map entry keeps the template alive for the province until TearDown. The border
            // goes one way: the neighbours' own templates are not touched.
            std::unique_ptr<CProvinceTemplate>& pTemplate = _templates[iId];
            pTemplate = std::make_unique<CProvinceTemplate>(iId, 0u, 100);
            for (int iNeighbour : aiNeighbours)
                pTemplate->AddNeighbour(CAdjacency(CAdjacency::_KIND_NORMAL_, iNeighbour, 0));
            Province(iId).SetTemplate(pTemplate.get());
        }

        // The countries and provinces whose flag of that name is set.
        static std::vector<std::string> Flagged(const char* pFlag)
        {
            std::vector<std::string> asFlagged;
            // Countries come first, then provinces 1 to 3. Expected lists must use this order,
            // whatever order the block visited them in.
            for (const char* pTag : {"SWE", "DAN", "PIR", "NAT"})
                if (Country(pTag).GetFlags().IsSet(pFlag))
                    asFlagged.push_back(pTag);
            for (int i = 1; i <= 3; ++i)
                if (Province(i).GetFlags().IsSet(pFlag))
                    asFlagged.push_back(std::to_string(i));
            return asFlagged;
        }

        // The position the scope's generator draws next, among that many candidates.
        static std::size_t NextPick(const CEventScope& scope, std::size_t iCount)
        {
            // Draws from a copy, so the scope's own generator does not move. A draw of 10 among 4
            // candidates gives position 2; iCount must not be 0.
            CRandom copy = const_cast<CEventScope&>(scope).GetRandom();
            return static_cast<std::size_t>(copy.Next()) % iCount;
        }

        CTriggerTable::SRow _oldTag;
        std::map<int, std::unique_ptr<CProvinceTemplate>> _templates;
    };

    using VS = std::vector<std::string>;
}

TEST_F(ScopeBlockEffects, EachBlockRunsItsLinesWhereItSays)
{
    Give(3, "SWE");
    Border(1, {2, 3, 0});
    // The walk over the countries starts at the null country of index 0.
    const std::size_t iCountry = NextPick(Scope("SWE"), 4);
    // Give made SWE the owner of provinces 1 and 3, so position 0 is province 1 and position 1 is
    // province 3.
    const std::size_t iOwned = NextPick(Scope("SWE"), 2);
    // For flag j the limit drops SWE, leaving the null country, DAN, PIR and NAT at positions 0 to
    // 3; position 0 flags none of the listed countries, so an empty list is then correct. For flag
    // i, tag = 2 fails even in province 2, because the scope still holds SWE and the trigger
    // compares the country first.
    RunCases({
        {"DAN = { set_country_flag = a }", [] {}, [] { EXPECT_EQ(Flagged("a"), VS{"DAN"}); }},
        {"3 = { set_province_flag = b }", [] {}, [] { EXPECT_EQ(Flagged("b"), VS{"3"}); }},
        {"bogus = { set_country_flag = c }", [] {}, [] { EXPECT_EQ(Flagged("c"), VS{}); }},
        // Never the given scope's own country, even when the limit holds for it.
        {"any_country = { set_country_flag = d }", [] {}, [] { EXPECT_EQ(Flagged("d"), (VS{"DAN", "PIR", "NAT"})); }},
        {"any_country = { limit = { tag = SWE } set_country_flag = e }", [] {}, [] { EXPECT_EQ(Flagged("e"), VS{}); }},
        // this is the root, whatever country is visited.
        {"any_country = { limit = { tag = DAN } this = { set_country_flag = f } }", [] {},
         [] { EXPECT_EQ(Flagged("f"), VS{"SWE"}); }},
        // Unowned land and province 0 are no neighbours; the country stays the given one.
        {"any_neighbor_province = { set_province_flag = g owner = { set_country_flag = h } }", [] {},
         [] {
             EXPECT_EQ(Flagged("g"), (VS{"2", "3"}));
             // DAN comes from province 2 and SWE from province 3.
             EXPECT_EQ(Flagged("h"), (VS{"SWE", "DAN"}));
         },
         "SWE", 1},
        {"any_neighbor_province = { limit = { tag = 2 } set_province_flag = i }", [] {},
         [] { EXPECT_EQ(Flagged("i"), VS{}); }, "SWE", 1},
        {"random_country = { limit = { NOT = { tag = SWE } } set_country_flag = j }", [] {},
         [&] { EXPECT_EQ(Flagged("j"), iCountry == 0 ? VS{} : VS{(VS{"", "DAN", "PIR", "NAT"})[iCountry]}); }},
        {"random_owned = { set_province_flag = k }", [] {}, [&] { EXPECT_EQ(Flagged("k"), VS{(VS{"1", "3"})[iOwned]}); }},
        {"random_owned = { set_province_flag = l }", [] {}, [] { EXPECT_EQ(Flagged("l"), VS{}); }, "PIR"},
        {"random_country = { limit = { tag = XYZ } set_country_flag = m }", [] {}, [] { EXPECT_EQ(Flagged("m"), VS{}); }},
    });
}

TEST_F(ScopeBlockEffects, RandomBlocksDrawOnceFromTheScopesGenerator)
{
    CEventScope scope = Scope("SWE");
    // A copy advanced once must give the same next draw as the scope after the block. No draw, or
    // two, would leave them out of step.
    CRandom expected = scope.GetRandom();
    expected.Next();
    Read("random_country = { set_country_flag = a }")->Execute(scope);
    CRandom after = scope.GetRandom();
    EXPECT_EQ(after.Next(), expected.Next());
    // Nothing to choose from: nothing drawn.
    CEventScope pirates = Scope("PIR");
    CRandom untouched = pirates.GetRandom();
    Read("random_owned = { set_province_flag = b }")->Execute(pirates);
    EXPECT_EQ(pirates.GetRandom().Next(), untouched.Next());
}

TEST_F(ScopeBlockEffects, TooltipsDescribeTheLinesInTheScopesTheyRunIn)
{
    Give(3, "SWE");
    Border(1, {2, 3});
    // The tooltip must name the province that execution would pick. Here province 1 appears as
    // PROV1 and province 3 as its number.
    const std::string sOwned = NextPick(Scope("SWE"), 2) == 0 ? "PROV1" : "3";
    // A block whose lines have no text gives no header either, as the flag case shows. The
    // random_country text does not name the country picked, so that expectation holds for any
    // draw.
    CheckTooltips({
        {"DAN = { treasury = 5 }", "(DAN): TREASURY_EFFECT(5.00,gain,0)"},
        {"DAN = { set_country_flag = a }", ""},
        // Unresolved: no header, the lines as in the given scope.
        {"bogus = { stability = 1 }", "STABILITY_EFFECT(1,gain,0)"},
        // The null country, DAN and NAT.
        {"any_country = { limit = { NOT = { tag = PIR } } stability = 1 }",
         "STABILITY_EFFECT(1,gain,0)STABILITY_EFFECT(1,gain,0)STABILITY_EFFECT(1,gain,0)"},
        {"any_neighbor_province = { base_tax = 1 }", "BASE_TAX(1,gain,2)BASE_TAX(1,gain,3)", "SWE", 1},
        {"random_country = { capital = 2 DAN = { stability = 1 } }", "CAPITAL_CHANGE(2)(DAN): STABILITY_EFFECT(1,gain,0)"},
        {"random_owned = { base_tax = 1 }", "BASE_TAX(1,gain," + sOwned + ")"},
        {"random_owned = { base_tax = 1 }", "", "PIR"},
    });
}
