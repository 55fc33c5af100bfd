#include "gamestate/smallworld.h"

#include "country/empire.h"
#include "foundation/keywords.h"
#include "history/countryhistoryentries.h"
#include "history/historyblock.h"

#include <map>
#include <string>

// The empire's member states and the election of its emperor on the small world, with the
// electors' votes given by the test.
namespace
{
    class EmpireElectionTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { }\nBBB = { }\nCCC = { }\nDDD = { }\nEEE = { }\n", 6);
            GetGameState().GetEmpire().Reset();
            // Every country exists, its capital the province of its own index.
            for (const char* pTag : { "AAA", "BBB", "CCC", "DDD", "EEE" })
            {
                Give(Tag(pTag).GetIndex(), pTag);
                Country(pTag).SetCapital(Tag(pTag).GetIndex());
            }
        }

        // Each elector votes as the map says.
        CEmpire::CVote Votes() const
        {
            return [this](const CCountry& elector) { return Tag(_mVotes.at(elector.GetTag().GetText().ToStdString()).c_str()); };
        }

        static CEmpire& Empire() { return GetGameState().GetEmpire(); }

        // The country's emperor entries, however its history is dated.
        static int EmperorEntries(const CHistoryBlock& block)
        {
            int iEntries = 0;
            for (const CHistoryBlock* pChild : block.GetChildren())
            {
                if (dynamic_cast<const CCountryHistoryEmpire*>(pChild) != nullptr && pChild->GetType() == _KEYWORD_EMPEROR_)
                    ++iEntries;
                iEntries += EmperorEntries(*pChild);
            }
            return iEntries;
        }
        static int EmperorEntries(const char* pTag)
        {
            return Country(pTag).HasHistory() ? EmperorEntries(*Country(pTag).GetHistory()) : 0;
        }

        // Takes the country's land: its province goes to EEE.
        static void Dispossess(const char* pTag)
        {
            Province(Tag(pTag).GetIndex()).SetOwner(Tag("EEE"), GetGameState().GetDate(), false, false);
            ASSERT_FALSE(Country(pTag).Exists());
        }

        std::map<std::string, std::string> _mVotes;
    };
}

TEST_F(EmpireElectionTest, TheMostVotesWinAndTheEmperorKeepsATie)
{
    const struct
    {
        const char* _pEmperor;
        std::map<std::string, std::string> _mVotes;
        const char* _pWinner;
    } aCases[] = {
        { "BBB", { { "CCC", "AAA" }, { "DDD", "BBB" }, { "EEE", "AAA" } }, "AAA" },
        { "AAA", { { "CCC", "AAA" }, { "DDD", "BBB" } }, "AAA" },
        { "---", { { "CCC", "EEE" }, { "DDD", "BBB" } }, "BBB" },
        { "EEE", { { "CCC", "BBB" }, { "DDD", "DDD" } }, "BBB" },
    };
    for (const auto& election : aCases)
    {
        Empire().Reset();
        Empire().SetEmperor(Tag(election._pEmperor), false);
        _mVotes = election._mVotes;
        for (const auto& vote : _mVotes)
            Empire().AddElector(Tag(vote.first.c_str()), false);
        EXPECT_EQ(CString(election._pWinner), Empire().FindCandidate(Votes()).GetText()) << election._pEmperor;
    }
}

TEST_F(EmpireElectionTest, AnElectorWithoutProvincesDoesNotVote)
{
    _mVotes = { { "CCC", "AAA" }, { "DDD", "BBB" }, { "EEE", "BBB" } };
    for (const auto& vote : _mVotes)
        Empire().AddElector(Tag(vote.first.c_str()), false);
    Province(Tag("EEE").GetIndex()).SetOwner(Tag("AAA"), GetGameState().GetDate(), false, false);
    Province(Tag("DDD").GetIndex()).SetOwner(Tag("AAA"), GetGameState().GetDate(), false, false);
    ASSERT_FALSE(Country("EEE").Exists());
    EXPECT_EQ(CString("AAA"), Empire().FindCandidate(Votes()).GetText());
}

TEST_F(EmpireElectionTest, ACountryWithoutLandNeitherKeepsNorTakesTheTitle)
{
    const struct
    {
        const char* _pEmperor;
        std::map<std::string, std::string> _mVotes;
        const char* _pLandless;
        const char* _pWinner;
    } aCases[] = {
        // No vote at all: the emperor's half vote no longer holds a title without land.
        { "AAA", {}, "AAA", "---" },
        // The landless emperor's voters count for nothing, the others elect.
        { "AAA", { { "CCC", "AAA" }, { "DDD", "BBB" } }, "AAA", "BBB" },
        // Votes for a candidate without land leave the emperor with land on his half vote.
        { "BBB", { { "CCC", "AAA" } }, "AAA", "BBB" },
        // With no emperor and only such votes there is none.
        { "---", { { "CCC", "AAA" }, { "DDD", "AAA" } }, "AAA", "---" },
    };
    for (const auto& election : aCases)
    {
        for (const char* pTag : { "AAA", "BBB", "CCC", "DDD" })
            Give(Tag(pTag).GetIndex(), pTag);
        Dispossess(election._pLandless);
        Empire().Reset();
        Empire().SetEmperor(Tag(election._pEmperor), false);
        _mVotes = election._mVotes;
        for (const auto& vote : _mVotes)
            Empire().AddElector(Tag(vote.first.c_str()), false);
        EXPECT_EQ(CString(election._pWinner), Empire().FindCandidate(Votes()).GetText())
            << election._pEmperor << " " << election._mVotes.size();
    }
}

TEST_F(EmpireElectionTest, TheSittingEmperorElectedAgainWritesNoHistory)
{
    _mVotes = { { "CCC", "DDD" } };
    Empire().AddElector(Tag("CCC"), false);
    Empire().ElectEmperor(Votes());
    Empire().ElectEmperor(Votes());
    GetGameState().SetDate(CDate("1500.1.2"));
    Empire().ElectEmperor(Votes());
    EXPECT_EQ(CString("DDD"), Empire().GetEmperor().GetText());
    EXPECT_EQ(1, EmperorEntries("DDD"));
    // A change of emperor is written again, once.
    _mVotes = { { "CCC", "BBB" } };
    Empire().ElectEmperor(Votes());
    Empire().ElectEmperor(Votes());
    EXPECT_EQ(1, EmperorEntries("BBB"));
    EXPECT_EQ(1, EmperorEntries("DDD"));
}

TEST_F(EmpireElectionTest, AnElectionMakesTheEmperorWithAHistoryEntry)
{
    _mVotes = { { "CCC", "DDD" } };
    Empire().AddElector(Tag("CCC"), false);
    ASSERT_FALSE(Country("DDD").HasHistory());
    Empire().ElectEmperor(Votes());
    EXPECT_EQ(CString("DDD"), Empire().GetEmperor().GetText());
    EXPECT_TRUE(Country("DDD").HasHistory());
}

TEST_F(EmpireElectionTest, AMemberStateIsACountryWhoseCapitalBelongsToTheEmpire)
{
    EXPECT_EQ(0, Empire().CountMembers());
    Empire().AddProvince(Tag("AAA").GetIndex());
    Empire().AddProvince(Tag("BBB").GetIndex());
    // CCC owns a member province, but its capital lies outside.
    Province(Tag("BBB").GetIndex()).SetOwner(Tag("CCC"), GetGameState().GetDate(), false, false);
    EXPECT_EQ(1, Empire().CountMembers());
}
