/*
 * Executes short event actions in the small world and checks what becomes of a country's or
 * province's religion, culture, government, ideas, flags, modifiers, advisors and owner. Read
 * turns the text into an action list, Execute applies that list to a scope, and the test then
 * looks at the game state, while GetTooltip describes the same list. The cases of one RunCases
 * table build on what the earlier ones left behind, so their order matters. Advisors belong to the
 * fixture, and Sweden holds plain pointers to them.
 */
#include "event/effecttest.h"

#include "country/advisor.h"
#include "country/flagentry.h"
#include "database/advisortype.h"
#include "database/culture.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/religion.h"
#include "database/staticmodifier.h"
#include "database/technologygroup.h"
#include "database/timedmodifier.h"

namespace
{
    // An action may take an advisor out of Sweden's service, but the object itself lives until
    // TearDown, so pointers taken earlier in a test stay valid.
    class IdentityEffects : public CEffectVocabularyTest
    {
    protected:
        // The order matters: Sweden's list must let go of the advisors before they are deleted,
        // and the base fixture takes the world down last, because RemoveAdvisor still needs the
        // country.
        void TearDown() override
        {
            // This also passes advisors which a remove_advisor action has already taken out, such
            // as Bengt, so RemoveAdvisor must accept one that is no longer in the list.
            for (const std::unique_ptr<CAdvisor>& pAdvisor : _apAdvisors)
                Country("SWE").RemoveAdvisor(pAdvisor.get());
            _apAdvisors.clear();
            CEffectVocabularyTest::TearDown();
        }

        // An advisor of that type hired by Sweden.
        CAdvisor* Hire(const char* pType, const char* pName)
        {
            // Each advisor is a separate heap object, so the pointer given to Sweden stays good
            // when this vector grows and moves its elements.
            _apAdvisors.push_back(std::make_unique<CAdvisor>());
            CAdvisor* pAdvisor = _apAdvisors.back().get();
            pAdvisor->Set(GetAdvisorTypeDatabase()->Find(pType), 1, CDate("1450.1.1"), 1);
            pAdvisor->SetName(pName);
            Country("SWE").AddAdvisor(pAdvisor);
            return pAdvisor;
        }

        // Names come in the order of Sweden's own list, so comparing two results checks the order
        // as well as who is left.
        static std::vector<std::string> AdvisorNames()
        {
            std::vector<std::string> asNames;
            for (const CAdvisor* pAdvisor : Country("SWE").GetAdvisors())
                asNames.push_back(pAdvisor->GetName().ToStdString());
            return asNames;
        }

        static CReligion* Religion(const char* p) { return GetReligionDatabase()->Find(p); }
        static CCulture* Culture(const char* p) { return GetCultureDatabase()->Find(p); }

        // Owns every advisor made by Hire; entries stay here even after the advisor has left the
        // country.
        std::vector<std::unique_ptr<CAdvisor>> _apAdvisors;
    };
}

TEST_F(IdentityEffects, EachKeywordChangesWhatTheCountryIs)
{
    CCountry& sweden = Country("SWE");
    // The table is one running story. Sweden turns Protestant in the first case and must still be
    // so after the province case and after the unknown religion; likewise each clr or remove line
    // undoes the set or add line before it. Moving or deleting a case can therefore break later
    // ones.
    RunCases({
        {"religion = protestant", [] {}, [&] { EXPECT_EQ(sweden.GetReligion(), Religion("protestant")); }},
        // In a province scope the province's religion changes, not the country's.
        {"religion = catholic", [] {},
         [&]
         {
             // Province 1 is Swedish, so this pair shows that the scope's province is preferred
             // although the scope also names its owner.
             EXPECT_EQ(Province(1).GetReligion(), Religion("catholic"));
             EXPECT_EQ(sweden.GetReligion(), Religion("protestant"));
         },
         "SWE", 1},
        {"religion = nonsense", [] {}, [&] { EXPECT_EQ(sweden.GetReligion(), Religion("protestant")); }},
        {"enable_religion = protestant", [] { Religion("protestant")->Disable(); },
         [] { EXPECT_TRUE(Religion("protestant")->IsEnabled()); }},
        {"primary_culture = danish", [] {}, [&] { EXPECT_EQ(sweden.GetPrimaryCulture(), Culture("danish")); }},
        {"add_accepted_culture = swedish", [] {}, [&] { EXPECT_TRUE(sweden.IsAcceptedCulture(Culture("swedish"))); }},
        {"remove_accepted_culture = swedish", [] {}, [&] { EXPECT_FALSE(sweden.IsAcceptedCulture(Culture("swedish"))); }},
        {"government = despotic_monarchy", [] {},
         [&] { EXPECT_EQ(sweden.GetGovernment(), GetGovernmentDatabase()->Find("despotic_monarchy")); }},
        {"technology_group = eastern", [] {},
         [&] { EXPECT_EQ(sweden.GetTechnologyGroup(), GetTechnologyDatabase()->FindGroup("eastern")); }},
        {"set_country_flag = reformed", [] {}, [&] { EXPECT_TRUE(sweden.GetFlags().IsSet("reformed")); }},
        {"clr_country_flag = reformed", [] {}, [&] { EXPECT_FALSE(sweden.GetFlags().IsSet("reformed")); }},
        // A flag the country never had is there afterwards, cleared; a later set marks it.
        {"clr_country_flag = never", [] {},
         [&]
         {
             const auto* pEntry = static_cast<const CFlagEntry*>(sweden.GetFlags().Find("never"));
             // The pointer is used on the next line, so a missing entry must stop here. ASSERT
             // leaves only this lambda, not the whole test.
             ASSERT_NE(pEntry, nullptr);
             EXPECT_FALSE(pEntry->IsSet());
         }},
        {"set_country_flag = never", [] {}, [&] { EXPECT_TRUE(sweden.GetFlags().IsSet("never")); }},
        {"set_province_flag = burnt", [] {}, [] { EXPECT_TRUE(Province(2).GetFlags().IsSet("burnt")); }, nullptr, 2},
        {"clr_province_flag = burnt", [] {}, [] { EXPECT_FALSE(Province(2).GetFlags().IsSet("burnt")); }, nullptr, 2},
        {"elector = yes", [] {}, [] { EXPECT_TRUE(GetGameState().GetEmpire().IsElector(Tag("SWE"))); }},
        {"elector = no", [] {}, [] { EXPECT_FALSE(GetGameState().GetEmpire().IsElector(Tag("SWE"))); }},
        {"add_country_modifier = { name = printing_press duration = 30 }", [] { GetGameState().SetDate(CDate("1500.1.1")); },
         [&]
         {
             // Guards the index 0 below: with an empty list the lambda ends here instead of
             // reading past the end.
             ASSERT_EQ(sweden.GetTimedModifiers().size(), 1u);
             EXPECT_EQ(sweden.GetTimedModifiers()[0]->GetModifier(), GetStaticModifierDatabase()->Find("printing_press"));
             // The date set for this case plus the duration: 1 January and 30 days give 31
             // January.
             EXPECT_EQ(sweden.GetTimedModifiers()[0]->GetDate(), CDate("1500.1.31"));
         }},
        // Only a name: the modifier expires today.
        {"add_province_modifier = { name = printing_press }", [] {},
         [&]
         {
             ASSERT_EQ(Province(1).GetTimedModifiers().GetCount(), 1);
             // The date is still the one set by the country modifier case above; with no duration
             // given, 0 days are added to it.
             EXPECT_EQ(Province(1).GetTimedModifiers().GetHead()->GetValue()->GetDate(), CDate("1500.1.1"));
         },
         "SWE", 1},
        {"add_country_modifier = { name = no_such_modifier duration = 30 }", [] {},
         [&] { EXPECT_EQ(sweden.GetTimedModifiers().size(), 1u); }},
    });
    // Denmark was in no scope of the table, so finding Sweden's changes there would mean an action
    // reached the wrong country.
    EXPECT_NE(Country("DAN").GetReligion(), Religion("protestant"));
    EXPECT_FALSE(Country("DAN").GetFlags().IsSet("reformed"));
}

TEST_F(IdentityEffects, IdeasTakeTheFirstFreeSlotAndLeaveIt)
{
    // A slot for each idea of the database: two.
    CCountry& sweden = Country("SWE");
    const CIdea* pArmy = GetIdeaDatabase()->Find("grand_army");
    const CIdea* pDrill = GetIdeaDatabase()->Find("military_drill");
    // The second case adds grand_army again while it is held. The repeat must not use up the
    // second slot, or military_drill would find no room and the count would not be 2. Removing
    // grand_army leaves 1, removing it once more together with an unknown idea still leaves 1, and
    // the last case fills the freed slot.
    RunCases({
        {"add_idea = grand_army", [] {}, [&] { EXPECT_TRUE(sweden.HasIdea(pArmy)); }},
        {"add_idea = grand_army add_idea = military_drill", [] {},
         [&]
         {
             EXPECT_TRUE(sweden.HasIdea(pDrill));
             EXPECT_EQ(sweden.CountIdeas(), 2);
         }},
        {"remove_idea = grand_army", [] {}, [&] { EXPECT_FALSE(sweden.HasIdea(pArmy)); }},
        {"remove_idea = grand_army add_idea = nonsense", [] {}, [&] { EXPECT_EQ(sweden.CountIdeas(), 1); }},
        {"add_idea = grand_army", [] {}, [&] { EXPECT_TRUE(sweden.HasIdea(pArmy)); }},
    });
}

TEST_F(IdentityEffects, RemoveAdvisorTakesTheFirstOfItsTypeOrOneDrawnForAMisspelledType)
{
    // Two statesmen with a trader in front of them: taking Bengt shows that the type is matched
    // and that the first match wins, not the head of the list.
    Hire("trader", "Anna");
    Hire("statesman", "Bengt");
    Hire("statesman", "Carl");
    CEventScope scope = Scope("SWE");
    Read("remove_advisor = statesman")->Execute(scope);
    EXPECT_EQ(AdvisorNames(), (std::vector<std::string>{"Anna", "Carl"}));

    // Three advisors and a misspelled type: the one at the draw modulo 3.
    Hire("trader", "Dora");
    CEventScope drawn = Scope("SWE");
    // A copy of the generator, so looking ahead does not advance the one the action will draw
    // from.
    CRandom copy = drawn.GetRandom();
    // The list is now Anna, Carl, Dora. A draw of 7, for example, gives 7 % 3 = 1, so Carl goes
    // and Anna and Dora stay.
    const std::size_t iExpected = static_cast<std::size_t>(copy.Next()) % 3;
    const std::vector<std::string> asBefore = AdvisorNames();
    const std::unique_ptr<CEffectList> pAny = Read("remove_advisor = statesmann");
    // The tooltip names the one the execution takes, from a generator in the same state.
    CEventScope described = Scope("SWE");
    // Carl is the only statesman left, so the expected type follows from the name: index 1 gives
    // "ADVISOR_DEAD(statesman,Carl)", index 0 "ADVISOR_DEAD(trader,Anna)".
    EXPECT_EQ(pAny->GetTooltip(described).ToStdString(), "ADVISOR_DEAD(" + std::string(asBefore[iExpected] == "Carl" ? "statesman" : "trader") + "," + asBefore[iExpected] + ")");
    pAny->Execute(drawn);
    std::vector<std::string> asAfter = asBefore;
    asAfter.erase(asAfter.begin() + static_cast<std::ptrdiff_t>(iExpected));
    EXPECT_EQ(AdvisorNames(), asAfter);

    // Nobody left of the type: nothing happens, and with no advisors nothing is drawn.
    for (CAdvisor* pAdvisor : std::vector<CAdvisor*>(Country("SWE").GetAdvisors()))
        Country("SWE").RemoveAdvisor(pAdvisor);
    CEventScope empty = Scope("SWE");
    // Kept from before the execution. If the action had drawn a number, the scope's generator
    // would be one step ahead and the next numbers of the two would be compared out of step.
    const CRandom before = empty.GetRandom();
    Read("remove_advisor = statesmann")->Execute(empty);
    CRandom after = empty.GetRandom();
    CRandom expected = before;
    EXPECT_EQ(after.Next(), expected.Next());
    EXPECT_EQ(Read("remove_advisor = trader")->GetTooltip(empty).ToStdString(), "");
}

TEST_F(IdentityEffects, ChangeTagHandsTheCountryOverAndRefusesAnUnknownTag)
{
    const std::unique_ptr<CEffectList> pUnknown = Read("change_tag = QQQ");
    EXPECT_NE(Logged(_LOG_ERROR_).find("Unknown country-type 'QQQ' in "), std::string::npos) << Logged(_LOG_ERROR_);
    CEventScope scope = Scope("SWE");
    // Runs while Sweden still owns province 1, so the unchanged owner proves that an unknown tag
    // does nothing.
    pUnknown->Execute(scope);
    EXPECT_EQ(Province(1).GetOwnerTag(), Tag("SWE"));
    EXPECT_EQ(pUnknown->GetTooltip(scope).ToStdString(), "");

    // The tag is written in lower case here and must still be found as PIR.
    Read("change_tag = pir")->Execute(scope);
    EXPECT_EQ(Province(1).GetOwnerTag(), Tag("PIR"));
}

TEST_F(IdentityEffects, UnknownNamesAreLoggedWhileReading)
{
    // All three unknown names stand in one text, so reading has to go on after the first error for
    // the later messages to appear.
    Read("religion = heathen primary_culture = martian add_country_modifier = { name = gloom duration = 5 }");
    const std::string sError = Logged(_LOG_ERROR_);
    EXPECT_NE(sError.find("Unknown religion-type 'heathen' in "), std::string::npos) << sError;
    EXPECT_NE(sError.find("Unknown culture-type 'martian' in "), std::string::npos) << sError;
    EXPECT_NE(sError.find("actions.txt"), std::string::npos) << sError;
    // Unlike the religion and culture messages, this one ends right after the name and gives no
    // place.
    EXPECT_NE(sError.find("Unknown modifier-type 'gloom'."), std::string::npos) << sError;
}

TEST_F(IdentityEffects, TooltipsNameTheChangeWithoutMakingIt)
{
    // The only advisor: the trader line below has Anna to name, while the statesman line finds
    // nobody and gives an empty text.
    Hire("trader", "Anna");
    GetGameState().SetDate(CDate("1500.1.1"));
    // Unknown names and flag actions describe themselves with an empty text. A modifier's text
    // starts with the country's tag or, in a province scope, with the province number, and shows
    // the duration of 30 rather than an end date. In the expected strings the escape \xA7 ends
    // before G and W because these are not hex digits; a letter from A to F there would be taken
    // into it.
    CheckTooltips({
        {"religion = protestant", "RELIGION_CHANGE(protestant)"},
        {"religion = protestant", "RELIGION_CHANGE_PROV(protestant,1)", nullptr, 1},
        {"religion = heathen", ""},
        {"enable_religion = protestant", "RELIGION_ENABLED(protestant)"},
        {"primary_culture = danish", "CULTURE_CHANGE(danish)"},
        {"add_accepted_culture = swedish", "ADD_ACCEPTED_CULTURE(swedish)"},
        {"remove_accepted_culture = swedish", "REM_ACCEPTED_CULTURE(swedish)"},
        {"add_idea = grand_army", "ADD_IDEA(grand_army)"},
        {"remove_idea = grand_army", "REM_IDEA(grand_army)"},
        {"government = feudal_monarchy", "GOV_CHANGE(feudal_monarchy)"},
        {"technology_group = western", "GROUP_CHANGE(western)"},
        {"change_tag = DAN", "TAG_CHANGE(DAN)"},
        {"elector = yes", "BECOME_ELECTOR()"},
        {"elector = no", "LOSE_ELECTOR()"},
        {"remove_advisor = trader", "ADVISOR_DEAD(trader,Anna)"},
        {"remove_advisor = statesman", ""},
        {"set_country_flag = a clr_country_flag = a set_province_flag = b clr_province_flag = b", ""},
        {"add_country_modifier = { name = printing_press duration = 30 }", "MODIFIER_ADDED(SWE,printing_press,30,Technology Cost: \xA7G-5.0%\xA7W)"},
        {"add_province_modifier = { name = printing_press duration = 30 }", "MODIFIER_ADDED(2,printing_press,30,Technology Cost: \xA7G-5.0%\xA7W)", nullptr, 2},
        {"add_country_modifier = { name = gloom duration = 30 }", ""},
    });
}
