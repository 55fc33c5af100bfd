// The fixture of the domestic tabs' tests: the small world of seven countries (SWE the
// player's, each owning one city of its own, its capital, known to the player) on the GUI
// harness, with the bundled world's interface files (read from disc once per program) and a
// host whose session keeps what is posted. The screen of the game state is the host, so the
// country's own requests reach the same session. Texts the tests read are given arguments to
// show; every other key shows itself.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "database/advisortypedatabase.h"
#include "database/defines.h"
#include "database/government.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "domestic/domestichost.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "gamestate/smallworld.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/idlerdialog.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/qevguimanager.h"
#include "guiharness.h"

class CDomesticTestHost : public CSessionScreen, public CDomesticHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return nullptr; }
    CScene* GetScene() override { return _pScene; }
    void AddDialog(CIdlerDialog* pDialog) override { _apDialogs.emplace_back(pDialog); }
    CSession* GetSession() override { return _pSession; }
    void RequestTabRebuild() override { ++_iRebuilds; }
    CGameIdler* GetDialogScreen() override { return this; }

    // The dialogs' frame, as the screen polls them: the finished ones go.
    void PollDialogs()
    {
        for (auto it = _apDialogs.begin(); it != _apDialogs.end();)
            it = (*it)->Update() ? it + 1 : _apDialogs.erase(it);
    }

    CGuiManager* _pManager = nullptr;
    CScene* _pScene = nullptr;
    std::vector<std::unique_ptr<CIdlerDialog>> _apDialogs;
    int _iRebuilds = 0;
};

// A host that records what a view asks of the map.
class CMapRecordingHost : public CDomesticTestHost
{
public:
    void SelectProvince(CProvince* pProvince) override { _apSelected.push_back(pProvince); }
    void CenterOnProvince(CProvince* pProvince) override { _apCentred.push_back(pProvince); }
    void ShowProvince(CProvince* pProvince) override { _apShown.push_back(pProvince); }
    void ClearSelection() override { ++_iCleared; }

    std::vector<CProvince*> _apSelected;
    std::vector<CProvince*> _apCentred;
    std::vector<CProvince*> _apShown;
    int _iCleared = 0;
};

class CDomesticTabTest : public CSmallWorldTest
{
protected:
    static constexpr const char* TAGS[7] = {"SWE", "DAN", "NOR", "POL", "FRA", "ENG", "CAS"};

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        _pHarness = std::make_unique<guiharness::CGuiHarness>(nullptr, &MakeQevManager);
        UseTexts("");
        _pHarness->Graphics().AddFont(CString("Main_14"), new guiharness::CFakeFont(&_pHarness->Graphics()));
        for (const auto& [sName, sText] : InterfaceFiles())
            AddSprites(sText);
        for (const auto& [sName, sText] : InterfaceFiles())
            _pHarness->ReadGui(InterfaceText(sText), sName.c_str());
        LoadTechnologyGroups("western = 1");
        LoadWorldDatabases();
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\nPOL = { }\nFRA = { }\nENG = { }\nCAS = { }\n", 12);
        GetGameState().SetDate(CDate("1460.1.1"));
        for (int i = 0; i < 7; ++i)
        {
            GiveCity(i + 1, TAGS[i], 3);
            Country(TAGS[i]).SetCapital(i + 1);
            Country(TAGS[i]).SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
            Province(i + 1).Discover(Tag("SWE"), GetGameState().GetDate(), false, false);
        }
        // A government of the test's own: the null government is made once per program, with
        // the modifier kinds of the test that made it first.
        // The same for the religion.
        _pGovernment = std::make_unique<CGovernment>(CString("monarchy"), 1);
        LoadReligions("christian = { catholic = { icon = 3 } }\n");
        for (const char* pTag : TAGS)
        {
            Country(pTag).SetGovernment(_pGovernment.get(), false);
            Country(pTag).SetReligion(GetReligionDatabase()->Find(CString("catholic")), false);
        }
        GetGameState().SetPlayerTag(Tag("SWE"));
        StartSession(CSession::_MODE_CLIENT_);
        _Host._pSession = _pSession.get();
        _Host._pManager = &_pHarness->Manager();
        _Host._pScene = &_pHarness->Scene();
        GetGameState().SetScreen(&_Host);
        GetGameState().GetAdvisorPool().Clear();
    }

    void TearDown() override
    {
        _Host._apDialogs.clear();
        // The tabs and the rows go before what they show.
        ReleaseTabs();
        GetGameState().GetAdvisorPool().Clear();
        for (CCountry* pCountry : _apCountries)
        {
            while (!pCountry->GetAdvisors().empty())
                pCountry->RemoveAdvisor(pCountry->GetAdvisors().back());
            while (!pCountry->GetLeaders().empty())
                pCountry->RemoveLeader(pCountry->GetLeaders().back());
            pCountry->SetMonarch(nullptr, false);
            pCountry->SetGovernment(GetNullGovernment(), false);
            pCountry->SetReligion(GetNullReligion(), false);
        }
        _pGovernment.reset();
        _apAdvisors.clear();
        _apLeaders.clear();
        _apRulers.clear();
        _pHarness->Frame();
        _pHarness.reset();
        GetGameState().SetScreen(nullptr);
        SetTextDatabase(nullptr);
        CSmallWorldTest::TearDown();
        ReleaseDefines();
        ReleaseAdvisorTypeDatabase();
    }

    // The tests delete their tabs here.
    virtual void ReleaseTabs() {}
    // What a test loads before the countries are made (they size their lists by the
    // databases and take their names from the texts then).
    virtual void LoadWorldDatabases() {}
    // An interface file's text as the test reads it.
    virtual std::string InterfaceText(const std::string& sText) const { return sText; }

    static CGuiManager* MakeQevManager(CGraphics* pGraphics, const CLanguageSetting& language)
    {
        return new CQevGuiManager(pGraphics, language);
    }

    // The interface files of the bundled world the tabs and their dialogs are made from.
    static const std::vector<std::pair<std::string, std::string>>& InterfaceFiles()
    {
        static const std::vector<std::pair<std::string, std::string>> aFiles = [] {
            std::vector<std::pair<std::string, std::string>> aRead;
            for (const char* pFile : {"core.gui", "dialogs.gui", "domestic.gui", "domesticpages.gui", "countrywindows.gui"})
            {
                std::ifstream file(std::string(QEV_GAME_DIR) + "/interface/" + pFile, std::ios::binary);
                std::ostringstream text;
                text << file.rdbuf();
                aRead.emplace_back(std::string("interface\\") + pFile, text.str());
            }
            return aRead;
        }();
        return aFiles;
    }

    // The texts of the keys the tests read (one language), in place of the database there is.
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

    // A ruler of the text's keys ("name = X ADM = 3 ...") for the country, owned here.
    CMonarch* Rule(const char* pTag, const std::string& sRuler)
    {
        _apRulers.push_back(std::make_unique<CMonarch>());
        Reader("ruler.txt", sRuler)->ReadObject(*_apRulers.back());
        Country(pTag).SetMonarch(_apRulers.back().get(), false);
        return _apRulers.back().get();
    }

    // A leader of the text's keys for the country, registered as a recruited one, owned here.
    CLeader* Recruit(const char* pTag, const std::string& sLeader)
    {
        _apLeaders.push_back(std::make_unique<CLeader>());
        Reader("leader.txt", sLeader)->ReadObject(*_apLeaders.back());
        _apLeaders.back()->AssignNewId();
        Country(pTag).AddLeader(_apLeaders.back().get(), GetGameState().GetDate());
        return _apLeaders.back().get();
    }

    // The advisor types "statesman" and "trader" (ids 1 and 2) and a yearly cost of 0.75 a
    // point of skill.
    void LoadAdvisorTypes()
    {
        GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { } trader = { }\n"));
        Reader("defines.txt", "economy = { 0.75 }\ncountry = { 20 30 }\n")->ReadObject(*GetDefines());
    }

    // An advisor of the type and skill who appeared in the province on the date, owned here.
    CAdvisor* Advisor(const char* pName, int iType, int iSkill, const char* pDate, int iProvince = 1)
    {
        _apAdvisors.push_back(std::make_unique<CAdvisor>());
        CAdvisor* pAdvisor = _apAdvisors.back().get();
        pAdvisor->SetName(pName);
        pAdvisor->Set(GetAdvisorTypeDatabase()->Get(iType), iSkill, CDate(pDate), iProvince);
        pAdvisor->AssignNewId();
        return pAdvisor;
    }

    // The window's child of the name, whatever its kind; null when there is none.
    static CGuiElement* Element(const CWindow* pWindow, const char* pName)
    {
        if (pWindow == nullptr)
            return nullptr;
        if (CGuiElement* pFound = pWindow->FindChild(CString(pName)))
            return pFound;
        if (CGuiElement* pFound = pWindow->FindInstantTextBox(CString(pName)))
            return pFound;
        if (CGuiElement* pFound = pWindow->FindIcon(CString(pName)))
            return pFound;
        return pWindow->FindListBox(CString(pName));
    }

    static bool Enabled(const CEngineButton* pButton)
    {
        return pButton != nullptr && pButton->GetState() != CEngineButton::_STATE_DISABLED_;
    }

    // The commands posted so far, as text, in order.
    std::vector<std::string> PostedTexts()
    {
        std::vector<std::string> asTexts;
        for (const CCommand* pCommand : Posted())
            asTexts.push_back(TextOf(*pCommand));
        return asTexts;
    }

    // The commands posted so far, in order.
    std::vector<const CCommand*> PostedCommands()
    {
        std::vector<const CCommand*> apCommands;
        for (const CCommand* pCommand : Posted())
            apCommands.push_back(pCommand);
        return apCommands;
    }

    std::unique_ptr<guiharness::CGuiHarness> _pHarness;
    std::set<std::string> _asSprites;
    CDomesticTestHost _Host;
    std::vector<std::unique_ptr<CAdvisor>> _apAdvisors;
    std::vector<std::unique_ptr<CLeader>> _apLeaders;
    std::vector<std::unique_ptr<CMonarch>> _apRulers;
    std::unique_ptr<CGovernment> _pGovernment;
};
