// The imperial vote on the small world: who an elector votes for, and the emperor's election
// in the day, which takes the title from an emperor without land. Also the need weights of the
// computer players that come with it.
#include "relationsworld.h"

#include "country/empire.h"
#include "country/monarch.h"
#include "country/royalmarriage.h"
#include "database/government.h"
#include "database/religiondatabase.h"

#include <memory>

namespace
{
    class CountryImperialVote : public CRelationsWorldTest
    {
    protected:
        void SetUp() override
        {
            CRelationsWorldTest::SetUp();
            MakeProvinces(6);
            Give(1, "SWE");
            Give(2, "DAN");
            Give(3, "PIR");
            for (const char* pTag : {"SWE", "DAN", "PIR"})
            {
                _apRulers.push_back(std::make_unique<CMonarch>());
                Country(pTag).SetMonarch(_apRulers.back().get(), false);
            }
            Empire().AddElector(Tag("SWE"), false);
        }

        static CEmpire& Empire() { return GetGameState().GetEmpire(); }
        static CCountryTag VoteOf(const char* pTag)
        {
            Country(pTag).UpdateImperialVote();
            return Country(pTag).GetImperialVote();
        }

        // A government of the keys ("religion = yes"), kept for the test.
        CGovernment* Government(const std::string& sKeys)
        {
            _apGovernments.push_back(std::make_unique<CGovernment>("government", 1));
            Reader("governments.txt", sKeys)->ReadObject(*_apGovernments.back());
            return _apGovernments.back().get();
        }

        std::vector<std::unique_ptr<CMonarch>> _apRulers;
        std::vector<std::unique_ptr<CGovernment>> _apGovernments;
    };
}

TEST_F(CountryImperialVote, OnlyElectorsVoteAndAHumanOneVotesForItself)
{
    EXPECT_EQ(0, VoteOf("DAN").GetIndex());
    Human("SWE");
    EXPECT_EQ(Tag("SWE"), VoteOf("SWE"));
    // Under a regent it weighs the candidates like a computer player, and is none itself;
    // equal scores keep the earlier country.
    _apRulers[0]->SetRegent(true);
    EXPECT_EQ(Tag("DAN"), VoteOf("SWE"));
    // Nor are a republican or a religious government candidates.
    Country("DAN").SetGovernment(Government("republican_name = yes"));
    EXPECT_EQ(Tag("PIR"), VoteOf("SWE"));
    Country("PIR").SetGovernment(Government("religion = yes"));
    EXPECT_EQ(0, VoteOf("SWE").GetIndex());
}

TEST_F(CountryImperialVote, AComputerElectorScoresEveryCountryItselfIncluded)
{
    // Equal scores keep the earlier country: itself.
    EXPECT_EQ(Tag("SWE"), VoteOf("SWE"));
    Agree<CRoyalMarriage>("SWE", "PIR");
    EXPECT_EQ(Tag("PIR"), VoteOf("SWE"));
    Agree<CAlliance>("SWE", "DAN");
    Relation("SWE", "DAN").SetValue(CFixedPoint::FromRaw(999));
    Country("DAN").SetBadboy(CFixedPoint(1));
    // 20 + int(0.999) - 1 is below the marriage's 20.
    EXPECT_EQ(Tag("PIR"), VoteOf("SWE"));
    // int(0.034 x 30) = 1 draws level, and the earlier country wins the tie.
    Country("DAN").AddPrestige(CFixedPoint::FromRaw(34));
    EXPECT_EQ(Tag("DAN"), VoteOf("SWE"));
    // Another religion group rules a candidate out.
    LoadReligions("christian = { catholic = { } } pagan = { animist = { } }");
    for (const char* pTag : {"SWE", "PIR"})
        Country(pTag).SetReligion(GetReligionDatabase()->Find("catholic"));
    Country("DAN").SetReligion(GetReligionDatabase()->Find("animist"));
    EXPECT_EQ(Tag("PIR"), VoteOf("SWE"));
}

TEST_F(CountryImperialVote, WithEveryCandidateFarBelowTheVoteGoesToNone)
{
    for (const char* pTag : {"SWE", "DAN", "PIR"})
        Relation("SWE", pTag).SetValue(CFixedPoint(-200));
    for (const char* pTag : {"SWE", "DAN", "PIR"})
        Country(pTag).SetBadboy(CFixedPoint(9840));
    EXPECT_EQ(0, VoteOf("SWE").GetIndex());
}

TEST_F(CountryImperialVote, AnEmperorWithoutLandLosesTheTitleOnHisDay)
{
    // An emperor without provinces calls an election on his day.
    Empire().SetEmperor(Tag("DAN"), false);
    Province(2).SetOwner(CCountryTag(), GetGameState().GetDate(), false, false);
    // A candidate the elector votes for takes the title.
    Country("SWE").SetGovernment(Government("religion = yes"));
    Country("DAN").UpdateRuler();
    EXPECT_EQ(Tag("PIR"), Country("SWE").GetImperialVote());
    EXPECT_EQ(Tag("PIR"), Empire().GetEmperor());
    // With no candidate the empire is left without an emperor, and with none nobody calls
    // an election: a candidate found later does not take the title.
    Empire().SetEmperor(Tag("DAN"), false);
    Country("PIR").SetGovernment(Government("religion = yes"));
    Country("DAN").UpdateRuler();
    EXPECT_EQ(0, Country("SWE").GetImperialVote().GetIndex());
    EXPECT_FALSE(Empire().HasEmperor());
    Country("PIR").SetGovernment(Government(""));
    for (const char* pTag : {"SWE", "DAN", "PIR"})
        Country(pTag).UpdateRuler();
    EXPECT_FALSE(Empire().HasEmperor());
}

TEST_F(CountryImperialVote, ComputerWeightsOfReligionAndRevolt)
{
    LoadBaseValues("missionaries = 2 local_revolt_risk = 3");
    CCountry& sweden = Country("SWE");
    EXPECT_EQ(CFixedPoint::FromRaw(10), sweden.GetReligionWeight());
    EXPECT_EQ(CFixedPoint::FromRaw(10), sweden.GetRevoltWeight());
    sweden.UpdateModifiers();
    EXPECT_EQ(CFixedPoint::FromRaw(210), sweden.GetReligionWeight());
    // 0.01 + 0.3 over the one province it controls.
    EXPECT_EQ(CFixedPoint::FromRaw(310), sweden.GetRevoltWeight());
    Give(4, "SWE");
    EXPECT_EQ(CFixedPoint::FromRaw(160), sweden.GetRevoltWeight());
    Province(1).SetController(Tag("DAN"), GetGameState().GetDate(), false);
    Province(4).SetController(Tag("DAN"), GetGameState().GetDate(), false);
    EXPECT_EQ(CFixedPoint::FromRaw(10), sweden.GetRevoltWeight());
}
