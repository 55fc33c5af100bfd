// The alert bar on the small world: the 3-second gate of a settable clock, the order and
// places of the icons, clicks and tooltips, and the conditions and lists of the alerts at
// their edges (deficit thresholds, a force limit text, casus belli and truce ages, buildings
// on offer, revolt risk bands) without a draw from the game's generators.
#include "panelharness.h"

#include "../dialogs/dialogtest.h"

#include "country/casusbelli.h"
#include "country/countryledger.h"
#include "country/loan.h"
#include "country/vassal.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/random.h"
#include "gui/enginebutton.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/war.h"
#include "panels/alertmanager.h"

namespace
{
// Each line is key;text;x. The texts are cut down to little more than their variables, so the
// tests can compare a whole tooltip instead of searching in it.
const char* const ALERT_TEXTS =
    "alert_deficits_delayed;B=$BALANCE$;x\nDEFICIT_WHEN;W=$WHEN$;x\n"
    "alert_country_at_war_delayed;war $LIST$;x\nalert_casus_belli_will_expire_delayed;cb $LIST$;x\n"
    "alert_truce_will_expire_delayed;truce $LIST$;x\nalert_build_province_improvement_delayed;$LIST$;x\n"
    "alert_revoltrisk_in_provinces_delayed;$LIST$;x\nIN;in;x\nAND;and ;x\nMORE_THAN_THREE_PROV;many;x\n";

// Fixture that owns one bar and stands in for its surroundings: _dNow is the bar's clock and
// _asClicked collects the names its click callback receives. Tests change the world first, call
// Evaluate, then read the bar through Delayed, X and IsShown.
class AlertBar : public paneltest::CPanelTest
{
protected:
    // gtest runs the constructor before SetUp, so both settings are in place when
    // CPanelTest::SetUp runs.
    AlertBar() : CPanelTest(ALERT_TEXTS)
    {
        // The revolt risk test uses province numbers up to 35.
        _iProvinces = 40;
        // The two costs differ so that a treasury of 101 pays for the temple and not for the
        // courthouse.
        _sBuildings = "temple = { cost = 100 time = 12 }\ncourthouse = { cost = 150 time = 12 }\n";
    }

    void SetUp() override
    {
        CPanelTest::SetUp();
        LoadTechnologyGroups("western = 1.0");
        Country("SWE").SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
        // No policy to change for years: that alert stays out of the way.
        GetGameState().SetDate(CDate("1453.1.15"));
        // Seven years ahead of the game date. The first test moves it back to 1400 to bring up
        // alert 2, and to 1460 again to drop it.
        Country("SWE").SetLastPolicyChange(CDate("1460.1.1"));
        MakeBar();
    }

    void TearDown() override
    {
        // The bar holds pointers to _Host and to the harness's manager, so it has to go before the
        // base class takes its world down.
        _pBar.reset();
        CPanelTest::TearDown();
    }

    void MakeBar()
    {
        // Without this reset, make_unique would build the new bar while the old one still existed,
        // and both would have their windows in the same manager.
        _pBar.reset();
        _pBar = std::make_unique<CAlertManager>(
            &_Host, &_pHarness->Manager(), [this](const CString& sName) { _asClicked.push_back(sName.CStr()); },
            [this] { return _dNow; });
    }

    // One evaluation now and the clock past the gate for the next.
    void Evaluate()
    {
        _pBar->Update();
        // The gate opens once the full interval has passed, so adding exactly that much is enough:
        // 10.0, then 13.0, then 16.0. A bare second Update without this step would be ignored.
        _dNow += CAlertManager::UPDATE_INTERVAL;
    }

    static void SetTreasury(const char* pTag, CFixedPoint fAmount)
    {
        // There is only an adding call here, so the difference to the present amount is added:
        // from 100 to a wanted 101 it adds 1.
        Country(pTag).AddToTreasury(fAmount - Country(pTag).GetTreasury());
    }

    // Last month's expense of army maintenance, in thousandths.
    static void SetLastMonthExpense(std::int32_t iRaw)
    {
        CCountryLedger& ledger = Country("SWE").GetLedger();
        // Clears what an earlier call booked, so that several calls in one test do not add up.
        ledger.Reset();
        ledger.AddExpense(0, CFixedPoint::FromRaw(iRaw));
        // The expense was booked in the running month; closing the month makes it last month's
        // figure, which the deficit alert reads.
        ledger.EndMonth();
    }

    void AllowBuildings()
    {
        // A table with a single level that permits both buildings; applying level 0 to Sweden is
        // what lets the building alert offer them.
        CTechnologyTable table("test", 0);
        Reader("technology.txt", "technology = { temple = yes courthouse = yes }\n")->ReadObject(table);
        Country("SWE").GetTechnology()->ApplyLevel(*table.GetLevel(0));
    }

    // The text stored with the alert, not one made on demand. It outlives the icon: after an alert
    // is hidden its last text can still be read here.
    std::string Delayed(int i) const { return _pBar->GetAlert(i)._Tooltip._sDelayedText.CStr(); }
    std::int32_t X(int i) const { return _pBar->GetAlert(i)._nX; }

    std::unique_ptr<CAlertManager> _pBar;
    double _dNow = 10.0;
    std::vector<std::string> _asClicked;
};
}

TEST_F(AlertBar, EvaluatesAtOnceThenOnlyEveryThreeSecondsAndPlacesIconsInEvaluationOrder)
{
    ASSERT_TRUE(_pBar->IsReady());
    // Places are expressed through the bar's own start and step, so the expectations do not depend
    // on the layout's numbers.
    const std::int32_t x0 = _pBar->GetStartX();
    const std::int32_t step = _pBar->GetStepX();
    // 1000 thousandths, a deficit of 1.0, well past the threshold of alert 0.
    SetLastMonthExpense(1000);
    Country("SWE").SetLastPolicyChange(CDate("1400.1.1"));
    StartWar("war", {"SWE"}, {"DAN"});
    Country("SWE").SetMaintenance(CFixedPoint(1), CFixedPoint::FromRaw(500));
    _pBar->Update();
    // 0, 2 and 1 came in one evaluation: left to right in that order, the war's alert after.
    ASSERT_TRUE(_pBar->IsShown(0) && _pBar->IsShown(1) && _pBar->IsShown(2) && _pBar->IsShown(6));
    EXPECT_EQ(X(0), x0);
    EXPECT_EQ(X(2), x0 + step);
    EXPECT_EQ(X(1), x0 + 2 * step);
    EXPECT_EQ(X(6), x0 + 3 * step);
    // The stored _nX and the window's real position are separate values, so both are checked.
    EXPECT_EQ(_pBar->GetAlert(2)._pWindow->GetPosition().x, x0 + step);
    // rfind from position 0 can only match at the very start, so this says that the text begins
    // with a line break.
    EXPECT_EQ(Delayed(1).rfind('\n', 0), 0u) << Delayed(1);

    // Within the gate nothing changes, whatever the state does.
    Country("SWE").SetLastPolicyChange(CDate("1460.1.1"));
    // The clock stands at 12.999, just short of 13.0, so alert 2 must stay although its condition
    // has gone.
    _dNow += 2.999;
    _pBar->Update();
    EXPECT_TRUE(_pBar->IsShown(2));

    // The middle one goes: the ones right of it close up, the next comes at the end.
    _dNow += 0.001;
    _pBar->Update();
    EXPECT_FALSE(_pBar->IsShown(2));
    EXPECT_EQ(X(0), x0);
    EXPECT_EQ(X(1), x0 + step);
    EXPECT_EQ(X(6), x0 + 2 * step);
    EXPECT_EQ(_pBar->GetAlert(6)._pWindow->GetPosition().x, x0 + 2 * step);
    // Three icons are left, so the next free place is the fourth.
    EXPECT_EQ(_pBar->GetNextX(), x0 + 3 * step);
    // 0.901 is just above the limit of 0.9 that the next test pins down; alert 9 joins at the end
    // of the row.
    Country("SWE").SetArmyTradition(CFixedPoint::FromRaw(901));
    _dNow += 3.0;
    _pBar->Update();
    EXPECT_EQ(X(9), x0 + 3 * step);

    // Each icon's click names its alert; an element of no alert has the empty tooltip.
    _pHarness->Frame();
    // The button has the same name in each of these icon windows, so only the click's target can
    // tell the bar which alert was meant.
    dialogtest::ClickOn(*_pHarness, *_pBar->GetAlert(0)._pWindow->FindButton(CString("alerticon")));
    dialogtest::ClickOn(*_pHarness, *_pBar->GetAlert(6)._pWindow->FindButton(CString("alerticon")));
    EXPECT_EQ(_asClicked, (std::vector<std::string>{"alert_deficits", "alert_country_at_war"}));
    EXPECT_EQ(_pBar->GetAlert(0)._pWindow->FindButton(CString("alerticon"))->GetOwnerName(), CString("alert_scope"));
    // The window around the button is not itself an alert's element, hence the empty tooltip.
    const CTooltip none = _pBar->GetTooltip(*_pBar->GetAlert(0)._pWindow);
    EXPECT_TRUE(none._sText.IsEmpty() && none._sDelayedText.IsEmpty() && none._bBelow);
    const CTooltip deficit = _pBar->GetTooltip(*_pBar->GetAlert(0)._pWindow->FindButton(CString("alerticon")));
    // ALERT_TEXTS has no entry for this key, so the key itself comes back as the text.
    EXPECT_EQ(std::string(deficit._sText.CStr()), "alert_deficits_instant");

}

TEST_F(AlertBar, HidingTheOnlyIconBringsTheNextPlaceBackToTheStart)
{
    // Exactly 0.900 does not count; the comparison is strict, and 901 thousandths is the first
    // value that shows the alert.
    Country("SWE").SetArmyTradition(CFixedPoint::FromRaw(900));
    Evaluate();
    EXPECT_FALSE(_pBar->IsShown(9));
    Country("SWE").SetArmyTradition(CFixedPoint::FromRaw(901));
    Evaluate();
    ASSERT_TRUE(_pBar->IsShown(9));
    EXPECT_EQ(X(9), _pBar->GetStartX());
    EXPECT_EQ(_pBar->GetNextX(), _pBar->GetStartX() + _pBar->GetStepX());
    Country("SWE").SetArmyTradition(CFixedPoint(0));
    Evaluate();
    EXPECT_FALSE(_pBar->IsShown(9));
    EXPECT_EQ(_pBar->GetNextX(), _pBar->GetStartX());
}

TEST_F(AlertBar, TheDeficitShowsBelowMinusFiveHundredthsAndGoesAtZero)
{
    SetTreasury("SWE", CFixedPoint(10));
    const struct
    {
        // In thousandths. Showing and hiding have different limits: 50 is not yet beyond 0.05 and
        // 51 is, but once shown the alert survives a drop to 20 and leaves only at 0.
        std::int32_t iExpense;
        bool bShown;
        const char* pText;     // null: the text of the step before
    } aSteps[] = {
        {50, false, nullptr},
        {51, true, nullptr},
        {20, true, nullptr},
        {0, false, nullptr},
    };
    // Taken before the first evaluation, so the step with 50 also proves that an alert that is not
    // shown leaves its text alone.
    std::string sLast = Delayed(0);
    for (const auto& step : aSteps)
    {
        SCOPED_TRACE(step.iExpense);
        SetLastMonthExpense(step.iExpense);
        Evaluate();
        EXPECT_EQ(_pBar->IsShown(0), step.bShown);
        if (step.iExpense == 51)
        {
            // 10 / 0.051 months lie far past this year: no WHEN sentence.
            EXPECT_EQ(Delayed(0), "B=0.1");
            // The steps with 20 and 0 must still find this text, so it is not rewritten while the
            // deficit is under the showing limit.
            sLast = Delayed(0);
        }
        EXPECT_EQ(Delayed(0), step.pText != nullptr ? std::string(step.pText) : sLast);
    }

    // Treasury 10, balance -3: three months, still this year in January; not so in November.
    SetLastMonthExpense(3000);
    // 10 / 3 gives three whole months, from 15 January to 15 April 1453. From 15 November the same
    // three months end in February 1454, which drops the sentence with the date.
    Evaluate();
    EXPECT_EQ(Delayed(0), "B=3.0 W=" + std::string(CDate("1453.4.15").ToLocalizedString().CStr()));
    GetGameState().SetDate(CDate("1453.11.15"));
    Evaluate();
    EXPECT_EQ(Delayed(0), "B=3.0");
}

TEST_F(AlertBar, CasusBelliAndTrucesAreListedOnlyWhenStrictlyOlderThanTheirWarningAge)
{
    const CDate start("1453.1.15");
    Country("SWE").AddCasusBelli(Tag("DAN"));
    Country("SWE").AddCasusBelli(Tag("DAN"));
    Country("SWE").AddCasusBelli(Tag("NOR"));
    // Nine months to the day, 15 October 1453, is still too young; the alert needs one day more.
    CDate nineMonths = start;
    nineMonths.AddMonths(9);
    GetGameState().SetDate(nineMonths);
    Evaluate();
    EXPECT_FALSE(_pBar->IsShown(7));
    GetGameState().SetDate(CDate::FromTotalDays(nineMonths.GetTotalDays() + 1));
    Evaluate();
    ASSERT_TRUE(_pBar->IsShown(7));
    // Twice with Denmark: listed once.
    EXPECT_EQ(Delayed(7), "cb " + std::string(FormatCountryListWithFlags([] {
                                                  CList<CCountryTag> tags;
                                                  tags.AddTail(Tag("DAN"));
                                                  tags.AddTail(Tag("NOR"));
                                                  return tags;
                                              }())
                                                  .CStr()));

    const CDate today = GetGameState().GetDate();
    CDate limit = today;
    // Four years and nine months before 16 October 1453 is 16 January 1449. A war on that day is
    // not yet old enough, one a day earlier is.
    limit.AddYears(-4);
    limit.AddMonths(-9);
    RelationOf("SWE", "POL").SetLastWar(limit);
    Evaluate();
    EXPECT_FALSE(_pBar->IsShown(8));
    RelationOf("SWE", "POL").SetLastWar(CDate::FromTotalDays(limit.GetTotalDays() - 1));
    Evaluate();
    EXPECT_TRUE(_pBar->IsShown(8));
    EXPECT_NE(Delayed(8).find(Tag("POL").GetName().CStr()), std::string::npos) << Delayed(8);
}

TEST_F(AlertBar, BuildingsOnOfferNameOneToThreeProvincesOrSayMany)
{
    AllowBuildings();
    // The temple costs exactly the treasury: not offered; the courthouse costs more.
    SetTreasury("SWE", CFixedPoint(100));
    Evaluate();
    EXPECT_FALSE(_pBar->IsShown(12));
    SetTreasury("SWE", CFixedPoint(101));
    Evaluate();
    ASSERT_TRUE(_pBar->IsShown(12));
    const std::string sTemple = GetBuildingDatabase()->Find("temple")->GetName().CStr();
    const std::string sOne = Province(1).GetName().CStr();
    // One to three provinces are named and closed with a full stop; here IN supplies the word
    // between building and province.
    EXPECT_EQ(Delayed(12), "\xA7Y" + sTemple + "\xA7W in " + sOne + ".");

    for (int i : {10, 11})
        GiveCity(i, "SWE", 1);
    Evaluate();
    // Three names take a comma after the first and the AND text before the last.
    const std::string sThree = sOne + ", " + Province(10).GetName().CStr() + " and " + Province(11).GetName().CStr() + ".";
    EXPECT_EQ(Delayed(12), "\xA7Y" + sTemple + "\xA7W in " + sThree);
    // The fourth province passes the limit for naming, so the names give way to the
    // MORE_THAN_THREE_PROV text, without a full stop.
    GiveCity(12, "SWE", 1);
    // Enough for the courthouse at 150 as well, which adds a second line below the temple's.
    SetTreasury("SWE", CFixedPoint(1000));
    Evaluate();
    EXPECT_EQ(Delayed(12), "\xA7Y" + sTemple + "\xA7W in many\n\xA7Y" + GetBuildingDatabase()->Find("courthouse")->GetName().CStr()
                               + "\xA7W in many");
}

TEST_F(AlertBar, RevoltRiskListsTwentyOneProvincesHighestFirstInThreeBands)
{
    // 25 provinces of the player with risks 0.5, 1.0, 1.5 ... 12.5; one with none.
    const auto name = [](int i) { return std::string(Province(i).GetName().CStr()) + ": +"; };
    for (int i = 10; i < 35; ++i)
    {
        GiveCity(i, "SWE", 1);
        // Province 10 gets 500 thousandths, or 0.5, and province 34 gets 12500, or 12.5, so a
        // higher number means a higher risk.
        Province(i).SetRevoltRisk(CFixedPoint::FromRaw(500 * (i - 9)), false);
    }
    GiveCity(35, "SWE", 1);
    Evaluate();
    ASSERT_TRUE(_pBar->IsShown(14));
    const std::string sList = Delayed(14);
    // Each entry ends in a line break, so counting them counts entries: 21 of the 25 provinces at
    // risk, numbers 34 down to 14.
    EXPECT_EQ(std::count(sList.begin(), sList.end(), '\n'), 21);
    EXPECT_EQ(sList.find(name(34) + "\xA7R" + "12.5%\xA7W\n"), 0u) << sList;
    // The last entry that fits is province 14 with 2.5. Province 13 with 2.0 would be the
    // twenty-second and is cut.
    EXPECT_NE(sList.find(name(14) + "\xA7Y" + "2.5%\xA7W\n"), std::string::npos) << sList;
    EXPECT_EQ(sList.find(name(13)), std::string::npos);
    EXPECT_EQ(sList.find(name(35)), std::string::npos);
    // 1.0 and 4.0 open their bands; equal risks keep their order.
    for (int i = 10; i < 35; ++i)
        Province(i).SetRevoltRisk(CFixedPoint(0), false);
    Province(10).SetRevoltRisk(CFixedPoint(1), false);
    Province(11).SetRevoltRisk(CFixedPoint(4), false);
    // Shown as 1.0% after rounding, yet coloured as the lowest band: the band follows the exact
    // value, not the printed one.
    Province(12).SetRevoltRisk(CFixedPoint::FromRaw(999), false);
    Province(13).SetRevoltRisk(CFixedPoint(1), false);
    Evaluate();
    EXPECT_EQ(Delayed(14), name(11) + "\xA7R" + "4.0%\xA7W\n" + name(10) + "\xA7Y" + "1.0%\xA7W\n" + name(13) + "\xA7Y"
                               + "1.0%\xA7W\n" + name(12) + "\xA7g" + "1.0%\xA7W\n");
}

TEST_F(AlertBar, AnEvaluationDrawsNothingFromTheGamesGenerators)
{
    Conclude<CVassal>("SWE", "DAN");
    Country("SWE").ChangeStability(CFixedPoint(2));
    Country("SWE").AddToTreasury(CFixedPoint(500));
    Country("SWE").AddCasusBelli(Tag("NOR"));
    StartWar("war", {"SWE"}, {"NOR"});
    AllowBuildings();
    Province(1).SetRevoltRisk(CFixedPoint(2), false);
    // Read after the whole setup, because only the draws of the evaluation itself are in question.
    const std::uint32_t iDraws = GetRandomCallCount();
    const std::uint32_t iState = GetGlobalRandom().GetState();
    const std::uint32_t iAnswer = GetGameState().GetAnswerRandom().GetState();
    Evaluate();
    EXPECT_EQ(GetRandomCallCount(), iDraws);
    EXPECT_EQ(GetGlobalRandom().GetState(), iState);
    EXPECT_EQ(GetGameState().GetAnswerRandom().GetState(), iAnswer);
    // The evaluation must not post anything either; it only reads the game state.
    EXPECT_TRUE(Posted().IsEmpty());
}

TEST_F(AlertBar, ALoanDueWithinThreeMonthsCountsOnTheDayAndOverdue)
{
    const CDate today = GetGameState().GetDate();
    CDate limit = today;
    limit.AddMonths(3);
    // The pointer is kept so that each case can move the expiry date of the same loan.
    auto* pLoan = new CLoan(Tag("DAN"), CId(4713, 1), 5, 100, 12);
    Country("SWE").AddLoan(pLoan);
    const struct
    {
        // The limit is 15 April 1453. One day later is too far off, the day itself counts, and 200
        // days earlier lies before today, so the loan is overdue and still counts.
        int iDays;     // from the limit
        bool bShown;
    } aCases[] = {{1, false}, {0, true}, {-200, true}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.iDays);
        pLoan->SetExpiryDate(CDate::FromTotalDays(limit.GetTotalDays() + c.iDays));
        Evaluate();
        EXPECT_EQ(_pBar->IsShown(CAlertManager::_LOAN_DUE_), c.bShown);
    }
}

TEST_F(AlertBar, TroopsInForeignLandCountUnlessAllowedThereAndEachProvinceOnce)
{
    const int TROOPS = CAlertManager::_TROOPS_IN_FOREIGN_TERRITORY_;
    // The common texts are passed again along with the extra line, and the bar is then made anew.
    UseTexts(std::string(ALERT_TEXTS) + "alert_troops_in_foreign_territory_delayed;in $LIST$;x\n");
    MakeBar();
    RaiseUnit<CArmy>("SWE", 1, {1000});
    RaiseUnit<CNavy>("SWE", 2, {1000});
    Evaluate();
    // At home, and a fleet in a Danish port: nothing.
    EXPECT_FALSE(_pBar->IsShown(TROOPS));
    RaiseUnit<CArmy>("SWE", 2, {1000});
    // A second army in the same province, which must not put its name in the list twice.
    RaiseUnit<CArmy>("SWE", 2, {1000});
    Evaluate();
    ASSERT_TRUE(_pBar->IsShown(TROOPS));
    EXPECT_EQ(Delayed(TROOPS), "in " + std::string(Province(2).GetName().CStr()));
    RaiseUnit<CArmy>("SWE", 3, {1000});
    Evaluate();
    EXPECT_EQ(Delayed(TROOPS), "in " + std::string(Province(2).GetName().CStr()) + " and " + Province(3).GetName().CStr());
    // Leave from Denmark and Norway: the alert goes.
    RelationOf("SWE", "DAN").SetMilitaryAccess(true);
    // Armies still stand in both provinces, so leave from one country alone would keep the alert
    // up for the other.
    RelationOf("SWE", "NOR").SetMilitaryAccess(true);
    Evaluate();
    EXPECT_FALSE(_pBar->IsShown(TROOPS));
}

namespace
{
// Fixture for an interface that lacks the icon window named here, to see how the bar behaves when
// it cannot build its icons.
class AlertBarWithoutItsWindow : public paneltest::CPanelTest
{
protected:
    AlertBarWithoutItsWindow() : CPanelTest(std::string(), CIntPair(1024, 768), "alerticon_window") {}
};
}

TEST_F(AlertBarWithoutItsWindow, IsLoggedOnceAndStaysEmpty)
{
    GetGameState().SetDate(CDate("1453.1.15"));
    // A tradition of 1 is above the 0.9 limit, so alert 9 would have cause to show if its window
    // existed.
    Country("SWE").SetArmyTradition(CFixedPoint(1));
    double dNow = 0.0;
    CAlertManager bar(&_Host, &_pHarness->Manager(), [](const CString&) {}, [&dNow] { return dNow; });
    EXPECT_FALSE(bar.IsReady());
    // The clock moves a full interval each round, so all three updates pass the gate and each
    // would have the chance to log the missing window again.
    for (int i = 0; i < 3; ++i, dNow += 3.0)
        bar.Update();
    for (int i = 0; i < CAlertManager::ALERT_COUNT; ++i)
        EXPECT_FALSE(bar.IsShown(i)) << i;
    int iLines = 0;
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        iLines += entry._sText.ToStdString().find("alerticon_window") != std::string::npos ? 1 : 0;
    // The count covers the bar's construction and the three updates together.
    EXPECT_EQ(iLines, 1);
}
