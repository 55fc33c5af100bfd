// The empire's setters with the history flag record the change in the history of the
// country they name, dated today; without it they record nothing.
#include "smallworld.h"

#include "foundation/keywords.h"
#include "foundation/scripttesthelpers.h"
#include "history/countryhistory.h"

#include <vector>

namespace
{
class EmpireHistoryFlagTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { }", 2);
    }

    // The type of every entry of the country's history, blocks flattened, with its date.
    std::vector<std::pair<std::uint32_t, CDate>> Entries(const char* pTag)
    {
        std::vector<std::pair<std::uint32_t, CDate>> aEntries;
        if (!Country(pTag).HasHistory())
            return aEntries;
        for (const CHistoryBlock* pBlock : Country(pTag).GetHistory()->GetChildren())
        {
            for (const CHistoryBlock* pEntry : pBlock->GetChildren())
                aEntries.emplace_back(pEntry->GetType(), pEntry->GetDate());
        }
        return aEntries;
    }
};
}

TEST_F(EmpireHistoryFlagTest, EmperorAndElectorChangesAreRecordedInTheirCountry)
{
    CEmpire& empire = GetGameState().GetEmpire();
    GetGameState().SetDate(CDate("1460.1.1"));
    empire.SetEmperor(Tag("AAA"), true);
    empire.AddElector(Tag("BBB"), true);
    empire.AddElector(Tag("AAA"), false);
    GetGameState().SetDate(CDate("1470.1.1"));
    empire.RemoveElector(Tag("BBB"), true);
    empire.RemoveElector(Tag("BBB"), true);     // no longer an elector: nothing
    empire.SetEmperor(Tag("BBB"), false);

    using CEntries = std::vector<std::pair<std::uint32_t, CDate>>;
    EXPECT_EQ((CEntries{{_KEYWORD_EMPEROR_, CDate("1460.1.1")}}), Entries("AAA"));
    EXPECT_EQ((CEntries{{_KEYWORD_ELECTOR_, CDate("1460.1.1")}, {_KEYWORD_ELECTOR_, CDate("1470.1.1")}}), Entries("BBB"));
    EXPECT_EQ(Tag("BBB"), empire.GetEmperor());
    EXPECT_TRUE(empire.IsElector(Tag("AAA")));
    EXPECT_FALSE(empire.IsElector(Tag("BBB")));
}

// The empire saves no electors of its own: a country's "elector = yes" carries them through a
// save, read back into the empire after the game state's reset.
TEST_F(EmpireHistoryFlagTest, ElectorsTravelInTheirCountrysSaveBlock)
{
    CEmpire& empire = GetGameState().GetEmpire();
    empire.AddElector(Tag("BBB"), false);
    const std::string sElector =
        ScriptTest::Write(false, [&](CPersistentWriter& writer) { Country("BBB").WriteMembers(writer); });
    const std::string sOther =
        ScriptTest::Write(false, [&](CPersistentWriter& writer) { Country("AAA").WriteMembers(writer); });
    EXPECT_NE(std::string::npos, sElector.find("elector=yes"));
    EXPECT_EQ(std::string::npos, sOther.find("elector="));

    empire.Reset();
    Country("BBB").Reset();
    ASSERT_FALSE(Country("BBB").IsElector());
    ScriptTest::CMemoryReader reader(sElector + sElector, false, "save.qev");
    reader->ReadObject(Country("BBB"));
    EXPECT_TRUE(empire.IsElector(Tag("BBB")));
    EXPECT_EQ(1u, empire.GetElectors().size());     // read twice, counted once
    EXPECT_FALSE(empire.IsElector(Tag("AAA")));
}
