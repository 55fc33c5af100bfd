// The bundled interface sprites on the GUI toolkit's buttons, drawn by the OpenGL back end
// under SDL's offscreen driver from the world's core.gfx and core.gui: the standard button in
// its four states with each face's colour at its centre, a captioned button, a check box
// unchecked and checked, a radio group with one member selected, the four icons with an
// idle tint, and the window background drawn at the size its button is given. Each frame is
// also saved as a bitmap in the temporary folder (QEV_SCREENSHOT_DIR when set) for a look.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/languagesetting.h"
#include "gui/button.h"
#include "gui/buttontype.h"
#include "gui/checkbox.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/multispritebutton.h"
#include "gui/radiobuttongroup.h"
#include "gui/scrollbartype.h"
#include "pixeltest.h"

using namespace pixeltest;

namespace
{
// The frame must hold everything the tests place: the fourth standard button, the furthest right,
// ends at 472 + 128 = 600.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// Three radio buttons 40 pixels apart, listed in the group by name and then defined. The check
// test samples each 16 pixels in from its position, at x 316, 356 and 396, so the positions here
// and the points there must change together.
const char* const GUI_TEXT = R"(guiTypes = {
    radioButtonGroupType = {
        name = "gl_radio"
        radioButton = "gl_radio_a"
        radioButton = "gl_radio_b"
        radioButton = "gl_radio_c"
        guiButtonType = {
            name = "gl_radio_a"
            quadTextureSprite = "GFX_standard_radio"
            position = { x = 300 y = 300 }
        }
        guiButtonType = {
            name = "gl_radio_b"
            quadTextureSprite = "GFX_standard_radio"
            position = { x = 340 y = 300 }
        }
        guiButtonType = {
            name = "gl_radio_c"
            quadTextureSprite = "GFX_standard_radio"
            position = { x = 380 y = 300 }
        }
    }
})";

// Takes one of the colour arrays below. The call is qualified because this overload hides the
// three-number one inside the unnamed namespace, and an unqualified call would not compile.
std::uint32_t Rgb(const int (&a)[3]) { return pixeltest::Rgb(a[0], a[1], a[2]); }

// The faces' colours as interface.txt paints them.
const int NORMAL[3] = {58, 92, 140};
const int PRESSED[3] = {36, 58, 96};
const int OVER[3] = {86, 126, 184};
const int DISABLED[3] = {96, 96, 100};
// A check box or radio button shows FIELD at its centre when unchecked and GOLD when checked.
const int FIELD[3] = {24, 28, 36};
const int GOLD[3] = {230, 190, 70};

// Opens the graphics first and builds the GUI manager on top of them, then takes both down in the
// reverse order. A fatal failure in SetUp skips the test body but still runs TearDown, where
// deleting a manager that is still null does nothing.
class ButtonsPixelsTest : public GlGraphicsTest
{
protected:
    void SetUp() override
    {
        Open("buttons", WIDTH, HEIGHT, "interface/fonts.gfx");
        ASSERT_NE(_pGraphics, nullptr);
        ASSERT_TRUE(OpenCoreGui(_pManager, _Language, GUI_TEXT, "gl.gui").IsEmpty());
    }

    void TearDown() override
    {
        // The manager goes before the graphics it was opened on. The language setting, being a
        // member, outlives both.
        delete _pManager;
        Close();
    }

    void Draw(const char* pName) { DrawScreen(std::string("buttons-") + pName); }

    // Makes a button of the named type, shown in the given state: 0 normal, 1 pressed, 2 over, 3
    // disabled. Gives null when the type cannot be created, so callers assert on the result before
    // using it.
    CMultiSpriteButton* Button(const char* pType, int x, int y, std::uint32_t iState)
    {
        CMultiSpriteButton* pButton = _pManager->CreateMultiSpriteButton(pType);
        if (pButton == nullptr)
            return nullptr;
        // The coordinates are cut to 16 unsigned bits, so a negative one would wrap round to a
        // large value.
        pButton->SetPosition(CPoint16(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)));
        pButton->Show();
        pButton->SetState(iState);
        pButton->UpdateVisual(nullptr);
        return pButton;
    }

    CLanguageSetting _Language;
    CGuiManager* _pManager = nullptr;
};
}

TEST_F(ButtonsPixelsTest, EverySpriteTheStandardTypesNameIsBundled)
{
    std::vector<std::pair<CString, CString>> aMissing;
    // The callback captures nothing, so the list travels through the untyped argument and is cast
    // back inside.
    _pManager->GetTypes().Walk(
        [](CGuiType* pType, void* pArgument) {
            auto& aMissing = *static_cast<std::vector<std::pair<CString, CString>>*>(pArgument);
            CGraphics* pGraphics = pType->GetGraphics();
            if (auto* pButton = dynamic_cast<CButtonType*>(pType))
            {
                const CString& sSprite = pButton->GetQuadTextureSprite();
                // A button type that names no sprite is passed over; only a name without a sprite
                // type behind it counts as missing.
                if (!sSprite.IsEmpty() && !pGraphics->HasSpriteType(sSprite))
                    aMissing.emplace_back(pType->GetName(), sSprite);
            }
            else if (auto* pBar = dynamic_cast<CScrollbarType*>(pType))
            {
                // A scroll bar holds the names of its parts, not of sprites. Each is first
                // resolved to a button type, and a name that resolves to none is skipped without a
                // report.
                for (const CString& sPart :
                     {pBar->GetSlider(), pBar->GetTrack(), pBar->GetLeftButton(), pBar->GetRightButton()})
                    if (CButtonType* pPart = pBar->FindPartType(sPart))
                        if (!pGraphics->HasSpriteType(pPart->GetQuadTextureSprite()))
                            aMissing.emplace_back(sPart, pPart->GetQuadTextureSprite());
            }
        },
        &aMissing);
    // These failures are not fatal, so one run lists every missing sprite.
    for (const auto& missing : aMissing)
        ADD_FAILURE() << missing.first << " names " << missing.second;
    // The walk looks only at button and scroll bar types, so the icons' sprite is asked for by
    // name.
    EXPECT_TRUE(_pGraphics->HasSpriteType("GFX_standard_icons"));
}

TEST_F(ButtonsPixelsTest, TheStandardButtonShowsEachFacesColourAtItsCentre)
{
    // The index is also the state handed to Button, so the order of the faces must follow the
    // state numbers.
    const int (*aFaces[4])[3] = {&NORMAL, &PRESSED, &OVER, &DISABLED};
    CMultiSpriteButton* apButtons[4] = {};
    for (std::uint32_t i = 0; i < 4; ++i)
    {
        // A step of 144 leaves 16 pixels between buttons 128 wide: they start at x 40, 184, 328
        // and 472. The samples 4 pixels outside a face therefore land in a gap and not on a
        // neighbour.
        apButtons[i] = Button("standardButton", 40 + 144 * static_cast<int>(i), 60, i);
        ASSERT_NE(apButtons[i], nullptr);
    }
    CMultiSpriteButton* pCaption = Button("standardTextButton", 40, 160, 0);
    ASSERT_NE(pCaption, nullptr);
    pCaption->SetText("Quendravel", CString());
    Draw("standard");
    EXPECT_EQ(apButtons[0]->GetSize(), CPoint16(128, 32));
    for (int i = 0; i < 4; ++i)
    {
        const int x = 40 + 144 * i;
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(At(x + 64, 60 + 16), Rgb(*aFaces[i]), 4));
        EXPECT_TRUE(Near(At(x + 20, 60 + 12), Rgb(*aFaces[i]), 4));
        // Nothing around the face.
        EXPECT_FALSE(Lit(At(x + 64, 60 - 4)));
        EXPECT_FALSE(Lit(At(x + 64, 60 + 36)));
        EXPECT_FALSE(Lit(At(x - 4, 60 + 16)));
    }
    // The caption: text brighter than the face in the middle, the face at the ends.
    {
        const int x = 40;
        int iLit = 0;
        int iFace = 0;
        for (int px = x + 24; px < x + 104; ++px)
            for (int py = 160 + 8; py < 160 + 24; ++py)
            {
                // Judged by the green byte: the face has 92 there, so above 200 can only be text.
                // Blended pixels at the edges of the letters may fall in neither count, which is
                // why both limits sit far below the 80 x 16 = 1280 pixels looked at.
                const std::uint32_t p = At(px, py);
                if (((p >> 8) & 0xFF) > 200)
                    ++iLit;
                else if (Near(p, Rgb(NORMAL), 6))
                    ++iFace;
            }
        EXPECT_GT(iLit, 60);
        EXPECT_GT(iFace, 400);
        EXPECT_TRUE(Near(At(x + 6, 160 + 16), Rgb(NORMAL), 4));
        EXPECT_FALSE(Lit(At(x + 64, 160 + 36)));
    }
}

TEST_F(ButtonsPixelsTest, ACheckBoxAndARadioGroupDifferAtTheirCentresByTheirCheck)
{
    CCheckBox* pOff = _pManager->CreateCheckBox("standardCheckBox");
    CCheckBox* pOn = _pManager->CreateCheckBox("standardCheckBox");
    ASSERT_NE(pOff, nullptr);
    ASSERT_NE(pOn, nullptr);
    // Position packed in one number, x in the low 16 bits and y in the high 16: here (100, 300),
    // sampled below at (116, 316).
    pOff->SetPosition(100 | (300u << 16));
    pOn->SetPosition(150 | (300u << 16));
    pOff->Show();
    pOn->Show();
    pOn->Check();
    pOff->UpdateLook();
    pOn->UpdateLook();
    CRadioButtonGroup* pGroup = _pManager->CreateRadioButtonGroup("gl_radio");
    ASSERT_NE(pGroup, nullptr);
    ASSERT_EQ(pGroup->GetMemberCount(), 3u);
    for (const char* pName : {"gl_radio_a", "gl_radio_b", "gl_radio_c"})
        pGroup->FindMember(pName)->Show();
    // Selecting the middle member must leave the other two unchecked, so all three centres are
    // sampled.
    pGroup->Select("gl_radio_b");
    for (const char* pName : {"gl_radio_a", "gl_radio_b", "gl_radio_c"})
        pGroup->FindMember(pName)->UpdateLook();
    Draw("checks");
    EXPECT_TRUE(Near(At(116, 316), Rgb(FIELD), 4));
    EXPECT_TRUE(Near(At(166, 316), Rgb(GOLD), 4));
    // The check box's light frame around the field.
    EXPECT_TRUE(Near(At(105, 316), pixeltest::Rgb(150, 160, 180), 4));
    EXPECT_TRUE(Near(At(316, 316), Rgb(FIELD), 4));
    EXPECT_TRUE(Near(At(356, 316), Rgb(GOLD), 4));
    EXPECT_TRUE(Near(At(396, 316), Rgb(FIELD), 4));
    // Disabled, the box is grey.
    pOn->Disable();
    Draw("checks-disabled");
    // The same point that was gold in the first frame, although the box has not been unchecked.
    EXPECT_TRUE(Near(At(166, 316), pixeltest::Rgb(60, 60, 64), 4));
}

TEST_F(ButtonsPixelsTest, TheIconsByTheirFrameAndTintedWhileThePointerIsAway)
{
    const int aColours[4][3] = {{236, 200, 84}, {240, 220, 200}, {64, 168, 72}, {60, 110, 210}};
    for (int i = 0; i < 4; ++i)
    {
        CIcon* pIcon = _pManager->CreateIcon("standardIcon", nullptr);
        ASSERT_NE(pIcon, nullptr);
        pIcon->SetPosition(CIntPair(100 + 48 * i, 380));
        // Frames count from 1, so icon 0 shows frame 1.
        pIcon->SetFrame(i + 1);
        pIcon->Show();
        if (i == 0)
        {
            // Only the first icon is tinted; the other three must show their plain colours.
            pIcon->SetIdleColour("idle", 0.5f, 0.5f, 0.5f, 1.0f, true);
            pIcon->Update(nullptr);
        }
    }
    Draw("icons");
    // The first colour, 236, 200, 84, multiplied by the tint of 0.5 gives 118, 100, 42.
    EXPECT_TRUE(Near(At(100 + 16, 380 + 16), pixeltest::Rgb(118, 100, 42), 6));
    for (int i = 1; i < 4; ++i)
    {
        const std::uint32_t iColour = pixeltest::Rgb(aColours[i][0], aColours[i][1], aColours[i][2]);
        EXPECT_TRUE(Near(At(100 + 48 * i + 16, 380 + 16), iColour, 4)) << i;
    }
    // The coin's transparent corners show the black behind.
    EXPECT_FALSE(Lit(At(100 + 1, 380 + 1)));
}

TEST_F(ButtonsPixelsTest, TheWindowBackgroundIsDrawnAtTheSizeItsButtonIsGiven)
{
    CButton* pBackground = _pManager->CreateButton("standardWindowBackground");
    ASSERT_NE(pBackground, nullptr);
    pBackground->Place(CPoint16(200, 100));
    pBackground->SetSize(240, 160);
    pBackground->Show();
    Draw("window");
    EXPECT_EQ(pBackground->GetSize(), CPoint16(240, 160));
    const std::uint32_t iFace = pixeltest::Rgb(44, 52, 64);
    EXPECT_TRUE(Near(At(200 + 120, 100 + 80), iFace, 4));
    // Ten pixels short of the far corner on both axes, so a background drawn smaller than the size
    // it was given would fail here.
    EXPECT_TRUE(Near(At(200 + 230, 100 + 150), iFace, 4));
    // The light edge at its top left, nothing past its size.
    EXPECT_TRUE(Near(At(200 + 2, 100 + 80), pixeltest::Rgb(110, 124, 146), 4));
    // Four pixels past the right edge at 240, and below that four past the bottom edge at 160.
    EXPECT_FALSE(Lit(At(200 + 244, 100 + 80)));
    EXPECT_FALSE(Lit(At(200 + 120, 100 + 164)));
}
