// What the domestic tabs promise together: showing them, their frames, their pages and their
// tooltips leave the save of the game unchanged byte for byte; and the bundled texts of the
// keys the tabs fill in carry the arguments the tabs set.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "country/country.h"
#include "database/staticmodifierdatabase.h"
#include "domestic/countryview.h"
#include "domestic/courtview.h"
#include "domestic/leaderview.h"
#include "domesticfixture.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "province/province.h"
#include "windowcontract.h"

namespace
{
// Drives the country, court and leader tabs over a prepared world and compares the saves taken
// before and after, then checks the bundled texts and the row windows the tabs depend on. The
// fixture adds advisor types and a ruler to the small world. The first test makes the tabs itself,
// and the base teardown calls ReleaseTabs to delete them while the advisors, leaders and rulers
// they show still exist. The other two tests make no tab: one reads the localisation files, the
// other builds windows on the harness.
class DomesticTabsStateTest : public CDomesticTabTest
{
protected:
    void SetUp() override
    {
        // The base comes first because Rule looks up SWE, which exists only once the world is
        // made. The advisor types have to be there before a test calls Advisor, which finds its
        // type by id.
        CDomesticTabTest::SetUp();
        LoadAdvisorTypes();
        Rule("SWE", "name = \"Karl\" ADM = 2 DIP = 5 MIL = 9");
    }

    void ReleaseTabs() override
    {
        // Resetting an empty pointer does nothing, so tests that made no tabs pass through here
        // too.
        _pCountry.reset();
        _pCourt.reset();
        _pLeaders.reset();
    }

    std::string Save(const char* pName)
    {
        // Saves through the game state and reads the result back from the user files:
        // Save("before") returns the content of "save games/before.qev".
        EXPECT_TRUE(GetGameState().SaveGame(pName));
        return _user.Get(std::string("save games/") + pName + ".qev");
    }

    // Every element of the window and its children, each asked for its tooltip.
    template <typename TTab>
    static void HoverAll(const TTab& tab, CWindow* pWindow)
    {
        // A selection window, a found child or a row's window may be null; it is then passed over
        // and nothing in it is hovered.
        if (pWindow == nullptr)
            return;
        for (CGuiElement* pElement : pWindow->GetChildren())
        {
            (void)tab.GetTooltip(pElement);
            if (auto* pChild = dynamic_cast<CWindow*>(pElement))
                HoverAll(tab, pChild);
            // A list's entries keep their elements in windows of their own, so they are reached
            // through the rows and hovered by the same recursion.
            if (auto* pList = dynamic_cast<CListBox*>(pElement))
                for (CListEntry* pRow : pList->GetRows())
                    HoverAll(tab, pRow->GetWindow());
        }
    }

    std::unique_ptr<CCountryView> _pCountry;
    std::unique_ptr<CCourtView> _pCourt;
    std::unique_ptr<CLeaderView> _pLeaders;
};

// The text of a key in a bundled localisation file (its English column).
std::string BundledText(const std::string& sFile, const std::string& sKey)
{
    std::ifstream file(std::string(QEV_GAME_DIR) + "/localisation/" + sFile, std::ios::binary);
    std::string sLine;
    while (std::getline(file, sLine))
    {
        // The separator is part of the comparison, so a key that only begins with the wanted one
        // does not match: VASSALSELECT is not found in a line starting "VASSALSELECT_X;".
        if (sLine.compare(0, sKey.size() + 1, sKey + ";") != 0)
            continue;
        // For "COURT_ADM;Skill $VALUE$;" the key has 9 characters, the text starts at 10 and iEnd
        // is 23, which gives 23 - 9 - 1 = 13 characters. Without a second separator iEnd is npos
        // and substr runs to the end of the line.
        const std::size_t iEnd = sLine.find(';', sKey.size() + 1);
        return sLine.substr(sKey.size() + 1, iEnd - sKey.size() - 1);
    }
    // An unknown key and a file that did not open both end here; the caller takes the empty text
    // as the sign to try the next file.
    return std::string();
}
}

TEST_F(DomesticTabsStateTest, ShowingUpdatingAndHoveringTheTabsWritesNoGameState)
{
    // Province 6 was ENG's city in the fixture's setup. It goes to SWE while ENG gets a core on
    // it, entered both at the province and at the country.
    GiveCity(6, "SWE", 3);
    Province(6).AddCore(Tag("ENG"), false);
    Country("ENG").AddCore(6);
    GiveCity(8, "SWE", 1);
    Country("SWE").AddPrestige(CFixedPoint(0.2));
    // One advisor is employed and one waits in the pool, so the court page has a filled slot as
    // well as a candidate to offer.
    Country("SWE").AddAdvisor(Advisor("Oxenstierna", 1, 2, "1448.1.1"));
    GetGameState().GetAdvisorPool().AddAdvisor(Advisor("Brahe", 2, 4, "1455.1.1"));
    Recruit("SWE", "name = \"Banér\" type = general");
    // The first save is taken after the last change to the world and before the tabs are made, so
    // their construction is covered by the comparison as well.
    const std::string sBefore = Save("before");
    ASSERT_FALSE(sBefore.empty());
    _pCountry = std::make_unique<CCountryView>(CString("domesticpanel_overview"), &_Host);
    _pCourt = std::make_unique<CCourtView>(CString("domesticpanel_court"), &_Host);
    _pLeaders = std::make_unique<CLeaderView>(CString("domesticpanel_leaders"), &_Host);
    // The second round shows tabs that have been hidden once, so showing again is held to the same
    // rule as the first showing.
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        _pCountry->Show();
        _pCountry->Update();
        HoverAll(*_pCountry, _pCountry->GetWindow());
        _pCountry->OnSortByNation();
        _pCountry->OnVassalsButton();
        // The vassal selection is hovered between opening it and going back.
        HoverAll(*_pCountry, _pCountry->GetWindow()->FindWindow(CString("domesticpanel_vassal_select")));
        _pCountry->OnBackButton();
        _pCountry->Hide();
        _pCourt->Show();
        _pCourt->Update();
        HoverAll(*_pCourt, _pCourt->GetWindow());
        for (int iSlot = 0; iSlot < 3; ++iSlot)
        {
            _pCourt->OpenSelection(iSlot);
            _pCourt->Update();
            HoverAll(*_pCourt, _pCourt->GetSelectionWindow());
        }
        _pCourt->Hide();
        _pLeaders->Show();
        _pLeaders->Update();
        HoverAll(*_pLeaders, _pLeaders->GetWindow());
        _pLeaders->Hide();
        _pHarness->Frame();
    }
    // A tab could also ask for a change by posting a command, which the session merely keeps here,
    // so the posted list is checked besides the save.
    EXPECT_TRUE(PostedTexts().empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole saves.
    EXPECT_TRUE(sBefore == Save("after"));
}

TEST_F(DomesticTabsStateTest, TheBundledTextsCarryTheArgumentsTheTabsSet)
{
    struct SKey
    {
        const char* pKey;
        std::vector<const char*> apArguments;
    };
    // Each key stands with the arguments its text must contain between dollar signs: CONFIRMGMDESC
    // needs $NAME$, $NOW$ and $LATER$. An argument missing from the text would leave its value
    // nowhere to appear.
    const SKey aKeys[] = {
        {"CV_GOVTTYPE", {"COUNTRY", "GOVT"}},  {"CV_RULEDBY", {"NAME"}},     {"CVIEW_PRESTIGE", {"VALUE"}},
        {"CVIEW_RANK", {"VALUE"}},             {"PRIMARYCULTURE", {"CULTURE", "GROUP"}},
        {"EXPIRES_ON", {"DATE"}},              {"HRE_EMPEROR", {"NAME"}},   {"IS_PAPAL_CONTROLLER", {"NAME"}},
        {"VASSALPROVNUM", {"NUMBER"}},         {"VASSALSELECT", {"NAME"}},  {"ADVISOR_DESC", {"AGE"}},
        {"ADV_EXCLUSIVE", {"DATE"}},           {"RECRUIT_CANT_AFFORD", {"COST"}},
        {"CONFIRMGMDESC", {"NAME", "NOW", "LATER"}}, {"CONFIRMSACKGMDESC", {"NAME"}},
        {"COURT_ADM", {"VALUE"}},              {"COURT_DIP", {"VALUE"}},    {"COURT_MIL", {"VALUE"}},
    };
    for (const SKey& key : aKeys)
    {
        std::string sText = BundledText("domestic.csv", key.pKey);
        if (sText.empty())
            sText = BundledText("interface.csv", key.pKey);
        EXPECT_FALSE(sText.empty()) << key.pKey;
        for (const char* pArgument : key.apArguments)
            EXPECT_NE(std::string::npos, sText.find(std::string("$") + pArgument + "$")) << key.pKey << " " << pArgument;
    }
}

TEST_F(DomesticTabsStateTest, TheRowAndSlotWindowsHaveTheChildrenTheirClassesFill)
{
    using guiharness::EWindowChild;
    struct SContract
    {
        const char* pType;
        std::vector<guiharness::SWindowChild> aChildren;
    };
    // The names must match the interface files letter for letter, including spellings such as
    // "leader_maneuever".
    const SContract aContracts[] = {
        {"domestic_entry", {{EWindowChild::_INSTANT_TEXT_BOX_, "text"}}},
        {"domesticpanel_relation_entry",
         {{EWindowChild::_INSTANT_TEXT_BOX_, "name"}, {EWindowChild::_INSTANT_TEXT_BOX_, "value"}}},
        {"domesticpanel_vassal_selection_entry",
         {{EWindowChild::_BUTTON_, "vassal_selection_button"}, {EWindowChild::_INSTANT_TEXT_BOX_, "name"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "provinces"}}},
        {"leader_list_entry",
         {{EWindowChild::_ICON_, "leader_types"}, {EWindowChild::_INSTANT_TEXT_BOX_, "leader_name"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "leader_assignment"}, {EWindowChild::_ICON_, "leader_fire"},
          {EWindowChild::_ICON_, "leader_shock"}, {EWindowChild::_ICON_, "leader_siege"},
          {EWindowChild::_ICON_, "leader_maneuever"}}},
        {"domesticpanel_greatmenentry",
         {{EWindowChild::_BUTTON_, "greatmen_button"}, {EWindowChild::_INSTANT_TEXT_BOX_, "domestictext_greatmen_name"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "domestictext_greatmen_title"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "domestictext_greatmen_value"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "domestictext_greatmen_effect"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "domestictext_greatmen_desc"}, {EWindowChild::_ICON_, "greatman_skill"}}},
        {"domesticpanel_greatmen_selection_entry",
         {{EWindowChild::_BUTTON_, "greatmen_button"}, {EWindowChild::_ICON_, "great_men_exclusive_overlay"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "name"}, {EWindowChild::_INSTANT_TEXT_BOX_, "title"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "value"}, {EWindowChild::_INSTANT_TEXT_BOX_, "effect"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "desc"}, {EWindowChild::_INSTANT_TEXT_BOX_, "purchase"},
          {EWindowChild::_INSTANT_TEXT_BOX_, "purchase_cost"}, {EWindowChild::_ICON_, "greatman_skill"}}},
    };
    for (const SContract& contract : aContracts)
    {
        std::string sProblems;
        CWindow* pWindow =
            guiharness::MakeWindow(_pHarness->Manager(), contract.pType, contract.aChildren, sProblems, &_pHarness->Scene());
        // These are expectations rather than assertions, so one broken window does not hide
        // problems in the contracts after it; the null check below then guards Close.
        EXPECT_NE(pWindow, nullptr) << contract.pType;
        EXPECT_EQ("", sProblems) << contract.pType;
        if (pWindow != nullptr)
            pWindow->Close();
    }
}
