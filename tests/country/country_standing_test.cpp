// The country's standing on the small world: prestige and stability with their bounds,
// messages and investment; accepted cultures following the cores; conversion; the monthly
// statistics; the ratings; the prestige background; traditions and the advisor limit.
#include "gamestate/smallworld.h"

#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/religion.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologygroup.h"
#include "database/triggeredmodifier.h"
#include "database/triggeredmodifierdatabase.h"
#include "event/scriptblockmaker.h"
#include "foundation/textdatabase.h"
#include "foundation/textentry.h"
#include "foundation/textform.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullgameidler.h"

#include <functional>
#include <string>

namespace
{
    class CountryStanding : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().SetDate(CDate("1453.5.30"));
        }

        void TearDown() override
        {
            GetGameState().SetScreen(nullptr);
            CSmallWorldTest::TearDown();
            ReleaseMessageTypeDatabase();
            ReleaseTriggeredModifierDatabase();
            RemoveEventScripts();
            ReleaseStaticModifierDatabase();
            ReleaseCultureDatabase();
        }

        // The message types of the text, dispatched to a screen, with SWE as the player's.
        void ListenAsSweden(const std::string& sTypes)
        {
            std::unique_ptr<CPersistentReader> pReader = Reader("messagetypes.txt", sTypes);
            GetMessageTypeDatabase()->Load(*pReader);
            GetMessageTypeDatabase()->Enable();
            GetGameState().SetScreen(&_screen);
            GetGameState().SetPlayerTag(Tag("SWE"));
            _pLog->Clear();
        }

        // The messages dispatched since the last look: one "Game" line each.
        std::size_t TakeMessages()
        {
            const std::size_t iCount = Lines(_LOG_GAME_).size();
            _pLog->Clear();
            return iCount;
        }

        void LoadStaticModifiers(const std::string& sText)
        {
            GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", sText));
        }

        CNullGameIdler _screen;
    };
}

TEST_F(CountryStanding, PrestigeStaysWithinOneAndRanksWithTies)
{
    CCountry& swe = Country("SWE");
    swe.AddPrestige(CFixedPoint::FromRaw(900));
    swe.AddPrestige(CFixedPoint::FromRaw(300));
    EXPECT_EQ(1000, swe.GetPrestige().GetRaw());
    swe.AddPrestige(CFixedPoint(-5));
    EXPECT_EQ(-1000, swe.GetPrestige().GetRaw());

    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "PIR");
    swe.AddPrestige(CFixedPoint(2));
    Country("DAN").AddPrestige(CFixedPoint(1));
    Country("PIR").AddPrestige(CFixedPoint::FromRaw(500));
    // NAT owns nothing, so its prestige does not count.
    Country("NAT").AddPrestige(CFixedPoint(1));
    EXPECT_EQ(1, swe.GetPrestigeRank());
    EXPECT_EQ(1, Country("DAN").GetPrestigeRank());
    EXPECT_EQ(3, Country("PIR").GetPrestigeRank());
}

TEST_F(CountryStanding, StabilityTellsThePlayerOnlyOfChangesWithinTheBounds)
{
    ListenAsSweden("STABDROP = { }\nSTABINCREASE = { }\n");
    CCountry& swe = Country("SWE");
    const struct
    {
        std::int32_t _iFrom, _iDelta, _iTo;
        std::size_t _iMessages;
    } aCases[] = {
        {0, 1000, 1000, 1},
        {2500, 1000, 3000, 0},      // past the bound: clamped silently
        {3000, 1000, 3000, 0},
        {-3000, -1000, -3000, 0},
        {-2000, -1000, -3000, 1},
        {1000, 0, 1000, 0},
    };
    for (const auto& testCase : aCases)
    {
        swe.ChangeStability(CFixedPoint::FromRaw(testCase._iFrom) - swe.GetStability());
        TakeMessages();
        swe.ChangeStability(CFixedPoint::FromRaw(testCase._iDelta));
        EXPECT_EQ(testCase._iTo, swe.GetStability().GetRaw()) << testCase._iFrom << " " << testCase._iDelta;
        EXPECT_EQ(testCase._iMessages, TakeMessages()) << testCase._iFrom << " " << testCase._iDelta;
    }

    // A country the player does not lead changes without a word.
    Country("DAN").ChangeStability(CFixedPoint(1));
    EXPECT_EQ(1000, Country("DAN").GetStability().GetRaw());
    EXPECT_EQ(0u, TakeMessages());
}

// A triggered modifier tells the player once as it begins to hold in play and once as it ends;
// the start of play, which evaluates them before any message reaches the player, tells again
// of those held. A computer-led country keeps the same list without a word.
TEST_F(CountryStanding, TheTriggeredModifiersTellThePlayerOnceWhenTheyBeginAndEnd)
{
    ListenAsSweden("TRIGMOD = { }\nTRIGMODLOST = { }\n");
    InstallEventScripts();
    GetTriggeredModifierDatabase()->Load(
        *Reader("triggered_modifiers.txt", "steady_realm = {\n\ttrigger = { stability = 1 }\n\tprestige = 0.01\n}\n"));
    CCountry& swe = Country("SWE");
    CCountry& dan = Country("DAN");
    const struct
    {
        int _iStability;
        std::size_t _iHeld;
        std::size_t _iMessages;
    } aMonths[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 0}, {0, 0, 1}, {3, 1, 1}};
    for (const auto& month : aMonths)
    {
        for (CCountry* pCountry : {&swe, &dan})
            pCountry->ChangeStability(CFixedPoint(month._iStability) - pCountry->GetStability());
        TakeMessages();
        swe.OnTriggeredModifiers();
        dan.OnTriggeredModifiers();
        EXPECT_EQ(month._iHeld, swe.GetTriggeredModifiers().size()) << month._iStability;
        EXPECT_EQ(month._iHeld, dan.GetTriggeredModifiers().size()) << month._iStability;
        EXPECT_EQ(month._iMessages, TakeMessages()) << month._iStability;
    }
    swe.ReportTriggeredModifiers();
    dan.ReportTriggeredModifiers();
    EXPECT_EQ(1u, TakeMessages());
    EXPECT_EQ(1u, swe.GetTriggeredModifiers().size());
}

// A modifier that ends tells what it gave in grey: the bonus no longer holds, so it is not
// shown in the green of one that does.
TEST_F(CountryStanding, AnEndedTriggeredModifierShowsItsEffectAsEnded)
{
    ListenAsSweden("TRIGMOD = { }\nTRIGMODLOST = { }\n");
    CTextDatabase* pTexts = new CTextDatabase();
    SetTextDatabase(pTexts);
    for (const char* pKey : {"TRIGMOD_LOG", "TRIGMODLOST_LOG"})
        pTexts->GetOrAdd(CString(pKey))->AddVariants(CString("[$EFFECT$]"), CTextForm::_LANGUAGE_ENGLISH_);
    InstallEventScripts();
    GetTriggeredModifierDatabase()->Load(*Reader(
        "triggered_modifiers.txt", "steady_realm = {\n\ttrigger = { stability = 1 }\n\tprestige = 0.01\n\tbadboy = 0.5\n}\n"));
    CCountry& swe = Country("SWE");
    const std::string sEffect = GetTriggeredModifierDatabase()->Get(0)->GetEffectText().ToStdString();
    ASSERT_NE(std::string::npos, sEffect.find("\xA7G")) << "a bonus in green";
    // The message's line; the log writes its effect's line breaks as "\n".
    const auto said = [this]
    {
        const std::vector<std::string> asLines = Lines(_LOG_GAME_);
        _pLog->Clear();
        EXPECT_EQ(1u, asLines.size());
        std::string sLine = asLines.empty() ? std::string() : asLines[0];
        for (std::size_t i = sLine.find("\\n"); i != std::string::npos; i = sLine.find("\\n", i + 1))
            sLine.replace(i, 2, "\n");
        const std::size_t iOpen = sLine.find('[');
        return iOpen == std::string::npos ? std::string() : sLine.substr(iOpen + 1, sLine.rfind(']') - iOpen - 1);
    };
    swe.ChangeStability(CFixedPoint(1));
    _pLog->Clear();
    swe.OnTriggeredModifiers();
    EXPECT_EQ(sEffect, said());
    swe.ChangeStability(CFixedPoint(-1));
    _pLog->Clear();
    swe.OnTriggeredModifiers();
    const std::string sEnded = said();
    // The same lines, grey from the first letter on.
    const auto colours = [](const std::string& sText)
    {
        std::string sLetters;
        for (std::size_t i = 0; i + 1 < sText.size(); ++i)
            if (sText[i] == '\xA7')
                sLetters += sText[++i];
        return sLetters;
    };
    const auto plain = [](std::string sText)
    {
        for (std::size_t i = sText.find('\xA7'); i != std::string::npos; i = sText.find('\xA7', i))
            sText.erase(i, 2);
        return sText;
    };
    EXPECT_EQ(0u, sEnded.find("\xA7g")) << sEnded;
    EXPECT_EQ(std::string(colours(sEnded).size(), 'g'), colours(sEnded)) << sEnded;
    EXPECT_EQ(plain(sEffect), plain(sEnded));
}

TEST_F(CountryStanding, InvestmentBuysOnePointAtTheCostOfTheLevel)
{
    ListenAsSweden("STABDROP = { }\nSTABINCREASE = { }\n");
    LoadStaticModifiers("base_values = { stability_cost = 100 }\n");
    CCountry& swe = Country("SWE");
    swe.UpdateModifiers();
    EXPECT_EQ(100000, swe.GetStabilityCost().GetRaw());

    swe.AddStabilityInvestment(CFixedPoint(90));
    EXPECT_EQ(0, swe.GetStability().GetRaw());
    swe.AddStabilityInvestment(CFixedPoint(40));
    EXPECT_EQ(30000, swe.GetStabilityInvestment().GetRaw());
    EXPECT_EQ(1000, swe.GetStability().GetRaw());
    EXPECT_EQ(1u, TakeMessages());

    // Twice the cost at 1, three times at 2 and 3; a large sum buys one point only.
    EXPECT_EQ(200000, swe.GetStabilityCost().GetRaw());
    swe.AddStabilityInvestment(CFixedPoint(1000));
    EXPECT_EQ(2000, swe.GetStability().GetRaw());
    EXPECT_EQ(830000, swe.GetStabilityInvestment().GetRaw());
    EXPECT_EQ(300000, swe.GetStabilityCost().GetRaw());
    swe.ChangeStability(CFixedPoint(1));
    EXPECT_EQ(300000, swe.GetStabilityCost().GetRaw());
}

TEST_F(CountryStanding, AcceptedCulturesFollowTheTaxOfTheCores)
{
    GetCultureDatabase()->Load(*Reader("cultures.txt", "north = { alpha beta gamma }\n"));
    CCulture* pAlpha = GetCultureDatabase()->Find("alpha");
    CCulture* pBeta = GetCultureDatabase()->Find("beta");
    CCountry& swe = Country("SWE");
    swe.SetPrimaryCulture(GetCultureDatabase()->Find("gamma"));
    // Alpha on cores of tax 6, beta on a core of tax 4; the third is a beta core held by
    // Denmark, which counts for the share but brings no candidate.
    const struct { int _iId; CCulture* _pCulture; int _iTax; const char* _pOwner; } aProvinces[] = {
        {1, pAlpha, 6, "SWE"}, {2, pBeta, 4, "SWE"}};
    for (const auto& province : aProvinces)
    {
        Give(province._iId, province._pOwner, province._iTax);
        Province(province._iId).SetCulture(province._pCulture, false);
        Province(province._iId).AddCore(Tag("SWE"), false);
    }
    EXPECT_EQ(600, swe.GetCultureSupport(pAlpha).GetRaw());
    EXPECT_EQ(400, swe.GetCultureSupport(pBeta).GetRaw());
    swe.UpdateAcceptedCultures(false);
    EXPECT_EQ((std::vector<CCulture*>{pAlpha, pBeta}), swe.GetAcceptedCultures());

    // The alpha cores go: its share falls to 0 and it is dropped the next month.
    Province(1).RemoveCore(Tag("SWE"), false);
    _pLog->Clear();
    swe.UpdateAcceptedCultures(true);
    EXPECT_EQ(2u, swe.GetAcceptedCultures().size());
    EXPECT_EQ(1u, Lines(_LOG_ERROR_).size());
    swe.UpdateAcceptedCultures(false);
    EXPECT_EQ((std::vector<CCulture*>{pBeta}), swe.GetAcceptedCultures());

    // A culture only on cores others own is never accepted by the rule.
    Give(3, "DAN", 20);
    Province(3).SetCulture(pAlpha, false);
    Province(3).AddCore(Tag("SWE"), false);
    swe.UpdateAcceptedCultures(false);
    EXPECT_EQ((std::vector<CCulture*>{pBeta}), swe.GetAcceptedCultures());
    // The primary culture never joins by the rule.
    EXPECT_FALSE(swe.IsAcceptedCulture(swe.GetPrimaryCulture()));
}

TEST_F(CountryStanding, ConversionIsRefusedByTheFirstFailingTest)
{
    LoadReligions("christian = { catholic = { allowed_conversion = { protestant } } protestant = { } orthodox = { } }\n");
    CReligion* pCatholic = GetReligionDatabase()->Find("catholic");
    CReligion* pProtestant = GetReligionDatabase()->Find("protestant");
    CReligion* pOrthodox = GetReligionDatabase()->Find("orthodox");
    CCountry& swe = Country("SWE");
    swe.SetReligion(pCatholic);
    EXPECT_TRUE(swe.CanConvertTo(pProtestant));
    EXPECT_FALSE(swe.CanConvertTo(pOrthodox));
    EXPECT_FALSE(swe.CanConvertTo(pCatholic));
    swe.ChangeStability(CFixedPoint(-1));
    EXPECT_FALSE(swe.CanConvertTo(pProtestant));
    EXPECT_EQ(4, swe.GetConversionBlock(pProtestant));
    // The tests decide, not their texts: a language whose text of the reason is empty refuses
    // alike on every machine.
    CTextDatabase* pTexts = new CTextDatabase();
    SetTextDatabase(pTexts);
    pTexts->GetOrAdd(CString("CONVREL_STAB"))->AddVariants(CString(), CTextForm::_LANGUAGE_ENGLISH_);
    EXPECT_TRUE(swe.GetConversionBlockText(pProtestant).IsEmpty());
    EXPECT_FALSE(swe.CanConvertTo(pProtestant));
    swe.ChangeStability(CFixedPoint(1));
    pCatholic->SetDefender("SWE", Tag("SWE").GetIndex());
    EXPECT_TRUE(swe.IsDefenderOfFaith());
    EXPECT_FALSE(swe.CanConvertTo(pProtestant));
    EXPECT_FALSE(Country("DAN").IsDefenderOfFaith());
    pCatholic->SetDefender("XXX", 0);
    swe.SetConverting(true);
    EXPECT_FALSE(swe.CanConvertTo(pProtestant));
}

TEST_F(CountryStanding, StatisticsCountRebelsCitiesAndReligions)
{
    // The religions first: a country sizes its tables by the databases when it is made.
    LoadReligions("christian = { catholic = { } orthodox = { } }\n");
    MakeWorld("SWE = { }\nDAN = { }\nREB = { }\n", 5);
    CCountry& swe = Country("SWE");
    for (int iId = 1; iId <= 3; ++iId)
    {
        Give(iId, "SWE");
        Province(iId).SetCitySize(CFixedPoint(iId == 3 ? 500 : 1000), false, false);
        Province(iId).SetReligion(GetReligionDatabase()->Find(iId == 1 ? "orthodox" : "catholic"), false);
    }
    Province(2).SetController(Tag("REB"), GetGameState().GetDate(), false);
    swe.UpdateStatistics();
    EXPECT_EQ(1, swe.GetRebelHeldCount());
    EXPECT_EQ(1, swe.GetHeldCityCount());     // the rebels' city is not held
    EXPECT_EQ(2, swe.GetCityCount());         // but it is a city
    EXPECT_EQ(2, swe.GetReligionProvinceCount(GetReligionDatabase()->Find("catholic")));
    EXPECT_EQ(1, swe.GetReligionProvinceCount(GetReligionDatabase()->Find("orthodox")));
    // Without a map there are no adjacencies: no neighbours and no division by 0.
    EXPECT_TRUE(swe.GetNeighbours().empty());
    EXPECT_EQ(0, swe.GetBorderShare(Tag("SWE")).GetRaw());

    // Nothing owned: every counter back to 0.
    for (int iId = 1; iId <= 3; ++iId)
        Province(iId).SetOwner(Tag("DAN"), GetGameState().GetDate(), false, false);
    swe.UpdateStatistics();
    EXPECT_EQ(0, swe.GetRebelHeldCount());
    EXPECT_EQ(0, swe.GetCityCount());
    EXPECT_EQ(0, swe.GetReligionProvinceCount(GetReligionDatabase()->Find("catholic")));
}

TEST_F(CountryStanding, StatisticsGiveALastingClaimOnTheHolderOfACoreAndOnAnEmbargoer)
{
    MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 5);
    CCountry& swe = Country("SWE");
    Give(1, "SWE");
    Give(2, "DAN");
    Give(3, "DAN");
    Give(4, "NOR");
    const auto Lasting = [&swe](const char* pTag) {
        return swe.GetRelation(Tag(pTag).GetIndex())->GetPermanentCasusBelli();
    };
    const CDate today = GetGameState().GetDate();
    struct SStep
    {
        const char* pWhat;
        std::function<void()> fChange;
        bool bDanish;
        bool bNorwegian;
    };
    const SStep aSteps[] = {
        {"no core abroad", [] {}, false, false},
        {"a core Denmark holds", [] { Province(3).AddCore(Tag("SWE"), false); }, true, false},
        {"a second one there", [] { Province(2).AddCore(Tag("SWE"), false); }, true, false},
        {"Norway embargoes", [] { Country("NOR").GetRelation(Tag("SWE").GetIndex())->SetTradeRefusal(true); }, true, true},
        {"one core goes to Norway", [today] { Province(3).SetOwner(Tag("NOR"), today, false, false); }, true, true},
        {"the embargo lifted", [] { Country("NOR").GetRelation(Tag("SWE").GetIndex())->SetTradeRefusal(false); }, true, true},
        {"Denmark's core no more", [] { Province(2).RemoveCore(Tag("SWE"), false); }, false, true},
        {"the last one home", [today] { Province(3).SetOwner(Tag("SWE"), today, false, false); }, false, false},
    };
    for (const SStep& step : aSteps)
    {
        step.fChange();
        swe.UpdateStatistics();
        EXPECT_EQ(step.bDanish, Lasting("DAN")) << step.pWhat;
        EXPECT_EQ(step.bNorwegian, Lasting("NOR")) << step.pWhat;
    }
}

TEST_F(CountryStanding, RatingsRankTheExistingCountriesByStrictlyGreaterValues)
{
    // Twelve countries with one province each of manpower 1 .. 12, two at 12, one without.
    std::string sCountries;
    for (char c = 'A'; c <= 'N'; ++c)
        sCountries += std::string(3, c) + " = { }\n";
    MakeWorld(sCountries, 14);
    LoadTechnologyGroups("western = 1.0");
    CTechnologyGroup* pWestern = GetTechnologyDatabase()->FindGroup("western");
    const std::string sTags = "ABCDEFGHIJKLM";
    for (std::size_t i = 0; i < sTags.size(); ++i)
    {
        const std::string sTag(3, sTags[i]);
        Give(static_cast<int>(i) + 1, sTag.c_str());
        Province(static_cast<int>(i) + 1).SetManpower(CFixedPoint(std::min(static_cast<int>(i) + 1, 12)), false);
        Country(sTag.c_str()).SetTechnologyGroup(pWestern);
    }
    const struct { const char* _pTag; int _iValue; int _iRating; } aCases[] = {
        {"AAA", 1, 4},      // 12 better (11 others plus the tie at 12 counts for both)
        {"GGG", 7, 5},      // 6 better
        {"HHH", 8, 5},      // 5 better
        {"III", 9, 6},      // 4 better
        {"LLL", 12, 6},     // ties do not count
        {"MMM", 12, 6},
        {"NNN", 0, 4},      // owns nothing; rated against the others all the same
    };
    for (const auto& testCase : aCases)
    {
        EXPECT_EQ(testCase._iValue, Country(testCase._pTag).GetMilitaryValue()) << testCase._pTag;
        EXPECT_EQ(testCase._iRating, Country(testCase._pTag).GetMilitaryRating()) << testCase._pTag;
    }
    // Each country's overall rating is (3 economy + 2 military + diplomatic) / 6: everyone
    // ties at 0 on the other two, so the overall ratings follow the military ones.
    EXPECT_EQ((3 * 6 + 2 * 4 + 6) / 6, Country("AAA").GetOverallRating());
    EXPECT_EQ(1, Country("LLL").GetDifficultyRating());
}

TEST_F(CountryStanding, PrestigeBackgroundStepsAreStrict)
{
    const struct { std::int32_t _iRaw; const char* _pKey; } aCases[] = {
        {1000, "bg_prestige_11"}, {901, "bg_prestige_11"}, {900, "bg_prestige_10"}, {0, "bg_prestige_6"},
        {-100, "bg_prestige_5"}, {-799, "bg_prestige_2"}, {-800, "bg_prestige_1"}, {-1000, "bg_prestige_1"},
    };
    CCountry& swe = Country("SWE");
    for (const auto& testCase : aCases)
    {
        swe.AddPrestige(CFixedPoint::FromRaw(testCase._iRaw) - swe.GetPrestige());
        // Without a text for the key the text database answers with the key.
        EXPECT_EQ(std::string(testCase._pKey), swe.GetPrestigeBackground().ToStdString()) << testCase._iRaw;
    }
}

TEST_F(CountryStanding, TraditionsStayWithinZeroAndOne)
{
    CCountry& swe = Country("SWE");
    swe.SetArmyTradition(CFixedPoint::FromRaw(1500));
    EXPECT_EQ(1000, swe.GetArmyTradition().GetRaw());
    swe.SetArmyTradition(CFixedPoint::FromRaw(-200));
    EXPECT_EQ(0, swe.GetArmyTradition().GetRaw());
    swe.SetNavyTradition(CFixedPoint::FromRaw(990));
    swe.AddNavyTradition(CFixedPoint::FromRaw(50));
    EXPECT_EQ(1000, swe.GetNavyTradition().GetRaw());
    EXPECT_TRUE(swe.CanHireAdvisor());
}
