/*
 * Loads message types from the game's file and the player's custom file, looks them up by name,
 * and writes them back to the user folder. The tests work on the one shared database, which is
 * released after each test so that the next begins with a fresh one. Flags turns a type into a
 * list of booleans, which lets a test compare all its settings at once. The last two tests cover
 * the popup slot counter and the switch that turns messages on and off.
 */
#include "smallworld.h"

#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullmessagetype.h"

#include <vector>

namespace
{
    class MessageTypesTest : public CGameStateTest
    {
    protected:
        void TearDown() override
        {
            ReleaseMessageTypeDatabase();
            CGameStateTest::TearDown();
        }

        // The expected lists are read by position: log, onmap, popup, idle, option. For example
        // {false, false, true, false, true} is a type with only popup and option set. Changing the
        // order here means changing every expected list.
        static std::vector<bool> Flags(const CMessageType* pType)
        {
            return {pType->IsLogged(), pType->IsOnMap(), pType->IsPopup(), pType->IsIdle(), pType->HasOption()};
        }
    };
}

TEST_F(MessageTypesTest, TheCustomFileWinsTypeByTypeAndTheBaseFileSuppliesTheRest)
{
    _game.Put("interface/messagetypes.txt",
              "WHITEPEACEWE = { log = yes popup = no }\nNATIVERISING = { onmap = yes }\n");
    _user.Put("interface/messagetypes_custom.txt", "WHITEPEACEWE = { log = no popup = yes option = yes }\n");
    GetMessageTypeDatabase()->LoadFiles();

    CMessageTypeDatabase& database = *GetMessageTypeDatabase();
    // Two and not three: WHITEPEACEWE stands in both files but counts once, with the custom file's
    // flags. NATIVERISING comes from the base file and is logged by default.
    EXPECT_EQ(2u, database.GetCount());
    EXPECT_EQ((std::vector<bool>{false, false, true, false, true}), Flags(database.Find("WHITEPEACEWE")));
    EXPECT_EQ((std::vector<bool>{true, true, false, false, false}), Flags(database.Find("NATIVERISING")));
    // Reading order: the custom file's types come first.
    const CList<CMessageType*> types = database.GetTypes();
    ASSERT_EQ(2, types.GetCount());
    EXPECT_EQ(CString("WHITEPEACEWE"), types.GetHead()->GetValue()->GetName());
}

TEST_F(MessageTypesTest, AMissingCustomFileIsSkippedSilently)
{
    _game.Put("interface/messagetypes.txt", "A = { }\n");
    GetMessageTypeDatabase()->LoadFiles();
    EXPECT_EQ(1u, GetMessageTypeDatabase()->GetCount());
    // A player who has never saved settings has no custom file, so its absence must not be
    // reported as an error.
    EXPECT_EQ("", Logged(_LOG_ERROR_));
    // An omitted key keeps its default: log on, the rest off.
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), Flags(GetMessageTypeDatabase()->Find("A")));
}

TEST_F(MessageTypesTest, FindIsExactAndNeverNull)
{
    std::unique_ptr<CPersistentReader> pReader = Reader("types.txt", "NATIVERISING = { popup = yes }\n");
    GetMessageTypeDatabase()->Load(*pReader);
    // A different case, a trailing space, an empty name and an unknown name all miss. Each gives
    // the null type, so callers can use the result without testing for null.
    for (const char* pName : {"nativerising", "NATIVERISING ", "", "OTHER"})
    {
        CMessageType* pType = GetMessageTypeDatabase()->Find(pName);
        ASSERT_NE(nullptr, pType);
        EXPECT_EQ(GetNullMessageType(), pType) << pName;
        EXPECT_EQ(CString("NULL_MESSAGE"), pType->GetName());
        EXPECT_TRUE(pType->IsLogged());
        EXPECT_FALSE(pType->IsPopup());
    }
    // A miss is not silent: the name that was looked for goes to the error log.
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("Failed to find message type: nativerising"));
}

// SECOND lacks the equals sign after popup. FIRST was complete before the error and is kept,
// SECOND is dropped although its name was read, and THIRD is never reached.
TEST_F(MessageTypesTest, ASyntaxErrorStopsTheFileAfterTheTypesBeforeIt)
{
    std::unique_ptr<CPersistentReader> pReader =
        Reader("types.txt", "FIRST = { popup = yes }\nSECOND = { popup maybe }\nTHIRD = { }\n");
    GetMessageTypeDatabase()->Load(*pReader);
    EXPECT_EQ(1u, GetMessageTypeDatabase()->GetCount());
    EXPECT_TRUE(GetMessageTypeDatabase()->Find("FIRST")->IsPopup());
    EXPECT_EQ(GetNullMessageType(), GetMessageTypeDatabase()->Find("SECOND"));
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("Failed to read message types"));
}

TEST_F(MessageTypesTest, SaveCustomWritesTheUserFolderAndReadsBackWithTheSameFlags)
{
    std::unique_ptr<CPersistentReader> pReader = Reader(
        "types.txt", "A = { log = no onmap = yes }\nB = { popup = yes idle = yes }\nC = { option = yes }\n");
    GetMessageTypeDatabase()->Load(*pReader);
    // Changed after loading, so the saved file has to reflect the current flags and not the text
    // that was read.
    GetMessageTypeDatabase()->Find("C")->SetPopup(true);
    ASSERT_TRUE(GetMessageTypeDatabase()->SaveCustom());
    ASSERT_TRUE(_user.Has("interface/messagetypes_custom.txt"));
    // Saving must leave the game folder untouched; the custom file belongs to the user folder
    // alone.
    EXPECT_FALSE(_game.Has("interface/messagetypes_custom.txt"));
    const std::string sWritten = _user.Get("interface/messagetypes_custom.txt");
    // The keys in their written order.
    const std::size_t iLog = sWritten.find("log=");
    const std::size_t iOption = sWritten.find("option=");
    EXPECT_LT(iLog, sWritten.find("onmap="));
    EXPECT_LT(sWritten.find("onmap="), sWritten.find("popup="));
    EXPECT_LT(sWritten.find("popup="), sWritten.find("idle="));
    EXPECT_LT(sWritten.find("idle="), iOption);

    std::vector<std::vector<bool>> aBefore;
    // Flags are stored, not type pointers, because the release below ends the database that owns
    // the types. Going through GetTypes also makes the comparison cover the order: A has only
    // onmap, B has log, popup and idle, C has log, popup and option.
    for (CMessageType* pType : GetMessageTypeDatabase()->GetTypes())
        aBefore.push_back(Flags(pType));
    // Without this the types would be read into a database that already holds them, and the
    // comparison would prove nothing about the file.
    ReleaseMessageTypeDatabase();
    const CString sPath(_user.Join("interface/messagetypes_custom.txt").c_str());
    CPersistentReader reader(new CTextLexer(sPath), sPath);
    GetMessageTypeDatabase()->Load(reader);
    std::vector<std::vector<bool>> aAfter;
    for (CMessageType* pType : GetMessageTypeDatabase()->GetTypes())
        aAfter.push_back(Flags(pType));
    EXPECT_EQ(aBefore, aAfter);
    EXPECT_EQ(3u, GetMessageTypeDatabase()->GetCount());
}

TEST_F(MessageTypesTest, PopupSlotsRunOneToTenThenZero)
{
    std::vector<int> aSlots;
    // Twelve calls go one step past a full round of eleven slots: 1 to 10, then 0, then 1 again.
    for (int i = 0; i < 12; ++i)
        aSlots.push_back(GetMessageTypeDatabase()->NextSlot());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}), aSlots);
}

// A fresh database must let messages through without an Enable call, since dispatching does
// nothing while it is disabled.
TEST_F(MessageTypesTest, EnabledFromTheStartAndSwitchable)
{
    EXPECT_TRUE(GetMessageTypeDatabase()->IsEnabled());
    GetMessageTypeDatabase()->Disable();
    EXPECT_FALSE(GetMessageTypeDatabase()->IsEnabled());
    GetMessageTypeDatabase()->Enable();
    EXPECT_TRUE(GetMessageTypeDatabase()->IsEnabled());
}
