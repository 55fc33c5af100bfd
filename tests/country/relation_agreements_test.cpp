/*
 * Checks the relation records that countries hold about each other and the agreements that link
 * into them. An agreement is filled with Set, and Activate then ties it to the records of its two
 * countries; Deactivate undoes that. Agreements belong to a list outside the records, and
 * MonthlyUpdate receives that list so that an agreement that has ended can be removed from its
 * owner. Weak pointers show whether the removal really freed it.
 */
#include "countrytest.h"

#include "country/agreementowner.h"
#include "country/alliance.h"
#include "country/casusbelli.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "country/union.h"
#include "country/vassal.h"

#include <algorithm>

namespace
{
    // Stands in for the game's diplomacy list: owns what it holds.
    class CAgreementList : public CAgreementOwner
    {
    public:
        void Add(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { _apAgreements.push_back(pAgreement); }
        // Matches by address and drops the list's reference. When that is the last one, the
        // agreement is destroyed inside this call, so the caller must not touch the pointer
        // afterwards. An address not in the list changes nothing.
        void RemoveAgreement(CDiplomaticAgreement* pAgreement) override
        {
            std::erase_if(_apAgreements, [pAgreement](const auto& p) { return p.get() == pAgreement; });
        }
        std::vector<std::shared_ptr<CDiplomaticAgreement>> _apAgreements;
    };

    class RelationRecords : public CCountryTest
    {
    protected:
        void SetUp() override
        {
            CCountryTest::SetUp();
            // The countries get the indices 1, 2 and 3 in this order, which the numbers in the
            // tests rely on.
            LoadCountries("AAA = { }\nBBB = { }\nCCC = { }\n");
        }
        // Dereferences without a check, so both indices must exist; index 4 already gives null.
        CRelation& Relation(int iFrom, int iTo) { return *Country(iFrom).GetRelation(iTo); }
    };
}

TEST_F(RelationRecords, EveryCountryHoldsOneRecordPerCountry)
{
    // Three loaded countries and index 0 make four records.
    ASSERT_EQ(4, Country(1).GetRelationCount());
    EXPECT_EQ(CCountryTag("BBB", 2), Relation(1, 2).GetTargetTag());
    EXPECT_EQ(nullptr, Country(1).GetRelation(4));
}

TEST_F(RelationRecords, ValueIsClampedAndWrittenInFull)
{
    CRelation& relation = Relation(1, 2);
    relation.SetValue(CFixedPoint(250));
    EXPECT_EQ(CFixedPoint(200), relation.GetValue());
    relation.SetValue(CFixedPoint(-200.5));
    EXPECT_EQ(CFixedPoint(-200), relation.GetValue());
    // The month's drift moves relations by thousandths: a save keeps them.
    relation.SetValue(CFixedPoint::FromRaw(-37600));
    // Raw units are thousandths: -37600 is -37.6.
    const std::string sText = WriteMembersText(relation);
    // Compares just the first 11 characters of the first line, the length of "value=-37.6", so
    // zeros written after it would not matter.
    EXPECT_EQ("value=-37.6", sText.substr(0, sText.find('\n')).substr(0, 11));
    CTextSource source(sText);
    // Read into a different record, whose value can then only have come from the text.
    CRelation& again = Relation(1, 3);
    (*source).ReadObject(again);
    EXPECT_EQ(CFixedPoint::FromRaw(-37600), again.GetValue());
    // Neither date has been set, and unset dates are not written.
    EXPECT_EQ(std::string::npos, WriteMembersText(relation).find("last_"));
}

TEST_F(RelationRecords, ReadsWhatItWritesAndSkipsUnknownKeys)
{
    // The value 512 must be clamped on reading just as in SetValue. The unknown key has a block
    // for its value, which must be skipped to its closing brace or the dates after it would be
    // lost.
    CTextSource source("value = 512 trade_refusal = yes military_access = no junk = { 1 2 } last_war = 1460.3.4 last_send_diplomat = 1461.1.1");
    CRelation& relation = Relation(1, 2);
    (*source).ReadObject(relation);
    EXPECT_EQ(CFixedPoint(200), relation.GetValue());
    EXPECT_TRUE(relation.IsTradeRefused());
    EXPECT_FALSE(relation.GivesMilitaryAccess());
    EXPECT_EQ(CDate("1460.3.4"), relation.GetLastWar());
    const std::string sText = WriteMembersText(relation);
    EXPECT_NE(std::string::npos, sText.find("trade_refusal=yes"));
    EXPECT_NE(std::string::npos, sText.find("last_war=1460.3.4"));
    EXPECT_NE(std::string::npos, sText.find("last_send_diplomat=1461.1.1"));
}

TEST_F(RelationRecords, TruceWindowIsHalfOpen)
{
    CRelation& relation = Relation(1, 2);
    // The truce runs five years from this date: 1450.6.1 is the first day inside it and 1455.5.31
    // the last.
    relation.SetLastWar(CDate("1450.6.1"));
    EXPECT_FALSE(relation.HasTruce(CDate("1450.5.31")));
    EXPECT_TRUE(relation.HasTruce(CDate("1450.6.1")));
    EXPECT_TRUE(relation.HasTruce(CDate("1455.5.31")));
    EXPECT_FALSE(relation.HasTruce(CDate("1455.6.1")));
}

TEST_F(RelationRecords, SubsidiesAndCasusBelliExpireStrictlyAfterTheirTime)
{
    CSubsidies subsidies;
    subsidies.Set(CCountryTag("AAA", 1), CCountryTag("BBB", 2), CDate("1453.1.1"));
    // Twelve months from 1453.1.1 end on 1454.1.1. That day still counts as running, and the next
    // is the first expired one.
    subsidies.SetDuration(12);
    EXPECT_FALSE(subsidies.IsExpired(CDate("1454.1.1")));
    EXPECT_TRUE(subsidies.IsExpired(CDate("1454.1.2")));
    CCasusBelli casusBelli;
    // No duration is given, yet it ends on the same day as the subsidies above: its year is built
    // in.
    casusBelli.Set(CCountryTag("AAA", 1), CCountryTag("BBB", 2), CDate("1453.1.1"));
    EXPECT_FALSE(casusBelli.IsExpired(CDate("1454.1.1")));
    EXPECT_TRUE(casusBelli.IsExpired(CDate("1454.1.2")));
    CAlliance alliance;
    EXPECT_FALSE(alliance.IsExpired(CDate("9000.1.1")));
}

TEST_F(RelationRecords, VassalLinksBothRecordsFromEachSide)
{
    auto pVassal = std::make_shared<CVassal>();
    pVassal->Set(CCountryTag("AAA", 1), CCountryTag("BBB", 2), CDate("1453.1.1"));
    pVassal->Activate();
    // Each record speaks for the country that holds it: 1 is overlord towards 2, and 2 is vassal
    // towards 1.
    EXPECT_TRUE(Relation(1, 2).IsOverlord());
    EXPECT_FALSE(Relation(1, 2).IsVassal());
    EXPECT_TRUE(Relation(2, 1).IsVassal());
    EXPECT_FALSE(Relation(2, 1).IsUnion());
    EXPECT_TRUE(Country(2).IsVassal());
    EXPECT_EQ(CCountryTag("AAA", 1), Country(2).GetOverlord());
    EXPECT_FALSE(Country(1).IsSubject());
    pVassal->Deactivate();
    EXPECT_FALSE(Relation(2, 1).HasSubjectAgreement());
    EXPECT_FALSE(Country(2).IsVassal());
}

TEST_F(RelationRecords, UnionSidesAndFriendlyRelation)
{
    auto pUnion = std::make_shared<CUnion>();
    pUnion->Set(CCountryTag("AAA", 1), CCountryTag("CCC", 3), CDate("1453.1.1"));
    pUnion->Activate();
    EXPECT_TRUE(Relation(1, 3).LeadsUnion());
    EXPECT_TRUE(Relation(3, 1).IsInUnion());
    EXPECT_TRUE(Relation(3, 1).HasFriendlyRelation());
    EXPECT_TRUE(Country(3).IsJuniorPartner());
    EXPECT_FALSE(Relation(1, 2).HasFriendlyRelation());
}

TEST_F(RelationRecords, AnAgreementFreedByTheMonthlyUpdateIsNeverReachedAgain)
{
    CAgreementList list;
    auto pSubsidies = std::make_shared<CSubsidies>();
    pSubsidies->Set(CCountryTag("AAA", 1), CCountryTag("BBB", 2), CDate("1453.1.1"));
    // Sixty months keep the subsidies from expiring during this test, so only the war can end
    // them.
    pSubsidies->SetDuration(60);
    pSubsidies->Activate();
    list.Add(pSubsidies);
    std::weak_ptr<CDiplomaticAgreement> pHistoryLink = pSubsidies;
    // Leaves the list as the only owner, so the weak pointer expires as soon as the list lets go.
    pSubsidies.reset();
    EXPECT_TRUE(Relation(1, 2).PaysSubsidies());
    EXPECT_TRUE(Relation(2, 1).GetsSubsidies());

    Relation(1, 2).MonthlyUpdate(CDate("1453.2.1"), &list);
    EXPECT_TRUE(Relation(1, 2).HasSubsidies());
    // The list's address merely serves as a pointer that is not null; this works only while
    // nothing reads a war through it.
    Relation(1, 2).SetWar(reinterpret_cast<CWar*>(&list));   // any war
    Relation(1, 2).MonthlyUpdate(CDate("1453.3.1"), &list);
    EXPECT_TRUE(list._apAgreements.empty());
    EXPECT_TRUE(pHistoryLink.expired());
    // Only the record from 1 to 2 was updated, but the other side must lose its link too, or it
    // would point to freed memory.
    EXPECT_FALSE(Relation(1, 2).HasSubsidies());
    EXPECT_FALSE(Relation(2, 1).HasSubsidies());
}

TEST_F(RelationRecords, ExpiredCasusBelliLeavesTheListAndIsFreed)
{
    CAgreementList list;
    auto pCasusBelli = std::make_shared<CCasusBelli>();
    pCasusBelli->Set(CCountryTag("AAA", 1), CCountryTag("BBB", 2), CDate("1453.1.1"));
    pCasusBelli->Activate();
    list.Add(pCasusBelli);
    std::weak_ptr<CCasusBelli> pLink = pCasusBelli;
    pCasusBelli.reset();
    EXPECT_TRUE(Relation(1, 2).HasCasusBelli());
    // Unlike subsidies, a casus belli shows only in the record of the country that holds it.
    EXPECT_FALSE(Relation(2, 1).HasCasusBelli());
    EXPECT_TRUE(Relation(1, 2).HasHostileRelation());
    // The year from 1453.1.1 is over, so this one update both unlinks and frees it.
    Relation(1, 2).MonthlyUpdate(CDate("1454.2.1"), &list);
    EXPECT_TRUE(pLink.expired());
    EXPECT_FALSE(Relation(1, 2).HasCasusBelli());
}

TEST_F(RelationRecords, AgreementsWriteTheirKeysAndCancelledOnesNoDate)
{
    CSubsidies subsidies;
    subsidies.Set(CCountryTag("AAA", 1), CCountryTag("BBB", 2), CDate("1453.1.1"));
    subsidies.SetAmount(5);
    subsidies.SetDuration(12);
    // The exact text fixes the order of the keys, and shows that an agreement in force writes no
    // cancel key.
    EXPECT_EQ("first=\"AAA\"\nsecond=\"BBB\"\nstart_date=1453.1.1\namount=5\nduration=12\n", WriteMembersText(subsidies));
    subsidies.SetCancelled(true);
    const std::string sCancelled = WriteMembersText(subsidies);
    EXPECT_NE(std::string::npos, sCancelled.find("cancel=yes"));
    EXPECT_EQ(std::string::npos, sCancelled.find("start_date"));

    // A tag is found in any case, so bbb gives BBB; ZZZ is no loaded country and leaves the empty
    // tag. The unknown last key is skipped.
    CTextSource source("first = bbb second = ZZZ start_date = 1460.2.3 cancel = no amount = 7 other = 1");
    CSubsidies read;
    (*source).ReadObject(read);
    EXPECT_EQ(CCountryTag("BBB", 2), read.GetFirst());
    EXPECT_EQ(CCountryTag(), read.GetSecond());
    EXPECT_EQ(CDate("1460.2.3"), read.GetStartDate());
    EXPECT_FALSE(read.IsCancelled());
    EXPECT_EQ(7, read.GetAmount());
}
