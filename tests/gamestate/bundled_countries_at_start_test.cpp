// Three bundled countries at the first bookmark, after the countries' start of a new game:
// their modifier totals, prestige and stability as their files give them. Sweden is an
// elective monarchy at peace, Denmark a feudal one at peace, France a feudal one whose war
// with England counts once the relations know the wars of the history; every maintenance
// slider stands at 1, prestige and stability at 0.
#include "bundledgamefixture.h"

#include "database/staticmodifierdatabase.h"
#include "foundation/keywords.h"

namespace
{
    class BundledCountriesAtStartTest : public CBundledGameTest
    {
    protected:
        void TearDown() override
        {
            ReleaseStaticModifierDatabase();
            CBundledGameTest::TearDown();
        }

        std::int32_t Total(const char* pTag, std::uint32_t iKeyword) const
        {
            return Country(pTag).GetModifiers().GetModifier(FindModifierKindIndex(iKeyword)).GetRaw();
        }
    };

    struct SExpected
    {
        std::uint32_t _iKeyword;
        std::int32_t _iSweden, _iDenmark, _iFrance;
    };
}

TEST_F(BundledCountriesAtStartTest, ModifierTotalsPrestigeAndStabilityFollowTheirFiles)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    // The files' values before a country's own set-up: the history at the date, its wars and
    // discoveries handed to the game, then the countries' start.
    ASSERT_NO_FATAL_FAILURE(ApplyHistoryTo(CDate("1453.5.30")));
    GetHistoryDatabase()->TransferToGame(CDate("1453.5.30"));
    SpreadDiscoveryForNewGame();
    LoadCommon("static_modifiers.txt", [](CPersistentReader& r) { GetStaticModifierDatabase()->Load(r); });
    GetGameState().StartCountries(true);
    ASSERT_FALSE(Country("SWE").IsAtWar());
    ASSERT_FALSE(Country("DAN").IsAtWar());

    // Sweden: Karl VIII (DIP 4, ADM 5, MIL 5), sliders aristocracy 0, centralisation -1,
    // innovative -3, mercantilism -1, offensive -1, land/naval +2, quality +3, serfdom +2,
    // naval glory. Denmark: Christian I (5, 4, 4), sliders 0, -1, -1, -2, -1, -1, +1, +3, sea
    // hawks. France: Charles VII (6, 6, 5), sliders -1, +2, -1, -1, +2, -1, +3, 0, grand army.
    const std::int32_t iFrenchWar = Country("FRA").IsAtWar() ? 1000 : 0;
    const SExpected aExpected[] = {
        // base 2, 0.05 a point of DIP, elective monarchy +0.5
        {_KEYWORD_DIPLOMATS_, 2000 + 200 + 500, 2000 + 250, 2000 + 300},
        // ruler 0.01 a point of MIL; feudal 0.1; aristocracy -0.01 a step; offensive -0.02 a
        // step; land/naval left 0.05 a step; quality -0.02 a step; the land slider 1
        {_KEYWORD_LAND_MORALE_, 50 + 20 - 60 + 1000, 100 + 40 + 20 + 50 - 20 + 1000,
         100 + 50 + 10 - 40 + 50 - 60 + 1000},
        // land/naval right 0.05 a step, sea hawks 0.1, the naval slider 1
        {_KEYWORD_NAVAL_MORALE_, 100 + 1000, 100 + 1000, 1000},
        // centralisation -0.2 a step; war 1
        {_KEYWORD_GLOBAL_REVOLT_RISK_, 200, 200, -400 + iFrenchWar},
        // ruler 0.01 a point of ADM; centralisation left 0.05 a step
        {_KEYWORD_GLOBAL_TAX_MODIFIER_, 50 + 50, 40 + 50, 60},
        // catholic 1; centralisation right 0.5 a step
        {_KEYWORD_TOLERANCE_, 1000, 1000, 1000 + 1000},
        // base 0.5, catholic 0.2
        {_KEYWORD_MISSIONARIES_, 700, 700, 700},
        // base 2, innovative left 0.1 a step
        {_KEYWORD_COLONISTS_, 2000 + 300, 2000 + 100, 2000 + 100},
        // ruler 0.1 a point of MIL; feudal 1; aristocracy left 1 a step
        {_KEYWORD_LEADER_SHOCK_, 500, 1000 + 400, 1000 + 500 + 1000},
        // naval glory 0.5; land/naval 0.05 a step
        {_KEYWORD_NAVAL_FORCELIMIT_MODIFIER_, 500 + 100, -50, -50},
        // grand army 0.25; land/naval -0.05 a step
        {_KEYWORD_LAND_FORCELIMIT_MODIFIER_, -100, 50, 250 + 50},
        // elective monarchy 0.1
        {_KEYWORD_STABILITY_COST_MODIFIER_, 100, 0, 0},
        // ruler 1 a point of ADM; the base values know no stability investment
        {_KEYWORD_STABILITY_INVESTMENT_, 5000, 4000, 6000},
    };
    for (const SExpected& expected : aExpected)
    {
        EXPECT_EQ(expected._iSweden, Total("SWE", expected._iKeyword)) << "SWE " << expected._iKeyword;
        EXPECT_EQ(expected._iDenmark, Total("DAN", expected._iKeyword)) << "DAN " << expected._iKeyword;
        EXPECT_EQ(expected._iFrance, Total("FRA", expected._iKeyword)) << "FRA " << expected._iKeyword;
    }
    for (const char* pTag : {"SWE", "DAN", "FRA"})
    {
        EXPECT_EQ(0, Country(pTag).GetPrestige().GetRaw()) << pTag;
        EXPECT_EQ(0, Country(pTag).GetStability().GetRaw()) << pTag;
        // The capital of the file, owned: the check keeps it.
        EXPECT_EQ(Tag(pTag).GetIndex(), Province(Country(pTag).GetCapital()).GetOwnerTag().GetIndex()) << pTag;
        for (int iRating : {Country(pTag).GetEconomyRating(), Country(pTag).GetDiplomaticRating(),
                            Country(pTag).GetMilitaryRating(), Country(pTag).GetDifficultyRating()})
        {
            EXPECT_LE(1, iRating) << pTag;
            EXPECT_GE(6, iRating) << pTag;
        }
    }
    // The diplomatic standing worked out from the history: provinces at the bookmark (Sweden 8,
    // Denmark 11, France 10), no vassals, France's marriage with England; of the 32 countries
    // that own land England and France reach 2, Denmark, Portugal and Austria 1, so Sweden has
    // five countries above it and the other two fewer than five.
    const struct { const char* _pTag; int _iProvinces, _iValue, _iRating; } aDiplomatic[] = {
        {"SWE", 8, 0, 5}, {"DAN", 11, 1, 6}, {"FRA", 10, 2, 6}};
    for (const auto& expected : aDiplomatic)
    {
        EXPECT_EQ(expected._iProvinces, Country(expected._pTag).GetOwnedProvinceCount()) << expected._pTag;
        EXPECT_EQ(expected._iValue, Country(expected._pTag).GetDiplomaticValue()) << expected._pTag;
        EXPECT_EQ(expected._iRating, Country(expected._pTag).GetDiplomaticRating()) << expected._pTag;
    }
    // France is the larger realm: it has more provinces and more manpower than Denmark.
    EXPECT_GE(Country("FRA").GetMilitaryRating(), Country("DAN").GetMilitaryRating());
    EXPECT_GT(Country("FRA").GetMilitaryValue(), Country("DAN").GetMilitaryValue());
#endif
}
