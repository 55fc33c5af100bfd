// The budget's investment settings over a small world with two technology tables: what each
// slider shows (title, level, progress, tooltip for a proposed share, estimated date) worked
// out by hand, that describing a setting changes nothing, the unit types a new level brings,
// and the news of a level, which only the local player's screen hears of.
#include "country/countrytest.h"
#include "gamestate/smallworld.h"

#include "country/distributionsetting.h"
#include "database/defines.h"
#include "database/governmentdatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "gamestate/messagetypedatabase.h"
#include "shell/nullsoundsystem.h"

#include <string>
#include <vector>

namespace
{
    // Counts what is played; nothing is heard.
    class CCountingSounds : public CNullSoundSystem
    {
    public:
        void Play(std::int32_t iId) override { _aiPlayed.push_back(iId); }
        std::vector<std::int32_t> _aiPlayed;
    };

    constexpr std::int32_t TECHADVANCE_SOUND = 9301;

    class InvestmentSettings : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            // Land: 3 levels 8 years apart, naval: 3 levels 4 years apart; with no city the
            // size factor is 0.5, so a land level costs 1000 and a naval one 500.
            // The groups first: the inline levels read their unit files, which name a group.
            LoadTechnology("groups = { western = 1 }\n"
                           "tables = {\n"
                           " land = { technology = { average_year = 1400 }\n"
                           "          technology = { average_year = 1408 enable = footmen }\n"
                           "          technology = { average_year = 1416 enable = levy enable = guard } }\n"
                           " naval = { technology = { average_year = 1400 enable = cog }\n"
                           "           technology = { average_year = 1404 enable = hulk enable = carrack }\n"
                           "           technology = { average_year = 1408 enable = galleon } }\n"
                           "}\n",
                           {{"footmen", "type = infantry technology_group = western\n"},
                            {"levy", "type = infantry\n"},
                            {"guard", "type = cavalry technology_group = western\n"},
                            {"cog", "type = light_ship\n"},
                            {"hulk", "type = transport\n"},
                            {"carrack", "type = big_ship\n"},
                            {"galleon", "type = big_ship\n"}});
            // A religion and a government of their own: the shared placeholders of none were
            // made over the kinds the tables replaced.
            LoadReligions("christian = { catholic = { } }");
            GetGovernmentDatabase()->Load(*Reader("governments.txt", "monarchy = { }\n"));
            LoadBaseValues("stability_cost = 100 stability_investment = 2 land_investment = 3 inflation_reduction = 0.12");
            // Gold beyond a tenth of the income inflates at half its share.
            CTextSource defines("economy = { 0 0 0 0 0 0 0.1 0.5 }");
            (*defines).ReadObject(*GetDefines());
            const std::string sTexts = "TECH_STABILITY_TITLE;Stability;x\nTECH_TRESURY_TITLE;Treasury;x\n"
                                       "TECH_land_TITLE;Land research;x\nland;Land;x\nnaval;Navy;x\n"
                                       "CURRENT_STAB_ETA;Stability $NAME$ by $DATE$;x\nCURRENT_ETA;$NAME$ by $DATE$;x\n"
                                       "MAXED_OUT;At the top;x\nMONTHLY_INTO;$CASH$ a month;x\n"
                                       "TREASURY_DISTRIBUTION;Inflation $TOTAL$ = $BUDGET$ + $GOLD$ - $REDUCTION$;x\n"
                                       "TECH_LOG;$MESSENGER$: $TYPE$ $LEVEL$ for the $TITLE$ ($BONUSEFFECT$) $EFFECT$;x\n"
                                       "MESSAGE_HEAD_MARS;The Marshal;x\nMESS_INFO_land;Better armies.;x\n";
            CByteBuffer texts;
            texts.Append(sTexts.data(), static_cast<std::uint32_t>(sTexts.size()));
            LoadTextDatabase(texts, CTextForm::_LANGUAGE_ENGLISH_);
            GetGameState().SetDate(CDate("1500.3.1"));
        }

        void TearDown() override
        {
            SetSoundSystem(nullptr);
            ReleaseMessageTypeDatabase();
            SetTextDatabase(nullptr);
            ReleaseDefines();
            CSmallWorldTest::TearDown();
            ReleaseGovernmentDatabase();
        }

        // The country read from a block of its save keys, its modifiers taken from the base values.
        CCountry& Prepare(const char* pTag, const std::string& sText)
        {
            CCountry& country = Country(pTag);
            CTextSource block("technology_group = western religion = catholic government = monarchy estimated_monthly_income = 20 " +
                              sText);
            (*block).ReadObject(country);
            country.UpdateModifiers();
            return country;
        }

        static const CTechnologyTable* Table(const char* pTag) { return GetTechnologyDatabase()->FindTable(pTag); }

        static CDistributionSetting& Setting(CCountry& country, const char* pName)
        {
            for (const auto& pSetting : country.GetDistribution())
                if (pSetting->GetName() == pName)
                    return *pSetting;
            throw std::runtime_error(pName);
        }

        static CString Sources(const CCountry& country, int iKind) { return country.GetModifiers().GetSourceText(iKind); }

        void LoadTechMessage()
        {
            ReleaseMessageTypeDatabase();
            GetMessageTypeDatabase()->Load(*Reader("messagetypes.txt", "TECH = { log = yes }\n"));
        }
    };
}

TEST_F(InvestmentSettings, EachSliderDescribesItsTargetForTheProposedShare)
{
    CCountry& swe = Prepare("SWE", "stability = 0 stability_investment = 50 technology = { land = { 0 250 } naval = { 2 0 } }");
    // A gold share of a half: (0.5 - 0.1) x 0.5 = 0.2 of inflation.
    swe.AddIncome(CCountryLedger::_INCOME_TAX_, CFixedPoint(10));
    swe.AddIncome(CCountryLedger::_INCOME_GOLD_, CFixedPoint(10));
    const int iStability = FindModifierKindIndex(_KEYWORD_STABILITY_INVESTMENT_);
    const int iLand = Table("land")->GetInvestmentModifierKind();
    const CString sLandEffect = Table("land")->GetLevel(1)->GetDescription(*swe.GetTechnology(), swe.GetTechnologyGroup());
    ASSERT_FALSE(sLandEffect.IsEmpty());
    ASSERT_EQ(CFixedPoint(1000), swe.GetTechnology()->GetCost(Table("land")));

    const struct
    {
        const char* _pSetting;
        std::int32_t _iShare;
        const char* _pTitle;
        int _iLevel;
        std::int32_t _iProgress;
        std::string _sText;
        std::string _sDelayed;
        const char* _pDate;
    } aCases[] = {
        // 0.4 + 0.2 - 0.12; the treasury has no steps.
        {"treasury", 400, "Treasury", 0, -1000, "Inflation 0.48 = 0.40 + 0.20 - 0.12", "", "1.1.1"},
        // 20 x 0.25 + 2 = 7 a month for the 50 left: 1 + 7.142 months, truncated to 8.
        {"stability", 250, "Stability", 0, 500, "Stability 1 by November 1500",
         "50.0 / 100\n5 a month" + Sources(swe, iStability).ToStdString(), "1.1.1"},
        // 20 x 0.5 + 3 = 13 a month for the 750 left: 1 + 57.69 months. The estimate of the
        // next level counts the whole income, 20 + 3 a month: 1 + 32.6 months.
        {"land", 500, "Land research", 0, 250, "Land (1) by January 1505\n250 / 1000\n10.0 a month" + Sources(swe, iLand).ToStdString(),
         sLandEffect.ToStdString(), "1502.12.1"},
        // A share of 0 still has the modifier: 1 + 250 months.
        {"land", 0, "Land research", 0, 250, "Land (1) by February 1521\n250 / 1000\n0.0 a month" + Sources(swe, iLand).ToStdString(),
         sLandEffect.ToStdString(), "1502.12.1"},
        // The last level: no next cost, so the progress is the quotient by zero. The key without
        // a text shows as itself; the 1.0 that a cost below 1 counts as takes a month.
        {"naval", 500, "TECH_naval_TITLE", 2, -1, "At the top", "", "1500.4.1"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(std::string(c._pSetting) + " " + std::to_string(c._iShare));
        const CDistributionSetting& setting = Setting(swe, c._pSetting);
        EXPECT_EQ(CString(c._pTitle), setting.GetTitle());
        EXPECT_EQ(c._iLevel, setting.GetLevel());
        EXPECT_EQ(c._iProgress, setting.GetProgress().GetRaw());
        const CTooltip tooltip = setting.GetTooltip(CFixedPoint::FromRaw(c._iShare));
        EXPECT_EQ(c._sText, tooltip._sText.ToStdString());
        EXPECT_EQ(c._sDelayed, tooltip._sDelayedText.ToStdString());
        EXPECT_EQ(0, tooltip._nX);
        EXPECT_EQ(0, tooltip._nY);
        EXPECT_TRUE(tooltip._bBelow);
        EXPECT_EQ(c._pDate, setting.GetEstimatedDate().ToString().ToStdString());
    }
}

TEST_F(InvestmentSettings, TheSettingsStandTreasuryStabilityThenOnePerTableInTableOrder)
{
    const auto& apSettings = Country("SWE").GetDistribution();
    ASSERT_EQ(2, GetTechnologyDatabase()->GetTableCount());
    ASSERT_EQ(static_cast<std::size_t>(2 + GetTechnologyDatabase()->GetTableCount()), apSettings.size());
    EXPECT_EQ(CString("treasury"), apSettings[0]->GetName());
    EXPECT_EQ(CString("stability"), apSettings[1]->GetName());
    for (int i = 0; i < GetTechnologyDatabase()->GetTableCount(); ++i)
        EXPECT_EQ(GetTechnologyDatabase()->GetTable(i)->GetTag(), apSettings[static_cast<std::size_t>(i) + 2]->GetName()) << i;
}

TEST_F(InvestmentSettings, StabilityTextsAtTheTopAndBelowZero)
{
    CCountry& swe = Prepare("SWE", "stability = 3 stability_investment = 40");
    const CDistributionSetting& stability = Setting(swe, "stability");
    const CString sSources = Sources(swe, FindModifierKindIndex(_KEYWORD_STABILITY_INVESTMENT_));
    CTooltip tooltip = stability.GetTooltip(CFixedPoint::FromRaw(300));
    // The cost at +3 is three times the base, shown twice.
    EXPECT_EQ("At the top", tooltip._sText.ToStdString());
    EXPECT_EQ("300 / 300\n6 a month" + sSources.ToStdString(), tooltip._sDelayedText.ToStdString());

    CCountry& dan = Prepare("DAN", "stability = -3 stability_investment = 99.5");
    // 0.5 left counts as 1.0: 1 + 1 / 2 months.
    tooltip = Setting(dan, "stability").GetTooltip(CFixedPoint(0));
    EXPECT_EQ("Stability -2 by April 1500", tooltip._sText.ToStdString());
    EXPECT_EQ("99.5 / 100\n0 a month" + sSources.ToStdString(), tooltip._sDelayedText.ToStdString());
}

// The estimate a computer player compares: the whole estimated income and the modifier pay
// for the 750 left; at a pace of nothing the quotient by zero dates the level today, and a
// pace below nothing never reaches it. The tooltip's estimate counts the proposed share of the
// income: at a share of 0 without a modifier it is today, and so below nothing.
TEST_F(InvestmentSettings, EstimatesAtAPaceOfNothingOrLessAndAtAVerySlowOne)
{
    const struct
    {
        const char* _pIncome;
        const char* _pModifier;
        const char* _pDate;
        const char* _pTooltipDate;      // at a share of 0
    } aCases[] = {
        {"20", "0", "1503.5.1", "March 1500"},      // the income alone: 1 + 37.5 months
        {"0", "0", "1500.3.1", "March 1500"},       // no money at all
        {"20", "-20", "1500.3.1", "March 1500"},    // a modifier that eats the income
        {"20", "-23", "9999.1.1", "March 1500"},    // and one that eats more
        {"0.001", "0", "9999.1.1", "March 1500"},   // 750,001 months: beyond the calendar's end
        {"980", "20", "1500.4.1", "May 1503"},      // less than one month's pace left still takes a month
    };
    for (const auto& c : aCases)
    {
        LoadBaseValues(std::string("land_investment = ") + c._pModifier);
        CCountry& swe = Prepare("SWE", std::string("technology = { land = { 0 250 } } estimated_monthly_income = ") + c._pIncome);
        const CDistributionSetting& land = Setting(swe, "land");
        EXPECT_EQ(c._pDate, land.GetEstimatedDate().ToString().ToStdString()) << c._pIncome << " " << c._pModifier;
        const std::string sTooltip = land.GetTooltip(CFixedPoint(0))._sText.ToStdString();
        EXPECT_EQ(std::string("Land (1) by ") + c._pTooltipDate, sTooltip.substr(0, sTooltip.find('\n'))) << c._pIncome << " " << c._pModifier;
    }
}

TEST_F(InvestmentSettings, DescribingASettingChangesNothingOfTheCountry)
{
    CCountry& swe = Prepare("SWE", "stability = 1 stability_investment = 20 technology = { land = { 1 400 } naval = { 0 100 } }");
    const std::string sBefore = WriteMembersText(swe);
    for (const auto& pSetting : swe.GetDistribution())
    {
        for (std::int32_t iShare : {0, 300, 1000})
            pSetting->GetTooltip(CFixedPoint::FromRaw(iShare));
        pSetting->GetEstimatedDate();
        pSetting->GetTitle();
        pSetting->GetProgress();
    }
    EXPECT_EQ(sBefore, WriteMembersText(swe));
}

TEST_F(InvestmentSettings, ANavalLevelFieldsItsNewerShipsAndALandLevelOnlyFillsAnEmptyCategory)
{
    CCountry& swe = Prepare("SWE", "technology = { land = { 1 0 } naval = { 1 0 } }");
    CUnitType* pCarrack = GetUnitTypeDatabase()->Find("carrack");
    CUnitType* pFootmen = GetUnitTypeDatabase()->Find("footmen");
    ASSERT_NE(nullptr, pCarrack);
    swe.SetUnitType(CUnitType::_TYPE_BIG_SHIP_, pCarrack);
    ASSERT_FALSE(swe.GetUnitType(CUnitType::_TYPE_INFANTRY_)->IsValid());
    CDistributionSetting& naval = Setting(swe, "naval");
    CDistributionSetting& land = Setting(swe, "land");
    naval.SetValue(CFixedPoint(1));
    land.SetValue(CFixedPoint(1));

    naval.Invest(CFixedPoint(500));
    ASSERT_EQ(2, naval.GetLevel());
    EXPECT_EQ(GetUnitTypeDatabase()->Find("galleon"), swe.GetUnitType(CUnitType::_TYPE_BIG_SHIP_));

    // Level 2 brings a levy without a group and a guard of the western group: the empty
    // infantry takes the levy, the empty cavalry nothing; the older footmen are never taken.
    land.Invest(CFixedPoint(1000));
    ASSERT_EQ(2, land.GetLevel());
    EXPECT_EQ(GetUnitTypeDatabase()->Find("levy"), swe.GetUnitType(CUnitType::_TYPE_INFANTRY_));
    EXPECT_FALSE(swe.GetUnitType(CUnitType::_TYPE_CAVALRY_)->IsValid());

    // A category that holds a type keeps it.
    CCountry& dan = Prepare("DAN", "technology = { land = { 1 0 } }");
    dan.SetUnitType(CUnitType::_TYPE_INFANTRY_, pFootmen);
    Setting(dan, "land").SetValue(CFixedPoint(1));
    Setting(dan, "land").Invest(CFixedPoint(1000));
    ASSERT_EQ(2, Setting(dan, "land").GetLevel());
    EXPECT_EQ(pFootmen, dan.GetUnitType(CUnitType::_TYPE_INFANTRY_));
}

TEST_F(InvestmentSettings, OnlyTheLocalPlayersScreenHearsOfEachNewLevel)
{
    LoadTechMessage();
    if (GetSoundSystem()->GetSoundId("techadvance", false) < 0)
        AddSound("techadvance", TECHADVANCE_SOUND);
    const std::int32_t iSound = GetSoundSystem()->GetSoundId("techadvance", false);
    auto* pSounds = new CCountingSounds;
    SetSoundSystem(pSounds);
    CCountry& swe = Prepare("SWE", "technology = { land = { 0 0 } naval = { 0 0 } }");
    CCountry& dan = Prepare("DAN", "technology = { land = { 0 0 } }");
    for (CCountry* pCountry : {&swe, &dan})
    {
        Setting(*pCountry, "land").SetValue(CFixedPoint(1));
        Setting(*pCountry, "naval").SetValue(CFixedPoint(1));
    }
    GetGameState().SetPlayerTag(Tag("SWE"));

    // Headless: no screen, no news, the same investment.
    Setting(swe, "naval").Invest(CFixedPoint(500));
    ASSERT_EQ(1, Setting(swe, "naval").GetLevel());
    EXPECT_TRUE(Lines(_LOG_GAME_).empty());
    EXPECT_TRUE(pSounds->_aiPlayed.empty());

    GetGameState().SetScreen(&_screen);
    const std::uint32_t iDraws = GetRandomCallCount();
    // Enough for two levels buys one; the rest and the modifier stay invested. Not the
    // player's: nothing is told.
    Setting(dan, "land").Invest(CFixedPoint(2500));
    EXPECT_EQ(1, Setting(dan, "land").GetLevel());
    EXPECT_EQ(CFixedPoint(1503), dan.GetTechnology()->GetInvestment(Table("land")));
    EXPECT_TRUE(Lines(_LOG_GAME_).empty());

    std::vector<std::string> asBonus;
    for (int i = 0; i < 3; ++i)
    {
        const int iNext = Setting(swe, "land").GetLevel() + 1;
        if (iNext < Table("land")->GetLevelCount())
            asBonus.push_back(Table("land")->GetLevel(iNext)->GetDescription(*swe.GetTechnology(), swe.GetTechnologyGroup()).ToStdString());
        Setting(swe, "land").Invest(CFixedPoint(1000));     // the third finds the table at its top
    }
    EXPECT_EQ(iDraws, GetRandomCallCount());
    ASSERT_EQ(2, Setting(swe, "land").GetLevel());
    const std::vector<std::string> asLines = Lines(_LOG_GAME_);
    ASSERT_EQ(2u, asLines.size());
    for (std::size_t i = 0; i < asLines.size(); ++i)
    {
        const std::string sBonus = asBonus[i].empty() ? "none" : asBonus[i];
        EXPECT_NE(std::string::npos, asLines[i].find("The Marshal: Land " + std::to_string(i + 1) + " for the monarchy_ruler (" + sBonus + ") Better armies."))
            << asLines[i];
    }
    EXPECT_EQ((std::vector<std::int32_t>{iSound, iSound}), pSounds->_aiPlayed);
}
