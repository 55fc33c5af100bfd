// The outliner on the in-game screen over the bundled world: the top bar's button opens and
// closes it and its right click opens the configuration, the panel commands open it once and
// close it with the other panels, and the tooltip of a row's element reaches the row.
#include <gtest/gtest.h>

#include "bundledgame.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/fonttextobject.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/checkbox.h"
#include "gui/multispritebutton.h"
#include "foundation/textrequest.h"
#include "gui/textbox.h"
#include "gui/widgetdisplay.h"
#include "ingametest.h"
#include "military/unit.h"
#include "outliner/outliner.h"
#include "outliner/outlinermembers.h"
#include "programtest.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bOutlinerGame = CBundledGame::Register(true);

std::string Localised(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
}

class InGameOutlinerTest : public CInGameTest<CQevIdler, CPointerMouse>
{
protected:
    void TearDown() override
    {
        CInGameTest<CQevIdler, CPointerMouse>::TearDown();
        GetQevSettings().GetOutliner().Clear();
    }

    void Frame(double fSeconds)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }

    // The outliner, opened with every category on; null without one.
    COutliner* OpenWithEveryCategory()
    {
        auto* pOutliner = dynamic_cast<COutliner*>(_pIdler->GetOutliner());
        if (pOutliner == nullptr)
            return nullptr;
        for (std::int32_t i = 1; i <= 13; ++i)
            pOutliner->SetCategoryShown(i, true);
        _pIdler->ExecuteInterfaceCommand(CString("outliner"), CString(), CString(), 0);
        _pIdler->Update();
        return pOutliner;
    }

    // Sweden's armies.
    static int ArmyCount()
    {
        const CCountry* pSweden = GetCountryDatabase()->GetCountry(GetCountryDatabase()->FindTag("SWE"));
        int iArmies = 0;
        for (const CUnit* pUnit : pSweden->GetUnits())
            iArmies += pUnit->IsArmy() ? 1 : 0;
        return iArmies;
    }

    // Sweden's provinces that are no colonies.
    static int CityCount()
    {
        int iCount = 0;
        const CCountry* pSweden = GetCountryDatabase()->GetCountry(GetCountryDatabase()->FindTag("SWE"));
        for (int iId : pSweden->GetOwnedProvinces())
            if (!CProvince::FindProvince(iId)->IsColony())
                ++iCount;
        return iCount;
    }
};
}

TEST_F(InGameOutlinerTest, TheButtonAndThePanelCommandsOpenAndCloseTheOutliner)
{
    auto* pOutliner = dynamic_cast<COutliner*>(_pIdler->GetOutliner());
    ASSERT_NE(nullptr, pOutliner);
    EXPECT_FALSE(pOutliner->IsShown());
    pOutliner->SetCategoryShown(1, true);
    CEngineButton* pButton = _pIdler->GetTopBar()->FindButton("button_outliner");
    Click(pButton);
    ASSERT_TRUE(pOutliner->IsShown());
    // Switched on while closed, the category is listed from the next frame on.
    _pIdler->Update();
    const int iRows = CityCount() + 1;
    ASSERT_GT(iRows, 1);
    EXPECT_EQ(iRows, pOutliner->GetList()->GetRowCount());
    EXPECT_NE(nullptr, GetQevSettings().GetOutliner().Find(14));

    // The panel command on an open outliner builds nothing twice.
    _pIdler->ExecuteInterfaceCommand(CString("outliner"), CString(), CString(), 0);
    _pIdler->Update();
    EXPECT_EQ(iRows, pOutliner->GetList()->GetRowCount());
    EXPECT_EQ(iRows - 1, pOutliner->GetCategory(1).GetEntries().GetCount());

    // A row's element: the dispatch hands it to the outliner, which asks the row.
    CListEntry* pRow = nullptr;
    for (CListEntry* pListed : pOutliner->GetList()->GetRows())
        if (static_cast<COutlinerEntry*>(pListed)->GetCategory() == 1)
        {
            pRow = pListed;
            break;
        }
    ASSERT_NE(nullptr, pRow);
    CGuiElement* pName = pRow->GetWindow()->FindInstantTextBox("entry_text");
    const std::string sTooltip = _pIdler->GetTooltip(pName)._sText.ToStdString();
    EXPECT_EQ(static_cast<COutlinerProvinceRow*>(pRow)->GetSummary().ToStdString(), sTooltip);
    EXPECT_FALSE(sTooltip.empty());

    _pIdler->ExecuteInterfaceCommand(CString("close_all"), CString(), CString(), 0);
    EXPECT_FALSE(pOutliner->IsShown());
    EXPECT_EQ(nullptr, GetQevSettings().GetOutliner().Find(14));
    _pIdler->ExecuteInterfaceCommand(CString("outliner"), CString(), CString(), 0);
    EXPECT_TRUE(pOutliner->IsShown());
    EXPECT_EQ(iRows, pOutliner->GetList()->GetRowCount());
    Click(pButton);
    EXPECT_FALSE(pOutliner->IsShown());

    // The right click opens the configuration, whatever the outliner's state.
    for (CGuiDelegate* pListener : pButton->GetListeners())
        pListener->OnRightClick(pButton);
    EXPECT_TRUE(pOutliner->GetConfigurationWindow()->IsShown());
    EXPECT_EQ(13, pOutliner->GetConfigurationList()->GetRowCount());
}
#endif

#ifdef QEV_GAME_DIR
// What a new player finds: the button's own tooltip says that a right click chooses what the
// outliner lists; a right click of the pointer opens that choice, and a kind ticked there is
// listed.
TEST_F(InGameOutlinerTest, TheButtonsTooltipTellsOfTheRightClickThatChoosesWhatTheOutlinerLists)
{
    auto* pOutliner = dynamic_cast<COutliner*>(_pIdler->GetOutliner());
    ASSERT_NE(nullptr, pOutliner);
    CScreenPointer pointer(*_pIdler, _mouse, [this] { Frame(0.0); });
    auto* pButton = dynamic_cast<CMultiSpriteButton*>(_pIdler->GetTopBar()->FindButton("button_outliner"));
    ASSERT_NE(nullptr, pButton);
    CTextBox* pTip = pButton->GetTooltipBox();
    ASSERT_NE(nullptr, pTip) << "the button has no tooltip box";
    ASSERT_TRUE(pointer.Hover(*pButton));
    EXPECT_FALSE(pTip->IsShown()) << "shown before the pointer has rested";
    Frame(0.6);
    Frame(0.0);
    ASSERT_TRUE(pTip->IsShown());
    const std::string sTip = pTip->GetText().ToStdString();
    EXPECT_EQ(Localised("OUTLINER_BUTTON_TIP"), sTip);
    EXPECT_NE(std::string::npos, sTip.find("right click")) << sTip;
    // On the screen, clear of the button it explains.
    const CPoint16 at = pTip->GetPosition();
    const CPoint16 size = pTip->GetSize();
    EXPECT_GE(static_cast<std::int16_t>(at.x), 0);
    EXPECT_LE(static_cast<std::int16_t>(at.x) + size.x, CGuiManager::GetInstance()->GetScreenSize().x);
    EXPECT_EQ(pButton, CGuiManager::GetInstance()->GetHovered()) << "the box covers the button";
    Frame(2.0);
    Frame(0.0);
    EXPECT_EQ(Localised("OUTLINER_BUTTON_TIP_DELAYED"), pTip->GetText().ToStdString());
    pointer.MoveTo(CIntPair(512, 300));
    EXPECT_FALSE(pTip->IsShown());

    // The right click, and the armies ticked in the choice.
    pointer.RightClick(*pButton);
    ASSERT_TRUE(pOutliner->GetConfigurationWindow()->IsShown());
    CCheckBox* pArmies = nullptr;
    for (CListEntry* pRow : pOutliner->GetConfigurationList()->GetRows())
        if (auto* pEntry = dynamic_cast<COutlinerConfigEntry*>(pRow); pEntry != nullptr && pEntry->GetCategory() == 11)
            pArmies = pEntry->GetCheckBox();
    ASSERT_NE(nullptr, pArmies);
    pointer.Click(*pArmies);
    EXPECT_TRUE(pArmies->IsChecked());
    pointer.Click(*pButton);
    ASSERT_TRUE(pOutliner->IsShown());
    Frame(0.0);
    ASSERT_GT(ArmyCount(), 0);
    EXPECT_EQ(ArmyCount(), pOutliner->GetCategory(11).GetEntries().GetCount());
}

TEST_F(InGameOutlinerTest, EveryCategoryOnListsThePlayersUnitsAndTheirPanelsExplainThem)
{
    COutliner* pOutliner = OpenWithEveryCategory();
    ASSERT_NE(nullptr, pOutliner);
    ASSERT_TRUE(pOutliner->IsShown());
    const CCountry* pSweden = GetCountryDatabase()->GetCountry(GetCountryDatabase()->FindTag("SWE"));
    const int iArmies = ArmyCount();
    ASSERT_GT(iArmies, 0);
    EXPECT_EQ(iArmies, pOutliner->GetCategory(11).GetEntries().GetCount());
    EXPECT_EQ(pSweden->GetUnits().GetCount() - iArmies, pOutliner->GetCategory(12).GetEntries().GetCount());

    // A click on an army's row selects it alone; its panel's strength and morale explain it.
    COutlinerUnitRow* pRow = nullptr;
    for (CListEntry* pListed : pOutliner->GetList()->GetRows())
        if (static_cast<COutlinerEntry*>(pListed)->GetCategory() == 11)
        {
            pRow = static_cast<COutlinerUnitRow*>(pListed);
            break;
        }
    ASSERT_NE(nullptr, pRow);
    CUnit* pArmy = pRow->GetUnit();
    ASSERT_NE(nullptr, pArmy);
    EXPECT_FALSE(_pIdler->GetTooltip(pRow->GetWindow()->FindInstantTextBox("entry_text"))._sText.IsEmpty());
    Click(pRow->GetWindow()->FindButton("outliner_standard"));
    _pIdler->Update();
    ASSERT_EQ(1, _pIdler->GetSelectionCount());
    EXPECT_TRUE(pArmy->IsSelected());
    ASSERT_EQ(1u, _pIdler->GetSelectedUnitPanels().size());
    CWindow* pPanel = _pIdler->GetSelectedUnitPanels()[0]->GetWindow();
    ASSERT_NE(nullptr, pPanel);
    const std::string sStrength = _pIdler->GetTooltip(pPanel->FindTextBox("unitstrength"))._sText.ToStdString();
    EXPECT_NE(std::string::npos, sStrength.find(" - ")) << sStrength;
    EXPECT_NE(std::string::npos, _pIdler->GetTooltip(pPanel->FindIcon("unit_morale"))._sText.ToStdString().find('/'));
    _pIdler->ExecuteInterfaceCommand(CString("close_all"), CString(), CString(), 0);
}

// Every row's names, figures and icons stand on its face, none past its right edge over the
// map: a province, a centre of trade, an army and a fleet of the start, each category on.
TEST_F(InGameOutlinerTest, EveryRowsTextsAndIconsStandInsideItsFace)
{
    COutliner* pOutliner = OpenWithEveryCategory();
    ASSERT_NE(nullptr, pOutliner);
    ASSERT_TRUE(pOutliner->IsShown());
    int iFigures = 0;
    for (CListEntry* pRow : pOutliner->GetList()->GetRows())
    {
        CWindow* pWindow = pRow->GetWindow();
        ASSERT_NE(nullptr, pWindow);
        const CEngineButton* pFace = pWindow->FindButton("outliner_standard");
        ASSERT_NE(nullptr, pFace);
        // In the row's own coordinates, as its texts' and icons' display objects stand.
        const int iLeft = static_cast<std::int16_t>(pFace->GetPosition().x);
        const int iRight = iLeft + pFace->GetSize().x;
        for (const char* pName : {"entry_text", "info_text", "occupied"})
        {
            const CInstantTextBox* pBox = pWindow->FindInstantTextBox(pName);
            if (pBox == nullptr || pBox->GetText().IsEmpty())
                continue;
            // The box, within which a figure stands to the right, and its text.
            const int iX = static_cast<std::int16_t>(WidgetDisplay::ScreenPositionOf(pBox->GetObject()).x);
            const std::string sText = pBox->GetText().ToStdString();
            EXPECT_GE(iX, iLeft) << sText;
            EXPECT_LE(iX + pBox->GetMaxWidth(), iRight) << sText;
            EXPECT_LE(pBox->GetTextSize().x, pBox->GetMaxWidth()) << sText;
            iFigures += std::string(pName) == "info_text" ? 1 : 0;
        }
        for (const char* pName : {"siege", "siege_status", "unit_type", "movment"})
            if (const CIcon* pIcon = pWindow->FindIcon(pName); pIcon != nullptr && pIcon->IsShown())
                EXPECT_LE(static_cast<std::int16_t>(pIcon->GetScreenPosition().x) + pIcon->GetSize().x, iRight) << pName;
    }
    EXPECT_GT(iFigures, 0) << "no row with a figure";
    _pIdler->ExecuteInterfaceCommand(CString("close_all"), CString(), CString(), 0);
}
#endif
