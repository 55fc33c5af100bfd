// The message popup on the small world: its texts and growth, one or two buttons and the
// callback, the eleven placement offsets, a right click asking for the type's settings, and a
// "DefaultPopup" that lacks a part refused whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/messagepopup.h"
#include "dialogworld.h"
#include "gamestate/callbackmessage.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/button.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/textbox.h"

namespace
{
    // The popup's type: header, lines and buttons at fixed places of a 400 x 300 window placed
    // at (300, 200) of its frame unless the test moves it; the lines stand 4 apart, the second 8 below the first; the buttons 44 above the
    // bottom, which ends 12 below them.
    std::string PopupGui(bool bLine3 = true, int iX = 300, int iY = 200)
    {
        std::string s = "guiTypes = {\n"
                        " positionType = { name = \"popup_bottom_button_pos\" position = { x = 0 y = 44 } }\n"
                        " positionType = { name = \"popup_textline_dist\" position = { x = 12 y = 4 } }\n"
                        " positionType = { name = \"popup_textline_dist_two\" position = { x = 0 y = 8 } }\n"
                        " qevdialogtype = { name = \"DefaultPopup\" position = { x = ";
        s.append(std::to_string(iX)).append(" y = ").append(std::to_string(iY)).append(" }");
        s += " size = { x = 400 y = 300 } background = \"pop_back\"\n"
                        "  guiButtonType = { name = \"pop_back\" quadTextureSprite = \"dlg_bg\" }\n"
                        "  textBoxType = { name = \"Header\" font = \"test_font\" position = { x = 10 y = 10 }"
                        " maxWidth = 380 maxHeight = 20 }\n";
        for (int i = 1; i <= 6; ++i)
            if (i != 3 || bLine3)
                s += "  textBoxType = { name = \"Line" + std::to_string(i)
                     + "\" font = \"test_font\" position = { x = 20 y = 40 } maxWidth = 360 maxHeight = 40 }\n";
        for (const auto& [pButton, iX] : {std::pair{"AgreeButton", 20}, std::pair{"DeclineButton", 280},
                                          std::pair{"CenterOK", 150}})
            s += std::string("  guiButtonType = { name = \"") + pButton
                 + "\" quadTextureSprite = \"dlg_button\" buttonFont = \"test_font\" position = { x = "
                 + std::to_string(iX) + " y = 250 } size = { x = 64 y = 32 } }\n";
        s += "  shieldtype = { name = \"LeftShield\" spriteType = \"dlg_shield\" position = { x = 20 y = 200 } }\n"
             "  shieldtype = { name = \"RightShield\" spriteType = \"dlg_shield\" position = { x = 340 y = 200 } }\n"
             " }\n}\n";
        return s;
    }

    struct SCallbackTarget
    {
        void OnMessage(const CMessage&) { ++_iCalls; }
        int _iCalls = 0;
    };

    class MessagePopupTest : public CDialogWorldTest
    {
    protected:
        void SetUp() override
        {
            CDialogWorldTest::SetUp();
            ReleaseMessageTypeDatabase();
            _pHarness->ReadGui(PopupGui());
            LoadTexts("SWE;Sweden;x\nDAN;Denmark;x\n"
                      "NEWS_HEADER;News;x\nNEWS_1;First line;x\nNEWS_2;Second line;x\nNEWS_3;*;x\n"
                      "NEWS_BTN1;Fine;x\nNEWS_BTN2;Yes;x\nNEWS_BTN3;Call back;x\n");
            _type.SetPopup(true);
        }

        void TearDown() override
        {
            CDialogWorldTest::TearDown();
            ReleaseMessageTypeDatabase();
        }

        CMessage* Copy(const char* pActor = nullptr, const char* pTarget = nullptr)
        {
            CMessage message(&_type, CList<CMessageValue>(), pActor != nullptr ? Tag(pActor) : CCountryTag(),
                             nullptr, pTarget != nullptr ? Tag(pTarget) : CCountryTag(), CString(), CId());
            return new CCallbackMessage<SCallbackTarget>(message, &_target, &SCallbackTarget::OnMessage);
        }

        CMessagePopup* Open(CMessage* pCopy, bool bCallback)
        {
            CMessagePopup* pPopup = CMessagePopup::Create(_pScreen.get(), pCopy, bCallback,
                                                          [this](CMessageType* pType) { _apSettings.push_back(pType); });
            if (pPopup != nullptr)
                _pScreen->AddDialog(pPopup);
            _pHarness->Frame();
            return pPopup;
        }

        CEngineButton* Button(CMessagePopup* pPopup, const char* pName)
        {
            return pPopup->GetWindow()->FindButton(CString(pName));
        }

        CTextBox* Box(CMessagePopup* pPopup, const char* pName)
        {
            return pPopup->GetWindow()->FindTextBox(CString(pName));
        }

        // A click where the button is drawn; the closed popups go at the poll after it.
        void ClickOn(CEngineButton* pButton)
        {
            const CPoint16 at = pButton->GetScreenPosition();
            const CPoint16 size = pButton->GetSize();
            _pHarness->MoveTo(at.x + size.x / 2, at.y + size.y / 2);
            _pHarness->Press();
            _pHarness->Release();
            _pHarness->Frame();
        }

        void Poll()
        {
            _pScreen->Poll();
            _pHarness->Frame();
        }

        CMessageType _type{CString("NEWS")};
        SCallbackTarget _target;
        std::vector<CMessageType*> _apSettings;
    };
}

TEST_F(MessagePopupTest, TheLinesLeftOutAreSkippedAndTheWindowEndsBelowTheLast)
{
    CMessagePopup* pPopup = Open(Copy(), false);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ("News", Box(pPopup, "Header")->GetText().ToStdString());
    EXPECT_EQ("First line", Box(pPopup, "Line1")->GetText().ToStdString());
    EXPECT_EQ("Second line", Box(pPopup, "Line2")->GetText().ToStdString());
    for (const char* pLine : {"Line3", "Line4", "Line5", "Line6"})
        EXPECT_TRUE(Box(pPopup, pLine)->GetText().IsEmpty()) << pLine;
    // Line1 4 below the header's text, Line2 8 below Line1's; the bottom 12 + 44 below Line2.
    const int iLine1 = 10 + Box(pPopup, "Header")->GetTextSize().y + 4;
    const int iLine2 = iLine1 + Box(pPopup, "Line1")->GetTextSize().y + 8;
    EXPECT_EQ(iLine1, static_cast<std::int16_t>(Box(pPopup, "Line1")->GetPosition().y));
    EXPECT_EQ(iLine2, static_cast<std::int16_t>(Box(pPopup, "Line2")->GetPosition().y));
    const int iHeight = 12 + 44 + iLine2 + Box(pPopup, "Line2")->GetTextSize().y;
    EXPECT_EQ(iHeight, pPopup->GetWindow()->GetBackground()->GetSize().y);
    for (const char* pButton : {"AgreeButton", "DeclineButton", "CenterOK"})
        EXPECT_EQ(iHeight - 44, Button(pPopup, pButton)->GetPosition().y) << pButton;
}

TEST_F(MessagePopupTest, OneButtonClosesWithoutTheCallbackTwoButtonsCallBackOnceFromTheSecond)
{
    CMessagePopup* pOne = Open(Copy(), true);
    ASSERT_NE(nullptr, pOne);
    EXPECT_FALSE(Button(pOne, "AgreeButton")->IsShown());
    EXPECT_FALSE(Button(pOne, "DeclineButton")->IsShown());
    EXPECT_EQ("Fine", Button(pOne, "CenterOK")->GetText().ToStdString());
    ClickOn(Button(pOne, "CenterOK"));
    EXPECT_TRUE(pOne->IsClosed());
    EXPECT_EQ(0, _target._iCalls);
    _pScreen->Poll();
    EXPECT_FALSE(_pScreen->Holds(pOne));

    _type.SetOption(true);
    CMessagePopup* pAgree = Open(Copy(), true);
    EXPECT_FALSE(Button(pAgree, "CenterOK")->IsShown());
    EXPECT_EQ("Call back", Button(pAgree, "DeclineButton")->GetText().ToStdString());
    ClickOn(Button(pAgree, "AgreeButton"));
    EXPECT_TRUE(pAgree->IsClosed());
    EXPECT_EQ(0, _target._iCalls);
    Poll();
    CMessagePopup* pDecline = Open(Copy(), true);
    ClickOn(Button(pDecline, "DeclineButton"));
    EXPECT_TRUE(pDecline->IsClosed());
    EXPECT_EQ(1, _target._iCalls);
    Poll();
    // Without a callback the second button only closes.
    CMessagePopup* pPlain = Open(Copy(), false);
    ClickOn(Button(pPlain, "DeclineButton"));
    EXPECT_TRUE(pPlain->IsClosed());
    EXPECT_EQ(1, _target._iCalls);
}

TEST_F(MessagePopupTest, PopupsCascadeOverElevenOffsetsAndTheSettingsLeaveThemOpen)
{
    // Where all twelve fit on the screen.
    _pHarness->ReadGui(PopupGui());
    std::vector<CIntPair> aPositions;
    for (int i = 0; i < 12; ++i)
    {
        CMessagePopup* pPopup = Open(Copy(), false);
        ASSERT_NE(nullptr, pPopup);
        EXPECT_EQ(i < 10 ? i + 1 : i - 10, pPopup->GetSlot()) << i;
        aPositions.push_back(pPopup->GetPosition());
    }
    // 10 pixels a slot from the eleventh's place, which is the base.
    const CIntPair base = aPositions[10];
    for (const auto& [iPopup, iOffset] : {std::pair{0, 10}, std::pair{9, 100}, std::pair{11, 10}})
        EXPECT_EQ(CIntPair(base.x + iOffset, base.y + iOffset), aPositions[static_cast<std::size_t>(iPopup)]) << iPopup;
    CMessagePopup* pLast = static_cast<CMessagePopup*>(_pScreen->_apDialogs.back());
    pLast->OpenSettings(Button(pLast, "CenterOK"));
    EXPECT_EQ(std::vector<CMessageType*>{&_type}, _apSettings);
    EXPECT_FALSE(pLast->IsClosed()) << "a right click is not the button's click";
}

// A cascaded popup that would pass an edge of the 1024 x 768 screen stands 10 pixels inside
// it; one that fits keeps its cascade place.
TEST_F(MessagePopupTest, APopupThatWouldLeaveTheScreenStandsTenPixelsInsideItsEdge)
{
    // Where the type's frame stands on the screen (a window's own position is where its top
    // left is drawn), from a popup that fits, its type at (300, 200): the first popup of a run
    // takes slot 1, (10 - 200, 10 - 50) from its type's place.
    _pHarness->ReadGui(PopupGui(true, 300, 200));
    CMessagePopup* pProbe = Open(Copy(), false);
    ASSERT_NE(nullptr, pProbe);
    ASSERT_EQ(1, pProbe->GetSlot());
    const CIntPair probe = pProbe->GetPosition();
    const CIntPair anchor(probe.x - (10 - 200) - 300, probe.y - (10 - 50) - 200);
    // The popup as laid out for its texts: as wide as its type, as high as its lines need.
    const CPoint16 size = pProbe->GetWindow()->GetBackground()->GetSize();
    const int iW = size.x;
    const int iH = size.y;
    ASSERT_TRUE(probe.x >= 10 && probe.y >= 10 && probe.x + iW <= 1014 && probe.y + iH <= 758) << "the probe fits";
    struct SCase
    {
        int iLeft, iTop;       // where the popup would stand uncorrected
        int iX, iY;            // where it stands
    };
    const SCase aCases[] = {
        {200, 150, 200, 150},                                  // inside: unchanged
        {700, 150, 1024 - 10 - iW, 150},                       // past the right edge
        {200, 700, 200, 768 - 10 - iH},                        // past the bottom
        {-30, -5, 10, 10},                                     // past the left and the top
        {1024 - iW, 768 - iH, 1024 - iW, 768 - iH},            // touching the right and bottom edges
        {1025 - iW, 769 - iH, 1024 - 10 - iW, 768 - 10 - iH},  // one pixel past them
    };
    for (const SCase& test : aCases)
    {
        ReleaseMessageTypeDatabase();
        _pHarness->ReadGui(PopupGui(true, test.iLeft - anchor.x - (10 - 200), test.iTop - anchor.y - (10 - 50)));
        CMessagePopup* pPopup = Open(Copy(), false);
        ASSERT_NE(nullptr, pPopup) << test.iLeft << "," << test.iTop;
        ASSERT_EQ(1, pPopup->GetSlot());
        const CIntPair at = pPopup->GetPosition();
        EXPECT_EQ(test.iX, at.x) << test.iLeft << "," << test.iTop;
        EXPECT_EQ(test.iY, at.y) << test.iLeft << "," << test.iTop;
    }
}

TEST_F(MessagePopupTest, APopupTypeLackingALineIsRefusedWithOneErrorLine)
{
    _pHarness->ReadGui(PopupGui(false));
    const std::size_t iErrors = Lines(_LOG_ERROR_).size();
    EXPECT_EQ(nullptr, Open(Copy(), false));
    ASSERT_EQ(iErrors + 1, Lines(_LOG_ERROR_).size());
    EXPECT_NE(std::string::npos, Lines(_LOG_ERROR_).back().find("Line3"));
    EXPECT_TRUE(_pScreen->_apDialogs.empty());
}
