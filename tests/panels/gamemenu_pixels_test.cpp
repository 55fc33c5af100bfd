// The game menu of the bundled interface drawn by the OpenGL back end under SDL's offscreen
// driver: its main panel, its save window with two rows and the name box, its message
// settings page with rows, and the autosave notice. Each frame is saved as a bitmap in the
// temporary folder (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/qevguimanager.h"
#include "gui/textbox.h"
#include "platform/gl/pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int MENU_SCREEN_WIDTH = 1024;
constexpr int MENU_SCREEN_HEIGHT = 768;

class GameMenuPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("gamemenu", MENU_SCREEN_WIDTH, MENU_SCREEN_HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ReadGfx("interface/core.gfx");
        LoadEnglishTexts({"localisation/interface.csv", "localisation/gamemenu.csv"});
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/gamemenu.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
        _pMenu = _pManager->CreateWindow("menu", nullptr);
    }

    void TearDown() override
    {
        delete _pManager;
        SetTextDatabase(nullptr);
        Close();
    }

    // One page of the menu shown, the others hidden.
    CWindow* ShowPage(const char* pName)
    {
        _pMenu->Show();
        _pMenu->HideChildWindows();
        CWindow* pPage = _pMenu->FindWindow(pName);
        if (pPage != nullptr)
            pPage->Show();
        return pPage;
    }

    // Rows of the template in the page's list, which owns them.
    CListBox* Fill(CWindow* pPage, const char* pList, const char* pTemplate, const std::vector<std::string>& asTexts,
                   const char* pText)
    {
        auto* pBox = dynamic_cast<CListBox*>(pPage->FindListBox(pList));
        if (pBox == nullptr)
            return nullptr;
        for (std::size_t i = 0; i < asTexts.size(); ++i)
        {
            auto* pRow = new CListEntry(_pManager, nullptr, pTemplate);
            if (CInstantTextBox* pLabel = pRow->GetWindow()->FindInstantTextBox(pText))
                pLabel->SetText(asTexts[i].c_str());
            if (i % 2 == 0)
                for (const char* pIcon : {"game", "messageicon_log", "messageicon_map"})
                    if (CCheckBox* pCheck = pRow->GetWindow()->FindCheckBox(pIcon))
                        pCheck->Check();
            pBox->AddRow(pRow, true);
        }
        return pBox;
    }

    void Settle()
    {
        CList<CInputEvent> none;
        _pManager->Update(nullptr, nullptr, none);
    }

    // The menu's plate holds light pixels and nothing is drawn beside it but the rim's last row.
    void ExpectOnThePlate(const char* pName)
    {
        const CPoint16 corner = _pMenu->GetPosition();
        const CPoint16 size = _pMenu->GetWindowSize();
        int iInside = 0;
        int iOutside = 0;
        CountLit(corner.x, corner.y, corner.x + size.x, corner.y + size.y, 60, iInside, iOutside);
        EXPECT_GT(iInside, size.x * size.y / 2) << pName;
        EXPECT_LE(iOutside, static_cast<int>(size.x)) << pName;
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CWindow* _pMenu = nullptr;
};
}

TEST_F(GameMenuPixelsTest, DrawsTheMenuItsSaveWindowAndItsMessageSettings)
{
    ASSERT_NE(_pMenu, nullptr);
    ASSERT_NE(ShowPage("menu_panel"), nullptr);
    Settle();
    DrawScreen("gamemenu-panel");
    ExpectOnThePlate("panel");

    CWindow* pSave = ShowPage("menu_save");
    ASSERT_NE(pSave, nullptr);
    ASSERT_NE(Fill(pSave, "games", "save_game_entry", {"Sweden1453_5_30", "autosave"}, "label"), nullptr);
    CGuiEditBox* pName = pSave->FindEditBox("game_name");
    ASSERT_NE(pName, nullptr);
    pName->SetText("Sweden1460_1_1");
    pName->RefreshText();
    Settle();
    DrawScreen("gamemenu-save");
    ExpectOnThePlate("save");

    CWindow* pMessages = ShowPage("menu_message_settings");
    ASSERT_NE(pMessages, nullptr);
    ASSERT_NE(Fill(pMessages, "settings", "message_entry", {"Colony failed", "War declared", "Building done"}, "text"),
              nullptr);
    Settle();
    DrawScreen("gamemenu-messages");
    ExpectOnThePlate("messages");

    // The notice stands over the middle of the screen, alone.
    _pMenu->Hide();
    CTextBox* pNotice = _pManager->CreateTextBox("AutosaveText");
    ASSERT_NE(pNotice, nullptr);
    pNotice->Show();
    Settle();
    DrawScreen("gamemenu-autosaving");
    int iInside = 0;
    int iOutside = 0;
    CountLit(312, 360, 712, 408, 200, iInside, iOutside);
    EXPECT_GT(iInside, 100);
    EXPECT_EQ(iOutside, 0);
    pNotice->Close();
}
