// Overlords, subjects and where units may go, on the small world: the subject flags and the
// overlord after unions and vassal agreements start and end, the access to another country's
// land, the rules of entering a province, and the country's list of group clusters.
#include "relationsworld.h"

#include "country/empire.h"

namespace
{
    // Each of the first three countries owns the province of its own number, so Enters("AAA", 2)
    // asks whether AAA may step onto BBB's land. REB is declared but given nothing, which leaves
    // it free to stand for the rebels.
    class CountryAccess : public CRelationsWorldTest
    {
    protected:
        void SetUp() override
        {
            CRelationsWorldTest::SetUp();
            MakeWorld("AAA = { }\nBBB = { }\nCCC = { }\nREB = { }\n", 4);
            Give(1, "AAA");
            Give(2, "BBB");
            Give(3, "CCC");
        }

        static bool Enters(const char* pTag, int iProvince) { return Country(pTag).CanEnterProvince(Province(iProvince)); }
    };
}

// Agree takes the overlord first and the subject second. AAA is tied to two overlords at once, yet
// GetOverlord names just one: CCC, declared third, wins over BBB, declared second. Both flags stay
// set whichever overlord is named.
TEST_F(CountryAccess, AJuniorPartnerAndVassalServesTheOverlordOfTheHigherIndex)
{
    Agree<CUnion>("CCC", "AAA");
    Agree<CVassal>("BBB", "AAA");
    const CCountry& subject = Country("AAA");
    EXPECT_TRUE(subject.IsJuniorUnionPartner());
    EXPECT_TRUE(subject.IsVassal());
    EXPECT_TRUE(subject.IsSubject());
    EXPECT_EQ(Tag("CCC"), subject.GetOverlord());
    EXPECT_FALSE(Country("CCC").IsSubject());
}

TEST_F(CountryAccess, EndingTheOnlyVassalAgreementFreesTheVassal)
{
    std::shared_ptr<CVassal> pVassal = Agree<CVassal>("BBB", "CCC");
    ASSERT_EQ(Tag("BBB"), Country("CCC").GetOverlord());
    pVassal->Deactivate();
    const CCountry& freed = Country("CCC");
    EXPECT_FALSE(freed.IsVassal());
    EXPECT_FALSE(freed.IsJuniorUnionPartner());
    EXPECT_FALSE(freed.IsSubject());
    // A free country answers with the tag of index 0 rather than with its own tag.
    EXPECT_EQ(0, freed.GetOverlord().GetIndex());
}

// The alliance by itself opens nothing. AAA's war is with CCC, not with BBB, so what opens
// province 2 is the ally's consent in wartime.
TEST_F(CountryAccess, AnAllysLandIsOpenOnlyAtWarOrWithMilitaryAccess)
{
    Agree<CAlliance>("AAA", "BBB");
    EXPECT_TRUE(Country("AAA").HasTerritoryAccess(Tag("AAA")));
    EXPECT_FALSE(Country("AAA").HasTerritoryAccess(Tag("BBB")));
    EXPECT_FALSE(Enters("AAA", 2));
    AtWar("AAA", "CCC");
    EXPECT_TRUE(Country("AAA").HasTerritoryAccess(Tag("BBB")));
    EXPECT_TRUE(Enters("AAA", 2));
    // Access is one-way: the record of the country that moves holds it.
    Relation("BBB", "CCC").SetMilitaryAccess(true);
    EXPECT_TRUE(Country("BBB").HasTerritoryAccess(Tag("CCC")));
    EXPECT_FALSE(Country("CCC").HasTerritoryAccess(Tag("BBB")));
}

TEST_F(CountryAccess, AnOverlordEntersItsSubjectsLandButNotTheOtherWayRound)
{
    Agree<CVassal>("BBB", "CCC");
    EXPECT_TRUE(Country("BBB").HasTerritoryAccess(Tag("CCC")));
    EXPECT_TRUE(Enters("BBB", 3));
    EXPECT_FALSE(Country("CCC").HasTerritoryAccess(Tag("BBB")));
    EXPECT_FALSE(Enters("CCC", 2));
    // Both partners of a union may stand in each other's land.
    Agree<CUnion>("AAA", "BBB");
    EXPECT_TRUE(Enters("AAA", 2));
    EXPECT_TRUE(Enters("BBB", 1));
}

// The order of the changes matters, as each check builds on the last. AAA fights only BBB, so
// province 3 opens to it once BBB controls it, although CCC still owns it. CCC is at peace and
// stays out of province 1.
TEST_F(CountryAccess, EnemiesUnownedLandAndTheRebelsEnterAnywhere)
{
    EXPECT_FALSE(Enters("AAA", 2));
    AtWar("AAA", "BBB");
    EXPECT_TRUE(Enters("AAA", 2));
    // A province held by an enemy is open whoever owns it.
    Province(3).SetController(Tag("BBB"), GetGameState().GetDate(), false);
    EXPECT_TRUE(Enters("AAA", 3));
    EXPECT_FALSE(Enters("CCC", 1));
    // Owner and controller are both cleared: with BBB still in control the province would not
    // count as nobody's land for CCC, which has no war with BBB.
    Province(3).SetOwner(CCountryTag(), GetGameState().GetDate(), false, false);
    Province(3).SetController(CCountryTag(), GetGameState().GetDate(), false);
    EXPECT_TRUE(Enters("CCC", 3));
    for (int iProvince : {1, 2, 3})
        EXPECT_TRUE(Enters("REB", iProvince)) << iProvince;
}

// AAA and BBB are never at war here, so province 2 opens to AAA through its office as emperor and
// its war with CCC together. Passing the office to BBB shuts it again while that war goes on.
TEST_F(CountryAccess, TheEmpiresLandIsOpenInWarToTheEmperorAndHisEnemies)
{
    Province(2).SetHre(false);
    CEmpire& empire = GetGameState().GetEmpire();
    empire.SetEmperor(Tag("AAA"), false);
    EXPECT_FALSE(Enters("AAA", 2));
    AtWar("AAA", "CCC");
    EXPECT_TRUE(Enters("AAA", 2));
    EXPECT_TRUE(Enters("CCC", 2));
    empire.SetEmperor(Tag("BBB"), false);
    EXPECT_FALSE(Enters("AAA", 2));
}

// Clusters are kept as plain pointers and told apart by address, so the array only supplies two
// distinct addresses. Had the repeated add stored a second copy, the second removal would find it
// and return true.
TEST_F(CountryAccess, AClusterIsListedOnceAndOnlyAListedOneIsRemoved)
{
    CCountry& country = Country("AAA");
    int aiClusters[2] = {};
    country.AddGroupCluster(&aiClusters[0]);
    country.AddGroupCluster(&aiClusters[0]);
    country.AddGroupCluster(&aiClusters[1]);
    ASSERT_EQ(2u, country.GetGroupClusters().size());
    EXPECT_TRUE(country.RemoveGroupCluster(&aiClusters[0]));
    EXPECT_FALSE(country.RemoveGroupCluster(&aiClusters[0]));
    EXPECT_EQ(std::vector<void*>{&aiClusters[1]}, country.GetGroupClusters());
}

// No province groups are built in this test, and without them even the way from a province to
// itself is refused.
TEST_F(CountryAccess, ProvincesWithoutAGroupCannotBeReached)
{
    EXPECT_FALSE(Country("AAA").CanReach(Province(1), Province(1)));
    EXPECT_FALSE(Country("AAA").CanReach(Province(1), Province(2)));
}
