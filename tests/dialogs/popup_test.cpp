// The message settings popup: it opens with the type's settings, Cancel leaves the type as it
// was, OK stores the boxes and writes every type into the user folder's custom file; a write
// that fails is logged and shown while the settings hold; a window without one of its
// children closes harmlessly; the placement at the cursor is pushed back from two edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialogs/popup.h"
#include "dialogworld.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/checkbox.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"

namespace
{
// Runs the popup on a real screen over a database of two types, WAR and PEACE, loaded from text in
// memory. A test opens the popup through Open, sets its boxes, then either clicks a button or
// calls OnOk directly, and compares the type, the custom file, the log and the screen's dialogs. A
// click is followed by Poll, which takes the closed popup off the screen.
class MessagePopup : public CDialogWorldTest
{
protected:
    void SetUp() override
    {
        CDialogWorldTest::SetUp();
        // The database is global, so types left by an earlier test must go before these are
        // loaded.
        ReleaseMessageTypeDatabase();
        // PEACE is never edited by a test; it shows that saving WAR writes the other types too.
        const std::string sText = "WAR = { log = yes popup = no onmap = yes }\nPEACE = { log = no popup = yes }\n";
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                 CString("messagetypes.txt"));
        GetMessageTypeDatabase()->Load(reader);
        _pWar = GetMessageTypeDatabase()->Find(CString("WAR"));
        LoadTexts("WAR_SETUP;War messages;x\n");
    }

    void TearDown() override
    {
        // The popups were handed a pointer to a type, so the world is taken down before the types
        // are released.
        CDialogWorldTest::TearDown();
        ReleaseMessageTypeDatabase();
    }

    // Runs one frame before returning. Once Poll has dropped the popup, the pointer serves only
    // for comparison in Holds.
    CPopup* Open(const char* pWindow = "MessageSettingWindow")
    {
        auto* pPopup = new CPopup(_pScreen.get(), CString(pWindow), _pWar);
        _pScreen->AddDialog(pPopup);
        _pHarness->Frame();
        return pPopup;
    }

    CCheckBox* Box(CPopup* pPopup, const char* pName) { return pPopup->GetWindow()->FindCheckBox(CString(pName)); }

    std::string CustomFile() const { return _user.Join("interface/messagetypes_custom.txt"); }

    // Belongs to the database and is good only until that is released; a test that reloads the
    // types must look WAR up again.
    CMessageType* _pWar = nullptr;
};
}

TEST_F(MessagePopup, ItOpensWithTheTypesSettingsAndCancelChangesNothing)
{
    CPopup* pPopup = Open();
    ASSERT_NE(pPopup->GetWindow(), nullptr);
    EXPECT_EQ(pPopup->GetWindow()->FindInstantTextBox(CString("title_text"))->GetText(), CString("War messages"));
    EXPECT_TRUE(Box(pPopup, "log_button")->IsChecked());
    EXPECT_FALSE(Box(pPopup, "popup_button")->IsChecked());
    EXPECT_TRUE(Box(pPopup, "onmap_button")->IsChecked());
    // Both boxes now differ from the type (log yes to no, popup no to yes), so a Cancel that
    // stored them would show.
    Box(pPopup, "log_button")->Reset();
    Box(pPopup, "popup_button")->Check();
    dialogtest::ClickOn(*_pHarness, *pPopup->GetWindow()->FindButton(CString("cancel_button")));
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pPopup));
    EXPECT_TRUE(_pWar->IsLogged());
    EXPECT_FALSE(_pWar->IsPopup());
    EXPECT_TRUE(_pWar->IsOnMap());
    EXPECT_FALSE(std::filesystem::exists(CustomFile()));
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(MessagePopup, OkStoresTheBoxesAndWritesEveryTypeIntoTheUserFolder)
{
    CPopup* pPopup = Open();
    // WAR goes from yes, no, yes to yes, yes, no; the untouched log box must be stored as it
    // opened.
    Box(pPopup, "popup_button")->Check();
    Box(pPopup, "onmap_button")->Reset();
    dialogtest::ClickOn(*_pHarness, *pPopup->GetWindow()->FindButton(CString("ok_button")));
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pPopup));
    EXPECT_TRUE(_pWar->IsLogged());
    EXPECT_TRUE(_pWar->IsPopup());
    EXPECT_FALSE(_pWar->IsOnMap());
    ASSERT_TRUE(std::filesystem::exists(CustomFile()));
    // Read back, the file gives every type with the new settings.
    ReleaseMessageTypeDatabase();
    CPersistentReader reader(new CTextLexer(CString(CustomFile().c_str())), CString("custom"));
    GetMessageTypeDatabase()->Load(reader);
    EXPECT_EQ(GetMessageTypeDatabase()->GetCount(), 2u);
    const CMessageType* pWar = GetMessageTypeDatabase()->Find(CString("WAR"));
    EXPECT_TRUE(pWar->IsPopup());
    EXPECT_FALSE(pWar->IsOnMap());
    EXPECT_TRUE(GetMessageTypeDatabase()->Find(CString("PEACE"))->IsPopup());
    // No command: the settings are this machine's own.
    EXPECT_TRUE(TakePosted().empty());
}

// Each popup keeps the boxes it opened with and OK stores them all. The second opened while popup
// was no, so its OK turns the first one's yes back to no.
TEST_F(MessagePopup, TwoPopupsOfOneTypeTheLastConfirmedWins)
{
    CPopup* pFirst = Open();
    CPopup* pSecond = Open();
    Box(pFirst, "popup_button")->Check();
    pFirst->OnOk();
    EXPECT_TRUE(_pWar->IsPopup());
    pSecond->OnOk();
    EXPECT_FALSE(_pWar->IsPopup());
}

TEST_F(MessagePopup, AFailedWriteIsLoggedAndShownAndTheSettingsHold)
{
    // A file where the folder would be: the custom file cannot be written.
    _user.Put("interface", "not a folder");
    CPopup* pPopup = Open();
    Box(pPopup, "log_button")->Reset();
    // Called without a Poll afterwards, so the popup is still the first dialog when the list is
    // checked below.
    pPopup->OnOk();
    EXPECT_FALSE(_pWar->IsLogged());
    EXPECT_TRUE(_pLog->Contains(CString("Failed to write message types")));
    EXPECT_EQ(_user.Get("interface"), "not a folder");
    // The notice of the failure joined the screen's dialogs.
    ASSERT_EQ(_pScreen->_apDialogs.size(), 2u);
    EXPECT_EQ(_pScreen->_apDialogs[0], pPopup);
    EXPECT_NE(dynamic_cast<CDialog*>(_pScreen->_apDialogs[1]), nullptr);
}

TEST_F(MessagePopup, AWindowWithoutAChildClosesHarmlessly)
{
    for (const char* pWindow : {"BrokenSettingWindow", "NoSuchWindow"})
    {
        SCOPED_TRACE(pWindow);
        CPopup* pPopup = Open(pWindow);
        // Done after its first frame, with no button clicked.
        EXPECT_TRUE(pPopup->IsDone());
        _pScreen->Poll();
        EXPECT_FALSE(_pScreen->Holds(pPopup));
        EXPECT_TRUE(_pWar->IsLogged());
        EXPECT_FALSE(std::filesystem::exists(CustomFile()));
    }
    EXPECT_TRUE(_pLog->Contains(CString("onmap_button")));
}

TEST_F(MessagePopup, AtTheCursorItIsPushedBackFromTheRightAndBottomEdgesOnly)
{
    const CIntPair size(200, 180);
    const CIntPair screen(1024, 768);
    // The window goes 150 above the cursor here: 400 gives 250. At 760 that would be 610, and 610
    // + 180 passes 768, so it moves up to 588. At x = 1000 the right edge would be 1200, so it
    // moves left to 824. The top is not corrected: 20 gives -130.
    const struct
    {
        CIntPair cursor;
        CIntPair expected;
    } aCases[] = {
        {CIntPair(300, 400), CIntPair(300, 250)},
        {CIntPair(1000, 400), CIntPair(824, 250)},
        {CIntPair(300, 760), CIntPair(300, 588)},
        {CIntPair(10, 20), CIntPair(10, -130)},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(CPopup::PlaceAtCursor(c.cursor, size, screen), c.expected) << c.cursor.x << "," << c.cursor.y;
}
