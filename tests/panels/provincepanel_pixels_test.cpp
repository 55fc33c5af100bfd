// The province panel of the bundled interface drawn by the OpenGL back end under SDL's
// offscreen driver, over the small world, on an own city and on a foreign province. Each
// frame is saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a
// look at it.
#include <memory>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/smallworld.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/idlerdialog.h"
#include "gui/qevguimanager.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "platform/gl/pixeltest.h"

using namespace pixeltest;

namespace
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// The small world, set up and taken down by the pixel test around its GL window.
class CPanelWorld : public CSmallWorldTest
{
public:
    void Make()
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\n", 4);
        GiveCity(1, "SWE", 5);
        GiveCity(2, "DAN", 3);
        GiveCity(3, "NOR", 2);
        for (const char* pCore : {"SWE", "DAN", "NOR"})
            Province(1).AddCore(Tag(pCore), false);
        Province(2).AddCore(Tag("DAN"), false);
        Province(2).SetController(Tag("SWE"), GetGameState().GetDate(), false);
        GetGameState().SetPlayerTag(Tag("SWE"));
    }
    void TakeDown() { CSmallWorldTest::TearDown(); }
    void TestBody() override {}
    using CSmallWorldTest::Province;
};

class CHost : public CProvincePanelHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return nullptr; }
    CScene* GetScene() override { return nullptr; }
    CCityView* GetCityView() const override { return nullptr; }
    void AddDialog(CIdlerDialog* pDialog) override { delete pDialog; }
    CSession* GetSession() override { return nullptr; }
    void ClearSelection() override {}
    void HideProvincePanel() override {}
    CGuiManager* _pManager = nullptr;
};

class ProvincePanelPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        _World.Make();
        // The world's files are in its own temporary folder; the art is the bundled world's.
        CHostPath::SetGameFolder(CString(QEV_GAME_DIR));
        CHostPath::ClearCache();
        Open("provincepanel", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        for (const char* pGfx : {"interface/core.gfx", "interface/interface.gfx", "interface/ledger.gfx"})
            ReadGfx(pGfx);
        std::ifstream texts("localisation/interface.csv", std::ios::binary);
        const std::string sCsv((std::istreambuf_iterator<char>(texts)), std::istreambuf_iterator<char>());
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
        _pManager = new CQevGuiManager(_pGraphics, _Language);
        for (const char* pGui : {"interface/core.gui", "interface/ingame.gui", "interface/ledger.gui"})
        {
            CPersistentReader reader(new CTextLexer(CString(pGui)), pGui);
            _pManager->ReadFile(reader);
        }
        _pManager->ResolveTypes();
        _Host._pManager = _pManager;
    }

    void TearDown() override
    {
        delete _pManager;
        SetTextDatabase(nullptr);
        Close();
        _World.TakeDown();
    }

    CPanelWorld _World;
    CHost _Host;
    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}

TEST_F(ProvincePanelPixelsTest, DrawsThePanelOnAnOwnAndAForeignProvince)
{
    CProvincePanel panel(&_Host);
    ASSERT_NE(panel.GetWindow(), nullptr);
    const CPoint16 corner = panel.GetWindow()->GetPosition();
    const CPoint16 extent = panel.GetWindow()->GetWindowSize();
    const CIntPair position(static_cast<std::int16_t>(corner.x), static_cast<std::int16_t>(corner.y));
    const CIntPair size(extent.x, extent.y);
    ASSERT_GT(size.x, 0);
    int iOwnInside = 0;
    for (const auto& [iProvince, pName] : {std::pair<int, const char*>{1, "provincepanel-own"}, {2, "provincepanel-foreign"}})
    {
        panel.SetProvince(&_World.Province(iProvince));
        panel.Show();
        panel.Update(0.0f);
        DrawScreen(pName);
        int iInside = 0;
        int iOutside = 0;
        CountLit(position.x, position.y, position.x + size.x, position.y + size.y, 40, iInside, iOutside);
        // The panel's plate and its texts, nothing beside it but the rim's last row.
        EXPECT_GT(iInside, size.x * size.y / 2) << pName;
        EXPECT_LE(iOutside, size.x) << pName;
        if (iProvince == 1)
            iOwnInside = iInside;
    }
    EXPECT_GT(iOwnInside, 0);
    panel.Hide();
}
