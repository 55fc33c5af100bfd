/*
 * Loads religions and countries from the game folder, lets a CGameHistoryWorld stand between the
 * history database and the game state, then checks which wars land in which list. StartAt runs the
 * history up to a date and transfers the result; the tests compare the lists as joined text, so
 * both membership and order count. The last test needs no database run and drives a single CWar
 * from a history text in memory. Without QEV_GAME_DIR the tests are skipped.
 */
#include "smallworld.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/religiondatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/memoryfile.h"
#include "gamestate/gamehistoryworld.h"
#include "history/historyblock.h"
#include "history/historydatabase.h"
#include "history/warhistory.h"
#include "military/war.h"

// The bundled world's wars, read from the history as the game's own war records: a starting
// game takes the running ones as its active wars and the ended ones as its previous wars,
// and its reset deletes every war once, whether the history still lists it or not.
namespace
{
// Joins the tags with single spaces and none at the ends, so POL and LIT give "POL LIT" and an
// empty side gives "".
std::string Side(const CList<CCountryTag>& side)
{
    std::string sText;
    for (const CCountryTag& tag : side)
        sText += (sText.empty() ? "" : " ") + tag.GetText().ToStdString();
    return sText;
}

// Uses the same format as Side, so a war's text tags can be compared directly with its country
// tags.
std::string Texts(const std::vector<CString>& aTags)
{
    std::string sText;
    for (const CString& sTag : aTags)
        sText += (sText.empty() ? "" : " ") + sTag.ToStdString();
    return sText;
}

// "name: attackers / defenders" for every war of a list, in order.
std::string Describe(const CList<CWar*>& wars)
{
    // An empty side adds nothing, so a war without participants reads "name:  / " with two spaces
    // after the colon. The expected strings depend on that.
    std::string sText;
    for (const CWar* pWar : wars)
        sText += pWar->GetName().ToStdString() + ": " + Side(pWar->GetAttackers()) + " / " + Side(pWar->GetDefenders()) + "\n";
    return sText;
}

class WarsFromHistoryTest : public CGameStateTest
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
#ifdef QEV_GAME_DIR
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        try
        {
            CPersistentReader religions(new CTextLexer(CString("common\\religion.txt")), CString("religion.txt"));
            GetReligionDatabase()->Load(religions);
            InstallCountryFactory();
            CPersistentReader countries(new CTextLexer(CString("common\\countries.txt")), CString("countries.txt"));
            GetCountryDatabase()->Load(countries);
        }
        catch (const CException& exception)
        {
            // FAIL returns from SetUp at once, leaving _pWorld null. GoogleTest then skips the
            // test body but still runs TearDown, where resetting the null pointer does nothing.
            FAIL() << exception.GetText().ToStdString();
        }
        _pWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
#endif
    }

    void TearDown() override
    {
        // The game's wars first, as a new game does, then the history, then its world.
        GetGameState().Reset();
        DestroyHistoryDatabase();
        _pWorld.reset();
        ReleaseCountries();
        ReleaseReligionDatabase();
        CGameStateTest::TearDown();
    }

    void StartAt(const CDate& date)
    {
        CHistoryDatabase* pDatabase = GetHistoryDatabase();
        pDatabase->LoadAll();
        // The second run begins where this one stops, so the history goes forward to the date
        // without a gap. The game's date is set before the transfer.
        pDatabase->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
        pDatabase->Execute(DATE_YEAR_TWO, date);
        GetGameState().SetDate(date);
        pDatabase->TransferToGame(date);
    }

    // Held by the fixture so that it lives through the test body and until TearDown has destroyed
    // the history database.
    std::unique_ptr<CGameHistoryWorld> _pWorld;
};
}

TEST_F(WarsFromHistoryTest, TheWarsRunningAtTheStartBecomeTheActiveWars)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    StartAt(CDate("1453.5.30"));
    CGameState& state = GetGameState();
    EXPECT_EQ(Describe(state.GetActiveWars()), "The Hundred Years' War: FRA / ENG\n"
                                                "The Fall of the City: TUR / VEN\n");
    EXPECT_EQ(Describe(state.GetPreviousWars()), "");
    for (const CWar* pWar : state.GetActiveWars())
    {
        // Nothing after the start is left to them; the tags the history sees agree.
        for (const CHistoryBlock* pChild : const_cast<CWar*>(pWar)->GetHistory().GetChildren())
            EXPECT_LE(pChild->GetDate(), CDate("1453.5.30")) << pWar->GetName().ToStdString();
        // Comparing the joined strings checks the order of the tags as well as their presence.
        EXPECT_EQ(Texts(pWar->GetAttackerTexts()), Side(pWar->GetAttackers()));
        EXPECT_EQ(Texts(pWar->GetDefenderTexts()), Side(pWar->GetDefenders()));
    }
    // The wars not begun stay with the history, and only they.
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    // The transfer must empty this list: a war that has begun belongs to the game from then on.
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 0);
    // Remembered so that the check after Reset can show that deleting the game's wars leaves the
    // waiting ones in the history.
    const int iNotBegun = pDatabase->GetInactiveWars().GetCount();
    EXPECT_GT(iNotBegun, 0);
    for (const CWarHistoryTarget* pWar : pDatabase->GetInactiveWars())
        EXPECT_LT(CDate("1453.5.30"), pWar->GetStartDate());

    state.Reset();
    EXPECT_TRUE(state.GetActiveWars().IsEmpty());
    EXPECT_EQ(pDatabase->GetInactiveWars().GetCount(), iNotBegun);
#endif
}

TEST_F(WarsFromHistoryTest, TheWarsEndedByTheStartBecomeThePreviousWars)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    StartAt(CDate("1455.1.1"));
    CGameState& state = GetGameState();
    EXPECT_EQ(Describe(state.GetActiveWars()), "The Thirteen Years' War: POL LIT / TEU\n");
    // Ended wars keep their whole history, in the order the files were read.
    EXPECT_EQ(Describe(state.GetPreviousWars()), "The Hundred Years' War:  / \n"
                                                  "The Fall of the City:  / \n");
    // The head is the first war in the expected text above; its start date must still be readable
    // after the war has ended.
    EXPECT_EQ(state.GetPreviousWars().GetHead()->GetValue()->GetStartDate(), CDate("1453.1.1"));
    for (const CWarHistoryTarget* pWar : GetHistoryDatabase()->GetInactiveWars())
        EXPECT_LT(CDate("1455.1.1"), pWar->GetStartDate());
#endif
}

TEST_F(WarsFromHistoryTest, ResetDeletesAWarTheHistoryStillListsOnce)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    // Runs the history without TransferToGame, so both wars stay in the history's own active list.
    pDatabase->Execute(DATE_BEGINNING, CDate("1453.5.30"));
    ASSERT_EQ(pDatabase->GetActiveWars().GetCount(), 2);
    // The assert below stops the test if the listed object is not a CWar, before a null pointer
    // could reach AddActiveWar.
    CWar* pWar = dynamic_cast<CWar*>(pDatabase->GetActiveWars().GetHead()->GetValue());
    ASSERT_NE(nullptr, pWar);
    // The war is now in the game's list and the history's list at the same time.
    GetGameState().AddActiveWar(pWar);
    GetGameState().Reset();
    // The count falls from 2 to 1, so deleting the war through the game also took it off the
    // history's list. The history's own reset then has only the other one left to delete.
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 1);
    pDatabase->Reset();
    EXPECT_EQ(pDatabase->GetWarRoot()->GetChildCount(), 0);
#endif
}

TEST_F(WarsFromHistoryTest, HistoryEntriesDriveTheWarsTagsBothWays)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    CWar war;
    // Declared before the reader, which reads through a memory file given this buffer's address,
    // so the buffer is destroyed after it.
    CByteBuffer buffer;
    // The entries cover the odd cases: a lower-case tag that must come out as FRA, an unknown tag
    // ZZZ, FRA added a second time, and the removal of a defender that never joined.
    const std::string sText = "name = \"W\"\n1450.1.1 = { add_attacker = fra add_defender = ENG add_defender = ZZZ }\n"
                              "1451.1.1 = { add_attacker = SWE add_attacker = FRA rem_defender = ZZZ }\n"
                              "1452.1.1 = { rem_attacker = FRA add_defender = DAN }\n";
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("w.txt"));
    reader.ReadObject(war.GetHistory());

    struct SStep { const char* _pTo; const char* _pAttackers; const char* _pDefenders; };
    // Each row gives a target date and the sides expected there. Going forward, 1450 gives FRA
    // against ENG, 1451 adds SWE but no second FRA, and 1452 removes FRA and adds DAN, leaving SWE
    // against ENG DAN.
    const SStep aSteps[] = {
        { "1450.6.1", "FRA", "ENG" },
        { "1451.6.1", "FRA SWE", "ENG" },
        { "1460.1.1", "SWE", "ENG DAN" },
        // Undoing FRA's departure puts it back first, where it stood.
        { "1451.6.1", "FRA SWE", "ENG" },
        { "1440.1.1", "", "" },
        { "1460.1.1", "SWE", "ENG DAN" },
    };
    CDate from = DATE_BEGINNING;
    for (const SStep& step : aSteps)
    {
        // A target earlier than the current date undoes entries: going from 1460.1.1 to 1451.6.1
        // takes back only the 1452 entry, and going on to 1440.1.1 empties both sides.
        war.GetHistory().ExecuteRange(from, CDate(step._pTo));
        // The next range must start where this one ended, or entries would be applied or undone
        // twice.
        from = CDate(step._pTo);
        EXPECT_EQ(Side(war.GetAttackers()), step._pAttackers) << step._pTo;
        EXPECT_EQ(Side(war.GetDefenders()), step._pDefenders) << step._pTo;
        EXPECT_EQ(Texts(war.GetAttackerTexts()), step._pAttackers) << step._pTo;
        EXPECT_EQ(Texts(war.GetDefenderTexts()), step._pDefenders) << step._pTo;
        // Asks the same object through its base type too, so that CWar and the history agree on
        // whether the war is active.
        EXPECT_EQ(war.IsActive(), static_cast<const CWarHistoryTarget&>(war).IsActive()) << step._pTo;
    }
    EXPECT_EQ(war.GetName(), CString("W"));
    bool bLogged = false;
    // The unknown tag must leave a log message naming the war, besides being kept out of the
    // defenders.
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        bLogged = bLogged || entry._sText.ToStdString().find("Unknown country tag for defender ZZZ in war - W") != std::string::npos;
    EXPECT_TRUE(bLogged);
#endif
}
