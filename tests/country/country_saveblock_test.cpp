/*
 * Reads a country's save block, writes it out again and checks that values, refusals and statement
 * order hold. One shared text, s_pSaveBlock, feeds several of the tests: ReadObject sets the
 * members, WriteMembersText gives text to compare, and a second country with the same tag reads
 * that text or its binary form back. Tests that register objects start the id registry first, and
 * take the objects out of the country before the registry shuts down.
 */
#include "bundledworld.h"

#include "country/advisor.h"
#include "country/relation.h"
#include "country/leader.h"
#include "country/loan.h"
#include "country/monarch.h"
#include "database/culture.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/policysetting.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "database/timedmodifier.h"
#include "database/unittype.h"
#include "foundation/binarylexer.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "history/countryhistory.h"
#include "military/army.h"
#include "military/navy.h"

namespace
{
    // Some values are deliberately odd, and the tests rely on how they are read: loan_size 0, 9
    // merchants, -1 spies, a policy of -9, a cavalry name that matches no unit, a flag and an idea
    // set to no, and a second loan without a lender. Expected amounts are raw thousandths, so
    // treasury 301.125 is checked as 301125.
    const char* const s_pSaveBlock =
        "history = { 1451.1.1 = { government = feudal_monarchy add_accepted_culture = Danish } }\n"
        "flags = { won_war = yes lost = no }\n"
        "capital = 1\n"
        "primary_culture = Swedish\n"
        "accepted_culture = Finnish\n"
        "accepted_culture = Danish\n"
        "religion = catholic\n"
        "technology_group = western\n"
        "technology = { land = { 2 10.500 } naval = { 1 0 } }\n"
        "luck = yes convert = yes elector = yes\n"
        "prestige = 0.25 stability = 2 stability_investment = 12.5 treasury = 301.125 current_income = 3.5\n"
        "estimated_monthly_income = 7.25 inflation = 0.02\n"
        "last_bankrupt = 1450.3.2 wartax = 1452.1.10\n"
        "war_exhaustion = 1.5 land_maintenance = 0.75 naval_maintenance = 0.5 army_tradition = 0.3 navy_tradition = 0.1\n"
        "distribution = { 0.1 0.2 0.3 0.4 }\n"
        "tolerance = { 1.5 -2 }\n"
        "cancelled_loans = 2 loan_size = 0\n"
        "loan = { id = { id = 3 idtype = 4712 } lender = DAN interest = 4 amount = 100 expiry_date = 1460.1.1 }\n"
        "loan = { id = { id = 4 idtype = 4712 } interest = 5 amount = 200 expiry_date = 1461.2.2 }\n"
        "badboy = 3.5\n"
        "grand_army = yes\n"
        "military_drill = no\n"
        "government = feudal_monarchy\n"
        "colonists = 2 merchants = 9 missionaries = 1.6 spies = -1 diplomats = 4\n"
        "last_policy_change = 1451.6.6\n"
        "aristocracy_plutocracy = 3 centralization_decentralization = -9\n"
        "manpower = 12.125\n"
        "infantry = \"western_medieval_infantry\" cavalry = \"no_such_unit\"\n"
        "DAN = { value = -37 military_access = yes last_war = 1440.1.1 }\n"
        "color = { 1 2 3 } ship_names = { \"Extra\" }\n";
}

// Both accessors go from tag to index through the country database on each call, so no country
// index is written into the tests.
class CountrySaveBlock : public CBundledWorldTest
{
protected:
    CCountry& Sweden() { return Country(GetCountryDatabase()->FindTag("SWE").GetIndex()); }
    CCountry& Denmark() { return Country(GetCountryDatabase()->FindTag("DAN").GetIndex()); }
};

// Checks each value after one read on top of a reset, so what the block does not set shows the
// reset's default.
TEST_F(CountrySaveBlock, KeysSetTheirMembers)
{
    CCountry& swe = Sweden();
    // Counted before the reset: the later check for one more name holds only if Reset keeps the
    // setup names and ship_names appends "Extra" to them.
    const int iShipNames = swe.GetShipNameCount();
    swe.Reset();
    CTextSource source(s_pSaveBlock);
    (*source).ReadObject(swe);
    EXPECT_EQ(CString("Swedish"), swe.GetPrimaryCulture()->GetTag());
    // Finnish and Danish come from the block's own two statements; the add_accepted_culture inside
    // the history block adds no third entry. The size is asserted here as a count, not as a set of
    // tags.
    ASSERT_EQ(2u, swe.GetAcceptedCultures().size());
    EXPECT_EQ(CString("catholic"), swe.GetReligion()->GetTag());
    EXPECT_EQ(CString("feudal_monarchy"), swe.GetGovernment()->GetTag());
    EXPECT_TRUE(swe.IsLucky());
    EXPECT_EQ(CFixedPoint::FromRaw(301125), swe.GetTreasury());
    // The block says loan_size = 0, but the stored size is 1.
    EXPECT_EQ(1, swe.GetLoanSize());
    // Envoys are fractional stocks within 0 and 5.
    EXPECT_EQ(2000, swe.GetEnvoys(0).GetRaw());
    // Merchants 9 is cut to 5 and spies -1 is raised to 0, while missionaries 1.6 keeps its
    // fraction as 1600.
    EXPECT_EQ(5000, swe.GetEnvoys(1).GetRaw());
    EXPECT_EQ(1600, swe.GetEnvoys(2).GetRaw());
    EXPECT_EQ(0, swe.GetEnvoys(3).GetRaw());
    EXPECT_EQ(4000, swe.GetEnvoys(4).GetRaw());
    EXPECT_EQ(3, swe.GetPolicySettings()[0]->GetValue());
    // The block's -9 is cut to -5, the lower end for a policy setting.
    EXPECT_EQ(-5, swe.GetPolicySettings()[1]->GetValue());
    EXPECT_EQ(CFixedPoint::FromRaw(400), swe.GetDistribution()[3]->GetValue());
    // An entry without a number keeps the even share of the reset.
    EXPECT_EQ(CFixedPoint(1) / CFixedPoint(static_cast<int>(swe.GetDistribution().size())), swe.GetDistribution()[4]->GetValue());
    EXPECT_EQ(CFixedPoint::FromRaw(1500), swe.GetToleranceList()[0]);
    // An idea is adopted whatever the value says.
    EXPECT_EQ(CString("grand_army"), swe.GetIdeas()[0]->GetTag());
    EXPECT_EQ(CString("military_drill"), swe.GetIdeas()[1]->GetTag());
    EXPECT_EQ(CString("western_medieval_infantry"), swe.GetUnitType(0)->GetTag());
    // The block names "no_such_unit" for this slot. The unknown name must not leave the slot null.
    EXPECT_NE(nullptr, swe.GetUnitType(1));
    EXPECT_EQ(CFixedPoint(-37), swe.GetRelation(Denmark().GetTag().GetIndex())->GetValue());
    EXPECT_EQ(iShipNames + 1, swe.GetShipNameCount());
}

// The round trip: block to Sweden, Sweden to text, text to a fresh copy. The text is compared
// first, then the members one by one, because equal texts alone would not reveal a member that the
// writer leaves out.
TEST_F(CountrySaveBlock, WrittenAndReadBackComparesEqualMemberByMember)
{
    CCountry& swe = Sweden();
    swe.Reset();
    CTextSource source(s_pSaveBlock);
    (*source).ReadObject(swe);
    // The block has no ledger statement, so one income and one expense are booked by hand;
    // otherwise the ledger comparison would have only untouched entries to look at.
    swe.GetLedger().AddIncome(CCountryLedger::_INCOME_TRADE_, CFixedPoint::FromRaw(12500));
    swe.GetLedger().AddExpense(CCountryLedger::_EXPENSE_SPIES_, CFixedPoint::FromRaw(3250));
    // A relation is written only when the other country owns a province. Without this, DAN would
    // be missing from the text and its relation could not come back.
    Denmark().AddOwnedProvince(12);
    const std::string sWritten = WriteMembersText(swe);
    for (const char* pSetupKey : {"color", "graphical_culture", "leader_names", "ship_names", "monarch_names",
                                  "historical_ideas", "historical_units"})
        EXPECT_EQ(std::string::npos, sWritten.find(std::string("\n") + pSetupKey + "=")) << pSetupKey;

    // The copy takes Sweden's tag and index but is built on its own. Its relations are created for
    // the database's country count before reading, so that the DAN statement and GetRelation(iDan)
    // below find an entry.
    CCountry copy(swe.GetTag().GetText(), swe.GetTag().GetIndex());
    copy.CreateRelations(GetCountryDatabase()->GetCount());
    CTextSource back(sWritten);
    (*back).ReadObject(copy);
    EXPECT_TRUE((*back).HasNoErrors()) << (*back).GetErrors().ToStdString();
    // Writing the copy again must give the same text, so a value that changes in one pass of
    // reading and writing shows up here.
    EXPECT_EQ(sWritten, WriteMembersText(copy));

    ASSERT_TRUE(copy.HasHistory());
    EXPECT_EQ(swe.GetHistory()->GetChildCount(), copy.GetHistory()->GetChildCount());
    EXPECT_EQ(WriteMembersText(*swe.GetHistory()), WriteMembersText(*copy.GetHistory()));
    EXPECT_TRUE(copy.GetFlags().IsSet("won_war"));
    EXPECT_FALSE(copy.GetFlags().IsSet("lost"));
    EXPECT_EQ(WriteMembersText(swe.GetFlags()), WriteMembersText(copy.GetFlags()));
    EXPECT_EQ(swe.GetLedger().GetYearIncome(CCountryLedger::_INCOME_TRADE_),
              copy.GetLedger().GetYearIncome(CCountryLedger::_INCOME_TRADE_));
    EXPECT_EQ(swe.GetLedger().GetYearExpense(CCountryLedger::_EXPENSE_SPIES_),
              copy.GetLedger().GetYearExpense(CCountryLedger::_EXPENSE_SPIES_));
    EXPECT_EQ(WriteMembersText(swe.GetLedger()), WriteMembersText(copy.GetLedger()));
    // Asserted rather than expected, because the loop below indexes both loans.
    ASSERT_EQ(2u, copy.GetLoans().size());
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(swe.GetLoans()[i]->GetLender(), copy.GetLoans()[i]->GetLender());
        EXPECT_EQ(swe.GetLoans()[i]->GetInterest(), copy.GetLoans()[i]->GetInterest());
        EXPECT_EQ(swe.GetLoans()[i]->GetAmount(), copy.GetLoans()[i]->GetAmount());
        EXPECT_EQ(swe.GetLoans()[i]->GetExpiryDate(), copy.GetLoans()[i]->GetExpiryDate());
    }
    // The first loan names DAN as lender. The second names none, so the loop above also covers a
    // lender left at its default.
    EXPECT_EQ(Denmark().GetTag(), copy.GetLoans()[0]->GetLender());
    EXPECT_EQ(swe.GetCapital(), copy.GetCapital());
    EXPECT_EQ(swe.GetPrimaryCulture(), copy.GetPrimaryCulture());
    EXPECT_EQ(swe.GetAcceptedCultures(), copy.GetAcceptedCultures());
    EXPECT_EQ(swe.GetReligion(), copy.GetReligion());
    EXPECT_EQ(swe.GetTechnologyGroup(), copy.GetTechnologyGroup());
    // Goes through the database's tables, so those the block does not mention are compared too.
    // Land carries level 2 with 10.500 invested, naval level 1 with 0.
    for (const CTechnologyTable* pTable : GetTechnologyDatabase()->GetTables())
    {
        EXPECT_EQ(swe.GetTechnology()->GetLevel(pTable), copy.GetTechnology()->GetLevel(pTable));
        EXPECT_EQ(swe.GetTechnology()->GetInvestment(pTable), copy.GetTechnology()->GetInvestment(pTable));
    }
    EXPECT_EQ(swe.IsLucky(), copy.IsLucky());
    EXPECT_EQ(swe.IsConverting(), copy.IsConverting());
    EXPECT_EQ(swe.IsElector(), copy.IsElector());
    EXPECT_EQ(swe.GetPrestige(), copy.GetPrestige());
    EXPECT_EQ(swe.GetStability(), copy.GetStability());
    EXPECT_EQ(swe.GetStabilityInvestment(), copy.GetStabilityInvestment());
    EXPECT_EQ(swe.GetTreasury(), copy.GetTreasury());
    EXPECT_EQ(swe.GetCurrentIncome(), copy.GetCurrentIncome());
    EXPECT_EQ(swe.GetEstimatedMonthlyIncome(), copy.GetEstimatedMonthlyIncome());
    EXPECT_EQ(swe.GetInflation(), copy.GetInflation());
    EXPECT_EQ(swe.GetLastBankruptcy(), copy.GetLastBankruptcy());
    EXPECT_EQ(swe.GetWarTaxDate(), copy.GetWarTaxDate());
    EXPECT_EQ(swe.GetWarExhaustion(), copy.GetWarExhaustion());
    EXPECT_EQ(swe.GetLandMaintenance(), copy.GetLandMaintenance());
    EXPECT_EQ(swe.GetNavalMaintenance(), copy.GetNavalMaintenance());
    EXPECT_EQ(swe.GetArmyTradition(), copy.GetArmyTradition());
    EXPECT_EQ(swe.GetNavyTradition(), copy.GetNavyTradition());
    EXPECT_EQ(swe.GetDistributionShares(), copy.GetDistributionShares());
    EXPECT_EQ(swe.GetToleranceList(), copy.GetToleranceList());
    EXPECT_EQ(swe.GetCancelledLoans(), copy.GetCancelledLoans());
    EXPECT_EQ(swe.GetLoanSize(), copy.GetLoanSize());
    EXPECT_EQ(swe.GetBadboy(), copy.GetBadboy());
    EXPECT_EQ(swe.GetIdeas(), copy.GetIdeas());
    EXPECT_EQ(swe.GetGovernment(), copy.GetGovernment());
    for (int i = 0; i < CCountry::_ENVOY_COUNT_; ++i)
        EXPECT_EQ(swe.GetEnvoys(i), copy.GetEnvoys(i));
    EXPECT_EQ(swe.GetLastPolicyChange(), copy.GetLastPolicyChange());
    // Includes the setting cut from -9 to -5: the writer must give out the stored value, not the
    // one first read.
    for (std::size_t i = 0; i < swe.GetPolicySettings().size(); ++i)
        EXPECT_EQ(swe.GetPolicySettings()[i]->GetValue(), copy.GetPolicySettings()[i]->GetValue());
    EXPECT_EQ(swe.GetManpower(), copy.GetManpower());
    for (int i = 0; i < CCountry::_UNIT_SLOT_COUNT_; ++i)
        EXPECT_EQ(swe.GetUnitType(i), copy.GetUnitType(i));
    // The relation read from DAN has three parts to survive: value -37, military access and the
    // date of the last war.
    const int iDan = Denmark().GetTag().GetIndex();
    EXPECT_EQ(swe.GetRelation(iDan)->GetValue(), copy.GetRelation(iDan)->GetValue());
    EXPECT_EQ(swe.GetRelation(iDan)->GivesMilitaryAccess(), copy.GetRelation(iDan)->GivesMilitaryAccess());
    EXPECT_EQ(swe.GetRelation(iDan)->GetLastWar(), copy.GetRelation(iDan)->GetLastWar());
}

// What a joining machine reads travels in the binary form: amounts of a late game (above
// 8192, where a float keeps no thousandths) come back as the writer held them, in the
// ledger's tables and in the distribution and tolerance lists.
TEST_F(CountrySaveBlock, TheBinaryFormCarriesEveryAmountWhole)
{
    CCountry& swe = Sweden();
    swe.Reset();
    CTextSource source(s_pSaveBlock);
    (*source).ReadObject(swe);
    // 16384.001 in thousandths. At this size neighbouring floats lie about 0.002 apart, so
    // 16384.001 and 16384.002 fall on the same float and an amount sent as one could come back
    // changed.
    swe.GetLedger().AddIncome(CCountryLedger::_INCOME_TRADE_, CFixedPoint::FromRaw(16384001));
    swe.GetLedger().AddExpense(CCountryLedger::_EXPENSE_SPIES_, CFixedPoint::FromRaw(9000123));
    // The four shares add up to exactly 1.000 (123 + 456 + 333 + 88 = 1000).
    swe.SetDistributionShares({CFixedPoint::FromRaw(123), CFixedPoint::FromRaw(456), CFixedPoint::FromRaw(333),
                               CFixedPoint::FromRaw(88)});
    // Assigning through the returned reference replaces the whole list, here with one large
    // positive and one large negative amount.
    swe.GetToleranceList() = {CFixedPoint::FromRaw(12345678), CFixedPoint::FromRaw(-8193001)};
    CByteBuffer buffer;
    {
        // The inner scope destroys the writer before the buffer is opened for reading, so the
        // block is complete by then.
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
        swe.WriteMembers(writer);
    }
    CCountry copy(swe.GetTag().GetText(), swe.GetTag().GetIndex());
    copy.CreateRelations(GetCountryDatabase()->GetCount());
    // ReadObject is called just as for text; the binary lexer is what turns the buffer back into
    // statements.
    CPersistentReader reader(new CBinaryLexer(new CMemoryFile(&buffer, false, CFile::_MODE_BINARY_)), CString("net"));
    reader.ReadObject(copy);
    EXPECT_TRUE(reader.HasNoErrors()) << reader.GetErrors().ToStdString();
    EXPECT_EQ(CFixedPoint::FromRaw(16384001), copy.GetLedger().GetYearIncome(CCountryLedger::_INCOME_TRADE_));
    EXPECT_EQ(CFixedPoint::FromRaw(9000123), copy.GetLedger().GetYearExpense(CCountryLedger::_EXPENSE_SPIES_));
    EXPECT_EQ(WriteMembersText(swe.GetLedger()), WriteMembersText(copy.GetLedger()));
    EXPECT_EQ(swe.GetDistributionShares(), copy.GetDistributionShares());
    // Only a minimum is asserted: the copy's list may be longer than the two entries written, but
    // both must exist before they are indexed.
    ASSERT_GE(copy.GetToleranceList().size(), 2u);
    EXPECT_EQ(CFixedPoint::FromRaw(12345678), copy.GetToleranceList()[0]);
    EXPECT_EQ(CFixedPoint::FromRaw(-8193001), copy.GetToleranceList()[1]);
}

TEST_F(CountrySaveBlock, RelationsOfCountriesWithoutProvincesAreNotWritten)
{
    // The same relation is written twice: absent while Denmark owns nothing, present once it gets
    // a province. The relation itself does not change in between.
    CTextSource source("DAN = { value = 10 }");
    (*source).ReadObject(Sweden());
    EXPECT_EQ(std::string::npos, WriteMembersText(Sweden()).find("DAN="));
    Denmark().AddOwnedProvince(3);
    EXPECT_NE(std::string::npos, WriteMembersText(Sweden()).find("DAN={"));
}

TEST_F(CountrySaveBlock, UnknownKeysAndBadNamesAreLogged)
{
    CTextSource source("XXX = { value = 1 }\nnonsense = 4\nhistorical_ideas = { grand_army no_idea }\n"
                       "historical_units = { cog no_unit }\n", "countries/Test.txt");
    CCountry& swe = Sweden();
    const std::size_t iIdeas = swe.GetHistoricalIdeas().size();
    (*source).ReadObject(swe);
    const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
    // Compares whole messages, so wording, spacing and line number must match exactly, including
    // the two spaces after the tag.
    auto has = [&aErrors](const std::string& sText) {
        return std::find(aErrors.begin(), aErrors.end(), sText) != aErrors.end(); };
    EXPECT_TRUE(has("Unknown tag ==>'XXX'<==  in country file countries/Test.txt # 1"));
    EXPECT_TRUE(has("Unknown tag ==>'nonsense'<==  in country file countries/Test.txt # 2"));
    EXPECT_TRUE(has("Unknown idea-type ==>'no_idea'<== for historical ideas in country file countries/Test.txt"));
    EXPECT_TRUE(has("Unknown unit-type ==>'no_unit'<== for historical units in country file countries/Test.txt"));
    // grand_army is appended and no_idea is skipped: a bad name does not discard the rest of its
    // list.
    EXPECT_EQ(iIdeas + 1, swe.GetHistoricalIdeas().size());
}

TEST_F(CountrySaveBlock, IdBlocksTakeOnlyRegisteredObjectsOfTheirKind)
{
    // The registry must be running before the objects register, and the inner scope ends their
    // lives before it is shut down.
    InitIds(0, 1);
    {
        CMonarch monarch;
        monarch.Register(CId(37, 7), "ruler");
        CLeader leader;
        leader.Register(CId(38, 8), "leader");
        // An id of the leader type on an object that is no leader.
        CIdObject impostor(CId(38, 9), "impostor");
        // Only two of the six statements are taken: the leader 8 of type 38 and the previous
        // monarch 7 of type 37. The same leader id is refused under monarch and advisor, monarch 9
        // is not registered, and leader 9 has the right type number but the wrong class.
        CTextSource source("monarch = { id = 8 idtype = 38 }\nleader = { id = 8 idtype = 38 }\nadvisor = { id = 8 idtype = 38 }\n"
                           "previous_monarch = { id = 7 idtype = 37 }\nmonarch = { id = 9 idtype = 37 }\n"
                           "leader = { id = 9 idtype = 38 }\n");
        CCountry& swe = Sweden();
        (*source).ReadObject(swe);
        // With both monarch statements refused, GetMonarch still returns an object to ask, one
        // that is not valid.
        EXPECT_FALSE(swe.GetMonarch()->IsValid());
        ASSERT_EQ(1u, swe.GetLeaders().size());
        EXPECT_EQ(&leader, swe.GetLeaders()[0]);
        EXPECT_TRUE(swe.GetAdvisors().empty());
        ASSERT_EQ(1u, swe.GetPreviousMonarchs().size());
        EXPECT_EQ(&monarch, swe.GetPreviousMonarchs()[0]);
        // The country still points to the leader and the monarch on this stack, so it is reset
        // before they go out of scope.
        swe.Reset();
    }
    ShutdownIds();
}

// Every key the block can hold, each present, in the block's fixed order: the setup keys
// never, the per-item keys (ideas, policies, unit slots) where their item stands.
TEST_F(CountrySaveBlock, EveryStatementIsWrittenInItsFixedOrder)
{
    InitIds(0, 1);
    {
        CMonarch monarch;
        monarch.Register(CId(37, 7), "ruler");
        CMonarch previous;
        previous.Register(CId(37, 6), "previous");
        CLeader leader;
        leader.Register(CId(38, 8), "leader");
        CAdvisor advisor;
        advisor.Register(CId(39, 9), "advisor");
        CCountry& swe = Sweden();
        swe.Reset();
        // The shared block fills only some keys; these lines add the remaining unit slots, a
        // modifier and one id block per kind. The second cavalry statement gives a real unit after
        // the unknown name.
        CTextSource source(std::string(s_pSaveBlock)
                           + "cavalry = \"western_medieval_knights\" artillery = \"western_bombard\"\n"
                             "big_ship = \"carrack\" light_ship = \"caravel\" galley = \"war_galley\" transport = \"cog\"\n"
                             "modifier = { modifier = \"war_taxes\" date = 1460.1.1 }\n"
                             "advisor = { id = 9 idtype = 39 }\nleader = { id = 8 idtype = 38 }\n"
                             "monarch = { id = 7 idtype = 37 }\nprevious_monarch = { id = 6 idtype = 37 }\n");
        (*source).ReadObject(swe);
        // The text still contains "no_such_unit", so an unknown unit name does not count as a
        // reader error.
        EXPECT_TRUE((*source).HasNoErrors()) << (*source).GetErrors().ToStdString();
        CArmy* pArmy = new CArmy;
        pArmy->Register(CId(43, 1), CString());
        swe.AddUnit(pArmy);
        CNavy* pNavy = new CNavy;
        pNavy->Register(CId(43, 2), CString());
        swe.AddUnit(pNavy);
        Denmark().AddOwnedProvince(12);
        // The leading line break lets the first statement, history, match the same "line break,
        // key, equals sign" pattern as the others.
        const std::string sWritten = std::string("\n").append(WriteMembersText(swe));

        std::vector<std::string> asOrder = {"history", "flags", "capital", "primary_culture", "accepted_culture",
                                            "religion", "technology_group", "technology", "luck", "convert", "elector",
                                            "prestige", "stability", "stability_investment", "treasury", "current_income",
                                            "estimated_monthly_income", "inflation", "last_bankrupt", "wartax",
                                            "war_exhaustion", "land_maintenance", "naval_maintenance", "army_tradition",
                                            "navy_tradition", "distribution", "tolerance", "ledger", "cancelled_loans",
                                            "loan_size", "loan", "badboy", "grand_army", "advisor", "government",
                                            "colonists", "merchants", "missionaries", "spies", "diplomats",
                                            "last_policy_change"};
        // Policy keys come from the database in its own order, so the expected list follows the
        // policies that are loaded.
        for (int i = 0; i < GetPolicyDatabase()->GetCount(); ++i)
            asOrder.push_back(GetPolicyDatabase()->Get(i)->GetTag().ToStdString());
        for (const char* pKey : {"modifier", "manpower", "infantry", "cavalry", "artillery", "big_ship", "light_ship",
                                 "galley", "transport", "army", "navy", "DAN", "leader", "monarch", "previous_monarch"})
            asOrder.push_back(pKey);
        // Each search starts at the previous match, so a key found only earlier in the text counts
        // as missing. The equals sign keeps similar keys apart: "technology" does not match at
        // technology_group.
        std::size_t iLast = 0;
        for (const std::string& sKey : asOrder)
        {
            // The first statement of the key at the block's own level; a key of the history
            // or of a nested block is indented.
            const std::size_t iAt = sWritten.find("\n" + sKey + "=", iLast);
            ASSERT_NE(std::string::npos, iAt) << sKey << " missing, or before the key it follows\n" << sWritten;
            iLast = iAt;
        }
        for (const char* pSetupKey : {"color", "graphical_culture", "leader_names", "ship_names", "monarch_names",
                                      "historical_ideas", "historical_units"})
            EXPECT_EQ(std::string::npos, sWritten.find(std::string("\n") + pSetupKey + "=")) << pSetupKey;

        // The pointers are copied first because clearing the list would lose them. The units are
        // then deleted here, while the registry is still up, and Reset finds no units left.
        std::vector<CUnit*> apUnits(swe.GetUnits().begin(), swe.GetUnits().end());
        swe.GetUnits().Clear();
        for (CUnit* pUnit : apUnits)
            delete pUnit;
        swe.Reset();
    }
    ShutdownIds();
}

TEST_F(CountrySaveBlock, TheResetClearsFlagsLedgerAndLoans)
{
    CCountry& swe = Sweden();
    CTextSource source(s_pSaveBlock);
    (*source).ReadObject(swe);
    // Booked after reading, so the zero expected below can only come from the reset.
    swe.GetLedger().AddIncome(CCountryLedger::_INCOME_TAX_, CFixedPoint(7));
    swe.Reset();
    EXPECT_FALSE(swe.GetFlags().IsSet("won_war"));
    EXPECT_TRUE(swe.GetLoans().empty());
    EXPECT_EQ(CFixedPoint(0), swe.GetLedger().GetYearIncome(CCountryLedger::_INCOME_TAX_));
    EXPECT_FALSE(swe.HasHistory());
    // The reset brings back the default of 200, not the 1 that the block's loan_size = 0 had left.
    EXPECT_EQ(200, swe.GetLoanSize());
}
