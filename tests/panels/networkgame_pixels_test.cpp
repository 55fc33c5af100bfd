// A network game's windows of the bundled interface drawn by the OpenGL back end under SDL's
// offscreen driver: the menu bar's chat window with three long player entries and two lines in
// the chat list, then the player-lost window over it. Each frame is saved as a bitmap in the
// temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/positiontype.h"
#include "gui/qevguimanager.h"
#include "platform/gl/pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int NETWORK_SCREEN_WIDTH = 1024;
constexpr int NETWORK_SCREEN_HEIGHT = 768;

class NetworkGamePixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("networkgame", NETWORK_SCREEN_WIDTH, NETWORK_SCREEN_HEIGHT, "interface/fonts.gfx");
        // A failure here leaves SetUp with _pManager still null; TearDown runs all the same, and
        // its delete of null does nothing.
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : {"interface/core.gfx", "interface/interface.gfx", "interface/flags.gfx"})
            ReadGfx(pGfx);
        LoadEnglishTexts({"localisation/interface.csv", "localisation/networkgame.csv"});
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/ingame.gui", "interface/networkgame.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
    }

    void TearDown() override
    {
        // The rows are the test's: out of their list before the list goes.
        for (CListEntry* pRow : _apRows)
        {
            // Taken out with false, as the row is deleted right below.
            if (_pList != nullptr)
                _pList->RemoveRow(pRow, false);
            delete pRow;
        }
        // The rows were made with the manager and the manager with the graphics, so they go in the
        // reverse order: rows, manager, then Close.
        delete _pManager;
        SetTextDatabase(nullptr);
        Close();
    }

    // The coordinates of a position type by its name. An unknown name and a type of another kind
    // both end in (-1, -1), as the cast of a null pointer gives null.
    CIntPair Position(const char* pName) const
    {
        const auto* pType = dynamic_cast<const CPositionType*>(_pManager->FindType(CString(pName)));
        return pType != nullptr ? pType->GetPosition() : CIntPair(-1, -1);
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    // Owned here, not by the list: TearDown frees them even when an assertion ends the test early.
    std::vector<CListEntry*> _apRows;
    // Borrowed. Set before the first row goes in, so that TearDown can take the rows out again.
    CListBox* _pList = nullptr;
};
}

TEST_F(NetworkGamePixelsTest, DrawsTheChatWindowItsLinesAndThePlayerLostWindow)
{
    CWindow* pMenuBar = _pManager->CreateWindow("menubar", nullptr);
    ASSERT_NE(pMenuBar, nullptr);
    pMenuBar->Show();
    CWindow* pChat = pMenuBar->FindWindow("chat_window");
    ASSERT_NE(pChat, nullptr);
    ASSERT_NE(pChat->FindEditBox("chat_message"), nullptr);
    pMenuBar->FindWindow("messagelog_window")->Hide();
    pChat->Show();
    CIntPair at = Position("chat_shield_start");
    const CIntPair step = Position("chat_shield_offset_long");
    // Also catches a missing type, whose x would be -1.
    ASSERT_GT(step.x, 0);
    const char* const apNames[] = {"Ann", "Bob", "Cid"};
    for (int i = 0; i < 3; ++i)
    {
        CWindow* pEntry = _pManager->CreateWindow("player_entry", nullptr);
        ASSERT_NE(pEntry, nullptr);
        ASSERT_NE(pEntry->FindCheckBox("shield"), nullptr);
        pEntry->FindButton("name")->SetText(CString(apNames[i]), CString());
        pChat->AddChildWindow(CString("player_") + CString(i), pEntry);
        // The place counts from the chat window's corner and moves on by one step per entry: a
        // start of (10, 20) and a step of (100, 0) would give x = 10, 110 and 210.
        pEntry->SetPosition(static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y));
        at = CIntPair(at.x + step.x, at.y + step.y);
        pEntry->Show();
        if (i == 1)
            pEntry->FindCheckBox("shield")->Check();
    }
    auto* pList = dynamic_cast<CListBox*>(pMenuBar->FindListBox("chat_list"));
    ASSERT_NE(pList, nullptr);
    _pList = pList;
    for (const char* pLine : {"Ann(Denmark)*: we march at dawn", "Bob(England): agreed"})
    {
        auto* pRow = new CListEntry(_pManager, nullptr, CString("chat_entry"));
        ASSERT_NE(pRow->GetWindow(), nullptr);
        pRow->GetWindow()->FindInstantTextBox("text")->SetText(CString(pLine));
        // The literal is split after \xA7 because a hex escape takes in every hex digit that
        // follows, and b is one: written together they would be the single number 0xA7b.
        pRow->GetWindow()->FindInstantTextBox("text_shadow")->SetText(CString("\xA7" "b") + pLine + "\xA7" "W");
        pList->AddRow(pRow, true);
        _apRows.push_back(pRow);
    }
    pList->Show();
    CList<CInputEvent> none;
    _pManager->Update(nullptr, nullptr, none);
    DrawScreen("networkgame-chat");
    // The nested window stands where the menu bar puts it: its entries, edit box and buttons
    // lit, and the two lines in the list at the top.
    const CPoint16 bar = pMenuBar->GetPosition();
    const CPoint16 chat = pChat->GetPosition();
    // A child's position counts from its parent, so the chat's corner on the screen is the sum of
    // two. The casts read a coordinate as signed before it widens to int: 65526 would turn into
    // -10.
    const int x0 = static_cast<std::int16_t>(bar.x) + static_cast<std::int16_t>(chat.x);
    const int y0 = static_cast<std::int16_t>(bar.y) + static_cast<std::int16_t>(chat.y);
    int iInside = 0;
    int iOutside = 0;
    CountLit(x0, y0, x0 + 400, y0 + 160, 0, iInside, iOutside);
    // One pixel in sixteen: 400 * 160 = 64000, so more than 4000.
    EXPECT_GT(iInside, 400 * 160 / 16);
    const CPoint16 list = pList->GetPosition();
    // The list's place counts from the menu bar, not from the chat window, so only the bar's
    // position is added.
    const int lx = static_cast<std::int16_t>(bar.x) + static_cast<std::int16_t>(list.x);
    const int ly = static_cast<std::int16_t>(bar.y) + static_cast<std::int16_t>(list.y);
    CountLit(lx, ly, lx + 520, ly + 50, 0, iInside, iOutside);
    EXPECT_GT(iInside, 200);

    CWindow* pLost = _pManager->CreateWindow("player_lost_window", nullptr);
    ASSERT_NE(pLost, nullptr);
    for (const char* pChild : {"continue_button", "save_button", "quit_button"})
        EXPECT_NE(pLost->FindButton(pChild), nullptr) << pChild;
    pLost->FindInstantTextBox("Title")->SetText(CString("A player has left"));
    pLost->FindInstantTextBox("Description")->SetText(
        CString("AnnBob has left the game. The game is paused, and the computer now leads the countries left "
                "without a player."));
    pLost->Show();
    // The menu bar and its chat are still shown, so the window is raised above them before the
    // drawing.
    pLost->BringToFront();
    DrawScreen("networkgame-playerlost");
    const CPoint16 corner = pLost->GetPosition();
    const CPoint16 extent = pLost->GetWindowSize();
    // Made without a parent, the window has a position that is already the one on the screen, so
    // nothing is added to it.
    CountLit(static_cast<std::int16_t>(corner.x), static_cast<std::int16_t>(corner.y),
             static_cast<std::int16_t>(corner.x) + extent.x, static_cast<std::int16_t>(corner.y) + extent.y, 0, iInside,
             iOutside);
    EXPECT_GT(iInside, extent.x * extent.y / 2);
}
