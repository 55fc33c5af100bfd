// The multi-sprite button's look and sound through the program's input path, on the manual
// clock and the recording sound system: the hover sound and the frame change once on
// arrival, the normal and pressed sounds once per arrival, the click sound after a click,
// the tooltip after 0.5 s and the delayed one after 2.0 s, the display object each type
// gets, the orientation, the shortcut and SetSprite.
#include <gtest/gtest.h>

#include "buttontest.h"
#include "gui/fonttextobject.h"
#include "gui/multispritebutton.h"
#include "gui/textbox.h"
#include "render/graphicsobject.h"
#include "render/spritegroup.h"
#include "render/spriteobject.h"

namespace
{
using buttontest::Events;
using V = std::vector<std::int32_t>;

constexpr std::int32_t OVER = buttontest::_SOUND_OVER_;
constexpr std::int32_t UP = buttontest::_SOUND_UP_;
constexpr std::int32_t DOWN = buttontest::_SOUND_DOWN_;
constexpr std::int32_t CLICK = buttontest::_SOUND_CLICK_;

class MultiSpriteButtonTest : public buttontest::ButtonTest
{
protected:
    CMultiSpriteButton* Make(const char* pType)
    {
        CMultiSpriteButton* pButton = Shown(_Harness.Manager().CreateMultiSpriteButton(pType));
        if (pButton != nullptr)
            pButton->AddListener(&_A);
        return pButton;
    }
};
}

TEST_F(MultiSpriteButtonTest, HoverSoundAndFrameChangeOnceOnArrivalAndStateSoundsOncePerArrival)
{
    CMultiSpriteButton* pButton = Make("b_sound");
    ASSERT_NE(pButton, nullptr);
    _Harness.Frame(3);
    EXPECT_TRUE(Sounds().empty());
    // b_sound: 64 x 32 at (100, 200).
    _Harness.MoveTo(130, 215);
    _Harness.Frame(4);
    EXPECT_EQ(Sounds(), V{OVER});
    EXPECT_EQ(_Events, Events{"A6"});
    EXPECT_EQ(pButton->GetDisplayObject()->GetFrame(), 3);
    _Harness.MoveTo(500, 500);
    _Harness.Frame(3);
    EXPECT_EQ(Sounds(), (V{OVER, UP}));
    EXPECT_EQ(pButton->GetDisplayObject()->GetFrame(), 1);
    // Pressed: the pressed sound once, however long it is held; the click sound after the
    // click, and the pointer arrives at hover again.
    _Harness.MoveTo(130, 215);
    Sounds().clear();
    _Events.clear();
    _Harness.Press();
    _Harness.Frame(3);
    EXPECT_EQ(Sounds(), V{DOWN});
    _Harness.Release();
    EXPECT_EQ(Sounds(), (V{DOWN, CLICK, OVER}));
    EXPECT_EQ(_Events, (Events{"A4", "A2", "A1", "A6"}));
}

TEST_F(MultiSpriteButtonTest, TheTooltipAfterHalfASecondTheDelayedTextAfterTwoAndNothingAtExactlyTwo)
{
    CMultiSpriteButton* pButton = Make("b_sound");
    ASSERT_NE(pButton, nullptr);
    CTextBox* pTip = pButton->GetTooltipBox();
    ASSERT_NE(pTip, nullptr);
    EXPECT_FALSE(pTip->IsShown());
    _Harness.MoveTo(130, 215);
    _Harness.Advance(0.4);
    EXPECT_FALSE(pTip->IsShown());
    _Harness.Advance(0.6);
    EXPECT_TRUE(pTip->IsShown());
    EXPECT_TRUE(pTip->IsTextShown());
    EXPECT_EQ(pTip->GetText(), "Okay");
    EXPECT_EQ(pTip->GetPosition(), CPoint16(130, 210));
    _Harness.Advance(1.0);
    EXPECT_EQ(pTip->GetText(), "Okay");
    _Harness.Advance(0.5);
    EXPECT_EQ(pTip->GetText(), "Hello there");
    EXPECT_TRUE(pTip->IsShown());
    // Away from it the tooltip goes at once; back over it, the delay starts again.
    _Harness.MoveTo(500, 500);
    EXPECT_FALSE(pTip->IsShown());
    _Harness.MoveTo(130, 215);
    _Harness.Advance(0.4);
    EXPECT_FALSE(pTip->IsShown());
    // Disabled, its text is hidden.
    _Harness.Advance(0.6);
    pButton->Disable();
    _Harness.Frame();
    EXPECT_FALSE(pTip->IsTextShown());
}

TEST_F(MultiSpriteButtonTest, NotooltipMakesNoBoxAndClosingCloses)
{
    const std::int32_t iWidgets = _Harness.Manager().GetObjects().GetCount();
    CMultiSpriteButton* pPlain = Make("b_notip");
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(pPlain->GetTooltipBox(), nullptr);
    EXPECT_EQ(_Harness.Manager().GetObjects().GetCount(), iWidgets + 1);
    CMultiSpriteButton* pTipped = Make("b_quad");
    CTextBox* pTip = pTipped->GetTooltipBox();
    ASSERT_NE(pTip, nullptr);
    pTipped->Close();
    EXPECT_EQ(pTipped->GetTooltipBox(), nullptr);
    _Harness.Frame();
    EXPECT_FALSE(_Harness.Manager().HasObject(pTip));
}

TEST_F(MultiSpriteButtonTest, EachTypeGetsItsDisplayObject)
{
    CMultiSpriteButton* pSprite = Make("b_quad");
    CMultiSpriteButton* pText = Make("b_text");
    CMultiSpriteButton* pCaption = Make("b_caption");
    EXPECT_FALSE(_Harness.Log().Contains("it shows nothing"));
    CMultiSpriteButton* pNothing = Make("b_nothing");
    ASSERT_NE(pSprite, nullptr);
    ASSERT_NE(pText, nullptr);
    ASSERT_NE(pCaption, nullptr);
    ASSERT_NE(pNothing, nullptr);
    EXPECT_NE(dynamic_cast<CSpriteGroup*>(pSprite->GetDisplayObject()), nullptr);
    auto* pFontText = dynamic_cast<CFontTextObject*>(pText->GetDisplayObject());
    ASSERT_NE(pFontText, nullptr);
    EXPECT_EQ(pFontText->GetString(), "Okay");
    EXPECT_EQ(pFontText->GetWidth(), 80);
    auto* pTextSprite = dynamic_cast<CSpriteObject*>(pCaption->GetDisplayObject());
    ASSERT_NE(pTextSprite, nullptr);
    EXPECT_EQ(pTextSprite->GetText(), "Okay");
    EXPECT_EQ(pCaption->GetText(), "Okay");
    EXPECT_EQ(pCaption->GetFont(), "test_font");
    // Neither a sprite nor a caption with a font: an empty text object of its size, logged.
    auto* pEmpty = dynamic_cast<CFontTextObject*>(pNothing->GetDisplayObject());
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_TRUE(pEmpty->GetString().IsEmpty());
    EXPECT_EQ(pEmpty->GetWidth(), 50);
    EXPECT_TRUE(_Harness.Log().Contains("\"b_nothing\": no sprite"));
    // Its frames and states keep working without a picture: a click through it.
    _Harness.MoveTo(420, 510);
    _Harness.Press();
    _Harness.Release();
    EXPECT_EQ(_Events, (Events{"A6", "A4", "A2", "A1", "A6"}));
}

TEST_F(MultiSpriteButtonTest, ATextOnlyButtonPlaysItsHoverSoundOnceThoughItsTextKeepsNoFrame)
{
    CMultiSpriteButton* pButton = Make("b_text");
    ASSERT_NE(pButton, nullptr);
    // b_text: 80 x 24 at (400, 300).
    _Harness.MoveTo(440, 312);
    _Harness.Frame(5);
    EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_HOVER_);
    EXPECT_EQ(Sounds(), V{OVER});
    EXPECT_EQ(_Events, Events{"A6"});
}

TEST_F(MultiSpriteButtonTest, SoundsByNameAnUnknownOneLoggedAnEmptyClickSoundTheSpritesOwn)
{
    CMultiSpriteButton* pUnknown = Make("b_unknown_sound");
    ASSERT_NE(pUnknown, nullptr);
    EXPECT_TRUE(_Harness.Log().Contains("Sound no_such_sound not found."));
    EXPECT_EQ(pUnknown->GetOverSound(), -1);
    EXPECT_EQ(pUnknown->GetClickSound(), -1);
    _Harness.MoveTo(130, 315);
    _Harness.Frame(2);
    EXPECT_EQ(pUnknown->GetState(), CEngineButton::_STATE_HOVER_);
    EXPECT_TRUE(Sounds().empty());
    CMultiSpriteButton* pTypeClick = Make("b_type_click");
    ASSERT_NE(pTypeClick, nullptr);
    EXPECT_EQ(pTypeClick->GetClickSound(), CLICK);
    pTypeClick->OnActivated();
    EXPECT_EQ(Sounds(), V{CLICK});
}

TEST_F(MultiSpriteButtonTest, TheOrientationPlacesTheSpriteInTheScreen)
{
    CMultiSpriteButton* pButton = Make("b_corner");
    ASSERT_NE(pButton, nullptr);
    _Harness.Frame();
    // (-100, -50) from the lower right corner of 1024 x 768.
    EXPECT_EQ(pButton->GetScreenPosition(), CPoint16(924, 718));
    pButton->SetPosition(CPoint16(static_cast<std::uint16_t>(-200), static_cast<std::uint16_t>(-100)));
    _Harness.Frame();
    EXPECT_EQ(pButton->GetScreenPosition(), CPoint16(824, 668));
    EXPECT_EQ(pButton->GetTypePosition(), CPoint16(static_cast<std::uint16_t>(-100), static_cast<std::uint16_t>(-50)));
}

TEST_F(MultiSpriteButtonTest, TheShortcutComesFromTheKeyName)
{
    CMultiSpriteButton* pButton = Make("b_short");
    ASSERT_NE(pButton, nullptr);
    EXPECT_FALSE(pButton->GetShortcut().IsNone());
    _Harness.Key(SDLK_ESCAPE);
    ASSERT_GE(_Events.size(), 2u);
    EXPECT_EQ(_Events[0], "A2");
    EXPECT_EQ(_Events[1], "A1");
}

TEST_F(MultiSpriteButtonTest, SetSpriteReplacesTheDisplayOnlyForAKnownType)
{
    CMultiSpriteButton* pButton = Make("b_quad");
    ASSERT_NE(pButton, nullptr);
    pButton->SetFrame(2);
    CGraphicsObject* pOld = pButton->GetDisplayObject();
    pButton->SetSprite("no_such_sprite");
    EXPECT_EQ(pButton->GetDisplayObject(), pOld);
    pButton->SetSprite("test_box");
    CGraphicsObject* pNew = pButton->GetDisplayObject();
    ASSERT_NE(pNew, pOld);
    EXPECT_TRUE(pNew->IsVisible());
    EXPECT_EQ(pNew->GetState(), 2);
    EXPECT_EQ(pButton->GetSize(), CPoint16(24, 24));
    // The new one is picked for the button; the old one is gone from the picking.
    _Harness.MoveTo(110, 110);
    EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_HOVER_);
    EXPECT_EQ(pNew->GetFrame(), 3);
}
