/*
 * Steers the daily succession check, OnPersonalUnion, into a chosen outcome and examines the
 * thrones, relations and provinces it leaves. A test crowns rulers and links the countries first
 * and seeds the generator last, because a draw in between would shift the sequence. The check
 * answers true when the country still needs a ruler, which OnNewMonarch then makes; it answers
 * false when the ruler lives or when a regent, an heir abroad or a union has already settled the
 * throne. A contested throne goes one step further, through a posted command that starts the war.
 * The name and numeral tests cover the regnal numbers, and the later ones the start of a reign and
 * the alliance within a union.
 */
#include "gamestate/smallworld.h"

#include "command/createsuccessionwarcommand.h"
#include "country/alliance.h"
#include "country/empire.h"
#include "country/monarch.h"
#include "country/numberwords.h"
#include "country/relation.h"
#include "country/royalmarriage.h"
#include "gamestate/countryhistoryadapter.h"
#include "history/countryhistory.h"
#include "history/countryhistoryentries.h"
#include "ai/aiplayer.h"
#include "gamestate/playerrecord.h"
#include "military/army.h"
#include "military/diplomacy.h"
#include "military/war.h"
#include "session/session.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The ruler's death and what follows it, on the small world: heirs, regencies, inheritance and
// personal unions, with the shared generator seeded for the draws each case needs.
namespace
{
    struct SNameCase
    {
        // The number after # is the last one already used: "Karl #3" alone gives Karl IV. Without
        // a # the name is taken as it stands.
        const char* _pTemplate;
        std::vector<const char*> _apHolders;    // previous rulers, then the present one
        const char* _pExpected;
    };

    // Three countries and four provinces nobody owns until a test gives them out. The fixture owns
    // the rulers made by Crown, while the countries only point to them.
    class CountrySuccessionTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            // Sweden has a single name, so whatever the name draw gives, the heir is a Karl and
            // only his number varies.
            MakeWorld("SWE = { monarch_names = { \"Karl #0\" = 10 } }\nDAN = { }\nNOR = { }\n", 4);
            // The test of the first year of a reign counts back from this date to the day.
            GetGameState().SetDate(CDate("1460.6.1"));
        }

        // A ruler of the test, reigning in the country since that date.
        CMonarch* Crown(const char* pTag, const char* pName, const char* pSince)
        {
            _apRulers.push_back(std::make_unique<CMonarch>());
            CMonarch* pRuler = _apRulers.back().get();
            // The history finds a reign by the ruler's id, so each ruler needs one of his own.
            pRuler->AssignNewId();
            pRuler->SetName(pName);
            Country(pTag).SetMonarch(pRuler, false);
            Country(pTag).SetMonarchSince(CDate(pSince));
            return pRuler;
        }

        static void Marry(const char* pFirst, const char* pSecond)
        {
            std::shared_ptr<CDiplomaticAgreement> pMarriage = std::make_shared<CRoyalMarriage>();
            // The order of the tags is kept: the first country is the first party of the
            // agreement. It is registered with the diplomacy before it is activated.
            pMarriage->Set(Tag(pFirst), Tag(pSecond), GetGameState().GetDate());
            GetGameState().GetDiplomacy().AddRelation(pMarriage, false);
            pMarriage->Activate();
        }

        static void HoldByPlayer(const char* pTag)
        {
            GetGameState().AddPlayer(CPlayerRecord("Player", 1, Tag(pTag), false));
        }

        static const CRelation& Relation(const char* pFrom, const char* pTo)
        {
            // Relations have a direction: this is the first country's own record about the second,
            // and in a union the two records differ.
            return *Country(pFrom).GetRelation(Tag(pTo).GetIndex());
        }

        // Death draw below the built-in chance of 10, then the second draw in [iLow, iHigh].
        static void ScriptDeath(int iLow, int iHigh, int iExtraDraws = 0)
        {
            // Each test is applied to one draw in turn. A raw draw of 91257 leaves 7 and kills the
            // ruler; one of 91260 leaves 10 and spares him. The second draw picks what follows:
            // the tests here use 0 to 79 for an heir, 80 to 93 for a regency, 94 to 95 for
            // inheritance, 96 to 98 for a union and 99 for a succession war.
            std::vector<std::function<bool(int)>> aTests = {
                [](int r) { return r % 91250 < 10; },
                [iLow, iHigh](int r) { return r % 100 >= iLow && r % 100 <= iHigh; } };
            // Draws beyond the second may take any value, so a test that asks for them can only
            // check ranges, such as a regent's skills, or results that do not depend on them.
            for (int i = 0; i < iExtraDraws; ++i)
                aTests.push_back([](int) { return true; });
            // ASSERT_TRUE compiles only in a function that returns void, so this helper reports a
            // missing seed as a test failure instead of returning it.
            ASSERT_TRUE(SeedForDraws(aTests));
        }

        // Held by pointer so that a ruler's address stays the same as the vector grows. GoogleTest
        // destroys the members after TearDown, so the rulers outlast the world that points to
        // them.
        std::vector<std::unique_ptr<CMonarch>> _apRulers;
    };
}

TEST_F(CountrySuccessionTest, ARulerWhoLivesStaysAndAPlaceholderAsksForARuler)
{
    CMonarch* pKing = Crown("SWE", "Karl I", "1440.1.1");
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r >= 10; } }));
    // The count shows that a ruler who lives costs exactly one draw: nothing about heirs is drawn
    // before the death is certain.
    const std::uint32_t iCalls = GetRandomCallCount();
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    EXPECT_EQ(iCalls + 1, GetRandomCallCount());
    EXPECT_EQ(pKing, Country("SWE").GetMonarch());

    ASSERT_TRUE(SeedForDraws({ [](int r) { return r >= 10; } }));
    // Denmark was never given a ruler, so its monarch is an invalid placeholder and the check asks
    // for a real one without any death.
    EXPECT_FALSE(Country("DAN").GetMonarch()->IsValid());
    EXPECT_TRUE(Country("DAN").OnPersonalUnion());
}

TEST_F(CountrySuccessionTest, ADeathWithAnHeirMakesANewRulerNumberedAfterTheOldOne)
{
    CMonarch* pKing = Crown("SWE", "Karl VIII", "1440.1.1");
    // Death, an ordinary heir, the name, then DIP, ADM and MIL.
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 91250 < 10; }, [](int r) { return r % 100 < 80; },
                               [](int) { return true; }, [](int r) { return r % 6 == 5; },
                               [](int r) { return r % 6 == 0; }, [](int r) { return r % 6 == 3; } }));
    const std::uint32_t iCalls = GetRandomCallCount();
    ASSERT_TRUE(Country("SWE").OnPersonalUnion());
    // The check itself takes only the death draw and the heir draw; the other four seeded draws
    // are left for OnNewMonarch, which must therefore follow at once.
    EXPECT_EQ(iCalls + 2, GetRandomCallCount());
    Country("SWE").OnNewMonarch();
    // One name draw and three skill draws.
    EXPECT_EQ(iCalls + 6, GetRandomCallCount());
    const CMonarch* pHeir = Country("SWE").GetMonarch();
    ASSERT_NE(pKing, pHeir);
    // The template "Karl #0" alone would give Karl I; the late king's VIII is higher, so the heir
    // is the ninth.
    EXPECT_EQ(CString("Karl IX"), pHeir->GetName());
    // A skill is the draw modulo 6 plus 3: 5 gives DIP 8, 0 gives ADM 3 and 3 gives MIL 6. The
    // three different values would show up a change in the order of the draws.
    EXPECT_EQ(8, pHeir->GetDIP());
    EXPECT_EQ(3, pHeir->GetADM());
    EXPECT_EQ(6, pHeir->GetMIL());
    EXPECT_TRUE(pHeir->GetId().GetType() == CPersonIds::_ID_TYPE_MONARCH_);
    EXPECT_EQ(std::vector<CMonarch*>{pKing}, Country("SWE").GetPreviousMonarchs());
    // The new ruler's reign starts to be looked up afresh.
    EXPECT_EQ(1, Country("SWE").GetMonarchSince().GetYear());
}

TEST_F(CountrySuccessionTest, NoRulerDiesInTheFirstYearOfTheReignButOnItsLastDay)
{
    // On 1460.6.1 this reign is one day short of a year, so the ruler survives although the draws
    // would kill him. The second ruler, crowned a day earlier, has reigned the full year and dies.
    Crown("SWE", "Karl I", "1459.6.2");
    ScriptDeath(0, 79);
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    Crown("SWE", "Karl II", "1459.6.1");
    // Seeded again so that the second check starts from the same kind of draws, whatever the first
    // one used up.
    ScriptDeath(0, 79);
    EXPECT_TRUE(Country("SWE").OnPersonalUnion());
}

TEST_F(CountrySuccessionTest, ARegencyTakesTheRulersPlaceAndEndsTheMarriagesTheCountryMade)
{
    CMonarch* pKing = Crown("SWE", "Karl I", "1440.1.1");
    Crown("DAN", "Hans", "1440.1.1");
    Marry("SWE", "DAN");
    ScriptDeath(80, 93, 3);
    // False although the king is dead: the check has already put the regent on the throne, and the
    // caller must not make another ruler.
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    const CMonarch* pRegent = Country("SWE").GetMonarch();
    ASSERT_NE(pKing, pRegent);
    EXPECT_TRUE(pRegent->IsRegent());
    // The extra draws are free, so only the range of the skills can be checked.
    for (int iSkill : { pRegent->GetADM(), pRegent->GetDIP(), pRegent->GetMIL() })
        EXPECT_TRUE(iSkill >= 3 && iSkill <= 7) << iSkill;
    EXPECT_EQ(std::vector<CMonarch*>{pKing}, Country("SWE").GetPreviousMonarchs());
    EXPECT_FALSE(Relation("SWE", "DAN").HasRoyalMarriage());
    // A regent never dies in the daily check.
    ScriptDeath(0, 79);
    // Read after the seeding, so that only draws of the check itself are counted. An unchanged
    // count shows that a regent is passed over before the death draw, not that he survived it.
    const std::uint32_t iCalls = GetRandomCallCount();
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    EXPECT_EQ(iCalls, GetRandomCallCount());
}

TEST_F(CountrySuccessionTest, AComputerCountryIsInheritedByAMarriedRichCountryWithItsElectorSeat)
{
    Crown("SWE", "Karl I", "1440.1.1");
    Crown("DAN", "Hans", "1440.1.1");
    Marry("SWE", "DAN");
    Give(1, "SWE");
    Give(2, "SWE");
    Give(3, "DAN");
    // Sweden's own cores on its land let the test tell a change of owner, which must happen, from
    // a loss of cores, which must not.
    Province(1).AddCore(Tag("SWE"), false);
    Province(2).AddCore(Tag("SWE"), false);
    // An army to be seen vanishing: the heir takes the land but not the units.
    RaiseUnit<CArmy>("SWE", 1, {1000});
    GetGameState().GetEmpire().AddElector(Tag("SWE"), false);
    ScriptDeath(94, 95, 1);
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    // The seat moves rather than disappears: Sweden is no elector afterwards and Denmark, which
    // was none, is one.
    EXPECT_FALSE(GetGameState().GetEmpire().IsElector(Tag("SWE")));
    EXPECT_TRUE(GetGameState().GetEmpire().IsElector(Tag("DAN")));
    // The heir annexes the country: its land with the cores on it is the heir's, its units
    // are gone, and it exists no more.
    std::vector<int> aiHeirs = Owned("DAN");
    // Sorted because the order in which a country lists its provinces is not what is tested.
    std::sort(aiHeirs.begin(), aiHeirs.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), aiHeirs);
    EXPECT_TRUE(Owned("SWE").empty());
    EXPECT_FALSE(Country("SWE").Exists());
    EXPECT_TRUE(Country("SWE").GetUnits().IsEmpty());
    for (int iId : {1, 2})
    {
        // Control must pass together with ownership, or the land would stay occupied by a country
        // that is gone. The Swedish cores remain on it.
        EXPECT_EQ(Tag("DAN").GetIndex(), Province(iId).GetControllerTag().GetIndex()) << iId;
        EXPECT_TRUE(Province(iId).IsCore(Tag("SWE"))) << iId;
    }
    EXPECT_FALSE(Relation("SWE", "DAN").HasRoyalMarriage());
}

// The throne contested by two married claimants: a regent rules, the computer player posts
// the war, and once it runs the regency is held open by it.
TEST_F(CountrySuccessionTest, ATwiceMarriedComputerCountryFallsToARegentAndASuccessionWar)
{
    StartSession(CSession::_MODE_HOST_);
    CMonarch* pKing = Crown("SWE", "Karl I", "1440.1.1");
    Crown("DAN", "Hans", "1440.1.1");
    Crown("NOR", "Olav", "1440.1.1");
    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "NOR");
    Marry("SWE", "DAN");
    Marry("SWE", "NOR");
    // The computer player lives on the stack and the country only points to it, so SetAI(nullptr)
    // must come before the end of the test.
    CAIPlayer computer(Tag("SWE"));
    Country("SWE").SetAI(&computer);
    ScriptDeath(99, 99, 3);

    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    Country("SWE").SetAI(nullptr);

    EXPECT_NE(pKing, Country("SWE").GetMonarch());
    EXPECT_TRUE(Country("SWE").GetMonarch()->IsRegent());
    // The check starts no war by itself: it posts one command, and the war exists only once that
    // command is executed.
    ASSERT_EQ(1, Posted().GetCount());
    // The list holds bare pointers, so the test takes ownership of the command first and then
    // empties the list.
    std::unique_ptr<CCommand> pCommand(Posted().GetHead()->GetValue());
    Posted().Clear();
    auto* pWarCommand = dynamic_cast<CCreateSuccessionWarCommand*>(pCommand.get());
    ASSERT_NE(nullptr, pWarCommand);
    // Equal scores: the first married country in the list is the first claimant.
    const std::unique_ptr<CCommand> pReadBack = RoundTrip(*pWarCommand);
    // The copy that was written and read back is the one executed, so the claimants and the
    // contested country have to survive the round trip.
    ASSERT_TRUE(pReadBack->IsValid());
    pReadBack->Execute();

    CWar* pWar = Country("DAN").GetRelation(Tag("NOR"))->GetWar();
    ASSERT_NE(nullptr, pWar);
    EXPECT_TRUE(pWar->IsSuccessionWar());
    EXPECT_EQ(Tag("SWE").GetIndex(), pWar->GetSuccessionTarget().GetIndex());
    // The first claimant attacks with the contested country at its side, and the second defends.
    EXPECT_TRUE(pWar->IsAttacker(Tag("DAN")));
    EXPECT_TRUE(pWar->IsAttacker(Tag("SWE")));
    EXPECT_TRUE(pWar->IsDefender(Tag("NOR")));
    EXPECT_TRUE(Country("SWE").IsSuccessionFoughtOver());
    // A second war between the claimants is refused.
    EXPECT_FALSE(pReadBack->IsValid());
}

// Of two married claimants the one of higher score leads the war: prestige x 200 and the yearly
// tax income, so a richer one of equal prestige comes first, whatever the list's order.
TEST_F(CountrySuccessionTest, TheRicherClaimantOfEqualPrestigeLeadsTheSuccessionWar)
{
    StartSession(CSession::_MODE_HOST_);
    // Gives the provinces' tax its effect on income. The modifiers are worked out from these base
    // values, so they are loaded before UpdateModifiers runs below.
    LoadBaseValues("global_tax_modifier = 1");
    Crown("SWE", "Karl I", "1440.1.1");
    Crown("DAN", "Hans", "1440.1.1");
    Crown("NOR", "Olav", "1440.1.1");
    // Sweden's and Denmark's tax of 2 against Norway's 9 makes Norway the richer claimant,
    // although Denmark is married first.
    Give(1, "SWE", 2);
    Give(2, "DAN", 2);
    Give(3, "NOR", 9);
    Marry("SWE", "DAN");
    Marry("SWE", "NOR");
    for (const char* pTag : {"DAN", "NOR"})
        Country(pTag).UpdateModifiers();
    // These two guard the setup: with equal prestige the score is decided by income alone, and
    // without a difference in income the order of the list would decide as in the test before.
    ASSERT_LT(Country("DAN").GetYearlyTaxIncome(), Country("NOR").GetYearlyTaxIncome());
    ASSERT_EQ(Country("DAN").GetPrestige(), Country("NOR").GetPrestige());
    CAIPlayer computer(Tag("SWE"));
    Country("SWE").SetAI(&computer);
    ScriptDeath(99, 99, 3);
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    Country("SWE").SetAI(nullptr);

    ASSERT_EQ(1, Posted().GetCount());
    std::unique_ptr<CCommand> pCommand(Posted().GetHead()->GetValue());
    Posted().Clear();
    ASSERT_NE(nullptr, dynamic_cast<CCreateSuccessionWarCommand*>(pCommand.get()));
    pCommand->Execute();
    CWar* pWar = Country("DAN").GetRelation(Tag("NOR"))->GetWar();
    ASSERT_NE(nullptr, pWar);
    // The sides are the reverse of the test with equal scores, where Denmark, first in the list,
    // attacked.
    EXPECT_TRUE(pWar->IsAttacker(Tag("NOR")));
    EXPECT_TRUE(pWar->IsDefender(Tag("DAN")));
}

// With only one married country left to claim the throne, an ordinary heir follows.
TEST_F(CountrySuccessionTest, ASuccessionWarWithOneClaimantGivesAnOrdinaryHeir)
{
    StartSession(CSession::_MODE_HOST_);
    Crown("SWE", "Karl I", "1440.1.1");
    Crown("DAN", "Hans", "1440.1.1");
    Crown("NOR", "Olav", "1440.1.1");
    Marry("SWE", "DAN");
    Marry("SWE", "NOR");
    // The war with Sweden rules Norway out as a claimant and leaves only Denmark.
    StartWar("Border", {"SWE"}, {"NOR"});
    HoldByPlayer("SWE");
    ScriptDeath(99, 99);
    // The draw of 99 asks for a succession war, yet the answer is true as for an ordinary heir,
    // and no command is posted.
    EXPECT_TRUE(Country("SWE").OnPersonalUnion());
    EXPECT_TRUE(Posted().IsEmpty());
}

TEST_F(CountrySuccessionTest, APlayersCountryFallsIntoAPersonalUnionThatEndsWithTheSeniorsNextRuler)
{
    CMonarch* pKing = Crown("SWE", "Karl I", "1440.1.1");
    CMonarch* pHans = Crown("DAN", "Hans", "1440.1.1");
    Marry("SWE", "DAN");
    HoldByPlayer("SWE");
    ScriptDeath(96, 98, 1);
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    // Both countries now point to the very same ruler, not to a copy, which is how the union is
    // told from two rulers of one name.
    EXPECT_EQ(pHans, Country("SWE").GetMonarch());
    EXPECT_EQ(std::vector<CMonarch*>{pKing}, Country("SWE").GetPreviousMonarchs());
    // Sweden, whose ruler died, is the junior side and Denmark the leading one. The union brings
    // an alliance with it and ends the marriage.
    EXPECT_TRUE(Relation("SWE", "DAN").IsInUnion());
    EXPECT_TRUE(Relation("DAN", "SWE").LeadsUnion());
    EXPECT_TRUE(Relation("SWE", "DAN").HasAlliance());
    EXPECT_FALSE(Relation("SWE", "DAN").HasRoyalMarriage());

    // The junior partner's ruler never dies by itself.
    ScriptDeath(0, 79);
    // The same draws would kill a ruler of the country's own; the shared one can only go with the
    // senior's succession.
    EXPECT_FALSE(Country("SWE").OnPersonalUnion());
    EXPECT_EQ(pHans, Country("SWE").GetMonarch());

    // The senior's next ruler: the player's junior partner gets a ruler of its own.
    Country("DAN").OnNewMonarch();
    // Three checks are needed: neither country keeps Hans, and they do not share his successor
    // either.
    EXPECT_NE(pHans, Country("DAN").GetMonarch());
    EXPECT_NE(pHans, Country("SWE").GetMonarch());
    EXPECT_NE(Country("DAN").GetMonarch(), Country("SWE").GetMonarch());
    // Hans counts among Sweden's past rulers too, after Karl, since he reigned there during the
    // union.
    EXPECT_EQ((std::vector<CMonarch*>{pKing, pHans}), Country("SWE").GetPreviousMonarchs());
    EXPECT_FALSE(Relation("SWE", "DAN").IsUnion());
    EXPECT_FALSE(Relation("DAN", "SWE").IsUnion());
    // The alliance outlives the union that brought it.
    EXPECT_TRUE(Relation("SWE", "DAN").HasAlliance());
}

TEST_F(CountrySuccessionTest, RegnalNumbersFollowTheLastHolderOfTheSameLeadingWords)
{
    // The new number is one more than the higher of the template's number and that of the last
    // holder with the same leading words. "Karl #3" after Karl VIII gives IX, and "Karl #9" after
    // Karl II gives X. Erik XIV does not count for "Erik Magnus", whose words differ, so that name
    // starts at I.
    const SNameCase aCases[] = {
        { "Karl #0", {}, "Karl I" },
        { "Karl #3", {}, "Karl IV" },
        { "Karl #3", { "Karl VIII", "Erik XIV" }, "Karl IX" },
        { "Karl #9", { "Karl II" }, "Karl X" },
        { "Erik Magnus #0", { "Erik XIV" }, "Erik Magnus I" },
        { "Erik Magnus #1", { "Erik Magnus III" }, "Erik Magnus IV" },
        { "Gustav Vasa", { "Gustav II" }, "Gustav Vasa" },
    };
    for (const SNameCase& nameCase : aCases)
    {
        LoadCountries(std::string("SWE = { monarch_names = { \"") + nameCase._pTemplate + "\" = 10 } }\n");
        // Fetched anew in each case, after LoadCountries has read the country with that case's
        // template.
        CCountry& sweden = Country("SWE");
        for (std::size_t i = 0; i < nameCase._apHolders.size(); ++i)
        {
            CMonarch* pHolder = Crown("SWE", nameCase._apHolders[i], "1440.1.1");
            // The last holder stays on the throne and the earlier ones go to the list of past
            // rulers, so both places are searched: Karl VIII is found in the list while Erik XIV
            // reigns.
            if (i + 1 < nameCase._apHolders.size())
                sweden.AddPreviousMonarch(pHolder);
        }
        CMonarch ruler;
        EXPECT_EQ(CString(nameCase._pExpected), sweden.GenerateMonarchName(ruler)) << nameCase._pTemplate;
        EXPECT_FALSE(ruler.IsFemale());
        sweden.SetMonarch(nullptr, false);
    }
}

TEST_F(CountrySuccessionTest, AFemaleNameMakesTheRulerAWoman)
{
    // The sign of the weight gives the sex: -10 marks a woman's name, while the 10 of the other
    // tests gives a man.
    LoadCountries("SWE = { monarch_names = { \"Kristina #0\" = -10 } }\n");
    CMonarch ruler;
    EXPECT_EQ(CString("Kristina I"), Country("SWE").GenerateMonarchName(ruler));
    EXPECT_TRUE(ruler.IsFemale());
}

TEST(NumberWords, RomanNumeralsBothWays)
{
    const struct { int _iValue; const char* _pText; } aCases[] = {
        { 1, "I" }, { 4, "IV" }, { 9, "IX" }, { 14, "XIV" }, { 19, "XIX" }, { 39, "XXXIX" },
        { 40, "XL" }, { 49, "XLIX" }, { 90, "LXL" }, { 100, "LL" }, { 0, "" }, { -3, "" } };
    for (const auto& numeral : aCases)
        EXPECT_EQ(CString(numeral._pText), ToRoman(numeral._iValue)) << numeral._iValue;
    // Reading adds a letter, or subtracts it before a larger one, and stops at the first character
    // that is no numeral. "IIV" is 1 - 1 + 5 = 5, "XIV the Great" stops at the space, "Lund"
    // yields the 50 of its L, and small letters count for nothing.
    const struct { const char* _pText; int _iValue; } aReadings[] = {
        { "XIV", 14 }, { "XLIX", 49 }, { "IIV", 5 }, { "XIV the Great", 14 }, { "Lund", 50 }, { "xiv", 0 }, { "", 0 } };
    for (const auto& reading : aReadings)
        EXPECT_EQ(reading._iValue, FromRoman(reading._pText)) << reading._pText;
    for (int i = 1; i < 90; ++i)
        EXPECT_EQ(i, FromRoman(ToRoman(i))) << i;
}

TEST(NumberWords, OrdinalSuffixesTreatOnlyElevenToThirteenApart)
{
    const struct { int _iValue; const char* _pKey; } aCases[] = {
        { 1, "ST" }, { 2, "ND" }, { 3, "RD" }, { 4, "TH" }, { 10, "TH" }, { 11, "TH" }, { 12, "TH" }, { 13, "TH" },
        { 21, "ST" }, { 22, "ND" }, { 23, "RD" }, { 111, "ST" }, { 112, "ND" }, { 113, "RD" } };
    for (const auto& ordinal : aCases)
        EXPECT_STREQ(ordinal._pKey, GetOrdinalSuffixKey(ordinal._iValue)) << ordinal._iValue;
}

TEST_F(CountrySuccessionTest, TheReignsStartIsTheHistorysAnswerAfterEveryChangeOfItOrOfTheRuler)
{
    CCountry& swe = Country("SWE");
    CMonarch* pFirst = Crown("SWE", "Karl I", "1440.1.1");
    CMonarch* pSecond = nullptr;
    // A reign whose start is unknown is looked up at the daily check (a draw the ruler lives).
    const auto StartFound = [&swe]()
    {
        // A default date stands for an unknown start, so any date found earlier is wiped and the
        // check has to answer again.
        swe.SetMonarchSince(CDate());
        EXPECT_TRUE(SeedForDraws({[](int r) { return r % 91250 >= 5000; }}));
        EXPECT_FALSE(swe.OnPersonalUnion());
        return swe.GetMonarchSince();
    };
    const auto File = [&swe](CMonarch* pRuler, const char* pDate)
    {
        // Files a reign for that ruler in Sweden's history; the entry names the ruler, who need
        // not be the one on the throne.
        swe.AddHistoryEntry(new CCountryHistoryMonarch(swe.GetHistoryTarget(), pRuler, false), CDate(pDate));
    };
    struct SStep
    {
        const char* pName;
        std::function<void()> change;
        const char* pExpected;     // null: no history names the ruler
    };
    // The steps run in order and each builds on the state left by the one before. The second asks
    // again with nothing changed, so a fruitless search must give the same answer twice; the third
    // files a reign, but not his, and must not be taken for it.
    const SStep aSteps[] = {
        {"no history names him", [] {}, nullptr},
        {"asked again", [] {}, nullptr},
        {"another ruler's reign filed", [&] {
             // Crown puts Erik on the throne, so Karl has to be set back before the check. The
             // pointer stays null until this step, which is why the lambdas capture by reference.
             pSecond = Crown("SWE", "Erik I", "1440.1.1");
             File(pSecond, "1430.2.1");
             swe.SetMonarch(pFirst, false);
         }, nullptr},
        {"his reign filed", [&] { File(pFirst, "1450.3.1"); }, "1450.3.1"},
        {"the other ruler", [&] { swe.SetMonarch(pSecond, false); }, "1430.2.1"},
        {"back to him", [&] { swe.SetMonarch(pFirst, false); }, "1450.3.1"},
        {"an earlier reign of his filed", [&] { File(pFirst, "1445.4.1"); }, "1445.4.1"},
        {"a later reign of the other filed", [&] { File(pSecond, "1470.1.1"); }, "1445.4.1"},
    };
    for (const SStep& step : aSteps)
    {
        SCOPED_TRACE(step.pName);
        step.change();
        const CDate found = StartFound();
        // The direct search through the history is the measure: whatever the country remembers
        // between checks must agree with it after each step. When a ruler has several reigns on
        // file the earliest counts, so 1445.4.1 replaces 1450.3.1.
        const CDate plain = CCountry::FindMonarchStartDate(swe.GetMonarch()->GetId(), swe.GetHistory());
        EXPECT_EQ(plain, found);
        if (step.pExpected != nullptr)
            EXPECT_EQ(CDate(step.pExpected), found);
        else
            EXPECT_LE(found.GetYear(), 1);
    }
}

// A union between allies keeps the alliance they hold: with a second one beside it, ending the
// one the relations link would leave the other in force unseen, and the save would read back
// an alliance between the two at war.
TEST_F(CountrySuccessionTest, AUnionBetweenAlliesMakesNoSecondAlliance)
{
    Crown("SWE", "Karl I", "1440.1.1");
    Crown("DAN", "Hans", "1440.1.1");
    Marry("SWE", "DAN");
    std::shared_ptr<CDiplomaticAgreement> pAlliance = std::make_shared<CAlliance>();
    // Denmark is the first party here and Sweden the first in the marriage, so the existing
    // alliance has to be recognised whichever way round it was made.
    pAlliance->Set(Tag("DAN"), Tag("SWE"), CDate("1450.1.1"));
    GetGameState().GetDiplomacy().AddRelation(pAlliance, false);
    pAlliance->Activate();
    HoldByPlayer("SWE");
    ScriptDeath(96, 98, 1);
    Country("SWE").OnPersonalUnion();
    ASSERT_TRUE(Relation("SWE", "DAN").IsInUnion());
    const auto Alliances = []() {
        int iCount = 0;
        // Counts the agreements themselves and not the relation's flag, because a relation links
        // one alliance and would not show a second. Either order of the two tags matches.
        for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement : GetGameState().GetDiplomacy().GetRelations())
        {
            const bool bPair = (pAgreement->GetFirst() == Tag("SWE") && pAgreement->GetSecond() == Tag("DAN")) ||
                               (pAgreement->GetFirst() == Tag("DAN") && pAgreement->GetSecond() == Tag("SWE"));
            iCount += bPair && pAgreement->GetType() == _KEYWORD_ALLIANCE_ ? 1 : 0;
        }
        return iCount;
    };
    EXPECT_EQ(Alliances(), 1);
    // The very same object, so the old alliance was kept and not replaced by a new one.
    EXPECT_EQ(Relation("SWE", "DAN").GetAlliance().get(), pAlliance.get());
    // Ended, the pair is allied in nothing the save would write.
    GetGameState().GetDiplomacy().EndAgreement(Relation("SWE", "DAN").GetAlliance().get(), false);
    EXPECT_FALSE(Relation("SWE", "DAN").HasAlliance());
    EXPECT_EQ(Alliances(), 0);
}
