// The province panel's tests' ground: the GUI harness with the game's manager over the bundled
// interface files (read from disc once per test program), the small world of seven countries
// that each own a city (SWE the player's, province i + 1 the i-th country's), a session whose
// posted commands stay in the test, and the panel on a screen that keeps every dialog handed
// to it, as the in-game screen does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/buildingdatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/languagesetting.h"
#include "foundation/textdatabase.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/smallworld.h"
#include "gui/fixedwindow.h"
#include "gui/idlerdialog.h"
#include "gui/qevguimanager.h"
#include "guiharness.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "province/port.h"
#include "render/graphics.h"
#include "shell/graphicssettings.h"
#include "shell/soundmanager.h"

namespace paneltest
{
class CPlayingSounds : public CNullSoundSystem
{
public:
    void StartSound(std::int32_t iId, std::int32_t, std::int32_t, std::int32_t) override
    {
        _aiStarted.push_back(iId);
        _Playing.insert(iId);
    }
    void Play(std::int32_t iId) override { StartSound(iId, 0, 0, 0); }
    void Play(std::int32_t iId, std::int32_t) override { StartSound(iId, 0, 0, 0); }
    void Stop(std::int32_t iId) override { _Playing.erase(iId); }
    bool IsPlaying(std::int32_t iId) override { return _Playing.count(iId) != 0; }
    int Count(std::int32_t iId) const { return static_cast<int>(std::count(_aiStarted.begin(), _aiStarted.end(), iId)); }

    std::vector<std::int32_t> _aiStarted;
    std::set<std::int32_t> _Playing;
};

// The in-game screen's part for the panel and its dialogs: both interfaces, one object.
class CTestHost : public CNullGameIdler, public CProvincePanelHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return _pGraphics; }
    CScene* GetScene() override { return _pScene; }
    CCityView* GetCityView() const override { return nullptr; }
    void AddDialog(CIdlerDialog* pDialog) override { _apDialogs.emplace_back(pDialog); }
    CSession* GetSession() override { return _pSession; }
    void ClearSelection() override { ++_iCleared; }
    void HideProvincePanel() override
    {
        if (_pPanel != nullptr)
            _pPanel->Hide();
    }
    void OpenPeaceWindow() override { ++_iPeaceWindows; }

    // One poll of the dialogs, as the in-game screen's frame makes it: the finished ones go.
    void Poll()
    {
        std::vector<std::unique_ptr<CIdlerDialog>> apKept;
        for (std::unique_ptr<CIdlerDialog>& pDialog : _apDialogs)
            if (pDialog->Update())
                apKept.push_back(std::move(pDialog));
        _apDialogs = std::move(apKept);
    }

    CGuiManager* _pManager = nullptr;
    CGraphics* _pGraphics = nullptr;
    CScene* _pScene = nullptr;
    CSession* _pSession = nullptr;
    CProvincePanel* _pPanel = nullptr;
    std::vector<std::unique_ptr<CIdlerDialog>> _apDialogs;
    int _iCleared = 0;
    int _iPeaceWindows = 0;
};

inline CGuiManager* MakeQevManager(CGraphics* pGraphics, const CLanguageSetting& language)
{
    return new CQevGuiManager(pGraphics, language);
}

// The screen size the next harness's graphics object asks for (one the null display offers).
inline CIntPair& RequestedScreen()
{
    static CIntPair screen(1024, 768);
    return screen;
}

inline CGraphics* MakeGraphicsAtRequestedScreen(CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem)
{
    pSettings->SetResolution(RequestedScreen());
    return new CGraphics(nullptr, pSettings, pRenderSystem);
}

// The bundled interface files the panel's windows and dialogs come from, read once.
inline const std::vector<std::pair<std::string, std::string>>& BundledGuiFiles()
{
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        std::vector<std::pair<std::string, std::string>> read;
        for (const char* pFile : {"ingame.gui", "ledger.gui", "dialogs.gui", "panelalerts.gui"})
        {
            std::ifstream file(std::string(QEV_GAME_DIR) + "/interface/" + pFile, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            read.emplace_back(std::string("interface\\") + pFile, text.str());
        }
        return read;
    }();
    return files;
}

class CPanelTest : public CSmallWorldTest
{
protected:
    enum ESound
    {
        ENEMY = 7,
        BUILD = 8
    };

    // The texts the tests read as a localisation text ("KEY;text;x" lines); every other key
    // shows itself.
    // A screen of another size than 1024 by 768, and a name of the bundled tree renamed away
    // (a tree without that child), when a test asks for them.
    explicit CPanelTest(std::string sTexts, CIntPair screen = CIntPair(1024, 768), std::string sRemoved = std::string())
        : _sTexts(std::move(sTexts)), _Screen(screen), _sRemoved(std::move(sRemoved))
    {
    }

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        RequestedScreen() = _Screen;
        _pHarness = std::make_unique<guiharness::CGuiHarness>(&MakeGraphicsAtRequestedScreen, &MakeQevManager);
        _pLog = &_pHarness->Log();
        _pSounds = new CPlayingSounds();
        SetSoundSystem(_pSounds);
        GetSoundManager().Insert(CString("click_enemyprovince"), ENEMY);
        GetSoundManager().Insert(CString("build_building"), BUILD);
        UseTexts(_sTexts);
        _pHarness->Graphics().AddFont(CString("Main_14"), new guiharness::CFakeFont(&_pHarness->Graphics()));
        for (const auto& [sName, sText] : BundledGuiFiles())
        {
            ASSERT_FALSE(sText.empty()) << sName;
            AddSprites(sText);
        }
        for (const auto& [sName, sText] : BundledGuiFiles())
            _pHarness->ReadGui(Stripped(sText), sName.c_str());
        // The provinces size their building slots by the database: it comes first.
        if (!_sBuildings.empty())
            GetBuildingDatabase()->Load(*Reader("buildings.txt", _sBuildings));
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\nPOL = { }\nFRA = { }\nENG = { }\nCAS = { }\n", _iProvinces);
        const char* const apTags[7] = {"SWE", "DAN", "NOR", "POL", "FRA", "ENG", "CAS"};
        for (int i = 0; i < 7; ++i)
            GiveCity(i + 1, apTags[i], 3);
        GetGameState().SetPlayerTag(Tag("SWE"));
        StartSession(CSession::_MODE_CLIENT_);
        _Host._pManager = &_pHarness->Manager();
        _Host._pScene = &_pHarness->Scene();
        _Host._pSession = _pSession.get();
        _pPanel = std::make_unique<CProvincePanel>(&_Host);
        _Host._pPanel = _pPanel.get();
        _pPanel->Hide();
    }

    void TearDown() override
    {
        _Host._apDialogs.clear();
        _pPanel.reset();
        _Host._pPanel = nullptr;
        for (int i = 0; i < static_cast<int>(GetProvinceList().size()); ++i)
            Province(i).SetPort(nullptr);
        _pHarness->Frame();
        _pHarness.reset();
        if (!_sBuildings.empty())
            ReleaseBuildingDatabase();
        GetSoundManager().Clear();
        SetSoundSystem(nullptr);
        CSmallWorldTest::TearDown();
    }

    void UseTexts(const std::string& sCsv)
    {
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    }

    // Every sprite the files name, 32 frames of 32 by 32.
    void AddSprites(const std::string& sText)
    {
        static const std::regex sprite("(?:quadTextureSprite|spriteType)\\s*=\\s*\"([^\"]+)\"");
        for (std::sregex_iterator it(sText.begin(), sText.end(), sprite), end; it != end; ++it)
        {
            const std::string sName = (*it)[1];
            if (_asSprites.insert(sName).second)
                _pHarness->AddSprite(sName.c_str(), 32, 32, 32);
        }
    }

    // The panel on the province, as the map's choice opens it, and one frame of it.
    void Open(int iProvince)
    {
        _pPanel->SetProvince(&Province(iProvince));
        _pPanel->Show();
        _pPanel->Update(0.0f);
    }

    static CDate Today() { return GetGameState().GetDate(); }

    // The file's text with every quoted occurrence of the removed name renamed.
    std::string Stripped(std::string sText) const
    {
        if (_sRemoved.empty())
            return sText;
        const std::string sQuoted = "\"" + _sRemoved + "\"";
        const std::string sRenamed = "\"" + _sRemoved + "_removed\"";
        for (std::size_t i = sText.find(sQuoted); i != std::string::npos; i = sText.find(sQuoted, i + sRenamed.size()))
            sText.replace(i, sQuoted.size(), sRenamed);
        return sText;
    }

    std::string _sTexts;
    int _iProvinces = 9;      // a fixture that needs more sets it before SetUp
    std::string _sBuildings;  // the buildings.txt of a fixture that needs buildings
    CIntPair _Screen;
    std::string _sRemoved;
    std::unique_ptr<guiharness::CGuiHarness> _pHarness;
    CPlayingSounds* _pSounds = nullptr;     // owned by the sound holder
    std::set<std::string> _asSprites;
    CTestHost _Host;
    std::unique_ptr<CProvincePanel> _pPanel;
};
}
