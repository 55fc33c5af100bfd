// The country's side of war: its war state as wars start and end, casus belli, war
// exhaustion, occupied provinces handed back, annexation leaving nothing of the victim
// behind, and the name lists of messages.
#include "gamestate/smallworld.h"

#include "country/diplomaticagreement.h"
#include "country/relation.h"
#include "foundation/keywords.h"
#include "gamestate/messagetypedatabase.h"
#include "military/army.h"
#include "military/diplomacy.h"
#include "military/navy.h"
#include "military/war.h"

#include <memory>
#include <string>

namespace
{
class CountryWarTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { }", 7);
        // Only what the tests do is of interest: the made world reports its missing data.
        _pLog->Clear();
        GetGameState().SetDate(CDate("1460.1.1"));
    }

    static const CRelation& Relation(const char* pFrom, const char* pTo)
    {
        return *Country(pFrom).GetRelation(Tag(pTo).GetIndex());
    }

    // An agreement of the kind between the two, in the game's list and linked in.
    static std::shared_ptr<CDiplomaticAgreement> Agree(std::uint32_t iType, const char* pFirst, const char* pSecond)
    {
        std::shared_ptr<CDiplomaticAgreement> pAgreement = CDiplomacy::MakeAgreement(iType);
        pAgreement->Set(Tag(pFirst), Tag(pSecond), GetGameState().GetDate());
        GetGameState().GetDiplomacy().AddRelation(pAgreement, false);
        pAgreement->Activate();
        return pAgreement;
    }

    // The agreements of the game's list that name the country.
    static int AgreementsOf(const char* pTag)
    {
        int iCount = 0;
        for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement : GetGameState().GetDiplomacy().GetRelations())
        {
            if (pAgreement->GetFirst().GetIndex() == Tag(pTag).GetIndex() || pAgreement->GetSecond().GetIndex() == Tag(pTag).GetIndex())
                ++iCount;
        }
        return iCount;
    }
};
}

TEST_F(CountryWarTest, AWarsStartAndEndChangeTheWarStateOfBothSides)
{
    EXPECT_FALSE(Country("AAA").IsAtWar());
    CWar* pWar = StartWar("W", {"AAA"}, {"BBB"});
    EXPECT_TRUE(Country("AAA").IsAtWar());
    EXPECT_TRUE(Country("BBB").IsAtWar());
    EXPECT_FALSE(Country("CCC").IsAtWar());
    ASSERT_EQ(1u, Country("AAA").GetEnemies().size());
    EXPECT_EQ(Tag("BBB"), Country("AAA").GetEnemies()[0]);
    EXPECT_FALSE(Relation("AAA", "BBB").HasTruce(GetGameState().GetDate()));

    GetGameState().SetDate(CDate("1462.3.1"));
    pWar->RemoveAttacker(Tag("AAA"), true);
    EXPECT_FALSE(Country("AAA").IsAtWar());
    EXPECT_FALSE(Country("BBB").IsAtWar());
    EXPECT_TRUE(Country("BBB").GetEnemies().empty());
    // The day the war ends between them is their last day of war: the truce runs from it,
    // not from the declaration (the last rebuild of the war state while at war).
    EXPECT_EQ(CDate("1462.3.1"), Relation("BBB", "AAA").GetLastWar());
    EXPECT_TRUE(Relation("AAA", "BBB").HasTruce(CDate("1467.2.28")));
    EXPECT_FALSE(Relation("AAA", "BBB").HasTruce(CDate("1467.3.1")));
    EXPECT_EQ("", Logged(_LOG_ERROR_));
}

// The answer is kept between questions: it must follow each way a relation's war link moves,
// on one side alone, by a reset and by relations made anew.
TEST_F(CountryWarTest, TheWarStateFollowsEveryChangeOfARelationsWarLink)
{
    CWar* pWar = StartWar("W", {"AAA"}, {"BBB"});
    ASSERT_TRUE(Country("AAA").IsAtWar());
    RelationOf("AAA", "BBB").SetWar(nullptr);
    EXPECT_FALSE(Country("AAA").IsAtWar());
    EXPECT_TRUE(Country("BBB").IsAtWar());
    RelationOf("AAA", "BBB").SetWar(pWar);
    EXPECT_TRUE(Country("AAA").IsAtWar());
    RelationOf("AAA", "BBB").Reset();
    EXPECT_FALSE(Country("AAA").IsAtWar());
    RelationOf("AAA", "BBB").SetWar(pWar);
    ASSERT_TRUE(Country("AAA").IsAtWar());
    Country("AAA").CreateRelations(Country("AAA").GetRelationCount());
    EXPECT_FALSE(Country("AAA").IsAtWar());
    EXPECT_TRUE(Country("BBB").IsAtWar());
}

TEST_F(CountryWarTest, TheWarTestReadsEveryChangeOfARelationsWarLink)
{
    // The test's kept bytes must say what the relations say after every kind of change.
    const char* apTags[] = {"AAA", "BBB", "CCC"};
    const auto expectAsRelations = [&apTags](const char* pStep)
    {
        for (const char* pFrom : apTags)
        {
            for (const char* pTo : apTags)
            {
                const bool bPlain = std::string(pFrom) != pTo && Country(pFrom).GetRelation(Tag(pTo).GetIndex())->IsAtWar();
                EXPECT_EQ(bPlain, Country(pFrom).IsAtWarWith(Tag(pTo))) << pStep << ": " << pFrom << " with " << pTo;
            }
        }
    };
    CWar* pWar = StartWar("W", {"AAA"}, {"BBB"});
    expectAsRelations("war started");
    ASSERT_TRUE(Country("AAA").IsAtWarWith(Tag("BBB")));
    RelationOf("AAA", "BBB").SetWar(nullptr);
    expectAsRelations("link cleared");
    RelationOf("AAA", "BBB").SetWar(pWar);
    expectAsRelations("link set");
    RelationOf("AAA", "BBB").Reset();
    expectAsRelations("relation reset");
    RelationOf("AAA", "CCC").SetWar(pWar);
    Country("AAA").CreateRelations(Country("AAA").GetRelationCount());
    expectAsRelations("relations made anew");
    EXPECT_FALSE(Country("AAA").IsAtWarWith(Tag("CCC")));
    GetGameState().ChangeTag(Tag("BBB"), Tag("CCC"));
    expectAsRelations("tag changed");
    pWar->RemoveAttacker(Tag("AAA"), true);
    expectAsRelations("war ended");
}

TEST_F(CountryWarTest, ACasusBelliIsHeldByTheListAndNeverAgainstOneself)
{
    Country("AAA").AddCasusBelli(Tag("AAA"));
    EXPECT_TRUE(GetGameState().GetDiplomacy().GetRelations().IsEmpty());
    Country("AAA").AddCasusBelli(Tag("BBB"));
    ASSERT_EQ(1, GetGameState().GetDiplomacy().GetRelations().GetCount());
    const std::shared_ptr<CDiplomaticAgreement> pCasusBelli = GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue();
    EXPECT_EQ(static_cast<std::uint32_t>(_KEYWORD_CASUS_BELLI_), pCasusBelli->GetType());
    EXPECT_EQ(CDate("1460.1.1"), pCasusBelli->GetStartDate());
    EXPECT_TRUE(Relation("AAA", "BBB").HasCasusBelli());
    EXPECT_FALSE(Relation("BBB", "AAA").HasCasusBelli());

    // Ended in one step: unlinked and out of the list.
    GetGameState().GetDiplomacy().EndAgreement(pCasusBelli.get(), false);
    EXPECT_FALSE(Relation("AAA", "BBB").HasCasusBelli());
    EXPECT_TRUE(GetGameState().GetDiplomacy().GetRelations().IsEmpty());
    EXPECT_EQ(1, pCasusBelli.use_count());
}

TEST_F(CountryWarTest, WarExhaustionNeverFallsBelowZero)
{
    CCountry& country = Country("AAA");
    country.AddWarExhaustion(CFixedPoint(3));
    country.AddWarExhaustion(CFixedPoint(-1));
    EXPECT_EQ(CFixedPoint(2), country.GetWarExhaustion());
    country.AddWarExhaustion(CFixedPoint(-5));
    EXPECT_EQ(CFixedPoint(0), country.GetWarExhaustion());
}

TEST_F(CountryWarTest, OccupiedProvincesGoBackToTheirOwnersOnly)
{
    GiveCity(1, "BBB", 1);
    GiveCity(2, "BBB", 1);
    GiveCity(3, "CCC", 1);
    Occupy(1, "AAA");
    Occupy(3, "AAA");
    Country("AAA").ReturnOccupiedProvinces(Tag("BBB"));
    EXPECT_EQ(Tag("BBB"), Province(1).GetControllerTag());
    EXPECT_EQ(Tag("AAA"), Province(3).GetControllerTag());
}

TEST_F(CountryWarTest, AnAnnexationLeavesNoUnitAgreementOrWarOfTheVictim)
{
    GiveCity(1, "AAA", 1);
    GiveCity(2, "BBB", 1);
    GiveCity(3, "BBB", 1);
    GiveCity(4, "CCC", 1);
    GiveCity(5, "CCC", 1);
    Occupy(4, "BBB");
    RaiseUnit<CArmy>("BBB", 2, {1000, 500});
    RaiseUnit<CNavy>("BBB", 3, {1000});
    RaiseUnit<CArmy>("BBB", 4, {1000});
    for (std::uint32_t iType : {_KEYWORD_ALLIANCE_, _KEYWORD_ROYAL_MARRIAGE_, _KEYWORD_GUARANTEE_, _KEYWORD_TRADE_AGREEMENT_})
        Agree(iType, "BBB", "CCC");
    Agree(_KEYWORD_VASSAL_, "AAA", "BBB");
    Agree(_KEYWORD_WARNING_, "CCC", "BBB");
    Agree(_KEYWORD_SUBSIDIES_, "BBB", "CCC");
    Agree(_KEYWORD_ALLIANCE_, "AAA", "CCC");
    Country("BBB").AddCasusBelli(Tag("CCC"));
    CWar* pWar = StartWar("W", {"CCC"}, {"BBB"});
    // A war whose other side is empty links nobody; the victim leaves it too.
    CWar* pLonely = StartWar("Lonely", {"BBB"}, {});

    Country("AAA").Annex(Tag("BBB"));

    EXPECT_TRUE(Owned("BBB").empty());
    EXPECT_EQ(Tag("AAA"), Province(2).GetOwnerTag());
    EXPECT_EQ(Tag("AAA"), Province(3).GetOwnerTag());
    EXPECT_EQ(Tag("CCC"), Province(4).GetControllerTag());
    EXPECT_TRUE(Country("BBB").GetUnits().IsEmpty());
    EXPECT_TRUE(Country("AAA").GetUnits().IsEmpty());
    EXPECT_TRUE(Province(4).GetUnits().IsEmpty());
    EXPECT_EQ(0, AgreementsOf("BBB"));
    EXPECT_EQ(1, AgreementsOf("AAA"));
    EXPECT_TRUE(Relation("CCC", "AAA").HasAlliance());
    EXPECT_FALSE(Relation("CCC", "BBB").HasAlliance());
    EXPECT_FALSE(Relation("CCC", "BBB").HasTradeAgreement());
    EXPECT_FALSE(Relation("AAA", "BBB").HasSubjectAgreement());
    EXPECT_TRUE(pWar->GetDefenders().IsEmpty());
    EXPECT_TRUE(pLonely->GetAttackers().IsEmpty());
    EXPECT_FALSE(Country("CCC").IsAtWarWith(Tag("BBB")));
    EXPECT_FALSE(Country("CCC").IsAtWar());
    EXPECT_EQ(CFixedPoint(0), Relation("BBB", "CCC").GetValue());
    EXPECT_EQ("", Logged(_LOG_ERROR_));
}

// The plain country list is tested with the daily cycle's white peace; these are the others.
TEST_F(CountryWarTest, NameListsJoinWithCommasAndTheAndText)
{
    // The "AND" text with one blank after it, whether or not the text file kept its own.
    const std::string sRawAnd = GetMessageText("AND").ToStdString();
    const CString sAnd((sRawAnd.empty() || sRawAnd.back() != ' ' ? sRawAnd + " " : sRawAnd).c_str());
    CList<CCountryTag> tags;
    EXPECT_EQ(CString(), FormatCountryListWithFlags(tags));
    for (const char* pTag : {"AAA", "BBB", "CCC"})
        tags.AddTail(Tag(pTag));
    EXPECT_EQ(Tag("AAA").GetName() + " (@AAA), " + Tag("BBB").GetName() + " (@BBB) " + sAnd + Tag("CCC").GetName() + " (@CCC)",
              FormatCountryListWithFlags(tags));
    CList<int> provinces;
    provinces.AddTail(1);
    EXPECT_EQ(Province(1).GetName(), FormatProvinceList(provinces));
    provinces.AddTail(2);
    EXPECT_EQ(Province(1).GetName() + " " + sAnd + Province(2).GetName(), FormatProvinceList(provinces));
    // An object listed twice counts once.
    CList<CSelectable*> objects;
    objects.AddTail(&Province(1));
    objects.AddTail(&Province(1));
    objects.AddTail(&Province(2));
    EXPECT_EQ(Province(1).GetName() + " " + sAnd + Province(2).GetName(), FormatSelectableList(objects));
    EXPECT_EQ(CString("x, y ") + sAnd + "z", FormatNamedList({CString("x"), CString("y"), CString("z")}));
}
