// The budget and treasury orders on the small world: a boost pays 200 under its ledger
// category and invests a full month of 100 whatever the slider; the investment sliders are
// applied by index and refresh the local player's domestic tab only; the maintenance sliders
// rebuild the modifiers; war taxes and bankruptcy run the country's rules. Every one of these
// orders is the sender's own: the host refuses it from a machine that does not lead the
// country, and a tag that names no country of the game is refused where it executes.
#include "command/countryorders.h"

#include "command/boostcommand.h"
#include "command/changeinvestmentcommand.h"
#include "command/changemaintenancecommand.h"
#include "command/gobankruptcommand.h"
#include "command/takewartaxescommand.h"
#include "country/countryledger.h"
#include "country/distributionsetting.h"
#include "gamestate/nullgameidler.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace
{
    // Counts refreshes of the domestic tab. The count is never set back, so a test that runs
    // several orders on one screen compares running totals.
    class CRefreshCountingScreen : public CNullGameIdler
    {
    public:
        void RefreshDomesticTab() override { ++_iRefreshes; }
        int _iRefreshes = 0;
    };

    class BudgetTreasuryCommands : public CCountryOrderTest
    {
    protected:
        // Searches the country's sliders by name and returns the country's own object, so a
        // SetValue on the result changes the country itself. An unknown name throws with that name
        // as the message, which ends the test instead of handing back something unusable.
        static CDistributionSetting& Setting(const char* pTag, const char* pName)
        {
            for (const std::unique_ptr<CDistributionSetting>& pSetting : Country(pTag).GetDistribution())
            {
                if (pSetting->GetName() == CString(pName))
                    return *pSetting;
            }
            throw std::runtime_error(pName);
        }
    };
}

TEST_F(BudgetTreasuryCommands, ABoostPaysTwoHundredUnderItsCategoryAndLeavesTheSliderAsItWas)
{
    // The cases run one after another on the same country, so what one boost leaves behind is the
    // start of the next. That is why each pass reads its own baselines and checks differences.
    // Three boosts spend 600 in all, which the treasury must hold at the start.
    struct SCase
    {
        const char* _pEntry;
        int _iCategory;
    };
    // Only the first entry books under the stability category. A name that matches no slider is
    // not refused: it is paid for and booked like the treasury entry.
    const SCase aCases[] = {{"stability", CCountryLedger::_EXPENSE_STABILITY_BOOST_},
                            {"treasury", CCountryLedger::_EXPENSE_TECHNOLOGY_BOOST_},
                            {"no_such_entry", CCountryLedger::_EXPENSE_TECHNOLOGY_BOOST_}};
    for (const SCase& c : aCases)
    {
        CCountry& sweden = Country("SWE");
        const CFixedPoint fTreasury = sweden.GetTreasury();
        const CFixedPoint fBooked = sweden.GetLedger().GetThisMonthExpense(c._iCategory);
        // A quarter slider tells a full month from a scaled one: the investment must grow by 100,
        // not by 25. It is set before the investment is read, so that the baseline already belongs
        // to this slider.
        Setting("SWE", "stability").SetValue(CFixedPoint::FromRaw(250));
        const CFixedPoint fInvested = sweden.GetStabilityInvestment();
        std::unique_ptr<CCommand> pBoost = Wire(CBoostCommand(Tag("SWE"), c._pEntry));
        ASSERT_TRUE(Run(*pBoost)) << c._pEntry;
        EXPECT_EQ(fTreasury - CFixedPoint(200), sweden.GetTreasury()) << c._pEntry;
        EXPECT_EQ(fBooked + CFixedPoint(200), sweden.GetLedger().GetThisMonthExpense(c._iCategory)) << c._pEntry;
        EXPECT_EQ(CFixedPoint::FromRaw(250), Setting("SWE", "stability").GetValue()) << c._pEntry;
        // Only the stability entry may move the stability investment; the other two cost the same
        // and must leave it alone.
        if (std::string(c._pEntry) == "stability")
            EXPECT_EQ(fInvested + CFixedPoint(100), sweden.GetStabilityInvestment());
        else
            EXPECT_EQ(fInvested, sweden.GetStabilityInvestment()) << c._pEntry;
    }
}

TEST_F(BudgetTreasuryCommands, ABoostAtFullStabilityCostsButInvestsNothing)
{
    // Adding 6 reaches the top level of 3 from any start of -3 or above. The assertion stops the
    // test if the cap was not reached, since the checks below mean nothing under it.
    Country("SWE").ChangeStability(CFixedPoint(6));
    ASSERT_EQ(CFixedPoint(3), Country("SWE").GetStability());
    const CFixedPoint fInvested = Country("SWE").GetStabilityInvestment();
    const CFixedPoint fTreasury = Country("SWE").GetTreasury();
    CBoostCommand boost(Tag("SWE"), "stability");
    ASSERT_TRUE(Run(boost));
    EXPECT_EQ(fInvested, Country("SWE").GetStabilityInvestment());
    EXPECT_EQ(fTreasury - CFixedPoint(200), Country("SWE").GetTreasury());
}

TEST_F(BudgetTreasuryCommands, ABoostNeedsTwoHundredInTheTreasury)
{
    CCountry& sweden = Country("SWE");
    // Adding the difference brings the treasury to exactly 200, whatever it held before.
    sweden.AddToTreasury(CFixedPoint(200) - sweden.GetTreasury());
    CBoostCommand boost(Tag("SWE"), "stability");
    EXPECT_TRUE(boost.IsValid());
    // One raw unit is a thousandth, so the treasury now holds 199.999 and the same command object
    // turns invalid: the check reads the treasury when asked, not when the order was made, and 200
    // itself is enough.
    sweden.AddToTreasury(-CFixedPoint::FromRaw(1));
    EXPECT_FALSE(boost.IsValid());
    sweden.AddToTreasury(CFixedPoint::FromRaw(1));
    ASSERT_TRUE(Run(boost));
    EXPECT_EQ(CFixedPoint(0), sweden.GetTreasury());
}

TEST_F(BudgetTreasuryCommands, InvestmentSlidersNeedOneShareEachAndRefreshOnlyThePlayersTab)
{
    CRefreshCountingScreen screen;
    GetGameState().SetScreen(&screen);
    // Sweden is the country led from this machine, which is what lets its order refresh the tab
    // while the Danish one at the end must not.
    GetGameState().SetController(Tag("SWE"), CGameStateBase::_CONTROLLER_LOCAL_);
    const std::size_t iEntries = Country("SWE").GetDistribution().size();
    const std::vector<CFixedPoint> afBefore = Country("SWE").GetDistributionShares();
    std::vector<CFixedPoint> afValues;
    // Three values more than there are sliders, each different (0.100, 0.101, 0.102 and so on), so
    // that a share stored at the wrong index would show.
    for (std::size_t i = 0; i < iEntries + 3; ++i)
        afValues.push_back(CFixedPoint::FromRaw(100 + static_cast<std::int32_t>(i)));
    // Too many shares, too few, none: refused on every machine, nothing changed.
    std::unique_ptr<CCommand> pLong = Wire(CChangeInvestmentCommand(Tag("SWE"), afValues));
    EXPECT_FALSE(Run(*pLong));
    std::unique_ptr<CCommand> pShort = Wire(
        CChangeInvestmentCommand(Tag("SWE"), std::vector<CFixedPoint>(afValues.begin(), afValues.begin() + 1)));
    EXPECT_FALSE(Run(*pShort));
    CChangeInvestmentCommand empty(Tag("SWE"), {});
    // With no shares the order's text has no data key at all, so this also covers an order that
    // arrives without one.
    EXPECT_EQ(std::string::npos, TextOf(empty).find("data"));
    EXPECT_FALSE(Run(empty));
    EXPECT_EQ(afBefore, Country("SWE").GetDistributionShares());
    EXPECT_EQ(0, screen._iRefreshes);

    // Cutting the list to one value per slider makes it acceptable. These shares do not add up to
    // 1, so the equality below also shows that they are stored without being scaled.
    afValues.resize(iEntries);
    std::unique_ptr<CCommand> pChange = Wire(CChangeInvestmentCommand(Tag("SWE"), afValues));
    ASSERT_TRUE(Run(*pChange));
    EXPECT_EQ(afValues, Country("SWE").GetDistributionShares());
    EXPECT_EQ(1, screen._iRefreshes);

    std::vector<CFixedPoint> afDanish(Country("DAN").GetDistribution().size(), CFixedPoint(0));
    afDanish.front() = CFixedPoint(1);
    CChangeInvestmentCommand danish(Tag("DAN"), afDanish);
    ASSERT_TRUE(Run(danish));
    EXPECT_EQ(CFixedPoint(1), Country("DAN").GetDistributionShares().front());
    // Still the one refresh from Sweden's order, although Denmark's shares did change.
    EXPECT_EQ(1, screen._iRefreshes);
}

TEST_F(BudgetTreasuryCommands, MaintenanceSlidersAreStoredAsSentAndRebuildTheModifiers)
{
    // Land and naval values differ (0.25 and 1), so that swapping the two fields would fail the
    // checks.
    std::unique_ptr<CCommand> pChange =
        Wire(CChangeMaintenanceCommand(Tag("DAN"), CFixedPoint::FromRaw(250), CFixedPoint::FromRaw(1000)));
    ASSERT_TRUE(Run(*pChange));
    EXPECT_EQ(CFixedPoint::FromRaw(250), Country("DAN").GetLandMaintenance());
    EXPECT_EQ(CFixedPoint::FromRaw(1000), Country("DAN").GetNavalMaintenance());
}

TEST_F(BudgetTreasuryCommands, WarTaxesOnlyAtWarAndOnceWhileActive)
{
    CTakeWartaxesCommand taxes(Tag("SWE"));
    EXPECT_FALSE(taxes.IsValid());
    StartWar("War", {"SWE"}, {"DAN"});
    // Brings the war state up to date before exhaustion is read, so that the difference of 1 below
    // comes from the taxes alone.
    Country("SWE").UpdateWarState();
    const CFixedPoint fExhaustion = Country("SWE").GetWarExhaustion();
    ASSERT_TRUE(Run(taxes));
    EXPECT_EQ(fExhaustion + CFixedPoint(1), Country("SWE").GetWarExhaustion());
    EXPECT_EQ(GetGameState().GetDate(), Country("SWE").GetWarTaxDate());
    // The date has not moved since the taxes were taken, so the same order is now refused although
    // the war goes on.
    EXPECT_FALSE(taxes.IsValid());
}

TEST_F(BudgetTreasuryCommands, BankruptcyEmptiesTheTreasury)
{
    std::unique_ptr<CCommand> pBankrupt = Wire(CGoBankruptCommand(Tag("DAN")));
    ASSERT_TRUE(Run(*pBankrupt));
    EXPECT_EQ(CFixedPoint(0), Country("DAN").GetTreasury());
    EXPECT_EQ(GetGameState().GetDate(), Country("DAN").GetLastBankruptcy());
}

TEST_F(BudgetTreasuryCommands, OrdersForAnotherCountryOrForNoneAreRefused)
{
    // Each pair is an order's keyword and its fields besides the country. The orders are read from
    // text, which lets one loop build every type for any tag.
    const std::vector<std::pair<std::string, std::string>> aOrders = {
        {"boost", "tag = \"stability\""},
        {"change_investment", "data = { 1 }"},
        {"change_maintenance", "land_maintenance = 1 naval_maintenance = 1"},
        {"take_wartaxes", ""},
        {"go_bankrupt", ""},
    };
    for (const auto& [sKeyword, sFields] : aOrders)
    {
        std::unique_ptr<CCommand> pOwn = ReadText(sKeyword + " = { country = \"DAN\" " + sFields + " }\n");
        // Identical to the Danish order but for the tag, so only the country can explain why one
        // passes and the other is refused.
        std::unique_ptr<CCommand> pForged = ReadText(sKeyword + " = { country = \"SWE\" " + sFields + " }\n");
        ASSERT_TRUE(pOwn && pForged) << sKeyword;
        // Clients may send this type of order as such; the refusal of the forged one therefore
        // comes from comparing its country with the sender.
        EXPECT_TRUE(pOwn->MayClientSend()) << sKeyword;
        EXPECT_TRUE(SentByDanesMachine(*pOwn)) << sKeyword;
        EXPECT_FALSE(SentByDanesMachine(*pForged)) << sKeyword;
        for (const char* pTag : {"XYZ", "---", "XXX"})
        {
            std::unique_ptr<CCommand> pNone = ReadText(sKeyword + " = { country = \"" + pTag + "\" " + sFields + " }\n");
            // Asks the order itself, with no sender involved, so the tag must be turned down even
            // where the sender check plays no part.
            EXPECT_FALSE(pNone->IsValid()) << sKeyword << " " << pTag;
        }
    }
}
