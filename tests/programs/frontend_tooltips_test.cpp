// The front end's tooltips on the bundled world: the settings menu's difficulty says what each
// level does, the set-up screen's records are anchored at their elements, and the box shows the
// element under the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bundledgame.h"
#include "database/countrydatabase.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/textrequest.h"
#include "frontend/frontend.h"
#include "frontend/frontendsettings.h"
#include "frontend/gamesetup.h"
#include "gamestate/playerrecord.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/textbox.h"
#include "render/graphics.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/qevsettings.h"

#ifdef QEV_GAME_DIR
namespace
{
// Nothing reads the constant: it stands here so that its initialiser calls Register while the
// program starts, ahead of the tests.
[[maybe_unused]] const bool s_bTooltipGame = CBundledGame::Register(false);

// A mouse that the test moves by writing _Position. The front end got the object's address in
// SetUp, so the next query returns the new place.
class CPointer : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    CIntPair _Position{1, 1};
};

// Each test gets a front end of its own, but the stored difficulty and the set-up mode outlive it.
// TearDown therefore restores the level read in SetUp and sets the mode back to 0.
class FrontEndTooltipTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        _iStoredDifficulty = GetQevSettings().GetDifficulty();
        _pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
        _pFrontEnd->Attach(&_mouse, &_keyboard);
        _pFrontEnd->Init();
    }

    void TearDown() override
    {
        // The front end goes before the base's TearDown, as it was built on the graphics and the
        // application that the base's SetUp had ready.
        _pFrontEnd->Exit();
        delete _pFrontEnd;
        GetQevSettings().SetDifficulty(_iStoredDifficulty);
        CFrontEndView::SetSetupMode(0);
        CBundledGameTest::TearDown();
    }

    // Moves the pointer to a screen position and runs two updates with the clock advanced by 0.0,
    // so a caller can check the hovered element and the box right afterwards.
    void Hover(int iX, int iY)
    {
        _mouse._Position = CIntPair(iX, iY);
        Advance(0.0);
        _pFrontEnd->Update();
        _pFrontEnd->Update();
    }

    // A settings menu that read the level, as the menu does when it is made.
    CSettingsMenu& MenuAt(std::int32_t iLevel)
    {
        GetQevSettings().SetDifficulty(iLevel);
        // The front end takes over the new view, so the reference returned holds until the next
        // call replaces the view again.
        _pFrontEnd->ReplaceView(CFrontEnd::_PANEL_SETTINGS_, std::make_unique<CFrontEndSettingsMenu>(_pFrontEnd));
        return *dynamic_cast<CSettingsMenu*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_SETTINGS_));
    }

    static std::string Text(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage()).ToStdString();
    }
    static std::string Effects(const char* pTag)
    {
        const CStaticModifier* pModifier = GetStaticModifierDatabase()->Find(pTag);
        // A missing modifier gives a text such as "<no easy_ai>", which cannot match the tooltip
        // and names the tag in the failure message.
        return pModifier != nullptr ? pModifier->GetEffectText().ToStdString() : std::string("<no ") + pTag + ">";
    }

    CPointer _mouse;
    CNullKeyboard _keyboard;
    CFrontEnd* _pFrontEnd = nullptr;
    std::int32_t _iStoredDifficulty = 2;
};
}

TEST_F(FrontEndTooltipTest, TheDifficultySaysWhatTheChosenLevelDoesToThePlayerAndTheComputer)
{
    // Level 2 has no modifiers, marked by the null names; the other levels have one modifier for
    // the player and one for the computer.
    const struct
    {
        std::int32_t iLevel;
        const char* pPlayer;
        const char* pComputer;
    } aCases[] = {{0, "very_easy_player", "very_easy_ai"}, {1, "easy_player", "easy_ai"}, {2, nullptr, nullptr},
                  {3, "hard_player", "hard_ai"},          {4, "very_hard_player", "very_hard_ai"}};
    for (const auto& c : aCases)
    {
        CSettingsMenu& menu = MenuAt(c.iLevel);
        ASSERT_EQ(c.iLevel, menu.GetDifficulty());
        CWindow* pGame = menu.GetWindow()->FindWindow("menu_settings_GAME");
        ASSERT_NE(nullptr, pGame);
        CGuiElement* pValue = pGame->FindInstantTextBox("difficulty_value");
        ASSERT_NE(nullptr, pValue);
        // The tooltip is asked for directly, so the pointer's position plays no part here.
        const CTooltip tooltip = _pFrontEnd->GetTooltip(pValue);
        if (c.pPlayer == nullptr)
            EXPECT_EQ(Text("NO_EFFECT"), tooltip._sText.ToStdString());
        else
        {
            // The bundled world's difficulty modifiers all say something.
            EXPECT_FALSE(Effects(c.pPlayer).empty()) << c.pPlayer;
            EXPECT_FALSE(Effects(c.pComputer).empty()) << c.pComputer;
            // Four parts joined by line breaks: the player's heading, his effects, the computer's
            // heading, its effects.
            EXPECT_EQ(Text("FOR_PLAYER") + "\n" + Effects(c.pPlayer) + "\n" + Text("FOR_AI") + "\n" + Effects(c.pComputer),
                      tooltip._sText.ToStdString())
                << c.iLevel;
        }
        EXPECT_TRUE(tooltip._sDelayedText.IsEmpty());
        // Coordinates are compared as signed 16-bit values. The tooltip keeps the element's x and
        // lies 64 lower: an element at y 300 gives 364.
        const CPoint16 at = _pFrontEnd->GetElementPosition(*pValue);
        EXPECT_EQ(static_cast<std::int16_t>(at.x), tooltip._nX);
        EXPECT_EQ(static_cast<std::int16_t>(at.y) + 64, tooltip._nY);
        EXPECT_TRUE(tooltip._bBelow);
    }
}

TEST_F(FrontEndTooltipTest, TheSetupScreensRecordIsAnchoredAtItsElement)
{
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_GAME_SETUP_);
    CGameSetup* pSetup = dynamic_cast<CGameSetup*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_));
    ASSERT_NE(nullptr, pSetup);
    // The ruler of the country chosen: the set-up names his values.
    GetGameState().SetPlayerTag(GetCountryDatabase()->FindTag("SWE"));
    CWindow* pSinglePlayer = pSetup->GetWindow()->FindWindow("singleplayer");
    ASSERT_NE(nullptr, pSinglePlayer);
    CGuiElement* pRuler = pSinglePlayer->FindInstantTextBox("selected_ruler");
    ASSERT_NE(nullptr, pRuler);
    // The element has to belong to the set-up, or comparing the front end's answer with the
    // set-up's would prove nothing.
    ASSERT_EQ(CGameSetup::ELEMENT_NAME, pRuler->GetOwnerName().ToStdString());
    const CTooltip fromSetup = pSetup->GetTooltip(pRuler);
    // Without this check two empty texts would pass the comparison below.
    ASSERT_FALSE(fromSetup._sText.IsEmpty());
    const CTooltip tooltip = _pFrontEnd->GetTooltip(pRuler);
    EXPECT_EQ(fromSetup._sText.ToStdString(), tooltip._sText.ToStdString());
    const CPoint16 at = _pFrontEnd->GetElementPosition(*pRuler);
    EXPECT_EQ(static_cast<std::int16_t>(at.x), tooltip._nX);
    // Past y 614 the tooltip keeps the element's own y and is not marked as below: y 614 gives 678
    // with _bBelow set, y 615 gives 615 with it unset.
    const bool bLow = static_cast<std::int16_t>(at.y) > 614;
    EXPECT_EQ(static_cast<std::int16_t>(at.y) + (bLow ? 0 : 64), tooltip._nY);
    EXPECT_EQ(!bLow, tooltip._bBelow);

    // Under the pointer the box shows the set-up's word on Play: a player without a country.
    GetGameState().AddPlayer(CPlayerRecord(CString("P"), 0, CCountryTag(), false));
    CEngineButton* pPlay = pSetup->GetWindow()->FindButton("play_button");
    ASSERT_NE(nullptr, pPlay);
    const CPoint16 play = _pFrontEnd->GetElementPosition(*pPlay);
    // Four pixels in from the corner, so that the pointer is inside the button and not on its
    // edge.
    Hover(static_cast<std::int16_t>(play.x) + 4, static_cast<std::int16_t>(play.y) + 4);
    ASSERT_EQ(pPlay, CGuiManager::GetInstance()->GetHovered());
    CTextBox* pBox = _pFrontEnd->GetTooltipBox();
    ASSERT_NE(nullptr, pBox);
    EXPECT_TRUE(pBox->IsShown());
    EXPECT_EQ(Text("NOT_SELECT"), pBox->GetText().ToStdString());
    // An element of the main menu explains nothing: the box goes.
    _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
    // The box is still read after the panel has changed, so it has to be hidden here and not
    // destroyed.
    Hover(1, 1);
    EXPECT_FALSE(pBox->IsShown());
}
#endif
