// The outliner on the in-game screen over the bundled world: the top bar's button opens and
// closes it and its right click opens the configuration, the panel commands open it once and
// close it with the other panels, and the tooltip of a row's element reaches the row.
#include <gtest/gtest.h>

#include "bundledgame.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "ingametest.h"
#include "outliner/outliner.h"
#include "outliner/outlinermembers.h"
#include "programtest.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bOutlinerGame = CBundledGame::Register(true);

class InGameOutlinerTest : public CInGameTest<>
{
protected:
    void TearDown() override
    {
        CInGameTest<>::TearDown();
        GetQevSettings().GetOutliner().Clear();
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
