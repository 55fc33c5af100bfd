// The outliner and its configuration window drawn by the OpenGL back end under SDL's offscreen
// driver, over the bundled interface the world generator writes (interface/outliner.gui): the
// outliner down the right edge with a header and province rows in its list and the strip under
// them, and the configuration's thirteen check box rows in the middle; the rows of work, trade
// and units with their halved icons, one row each. The frame is also saved
// as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/languagesetting.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "outliner/outliner.h"
#include "pixeltest.h"
#include "render/scene.h"
#include "shell/qevsettings.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

class CPixelHost : public COutlinerHost
{
public:
    CPixelHost(CGuiManager* pManager, CScene* pScene, CQevSettings& settings) : _pManager(pManager), _pScene(pScene), _Settings(settings) {}
    CGuiManager* GetGuiManager() override { return _pManager; }
    CScene* GetRootWindow() override { return _pScene; }
    std::int32_t GetScreenHeight() const override { return HEIGHT; }
    CQevSettings& GetSettings() override { return _Settings; }
    void CenterOnProvinceId(std::int32_t) override {}
    void CenterOnProvince(CProvince*) override {}
    void ClearSelection() override {}
    void Select(CSelectable*) override {}
    void Deselect(CSelectable*) override {}
    void CloseOpenWindows() override {}
    void ShowProvincePanel() override {}

    CGuiManager* _pManager;
    CScene* _pScene;
    CQevSettings& _Settings;
};

class OutlinerPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("outliner", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(ReadGfx("interface/interface.gfx").IsEmpty());
        // The unit categories' sprite of the recruitment rows.
        ASSERT_TRUE(ReadGfx("interface/provincepages.gfx").IsEmpty());
        const std::string sGui = ReadText("interface/outliner.gui");
        ASSERT_FALSE(sGui.empty());
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, sGui.c_str(), "interface/outliner.gui").IsEmpty());
    }

    void TearDown() override
    {
        // The list hands the rows back before they go.
        if (_pOutliner != nullptr && _pOutliner->GetList() != nullptr)
            _pOutliner->GetList()->Clear();
        _apRows.clear();
        _pOutliner.reset();
        delete _pManager;
        Close();
    }

    // A row of the type with its texts, listed.
    void AddRow(const char* pType, const char* pName, const char* pInfo)
    {
        _apRows.push_back(std::make_unique<CListEntry>(_pManager, &_Scene, pType));
        CWindow* pWindow = _apRows.back()->GetWindow();
        ASSERT_NE(pWindow, nullptr) << pType;
        pWindow->FindInstantTextBox("entry_text")->SetText(CString(pName));
        if (pInfo != nullptr)
            pWindow->FindInstantTextBox(std::string(pType) == "outliner_province_entry" ? "occupied" : "info_text")->SetText(CString(pInfo));
        _pOutliner->GetList()->AddRow(_apRows.back().get(), false);
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
    CScene _Scene;
    CQevSettings _Settings;
    std::unique_ptr<COutliner> _pOutliner;
    std::vector<std::unique_ptr<CListEntry>> _apRows;
};
}

TEST_F(OutlinerPixelsTest, TheOutlinerWithRowsAndItsConfiguration)
{
    _Settings.GetOutliner().AddTail(1);
    _Settings.GetOutliner().AddTail(2);
    _pOutliner = std::make_unique<COutliner>(std::make_unique<CPixelHost>(_pManager, &_Scene, _Settings));
    // With no game the outliner opens empty; the rows are put in by hand.
    _pOutliner->Show();
    ASSERT_TRUE(_pOutliner->IsShown());
    AddRow("outliner_header_entry", "Provinces", nullptr);
    AddRow("outliner_province_entry", "Uppland", "@DAN");
    AddRow("outliner_province_entry", "Dalarna", nullptr);
    AddRow("outliner_header_entry", "Sieges", nullptr);
    AddRow("outliner_siege_entry", "Scania", "38%");
    AddRow("outliner_header_entry", "Battles", nullptr);
    AddRow("outliner_combat_entry", "Halland", " \xA7G" "12,500\xA7W - \xA7R" "8,000\xA7W");
    CListBox* pList = _pOutliner->GetList();
    pList->Resize(CPoint16(pList->GetContentSize().x, pList->GetContentSize().y));
    pList->Refresh();
    _pOutliner->GetBottomIcon()->SetPosition(
        CPoint16(0, static_cast<std::uint16_t>(static_cast<std::int16_t>(pList->GetPosition().y) + pList->GetContentSize().y)));
    _pOutliner->ShowConfiguration();
    // The boxes take their frames as a frame of the screen would give them.
    for (CListEntry* pRow : _pOutliner->GetConfigurationList()->GetRows())
        pRow->GetWindow()->FindCheckBox("outliner_checkbox")->UpdateLook();
    DrawScreen("outliner");

    // The rows' texts stand at the outliner's place (its list 20 under its top at y 80), 16
    // high each, nothing left of it; the strip lies right under the seventh row.
    int iInside = 0;
    int iOutside = 0;
    CountLit(800, 100, 800 + 208, 100 + 7 * 16, 0, iInside, iOutside);
    EXPECT_GT(iInside, 500);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(Lit(At(790, 100 + i * 16 + 8))) << i;
    CountLit(800, 100 + 7 * 16, 800 + 200, 100 + 8 * 16, 0, iInside, iOutside);
    EXPECT_GT(iInside, 200 * 16 / 2);
    EXPECT_FALSE(Lit(At(900, 100 + 9 * 16)));
    // The configuration plate in the middle, its first box checked.
    CountLit(312, 120, 712, 580, 0, iInside, iOutside);
    EXPECT_GT(iInside, 400 * 460 / 2);
}

TEST_F(OutlinerPixelsTest, TheRowsOfWorkTradeAndUnits)
{
    _pOutliner = std::make_unique<COutliner>(std::make_unique<CPixelHost>(_pManager, &_Scene, _Settings));
    _pOutliner->Show();
    AddRow("outliner_header_entry", "Ships built", nullptr);
    AddRow("outliner_buildarmy_entry", "Uppland", "30d");
    AddRow("outliner_header_entry", "Ships built", nullptr);
    AddRow("outliner_buildnavy_entry", "Gotland", "12d");
    AddRow("outliner_header_entry", "Colonists on their way", nullptr);
    AddRow("outliner_buildcolony_entry", "Osel", "45d");
    AddRow("outliner_header_entry", "Buildings", nullptr);
    AddRow("outliner_standard_entry", "Fort", "31d");
    AddRow("outliner_header_entry", "Centres of trade", nullptr);
    AddRow("outliner_standard_entry", "Stockholm", "2(+1)");
    AddRow("outliner_header_entry", "Armies", nullptr);
    AddRow("outliner_unit_entry", "First army", "12,345");
    AddRow("outliner_unit_entry", "Guard", "800");
    _apRows[1]->GetWindow()->FindIcon("unit_type")->SetFrame(1);
    _apRows[3]->GetWindow()->FindIcon("unit_type")->SetFrame(6);
    CListBox* pList = _pOutliner->GetList();
    pList->Resize(CPoint16(pList->GetContentSize().x, pList->GetContentSize().y));
    pList->Refresh();
    // What the unit row's Show does for a unit that stands still.
    _apRows[12]->GetWindow()->FindIcon("movment")->Hide();
    DrawScreen("outliner_rows");

    // Thirteen rows of 16 from the list's top, every one with something drawn in it.
    for (int i = 0; i < 13; ++i)
    {
        int iInside = 0;
        int iOutside = 0;
        CountLit(800, 100 + i * 16, 800 + 208, 100 + (i + 1) * 16, 0, iInside, iOutside);
        EXPECT_GT(iInside, 100) << i;
    }
    // The moving army's green arrow stands right of its name; the other army shows none.
    auto green = [&](int iRow) {
        int iCount = 0;
        for (int y = 100 + iRow * 16; y < 100 + (iRow + 1) * 16; ++y)
            for (int x = 800 + 116; x < 800 + 140; ++x)
            {
                const std::uint32_t iPixel = At(x, y);
                const int r = static_cast<int>((iPixel >> 16) & 0xFF);
                const int g = static_cast<int>((iPixel >> 8) & 0xFF);
                const int b = static_cast<int>(iPixel & 0xFF);
                iCount += g > r + 40 && g > b + 40 ? 1 : 0;
            }
        return iCount;
    };
    EXPECT_GT(green(11), 20);
    EXPECT_EQ(0, green(12));
}
