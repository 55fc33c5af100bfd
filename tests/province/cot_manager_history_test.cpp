// The province history's centres of trade are the game state's centre-of-trade manager's:
// a cot entry founds or removes the centre seated in its province, both ways; the manager's
// own changes with the history flag are recorded in the province's history; the centres come
// back from a save as they were written.
#include "gamestate/smallworld.h"

#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamehistoryworld.h"
#include "history/provincehistory.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"

#include <memory>
#include <string>

namespace
{
// Drives the manager from two sides, through history blocks and through direct calls, and reads
// the outcome from the other side. Objects pass through memory buffers as text, so no save file is
// needed.
class CotManagerHistoryTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { }", 4);
        // Built over the game state, so it has to follow MakeWorld.
        _pWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
    }

    void TearDown() override
    {
        // The game state is emptied while the history world over it still stands; the base class
        // clears up last.
        GetGameState().Reset();
        _pWorld.reset();
        CSmallWorldTest::TearDown();
    }

    static std::string WriteText(const CPersistent& object)
    {
        CByteBuffer buffer;
        {
            // The inner block ends the writer before the buffer is read, so that nothing written
            // on closing is missed.
            CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
            writer.WriteTopLevel(object);
        }
        // The length is passed along, since the buffer is not taken to end in a zero.
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    static void ReadText(CPersistent& object, const std::string& sText)
    {
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("save"));
        reader.ReadObject(object);
    }

    CCotManager& Manager() { return GetGameState().GetCotManager(); }

    std::unique_ptr<CGameHistoryWorld> _pWorld;
};
}

TEST_F(CotManagerHistoryTest, CotEntriesFoundAndRemoveTheProvincesCentreBothWays)
{
    CProvinceHistoryBlock root(_pWorld->GetProvince(2));
    ReadText(root, "cot = yes\n1460.1.1 = { cot = no }\n");
    // Takes in the undated entry, which founds the centre, and stops short of the removal in 1460.
    root.ExecuteRange(CDate("-1.1.1"), CDate("1453.5.30"));
    ASSERT_EQ(1, Manager().GetCenters().GetCount());
    EXPECT_EQ(&Province(2), Manager().GetCenters().GetHead()->GetValue()->GetProvince());
    EXPECT_TRUE(_pWorld->GetProvince(2)->IsCenterOfTrade());
    EXPECT_FALSE(_pWorld->GetProvince(1)->IsCenterOfTrade());
    // History's own changes leave no new entries in the province.
    EXPECT_FALSE(Province(2).HasHistory() && Province(2).GetHistory()->HasChildren());

    root.ExecuteRange(CDate("1453.5.30"), CDate("1470.1.1"));
    EXPECT_TRUE(Manager().GetCenters().IsEmpty());
    // An end before the start runs the entries backwards: undoing the removal of 1460 brings the
    // centre back, and going on to the beginning undoes the founding too.
    root.ExecuteRange(CDate("1470.1.1"), CDate("1453.5.30"));
    EXPECT_EQ(1, Manager().GetCenters().GetCount());
    root.ExecuteRange(CDate("1453.5.30"), CDate("-1.1.1"));
    EXPECT_TRUE(Manager().GetCenters().IsEmpty());
}

TEST_F(CotManagerHistoryTest, ChangesWithTheHistoryFlagAreRecordedInTheProvince)
{
    // Set before the change, because the entry is recorded under the game's current date.
    GetGameState().SetDate(CDate("1470.2.3"));
    Manager().CreateCenter(Province(3), true);
    Manager().CreateCenter(Province(1), false);
    GetGameState().SetDate(CDate("1480.4.5"));
    Manager().RemoveCenter(Province(3), true);
    Manager().RemoveCenter(Province(2), false);     // no centre there: nothing
    ASSERT_EQ(1, Manager().GetCenters().GetCount());
    EXPECT_EQ(&Province(1), Manager().GetCenters().GetHead()->GetValue()->GetProvince());
    EXPECT_EQ(nullptr, Manager().FindCenter(Province(3)));

    ASSERT_TRUE(Province(3).HasHistory());
    const CHistoryBlock& history = *Province(3).GetHistory();
    // The founding and the removal, the older first. The removal is an entry of its own and does
    // not cancel the first.
    ASSERT_EQ(2, history.GetChildCount());
    EXPECT_EQ(CDate("1470.2.3"), history.GetChildren().GetHead()->GetValue()->GetDate());
    EXPECT_EQ(CDate("1480.4.5"), history.GetChildren().GetTail()->GetValue()->GetDate());
    EXPECT_EQ(_KEYWORD_COT_, history.GetChildren().GetTail()->GetValue()->GetChildren().GetHead()->GetValue()->GetType());
    // The centre in province 1 was founded without the flag. The history may not exist at all, so
    // that is asked before it is read.
    EXPECT_FALSE(Province(1).HasHistory() && Province(1).GetHistory()->HasChildren());
}

TEST_F(CotManagerHistoryTest, CentresComeBackFromTheirSavedBlock)
{
    // Province 3 before 1, so that a list sorted by province on reading would be noticed.
    Manager().CreateCenter(Province(3), false);
    Manager().CreateCenter(Province(1), false);
    Manager().GetCenters().GetHead()->GetValue()->SetStagnation(CFixedPoint(12));
    const std::string sSaved = WriteText(Manager());
    Manager().Reset();
    ASSERT_TRUE(Manager().GetCenters().IsEmpty());
    // A centre whose seat is no province is not kept.
    const std::string sBody = sSaved.substr(0, sSaved.rfind('}'));
    // The last closing brace was cut off so that these lines land inside the manager's block.
    // Province 99 does not exist, so two centres come back and not three, while the stagnated
    // province 2 is kept.
    ReadText(Manager(), sBody + "cot = { location = 99 }\nstagnated = 2\n");
    ASSERT_EQ(2, Manager().GetCenters().GetCount());
    EXPECT_EQ(&Province(3), Manager().GetCenters().GetHead()->GetValue()->GetProvince());
    EXPECT_EQ(CFixedPoint(12), Manager().GetCenters().GetHead()->GetValue()->GetStagnation());
    ASSERT_EQ(1, Manager().GetStagnated().GetCount());
    const std::string sAgain = WriteText(Manager());
    // The new text must begin with the old one unchanged: same centres, same order, same
    // stagnation.
    EXPECT_EQ(0u, sAgain.find(sBody));
    EXPECT_NE(std::string::npos, sAgain.find("stagnated=2"));
}
