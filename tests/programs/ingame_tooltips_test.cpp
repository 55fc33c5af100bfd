// The in-game screen's tooltips on the bundled world: the dispatch's answers for the screen's
// own elements (the common tooltips, composed rows, the domestic tab and
// the province panel's hand-overs), where the map's record stands, and the box that shows it;
// the icon buttons' own boxes, which say what a button does where the dispatch has no word.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bundledgame.h"
#include "ingametest.h"
#include "foundation/textrequest.h"
#include "gui/domestictab.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/multispritebutton.h"
#include "gui/textbox.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "outliner/valuetooltips.h"
#include "panels/provincepanel.h"
#include "render/graphics.h"
#include "screenpointer.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/qevsettings.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bTooltipGame = CBundledGame::Register(true);

class CPointer : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    CIntPair _Position{512, 384};
};

// A tab page that answers every element with its own record.
class CAnsweringTab : public CDomesticTab
{
public:
    explicit CAnsweringTab(CDomesticTab& replaced) : CDomesticTab(nullptr), _sName(replaced.GetName()) {}
    void Update() override {}
    CTooltip GetTooltip(const CGuiElement*) const override
    {
        CTooltip tooltip(CString("the tab's"), CString("the tab's later"));
        tooltip._nY = -10;
        return tooltip;
    }
    CString GetName() const override { return _sName; }

private:
    CString _sName;
};

class InGameTooltipTest : public CInGameTest<CQevIdler, CPointer>
{
protected:
    // The pointer on the point for two frames, so that the pick has seen it drawn there.
    void Hover(int iX, int iY, double fSeconds = 0.0)
    {
        _mouse._Position = CIntPair(iX, iY);
        Advance(fSeconds);
        _pIdler->Update();
        _pIdler->Update();
    }

    static std::string Text(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
    }
    // The branch's own text for the element, unplaced.
    std::string Composed(CTooltip (*pBranch)(CTooltipHost&, CGuiElement&), CGuiElement* pElement)
    {
        return pElement != nullptr ? pBranch(*_pIdler, *pElement)._sText.ToStdString() : std::string();
    }
    // Where the element stands on the screen.
    CIntPair Corner(const CGuiElement& element) const
    {
        const CPoint16 position = _pIdler->GetElementPosition(element);
        return CIntPair(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y));
    }

};
}

TEST_F(InGameTooltipTest, TheScreensElementsAnswerThroughTheDispatchPlacedAtThem)
{
    CWindow* pMenuBar = _pIdler->GetMenuBar();
    CWindow* pTopBar = _pIdler->GetTopBar();
    ASSERT_NE(nullptr, pMenuBar);
    ASSERT_NE(nullptr, pTopBar);
    const struct
    {
        CGuiElement* pElement;
        std::string sText;
    } aCases[] = {
        // The common tooltips, low on the screen: raised onto the button.
        {pMenuBar->FindButton("hre_button"), Text("M_HRE_BUTTON")},
        {pMenuBar->FindButton("vatican_button"), Text("M_VATICAN_BUTTON")},
        // Single player: the speed buttons need no word; in the top bar the box hangs 64 below.
        {pTopBar->FindButton("button_speedup"), ""},
        {pTopBar->FindButton("button_speeddown"), ""},
        // A composed row's record is placed like any other.
        {pTopBar->FindIcon("icon_stability"), Composed(BuildStabilityTooltip, pTopBar->FindIcon("icon_stability"))},
        {pTopBar->FindIcon("icon_settler"), Composed(BuildTopBarResourceTooltip, pTopBar->FindIcon("icon_settler"))},
        {pTopBar->FindButton("button_pause"), ""},
    };
    for (const auto& c : aCases)
    {
        ASSERT_NE(nullptr, c.pElement);
        const CTooltip tooltip = _pIdler->GetTooltip(c.pElement);
        const CIntPair at = Corner(*c.pElement);
        EXPECT_EQ(c.sText, tooltip._sText.ToStdString()) << c.pElement->GetTypeName();
        EXPECT_EQ(at.x, tooltip._nX) << c.pElement->GetTypeName();
        const bool bLow = at.y > 614;
        EXPECT_EQ(bLow ? at.y : at.y + 64, tooltip._nY) << c.pElement->GetTypeName();
        EXPECT_EQ(!bLow, tooltip._bBelow) << c.pElement->GetTypeName();
    }
    // The menu bar's buttons stand where the bar puts them.
    EXPECT_EQ(CIntPair(624 + 80, 648 + 8), Corner(*pMenuBar->FindButton("hre_button")));
    EXPECT_EQ(Text("M_HRE_BUTTON"), _pIdler->GetCommonTooltip(pMenuBar->FindButton("hre_button"))._sText.ToStdString());
    EXPECT_TRUE(_pIdler->GetTooltip(nullptr)._sText.IsEmpty());
}

TEST_F(InGameTooltipTest, AnElementOfADomesticTabsWindowGetsTheVisibleTabsRecord)
{
    _pIdler->ReplaceDomesticTab(0, std::make_unique<CAnsweringTab>(*_pIdler->GetDomesticTab(0)));
    _pIdler->ShowOverviewTab();
    CGuiElement* pBackground = _pIdler->GetDomesticPanel()->FindIcon("domesticpanel_bg");
    ASSERT_NE(nullptr, pBackground);
    // The panel's own elements carry no tab's name: nothing.
    EXPECT_TRUE(_pIdler->GetTooltip(pBackground)._sText.IsEmpty());
    const CIntPair at = Corner(*pBackground);
    for (const char* pName : {"country_overview", "court_view", "religion_view", "policy_view", "military_view"})
    {
        pBackground->SetOwnerName(pName);
        const CTooltip tooltip = _pIdler->GetTooltip(pBackground);
        EXPECT_EQ("the tab's", tooltip._sText.ToStdString()) << pName;
        EXPECT_EQ("the tab's later", tooltip._sDelayedText.ToStdString()) << pName;
        EXPECT_EQ(at.x, tooltip._nX);
        EXPECT_EQ(at.y - 10 + 64, tooltip._nY) << "the tab's anchor is an offset from the element";
    }
}

TEST_F(InGameTooltipTest, TheProvincePanelsElementsGoToThePanelAndTheMapsRecordStandsOverIt)
{
    CProvince* pCapital = GetGameState().GetCapitalProvince(GetGameState().GetPlayerTag());
    ASSERT_NE(nullptr, pCapital);
    // Selected, as a click on the map selects it: the panel stays while the selection holds it.
    ASSERT_TRUE(_pIdler->AddToSelection(pCapital));
    CProvincePanel* pPanel = _pIdler->GetProvincePanel();
    ASSERT_NE(nullptr, pPanel);
    ASSERT_TRUE(pPanel->IsShown());
    CGuiElement* pName = pPanel->GetWindow()->FindChild("provincetext_provincename");
    ASSERT_NE(nullptr, pName);
    ASSERT_EQ("province_view", pName->GetOwnerName().ToStdString());
    const CTooltip fromPanel = pPanel->GetTooltip(pName);
    const CTooltip tooltip = _pIdler->GetTooltip(pName);
    EXPECT_EQ(fromPanel._sText.ToStdString(), tooltip._sText.ToStdString());
    EXPECT_EQ(fromPanel._sDelayedText.ToStdString(), tooltip._sDelayedText.ToStdString());
    EXPECT_EQ(fromPanel._nX + Corner(*pName).x, tooltip._nX);

    // Over the map while the panel is shown: raised onto the middle of the panel's top edge.
    Hover(700, 300);
    ASSERT_EQ(nullptr, CGuiManager::GetInstance()->GetHovered());
    const CTooltip map = _pIdler->GetCurrentTooltip();
    EXPECT_FALSE(map._sText.IsEmpty());
    EXPECT_FALSE(map._bBelow);
    EXPECT_EQ(pPanel->GetPosition().x + pPanel->GetSize().x / 2, map._nX);
    EXPECT_EQ(pPanel->GetPosition().y, map._nY);
}

namespace
{
class InGameButtonBoxTest : public CInGameTest<CQevIdler, CPointerMouse>
{
protected:
    static std::string Text(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
    }
    void Frame(double fSeconds)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }
};
}

// Single player: the speed buttons, which the dispatch leaves silent here, the message log's
// button and the domestic tabs name what they do in their own box once the pointer rests,
// and say more two seconds on; the box stands beside the button where it is drawn, inside
// whichever window holds it, over the open panel.
TEST_F(InGameButtonBoxTest, TheSpeedMessageLogAndTabButtonsSayWhatTheyDoInTheirOwnBox)
{
    CScreenPointer pointer(*_pIdler, _mouse, [this] { Frame(0.0); });
    _pIdler->ToggleDomesticPanel();
    Frame(0.0);
    ASSERT_TRUE(_pIdler->IsDomesticPanelShown());
    const struct
    {
        CWindow* pWindow;
        const char* pButton;
        const char* pKey;
        const char* pDelayedKey;
    } aCases[] = {
        {_pIdler->GetTopBar(), "button_speeddown", "SPEED_DOWN_TIP", "SPEED_DOWN_TIP_DELAYED"},
        {_pIdler->GetTopBar(), "button_pause", "PAUSE_BUTTON_TIP", "PAUSE_BUTTON_TIP_DELAYED"},
        {_pIdler->GetTopBar(), "button_speedup", "SPEED_UP_TIP", "SPEED_UP_TIP_DELAYED"},
        {_pIdler->GetMenuBar(), "OPENbutton", "MESSAGELOG_BUTTON_TIP", "MESSAGELOG_BUTTON_TIP"},
        {_pIdler->GetDomesticPanel(), "tab_economy", "HEADER_ECONOMY", "HEADER_ECONOMY"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pButton);
        ASSERT_NE(nullptr, c.pWindow);
        auto* pButton = dynamic_cast<CMultiSpriteButton*>(c.pWindow->FindButton(c.pButton));
        ASSERT_NE(nullptr, pButton);
        CTextBox* pBox = pButton->GetTooltipBox();
        ASSERT_NE(nullptr, pBox);
        EXPECT_TRUE(_pIdler->GetTooltip(pButton)._sText.IsEmpty()) << "the dispatch stays silent";
        ASSERT_TRUE(pointer.Hover(*pButton));
        Frame(0.6);
        Frame(0.0);
        ASSERT_TRUE(pBox->IsShown());
        const std::string sText = pBox->GetText().ToStdString();
        EXPECT_EQ(Text(c.pKey), sText);
        EXPECT_NE(c.pKey, sText) << "a text of its own";
        const CPoint16 button = pButton->GetScreenPosition();
        const CPoint16 box = pBox->GetPosition();
        EXPECT_EQ(static_cast<std::int16_t>(button.y) + 10, static_cast<std::int16_t>(box.y));
        EXPECT_TRUE(static_cast<std::int16_t>(box.x) == static_cast<std::int16_t>(button.x) + 30
                    || static_cast<std::int16_t>(box.x) + pBox->GetSize().x <= static_cast<std::int16_t>(button.x))
            << box.x << " beside " << button.x;
        EXPECT_EQ(pButton, CGuiManager::GetInstance()->GetHovered()) << "the box covers the button";
        Frame(2.0);
        Frame(0.0);
        EXPECT_EQ(Text(c.pDelayedKey), pBox->GetText().ToStdString());
        pointer.MoveTo(CIntPair(512, 300));
        Frame(0.0);
        EXPECT_FALSE(pBox->IsShown());
    }
}

TEST_F(InGameTooltipTest, TheBoxShowsTheHoveredElementsTextRaisedOntoItNearTheBottom)
{
    CEngineButton* pEmpire = _pIdler->GetMenuBar()->FindButton("hre_button");
    ASSERT_NE(nullptr, pEmpire);
    const CIntPair at = Corner(*pEmpire);
    Hover(at.x + 4, at.y + 4);
    ASSERT_EQ(pEmpire, CGuiManager::GetInstance()->GetHovered());
    CTextBox* pBox = _pIdler->GetTooltipBox();
    ASSERT_NE(nullptr, pBox);
    EXPECT_TRUE(pBox->IsShown());
    EXPECT_EQ(Text("M_HRE_BUTTON"), pBox->GetText().ToStdString());
    const CPoint16 corner = pBox->GetPosition();
    EXPECT_EQ(at.x, static_cast<std::int16_t>(corner.x));
    EXPECT_EQ(at.y - pBox->GetTextSize().y, static_cast<std::int16_t>(corner.y));
    // Off the button, over the map: the map's text above the minimap.
    Hover(512, 300);
    EXPECT_NE(Text("M_HRE_BUTTON"), pBox->GetText().ToStdString());
    EXPECT_EQ("", ErrorLines());
}
#endif
