/*
 * Runs script effects that join two countries, from casus belli and war to inheritance and
 * release, and checks the world they leave. Script text is parsed into an effect list, executed in
 * a scope holding a country, a province or both, and judged by reading relations and province tags
 * back. The first test passes a table of cases through one world in order, so a case starts from
 * what earlier ones left.
 */
#include "event/effecttest.h"

#include "country/empire.h"
#include "country/relation.h"

namespace
{
    class RelationEffects : public CEffectVocabularyTest
    {
    protected:
        // Gives pFrom's record about pTo, which is separate from pTo's record about pFrom, so
        // argument order matters. The lookup is dereferenced at once, so the record must exist,
        // even for a country paired with itself.
        static const CRelation& Relation(const char* pFrom, const char* pTo)
        {
            return *Country(pFrom).GetRelation(Tag(pTo));
        }

        // Checks both tags because an effect may move the controller alone.
        static void ExpectOwnerAndController(int iProvince, const char* pOwner, const char* pController)
        {
            EXPECT_EQ(Province(iProvince).GetOwnerTag(), Tag(pOwner)) << iProvince;
            EXPECT_EQ(Province(iProvince).GetControllerTag(), Tag(pController)) << iProvince;
        }
    };
}

TEST_F(RelationEffects, EachKeywordActsBetweenTheScopeAndTheOtherCountry)
{
    const CFixedPoint f25(25);
    // Cases that name no scope country run as SWE. Order matters for province 1: change_controller
    // = DAN leaves owner SWE and controller DAN, then this without a scope country means the
    // owner, so control returns to SWE. After the secession to DAN, this with SWE in the scope
    // means SWE, although DAN is then the owner.
    RunCases({
        {"casus_belli = DAN", [] {}, [] {
             EXPECT_TRUE(Relation("SWE", "DAN").HasCasusBelli());
             EXPECT_FALSE(Relation("DAN", "SWE").HasCasusBelli());
         }},
        // Against the scope's own country: nothing.
        {"casus_belli = this", [] {}, [] { EXPECT_FALSE(Relation("SWE", "SWE").HasCasusBelli()); }},
        {"add_casus_belli = SWE", [] {}, [] { EXPECT_TRUE(Relation("SWE", "DAN").HasCasusBelli()); }, "DAN"},
        {"add_casus_belli = DAN", [] {}, [] { EXPECT_TRUE(Relation("DAN", "SWE").HasCasusBelli()); }},
        {"casus_belli = emperor", [] { GetGameState().GetEmpire().SetEmperor(Tag("NAT"), false); },
         [] { EXPECT_TRUE(Relation("SWE", "NAT").HasCasusBelli()); }},
        // Both records move; T's towards the scope's country is the one the line names.
        {"relation = { who = DAN value = 25 }", [] {}, [&] {
             EXPECT_EQ(Relation("DAN", "SWE").GetValue(), f25);
             EXPECT_EQ(Relation("SWE", "DAN").GetValue(), f25);
         }},
        // who = this in an iteration: the root's country with each country visited.
        {"any_country = { limit = { tag = DAN } relation = { who = this value = -10 } }", [] {}, [] {
             // The earlier case left 25, and 25 - 10 = 15. PIR stays at 0 because the limit lets
             // DAN alone through.
             EXPECT_EQ(Relation("SWE", "DAN").GetValue(), CFixedPoint(15));
             EXPECT_EQ(Relation("SWE", "PIR").GetValue(), CFixedPoint(0));
         }},
        {"relation = { who = ZZZ value = 25 }", [] {}, [] { EXPECT_EQ(Relation("DAN", "SWE").GetValue(), CFixedPoint(15)); }},
        // A declaration at once, with no proposal; a second one finds them at war already.
        {"war = DAN", [] {}, [] { EXPECT_TRUE(Country("SWE").IsAtWarWith(Tag("DAN"))); }},
        {"war = this", [] {}, [] { EXPECT_FALSE(Country("SWE").IsAtWarWith(Tag("SWE"))); }},
        // change_controller changes the controller only, secede_province both.
        {"change_controller = DAN", [] {}, [] { ExpectOwnerAndController(1, "SWE", "DAN"); }, nullptr, 1},
        {"change_controller = this", [] {}, [] { ExpectOwnerAndController(1, "SWE", "SWE"); }, nullptr, 1},
        {"secede_province = DAN", [] {}, [] { ExpectOwnerAndController(1, "DAN", "DAN"); }, nullptr, 1},
        {"secede_province = ZZZ", [] {}, [] { ExpectOwnerAndController(1, "DAN", "DAN"); }, nullptr, 1},
        {"secede_province = this", [] {}, [] { ExpectOwnerAndController(1, "SWE", "SWE"); }, "SWE", 1},
        // The scope's country takes the other over whole.
        {"inherit = DAN", [] {}, [] {
             ExpectOwnerAndController(2, "SWE", "SWE");
             EXPECT_TRUE(Owned("DAN").empty());
         }},
        {"inherit = this", [] {}, [] { EXPECT_EQ(Owned("SWE").size(), 2u); }},
    });
}

TEST_F(RelationEffects, ReleaseFreesTheCoresTheScopeOwns)
{
    // Three cores of "DAN": two held by "SWE", one by nobody.
    Give(2, "SWE");
    for (int iProvince : {1, 2, 3})
        Province(iProvince).AddCore(Tag("DAN"), false);
    const std::unique_ptr<CEffectList> pRelease = Read("release = DAN");
    CEventScope scope = Scope("SWE");
    pRelease->Execute(scope);
    ExpectOwnerAndController(1, "DAN", "DAN");
    ExpectOwnerAndController(2, "DAN", "DAN");
    // A core alone is not enough: SWE does not own province 3, so it stays without an owner.
    EXPECT_FALSE(Province(3).GetOwnerTag().NamesCountry());

    // Nothing left to release: nothing happens.
    const std::string sBefore = WorldText();
    pRelease->Execute(scope);
    EXPECT_EQ(WorldText(), sBefore);
}

TEST_F(RelationEffects, UnknownTagsAreLoggedAndDoNothing)
{
    // Drops anything logged during setup, since the count below expects one error for each of the
    // four lines.
    _pLog->Clear();
    const std::unique_ptr<CEffectList> pBlock =
        Read("casus_belli = ZZZ war = QQQ relation = { who = YYY value = 5 } inherit = XXX");
    const std::vector<std::string> asLines = Lines(_LOG_ERROR_);
    ASSERT_EQ(asLines.size(), 4u) << Logged(_LOG_ERROR_);
    for (const char* pTag : {"ZZZ", "QQQ", "YYY", "XXX"})
        EXPECT_NE(Logged(_LOG_ERROR_).find(std::string("Unknown country-type '") + pTag + "' in "), std::string::npos) << pTag;
    // The errors came from reading, and the block can still be executed. Equal world text before
    // and after shows that its lines did nothing.
    const std::string sBefore = WorldText();
    CEventScope scope = Scope("SWE");
    pBlock->Execute(scope);
    EXPECT_EQ(WorldText(), sBefore);
    EXPECT_EQ(pBlock->GetTooltip(scope).ToStdString(), "");
}

TEST_F(RelationEffects, TooltipsNameBothCountriesWithoutActing)
{
    // Expected strings give the text key and its values in order, so they also fix which country
    // comes first: relation puts DAN before the scope's SWE.
    CheckTooltips({
        {"casus_belli = DAN", "GAIN_CB(DAN)"},
        {"add_casus_belli = DAN", "REV_GAIN_CB(DAN,SWE)"},
        {"relation = { who = DAN value = -25 }", "RELATION_CHANGE(DAN,SWE,-25)"},
        {"war = DAN", "WAR_EFFECT(DAN)"},
        {"change_controller = DAN", "CHANGE_CONTROLLER_EFFECT(1,DAN)", nullptr, 1},
        {"secede_province = DAN", "SECEDE_PROVINCE(1,DAN)", nullptr, 1},
        {"inherit = DAN", "INHERIT(DAN)"},
        {"release = DAN", "RELEASE(DAN)"},
        // this in a province event: the owner of the province.
        {"secede_province = this", "SECEDE_PROVINCE(2,DAN)", nullptr, 2},
        // emperor without an emperor: no country.
        {"casus_belli = emperor", ""},
    });
}
