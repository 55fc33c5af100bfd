// A click-through of the running game on the bundled world, with the pointer and its clicks
// going in as the window procedure hands them over and every frame run on the binary's clock:
// the empire window opened by its button, the domestic panel opened over it by the player's
// shield, an event's option, a regiment row of the unit panel and a diplomatic action's button
// hovered, and the tooltip box showing what each stands for beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "bundledgame.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/triggeredmodifier.h"
#include "database/triggeredmodifierdatabase.h"
#include "database/unittype.h"
#include "dialogs/eventwindow.h"
#include "event/event.h"
#include "event/eventmanager.h"
#include "event/eventscope.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/listbox.h"
#include "gui/multispritebutton.h"
#include "gui/textbox.h"
#include "ingame/qevidler.h"
#include "ingametest.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "panels/diplomacyview.h"
#include "panels/provincepanel.h"
#include "panels/singleunitpanel.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/inputevent.h"
#include "shell/qevsettings.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bClickThroughGame = CBundledGame::Register(true);

class CHand : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    CIntPair _Position{512, 384};
};

class CEventShowingIdler : public CQevIdler
{
public:
    using CQevIdler::CQevIdler;
    // The event window the screen opens is the last dialog added.
    void AddDialog(CIdlerDialog* pDialog) override
    {
        if (auto* pWindow = dynamic_cast<CEventWindow*>(pDialog))
            _pLastEventWindow = pWindow;
        CQevIdler::AddDialog(pDialog);
    }
    CEventWindow* _pLastEventWindow = nullptr;
};

class InGameClickThroughTest : public CInGameTest<CEventShowingIdler, CHand>
{
protected:
    void Frame(double fSeconds = 0.1)
    {
        Advance(fSeconds);
        _pIdler->Update();
    }

    // The middle of an element where it is drawn.
    static CIntPair Middle(const CGuiElement& element)
    {
        const CPoint16 corner = element.GetScreenPosition();
        const CPoint16 size = element.GetSize();
        return CIntPair(static_cast<std::int16_t>(corner.x) + static_cast<std::int16_t>(size.x) / 2,
                        static_cast<std::int16_t>(corner.y) + static_cast<std::int16_t>(size.y) / 2);
    }

    // The pointer moved onto the point; two frames, so that the pick has seen it drawn there.
    void MoveTo(const CIntPair& point)
    {
        _mouse._Position = point;
        Frame(0.0);
        Frame(0.0);
    }

    // A left click where the pointer rests, then the frame that hands it to the interface.
    void ClickOn(const CGuiElement& element)
    {
        MoveTo(Middle(element));
        CInputEvent down(&_mouse, CInputEvent::_CODE_BUTTON_PRESSED_, CInputEvent::_BUTTON_LEFT_);
        CInputEvent up(&_mouse, CInputEvent::_CODE_BUTTON_RELEASED_, CInputEvent::_BUTTON_LEFT_);
        _pIdler->HandleInput(down);
        _pIdler->HandleInput(up);
        Frame(0.0);
    }

    std::string TooltipShown() const
    {
        CTextBox* pBox = _pIdler->GetTooltipBox();
        return pBox != nullptr && pBox->IsShown() ? pBox->GetText().ToStdString() : std::string();
    }

    // The box where the display puts the element's record: at the element's left edge plus
    // the builder's own offset (kept on the screen), 64 pixels under its top in the upper four
    // fifths of the screen, else standing on its top.
    void ExpectBoxBeside(const CGuiElement& element, int iOffsetX = 0) const
    {
        CTextBox* pBox = _pIdler->GetTooltipBox();
        ASSERT_NE(nullptr, pBox);
        ASSERT_TRUE(pBox->IsShown());
        const CIntPair screen = g_pGraphics->GetScreenSize();
        const CPoint16 at = element.GetScreenPosition();
        const int iX = static_cast<std::int16_t>(at.x) + iOffsetX;
        const int iY = static_cast<std::int16_t>(at.y);
        const int iBoxX = static_cast<std::int16_t>(pBox->GetPosition().x);
        const int iBoxY = static_cast<std::int16_t>(pBox->GetPosition().y);
        const CPoint16 size = pBox->GetTextSize();
        EXPECT_EQ(std::min(iX, screen.x - static_cast<std::int16_t>(size.x)), iBoxX) << element.GetTypeName().ToStdString();
        if (static_cast<float>(iY) <= 0.8f * static_cast<float>(screen.y))
            EXPECT_EQ(iY + 64, iBoxY) << element.GetTypeName().ToStdString();
        else
            EXPECT_EQ(iY, iBoxY + static_cast<std::int16_t>(size.y)) << element.GetTypeName().ToStdString();
    }

    static std::string Text(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
    }
};
}

TEST_F(InGameClickThroughTest, TheDomesticPanelOpensOverTheEmpireWindowAndTheOptionsModifiersAndRegimentExplainThemselves)
{
    Frame();
    // The empire's window by its button, then the domestic panel by the player's shield.
    ClickOn(*_pIdler->GetMenuBar()->FindButton("hre_button"));
    ASSERT_TRUE(_pIdler->GetHreView()->IsShown());
    ClickOn(*_pIdler->GetTopBar()->FindButton("player_shield"));
    EXPECT_TRUE(_pIdler->IsDomesticPanelShown());
    EXPECT_FALSE(_pIdler->GetHreView()->IsShown()) << "the empire window stays open behind the panel";
    ClickOn(*_pIdler->GetTopBar()->FindButton("player_shield"));
    ASSERT_FALSE(_pIdler->IsDomesticPanelShown());

    // An event with options for the player's country.
    const CEvent* pEvent = nullptr;
    for (const CEvent* pCandidate : GetEventManager().GetCountryEvents())
        if (pCandidate->HasOption(0))
        {
            pEvent = pCandidate;
            break;
        }
    ASSERT_NE(nullptr, pEvent);
    CEventScope scope;
    scope.SetCountry(GetGameState().GetPlayerTag());
    scope.SetSeed(4242);
    _pIdler->ShowEvent(*pEvent, scope);
    ASSERT_NE(nullptr, _pIdler->_pLastEventWindow);
    ASSERT_FALSE(_pIdler->_pLastEventWindow->GetOptionButtons().empty());
    CMultiSpriteButton* pOption = _pIdler->_pLastEventWindow->GetOptionButtons().front();
    // The dialog list places the window in the frame after it opened.
    Frame(0.0);
    MoveTo(Middle(*pOption));
    ASSERT_EQ(pOption, CGuiManager::GetInstance()->GetHovered());
    // The tooltip's own scope, seeded as the window's.
    CEventScope expected;
    expected.SetSeed(4242);
    expected.SetCountry(GetGameState().GetPlayerTag());
    expected.ResetRandom();
    const std::string sOption = pEvent->GetOptionTooltip(expected, 0).ToStdString();
    EXPECT_FALSE(sOption.empty());
    EXPECT_EQ(sOption, TooltipShown());
    // The triggered modifiers' conditions, which their messages and icons show, read as words.
    const CTriggeredModifierDatabase* pModifiers = GetTriggeredModifierDatabase();
    ASSERT_GE(pModifiers->GetCount(), 1);
    for (int i = 0; i < pModifiers->GetCount(); ++i)
    {
        const std::string sWords = pModifiers->Get(i)->GetTriggerText().ToStdString();
        EXPECT_FALSE(sWords.empty()) << pModifiers->Get(i)->GetTag().ToStdString();
        EXPECT_EQ(std::string::npos, sWords.find_first_of("={}_")) << sWords;
    }
    // The box stands by the option it explains, not where the option stands in its window.
    const int iOptionX = static_cast<std::int16_t>(pOption->GetScreenPosition().x);
    EXPECT_EQ(iOptionX, static_cast<std::int16_t>(_pIdler->GetTooltipBox()->GetPosition().x));
    // Answered, the window goes.
    ClickOn(*pOption);
    Frame();

    // A regiment row of the one selected army's panel.
    CUnit* pArmy = nullptr;
    for (CUnit* pUnit : GetCountryDatabase()->GetCountry(GetGameState().GetPlayerTag())->GetUnits())
        if (pUnit->IsArmy() && !pUnit->GetSubUnits().IsEmpty())
        {
            pArmy = pUnit;
            break;
        }
    ASSERT_NE(nullptr, pArmy);
    ASSERT_TRUE(_pIdler->AddToSelection(pArmy));
    Frame();
    auto* pPanel = dynamic_cast<CSingleUnitPanel*>(_pIdler->GetSingleUnitPanel());
    ASSERT_NE(nullptr, pPanel);
    ASSERT_TRUE(pPanel->IsShown());
    ASSERT_FALSE(pPanel->GetRows().empty());
    CWindow* pRow = pPanel->GetRows().front()->GetWindow();
    ASSERT_NE(nullptr, pRow);
    // The middle of the row lies on the regiment's name: the row's regiment answers.
    CGuiElement* pBand = pRow->FindIcon("band_regiment");
    ASSERT_NE(nullptr, pBand);
    const CIntPair middle = Middle(*pBand);
    const CIntPair name = Middle(*pRow->FindIcon("icon_type"));
    ASSERT_LT(name.x + 20, middle.x) << "the middle is past the type icon, on the texts";
    MoveTo(middle);
    ASSERT_NE(nullptr, CGuiManager::GetInstance()->GetHovered());
    EXPECT_EQ("band_regiment", CGuiManager::GetInstance()->GetHovered()->GetTypeName().ToStdString());
    const std::string sRegiment = TooltipShown();
    EXPECT_EQ(0u, sRegiment.find(Text("OFFENSIVE_FIRE") + ": ")) << sRegiment;
    EXPECT_NE(std::string::npos, sRegiment.find(Text("MANEUVER") + ": ")) << sRegiment;
    // By the regiment's row, not where the row stands in its list.
    ExpectBoxBeside(*pBand);
    EXPECT_EQ("", ErrorLines());
}

TEST_F(InGameClickThroughTest, ADiplomaticActionsButtonExplainsItselfBesideTheButton)
{
    Frame();
    // The province window of a neighbour whose capital the player knows shows its diplomacy.
    const CCountryTag denmark = GetCountryDatabase()->FindTag(CString("DAN"));
    CProvince* pCapital = GetGameState().GetCapitalProvince(denmark);
    ASSERT_NE(nullptr, pCapital);
    ASSERT_TRUE(pCapital->IsDiscoveredBy(GetGameState().GetPlayerTag()));
    ASSERT_TRUE(_pIdler->AddToSelection(pCapital));
    Frame();
    CDiplomacyView* pView = _pIdler->GetProvincePanel()->GetDiplomacyView();
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(pView->IsShown());
    CListBox* pActions = pView->GetActionList();
    ASSERT_NE(nullptr, pActions);
    ASSERT_FALSE(pActions->GetRows().IsEmpty());
    // A row below the first, so that its place in the list is not the list's own.
    const CListEntry* pRow = *std::next(pActions->GetRows().begin(), pActions->GetRows().GetCount() > 1 ? 1 : 0);
    ASSERT_NE(nullptr, pRow->GetWindow());
    CGuiElement* pButton = pRow->GetWindow()->FindButton("button_diploaction");
    ASSERT_NE(nullptr, pButton);
    MoveTo(Middle(*pButton));
    ASSERT_EQ(pButton, CGuiManager::GetInstance()->GetHovered());
    EXPECT_FALSE(TooltipShown().empty());
    // The view's builder moves its actions' boxes 220 pixels to the right of the button.
    ExpectBoxBeside(*pButton, 220);
    EXPECT_EQ("", ErrorLines());
}
#endif
