// The war record's own history: its side changes and battles called with the history flag
// are recorded today, each in a new dated block; the history is saved under the war's
// "history" key, after its name, and a loaded game's war lists the battles of its history.
#include "gamestate/smallworld.h"

#include "foundation/bytebuffer.h"
#include "foundation/keywordregistry.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "history/battleresult.h"
#include "history/warhistory.h"
#include "military/war.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
class WarHistoryRecordTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { }", 2);
    }

    // Each child of the war's history as "date: type tag" (entries of dated blocks indented).
    static std::string Describe(const CWar& war)
    {
        std::string sText;
        for (const CHistoryBlock* pBlock : war.GetHistory().GetChildren())
        {
            sText += pBlock->GetDate().ToString().ToStdString() + ":";
            for (const CHistoryBlock* pEntry : pBlock->GetChildren())
                sText += std::string(" ") + CKeywordRegistry::FindText(pEntry->GetType());
            sText += "\n";
        }
        return sText;
    }

    static std::unique_ptr<CBattleResult> Battle(const char* pName)
    {
        const std::string sText = std::string("name = \"") + pName + "\" location = 1";
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("battle"));
        auto pBattle = std::make_unique<CBattleResult>();
        reader.ReadObject(*pBattle);
        return pBattle;
    }
};
}

TEST_F(WarHistoryRecordTest, SettersWithTheFlagRecordTodayAndWithoutItRecordNothing)
{
    CWar war;
    war.AddAttacker(Tag("AAA"), false);
    war.AddDefender(Tag("BBB"), false);
    EXPECT_EQ("", Describe(war));

    GetGameState().SetDate(CDate("1460.3.4"));
    war.AddAttacker(Tag("CCC"), true);
    war.AddAttacker(Tag("CCC"), true);     // already there: nothing, not even history
    auto pBattle = Battle("Hill");
    const CBattleResult* pListed = pBattle.get();
    war.AddBattle(std::move(pBattle), true);
    war.AddBattle(Battle("Ignored"), false);
    GetGameState().SetDate(CDate("1461.1.1"));
    EXPECT_TRUE(war.RemoveAttacker(Tag("AAA"), true));
    EXPECT_FALSE(war.RemoveDefender(Tag("CCC"), true));     // not there: reported and recorded
    war.RemoveDefender(Tag("BBB"), false);

    EXPECT_EQ("1460.3.4: add_attacker\n1460.3.4: battle\n1461.1.1: rem_attacker\n1461.1.1: rem_defender\n", Describe(war));
    ASSERT_EQ(1u, war.CWarHistoryTarget::GetBattles().size());
    EXPECT_EQ(pListed, war.CWarHistoryTarget::GetBattles()[0]);
    EXPECT_EQ(1, war.GetAttackers().GetCount());
    EXPECT_EQ(CString("CCC"), war.GetAttackers().GetHead()->GetValue().GetText());
    EXPECT_TRUE(war.GetDefenders().IsEmpty());
}

TEST_F(WarHistoryRecordTest, HistoryComesBackFromASaveWithItsBattlesAndTheSameBytes)
{
    CGameState& state = GetGameState();
    CWar* pWar = new CWar();
    pWar->SetName("The War");
    state.SetDate(CDate("1455.6.1"));
    pWar->AddAttacker(Tag("AAA"), true);
    pWar->AddDefender(Tag("BBB"), true);
    pWar->AddBattle(Battle("Ford"), true);
    state.SetDate(CDate("1456.1.1"));
    pWar->AddAttacker(Tag("CCC"), true);
    state.AddActiveWar(pWar);
    state.AddPreviousWar(new CWar());   // no history: no history key
    ASSERT_TRUE(state.SaveGame("war"));
    const std::string sFirst = _user.Get("save games/war.qev");
    const std::size_t iWar = sFirst.find("active_war=");
    ASSERT_NE(std::string::npos, iWar);
    EXPECT_LT(sFirst.find("name=", iWar), sFirst.find("history=", iWar));
    EXPECT_LT(sFirst.find("history=", iWar), sFirst.find("attacker=", iWar));
    const std::size_t iPrevious = sFirst.find("previous_war=");
    ASSERT_NE(std::string::npos, iPrevious);
    EXPECT_EQ(std::string::npos, sFirst.find("history=", iPrevious));

    ASSERT_TRUE(state.LoadGame("war"));
    ASSERT_EQ(1, state.GetActiveWars().GetCount());
    const CWar* pLoaded = state.GetActiveWars().GetHead()->GetValue();
    EXPECT_EQ(Describe(*pLoaded), "1455.6.1: add_attacker\n1455.6.1: add_defender\n1455.6.1: battle\n1456.1.1: add_attacker\n");
    ASSERT_EQ(1u, pLoaded->CWarHistoryTarget::GetBattles().size());
    EXPECT_EQ(CString("Ford"), pLoaded->CWarHistoryTarget::GetBattles()[0]->GetName());
    EXPECT_EQ(3, pLoaded->GetAttackers().GetCount() + pLoaded->GetDefenders().GetCount());
    ASSERT_TRUE(state.SaveGame("war2"));
    EXPECT_EQ(sFirst, _user.Get("save games/war2.qev"));
}

// The first of a side leads the war: undoing the leader's departure makes it the leader again.
TEST_F(WarHistoryRecordTest, UndoingALeadersDepartureMakesItTheLeaderAgain)
{
    CWarHistoryBlock global(nullptr, nullptr);
    CWar war(&global);
    const std::string sText = "1450.1.1 = { add_attacker = AAA add_attacker = CCC add_defender = BBB }\n"
                              "1460.1.1 = { rem_attacker = AAA }\n";
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("war.txt"));
    reader.ReadObject(war.GetHistory());
    global.ExecuteRange(CDate("2.1.1"), CDate("1465.1.1"));
    ASSERT_EQ(1, war.GetAttackers().GetCount());
    EXPECT_EQ(Tag("CCC"), war.GetAttackers().GetHead()->GetValue());
    global.ExecuteRange(CDate("1465.1.1"), CDate("1455.1.1"));
    ASSERT_EQ(2, war.GetAttackers().GetCount());
    EXPECT_EQ(Tag("AAA"), war.GetAttackers().GetHead()->GetValue());
    EXPECT_EQ(Tag("CCC"), war.GetAttackers().GetTail()->GetValue());
    // The history sees the sides the war keeps.
    EXPECT_EQ((std::vector<CString>{"AAA", "CCC"}), war.GetAttackerTexts());
    global.ExecuteRange(CDate("1455.1.1"), CDate("2.1.1"));
    EXPECT_TRUE(war.GetAttackers().IsEmpty());
    EXPECT_TRUE(war.GetDefenders().IsEmpty());
}

// A war written twice unchanged keeps its binary bytes: after each kind of change of what it
// writes, the next write (and the one after, replayed) must be the bytes of a fresh write.
TEST_F(WarHistoryRecordTest, KeptBinaryBytesFollowEveryChangeOfTheWar)
{
    // Inside a recording nothing kept is used: every part is written afresh.
    const auto binary = [](const CWar& war, bool bFresh) {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
            CPersistentRecording recording;
            if (bFresh)
                writer.BeginRecording(recording, false);
            writer.WriteObject(_KEYWORD_PREVIOUS_WAR_, war);
            if (bFresh)
                writer.EndRecording();
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    };
    CWar war;
    war.SetName("The Test War");
    war.AddAttacker(Tag("AAA"), false);
    war.AddDefender(Tag("BBB"), false);
    GetGameState().SetDate(CDate("1460.3.4"));
    war.AddBattle(Battle("Ford"), true);
    struct SCase
    {
        const char* _pWhat;
        std::function<void()> _change;
    };
    const std::vector<SCase> aCases = {
        {"nothing", [] {}},
        {"the name", [&] { war.SetName("The Other War"); }},
        {"an attacker joins", [&] { war.AddAttacker(Tag("CCC"), false); }},
        {"an attacker leaves", [&] { war.RemoveAttacker(Tag("CCC"), false); }},
        {"a defender joins with its history", [&] { war.AddDefender(Tag("CCC"), true); }},
        {"the last action", [&] { war.SetLastActionDate(CDate("1461.2.3")); }},
        {"the succession", [&] { war.SetSuccessionTarget(Tag("BBB")); }},
        {"a battle in the history", [&] { war.AddBattle(Battle("Hill"), true); }},
    };
    for (const SCase& change : aCases)
    {
        SCOPED_TRACE(change._pWhat);
        change._change();
        const std::string sFresh = binary(war, true);
        for (int iWrite = 0; iWrite < 3; ++iWrite)
            EXPECT_EQ(sFresh, binary(war, false)) << "write " << iWrite;
    }
}
