// The proposal dialogs of the bundled interface ("DefaultDialog" in interface/dialogs.gui) drawn
// by the OpenGL back end under SDL's offscreen driver, over the small world, with the game's
// graphics object and its flags: Denmark proposes an alliance to Sweden, and Sweden demands a
// long peace of Denmark. Each frame is saved as a bitmap in the temporary folder
// (QEV_SCREENSHOT_DIR when set) for a look at it.
#include <memory>
#include <vector>

#include "diplomacy/allianceaction.h"
#include "diplomacy/requestpeaceaction.h"
#include "dialogs/diplomacydialogs.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/fixedwindow.h"
#include "gui/idlerdialog.h"
#include "gui/instanttextbox.h"
#include "gui/qevgraphics.h"
#include "gui/qevguimanager.h"
#include "gui/textbox.h"
#include "platform/gl/pixeltest.h"
#include "shell/manualticksource.h"
#include "shell/ticksource.h"

using namespace pixeltest;

namespace
{
constexpr int PROPOSAL_WIDTH = 1024;
constexpr int PROPOSAL_HEIGHT = 768;
constexpr int PROVINCES = 30;

// The small world, set up and taken down by the pixel test around its GL window.
class CProposalWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        // Its countries: SWE, DAN, PIR and NAT.
        CSmallWorldTest::SetUp();
        // Room for the many provinces the long peace demands of Sweden.
        MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", PROVINCES);
        GiveCity(1, "DAN", 5);
        for (int iProvince = 2; iProvince < PROVINCES; ++iProvince)
            GiveCity(iProvince, "SWE", 3);
        GetGameState().SetPlayerTag(Tag("SWE"));
        GetGameState().SetDate(CDate("1460.3.1"));
    }
    void TakeDown() { CSmallWorldTest::TearDown(); }
    void TestBody() override {}
    using CSmallWorldTest::StartWar;
    using CSmallWorldTest::Tag;
};

CGraphics* MakeGameGraphics(void* pWindow, CGraphicsSettings* pSettings, CRenderSystem* pSystem)
{
    return new CQevGraphics(pWindow, pSettings, pSystem);
}

// The in-game screen's part the dialog needs: its GUI manager, and the dialog list.
class CProposalScreen : public CNullGameIdler
{
public:
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CScene* GetScene() override { return nullptr; }
    void AddDialog(CIdlerDialog* pDialog) override { _apDialogs.emplace_back(pDialog); }
    CSession* GetSession() override { return nullptr; }
    CGuiManager* _pManager = nullptr;
    std::vector<std::unique_ptr<CIdlerDialog>> _apDialogs;
};

class ProposalDialogPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        // The graphics object's clocks run on the test's ticks.
        CTickSource::Install(&_Ticks);
        _World.Make();
        // The world's files are in its own temporary folder; the art is the bundled world's.
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        Open("proposal", PROPOSAL_WIDTH, PROPOSAL_HEIGHT, "interface/fonts.gfx", &MakeGameGraphics);
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : {"interface/core.gfx", "interface/interface.gfx", "interface/flags.gfx"})
            ReadGfx(pGfx);
        // The shields show the countries' flags from the bundled flag files.
        static_cast<CQevGraphics*>(_pGraphics)->LoadFlags();
        LoadEnglishTexts({"localisation/interface.csv", "localisation/countries.csv", "localisation/messages.csv"});
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/dialogs.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
        _Screen._pManager = _pManager;
    }

    void TearDown() override
    {
        _Screen._apDialogs.clear();
        delete _pManager;
        SetTextDatabase(nullptr);
        Close();
        _World.TakeDown();
        CTickSource::Install(nullptr);
    }

    // Pixels of the last frame inside [x0, x1) x [y0, y1) that stand out from the plate: near
    // white (text) and those far from the rectangle's most common colour.
    int CountBright(int x0, int y0, int x1, int y1) const
    {
        int iCount = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const std::uint32_t iPixel = At(x, y);
                if (((iPixel >> 16) & 0xFF) > 180 && ((iPixel >> 8) & 0xFF) > 180 && (iPixel & 0xFF) > 180)
                    ++iCount;
            }
        return iCount;
    }

    CManualTickSource _Ticks;
    CProposalWorld _World;
    CProposalScreen _Screen;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}

TEST_F(ProposalDialogPixelsTest, DrawsAnAllianceProposalWithItsTextsShieldsAndButtons)
{
    const CAllianceAction action(_World.Tag("DAN"), _World.Tag("SWE"), CDate("1460.3.1"));
    CAllianceRequestDialog dialog(&_Screen, action);
    CDialogWindow* pWindow = dialog.GetWindow();
    ASSERT_NE(pWindow, nullptr);
    dialog.Show();
    dialog.SetPosition(CIntPair(300, 200));
    ASSERT_TRUE(dialog.Update());

    // What the dialog filled in: the title and the description naming the proposer (the small
    // world names its countries by their tags).
    const auto text = [pWindow](const char* pName) {
        if (CInstantTextBox* pBox = pWindow->FindInstantTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        if (CTextBox* pBox = pWindow->FindTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        return std::string("(none)");
    };
    EXPECT_EQ("Alliance", text("Title"));
    EXPECT_NE(std::string::npos, text("Description").find("DAN proposes an alliance")) << text("Description");
    // The buttons and the two countries' shields.
    const auto element = [pWindow](const char* pName) -> CEngineButton* {
        if (CEngineButton* pButton = pWindow->FindButton(CString(pName)))
            return pButton;
        return pWindow->FindShield(CString(pName));
    };
    for (const char* pName : {"AgreeButton", "DeclineButton", "LeftShield", "RightShield"})
    {
        CEngineButton* pButton = element(pName);
        ASSERT_NE(pButton, nullptr) << pName;
        EXPECT_TRUE(pButton->IsShown()) << pName;
    }
    DrawScreen("proposal-alliance");

    const CPoint16 corner = pWindow->GetPosition();
    const CPoint16 extent = pWindow->GetWindowSize();
    const int x0 = static_cast<std::int16_t>(corner.x);
    const int y0 = static_cast<std::int16_t>(corner.y);
    ASSERT_GT(extent.x, 0);
    ASSERT_GT(extent.y, 0);
    int iInside = 0;
    int iOutside = 0;
    CountLit(x0, y0, x0 + extent.x, y0 + extent.y, 40, iInside, iOutside);
    // The plate covers most of the rectangle and nothing is drawn around it.
    EXPECT_GT(iInside, extent.x * extent.y / 2);
    EXPECT_LE(iOutside, extent.x + extent.y);
    // Each button and shield is drawn where it stands.
    for (const char* pName : {"AgreeButton", "DeclineButton", "LeftShield", "RightShield"})
    {
        const CEngineButton* pButton = element(pName);
        const CPoint16 at = pButton->GetScreenPosition();
        const CPoint16 size = pButton->GetSize();
        const int bx = static_cast<std::int16_t>(at.x);
        const int by = static_cast<std::int16_t>(at.y);
        ASSERT_GT(size.x, 0) << pName;
        int iLit = 0;
        int iAround = 0;
        CountLit(bx, by, bx + size.x, by + size.y, 0, iLit, iAround);
        EXPECT_GT(iLit, size.x * size.y / 3) << pName;
    }
    // The texts show as bright pixels in the plate's upper half, where title and description stand.
    EXPECT_GT(CountBright(x0, y0, x0 + extent.x, y0 + extent.y / 2), 100);
}

TEST_F(ProposalDialogPixelsTest, ALongPeaceDemandGrowsTheWindowAndKeepsItsButtonsBelowTheText)
{
    _World.StartWar("The long war", {"SWE"}, {"DAN"});
    CPeaceOffer terms;
    terms.SetDemand(true);
    terms.SetReligion(true);
    terms.SetVassal(true);
    terms.SetTreasury(750);
    for (int iProvince = 2; iProvince < PROVINCES; ++iProvince)
    {
        terms.AddProvince(iProvince);
        terms.AddCore(iProvince);
    }
    terms.AddCountry(_World.Tag("PIR"));
    const CRequestPeaceAction request(_World.Tag("DAN"), _World.Tag("SWE"), terms, CDate("1460.3.1"));
    CPeaceOfferDialog dialog(&_Screen, request);
    CDialogWindow* pWindow = dialog.GetWindow();
    ASSERT_NE(pWindow, nullptr);
    dialog.Show();
    ASSERT_TRUE(dialog.Update());
    ASSERT_GT(dialog.GetGrowth(), 0) << pWindow->FindTextBox(CString("Description"))->GetText().ToStdString();
    DrawScreen("proposal-peace-long");

    const int x0 = static_cast<std::int16_t>(pWindow->GetPosition().x);
    const int y0 = static_cast<std::int16_t>(pWindow->GetPosition().y);
    const int iHeight = static_cast<std::int16_t>(pWindow->GetWindowSize().y);
    EXPECT_EQ(280 + dialog.GetGrowth(), iHeight);
    EXPECT_LE(y0 + iHeight, PROPOSAL_HEIGHT) << "the grown window stays on the screen";
    // The plate runs down the whole grown height.
    int iInside = 0;
    int iOutside = 0;
    CountLit(x0, y0 + iHeight - 40, x0 + 400, y0 + iHeight, 0, iInside, iOutside);
    EXPECT_GT(iInside, 400 * 40 / 2);
    // The text's last line stands above the buttons: bright pixels between the description's
    // top and the buttons, none of the description's below the buttons' top.
    const CEngineButton* pAgree = pWindow->FindButton(CString("AgreeButton"));
    const int iButtonTop = static_cast<std::int16_t>(pAgree->GetScreenPosition().y);
    const CTextBox* pDescription = pWindow->FindTextBox(CString("Description"));
    const int iTextBottom = y0 + static_cast<std::int16_t>(pDescription->GetPosition().y)
                            + static_cast<std::int16_t>(pDescription->GetTextSize().y);
    EXPECT_LE(iTextBottom, iButtonTop);
    EXPECT_GT(CountBright(x0 + 96, iButtonTop - 60, x0 + 304, iButtonTop), 20) << "the text runs down to the buttons";
    // Both shields show a flag: the proposer's left, the player's right.
    for (const char* pName : {"LeftShield", "RightShield"})
    {
        const CShield* pShield = pWindow->FindShield(CString(pName));
        ASSERT_NE(pShield, nullptr);
        const int bx = static_cast<std::int16_t>(pShield->GetScreenPosition().x);
        const int by = static_cast<std::int16_t>(pShield->GetScreenPosition().y);
        int iLit = 0;
        int iAround = 0;
        CountLit(bx, by, bx + pShield->GetSize().x, by + pShield->GetSize().y, 0, iLit, iAround);
        EXPECT_GT(iLit, pShield->GetSize().x * pShield->GetSize().y / 3) << pName;
    }
    EXPECT_EQ(_World.Tag("DAN").GetIndex(), pWindow->FindShield(CString("LeftShield"))->GetCountryIndex());
}
