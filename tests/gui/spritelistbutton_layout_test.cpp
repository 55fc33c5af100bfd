// The sprite list button's extra sprites: the columns they fill from the last row up, a
// sprite taller than the button (one row, no division by zero), a list without "sprites",
// unknown and empty names, and the state frames the extras follow.
#include <gtest/gtest.h>

#include "buttontest.h"
#include "gui/buttontype.h"
#include "gui/spritelistbutton.h"
#include "render/graphicsobject.h"
#include "render/propertylist.h"

namespace
{
class SpriteListButtonTest : public buttontest::ButtonTest
{
protected:
    // b_list: a display of 100 x 40 at (600, 400), with the sprites of the list.
    CSpriteListButton* Make(const char* pSprites)
    {
        auto* pType = dynamic_cast<CButtonType*>(_Harness.Manager().FindType("b_list"));
        CSpriteListButton* pButton = pType->CreateSpriteListButton(&_Harness.Graphics(), &_Harness.Manager(), nullptr,
                                                                   1024, 768);
        _Harness.Manager().AddObject(pButton);
        pButton->Show();
        CPropertyList properties;
        if (pSprites != nullptr)
            properties.Add("sprites", pSprites);
        pButton->ApplyProperties(properties);
        _Properties = properties;
        // The world matrices are set by a screen pass.
        _Harness.Frame();
        return pButton;
    }

    static CPoint16 At(CGraphicsObject* pObject)
    {
        const CVector2 position = pObject->GetPosition();
        return CPoint16(static_cast<std::uint16_t>(position.x), static_cast<std::uint16_t>(position.y));
    }

    CPropertyList _Properties;
};
}

TEST_F(SpriteListButtonTest, ThreeSpritesTwoToAColumnFillTheirColumnsFromTheLastRowUp)
{
    CSpriteListButton* pButton = Make("test_small;test_small;test_small");
    const auto& apSprites = pButton->GetExtraSprites();
    ASSERT_EQ(apSprites.size(), 3u);
    // k = 40 / 16 = 2; s = (100 - 16) / (3 / 2) = 84.
    EXPECT_EQ(At(apSprites[0]), CPoint16(600, 416));
    EXPECT_EQ(At(apSprites[1]), CPoint16(600, 400));
    EXPECT_EQ(At(apSprites[2]), CPoint16(684, 416));
    for (CGraphicsObject* pSprite : apSprites)
        EXPECT_EQ(pSprite->GetFrame(), 1);
}

TEST_F(SpriteListButtonTest, ASpriteTallerThanTheButtonMakesOneRow)
{
    CSpriteListButton* pButton = Make("test_tall;test_tall");
    const auto& apSprites = pButton->GetExtraSprites();
    ASSERT_EQ(apSprites.size(), 2u);
    // k = 40 / 48 is 0, taken as 1; s = (100 - 16) / 2 = 42.
    EXPECT_EQ(At(apSprites[0]), CPoint16(600, 400));
    EXPECT_EQ(At(apSprites[1]), CPoint16(642, 400));
}

TEST_F(SpriteListButtonTest, AListWithoutSpritesGainsAnEmptyEntryAndUnknownOrEmptyNamesAreSkipped)
{
    CSpriteListButton* pNone = Make(nullptr);
    EXPECT_TRUE(pNone->GetExtraSprites().empty());
    ASSERT_NE(_Properties.Find("sprites"), nullptr);
    EXPECT_TRUE(_Properties.Find("sprites")->IsEmpty());
    CSpriteListButton* pSome = Make("no_such_sprite;;test_small");
    ASSERT_EQ(pSome->GetExtraSprites().size(), 1u);
    EXPECT_TRUE(_Harness.Log().Contains("no_such_sprite"));
}

TEST_F(SpriteListButtonTest, TheExtrasFollowTheButtonsStateFramesAndItsVisibility)
{
    CSpriteListButton* pButton = Make("test_small;test_small");
    pButton->Disable();
    _Harness.Frame();
    for (CGraphicsObject* pSprite : pButton->GetExtraSprites())
        EXPECT_EQ(pSprite->GetFrame(), 4);
    pButton->Enable();
    _Harness.MoveTo(650, 420);
    EXPECT_EQ(pButton->GetState(), CEngineButton::_STATE_HOVER_);
    for (CGraphicsObject* pSprite : pButton->GetExtraSprites())
        EXPECT_EQ(pSprite->GetFrame(), 3);
    pButton->Hide();
    for (CGraphicsObject* pSprite : pButton->GetExtraSprites())
        EXPECT_FALSE(pSprite->IsVisible());
}
