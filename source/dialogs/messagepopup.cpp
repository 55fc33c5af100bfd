/*
 * Builds a popup from a message, sizes it to its text and routes its buttons. Create takes the
 * message over and checks the window type first, which is why the later steps use most text boxes
 * and buttons without testing them. The constructor then fills the texts, lays them out, sets
 * buttons and shields, and places the window, each step relying on the ones before. Two delegates
 * link the widgets to the popup and are detached in the destructor. The message stays owned by the
 * popup, so its type and values can be read until the popup is destroyed.
 */
#include "dialogs/messagepopup.h"

#include <string>

#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gameidler.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "gui/button.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/guimanager.h"
#include "gui/positiontype.h"
#include "gui/textbox.h"
#include "gui/windowtype.h"
#include "render/graphics.h"
#include "shell/qevsettings.h"

namespace
{
    // The two arrays run in parallel: entry i of the suffixes gives the text for box i. Entry 0 is
    // the header, so LayOut starts its loop at 1. Adding a line means extending both arrays and
    // the loop bounds.
    const char* const TEXT_BOXES[7] = {"Header", "Line1", "Line2", "Line3", "Line4", "Line5", "Line6"};
    const char* const TEXT_SUFFIXES[7] = {"_HEADER", "_1", "_2", "_3", "_4", "_5", "_6"};
    const char* const BUTTONS[3] = {"AgreeButton", "DeclineButton", "CenterOK"};
    const char* const POSITIONS[3] = {"popup_bottom_button_pos", "popup_textline_dist", "popup_textline_dist_two"};

    // A missing position type gives (0, 0), which would lay lines out without gaps; CheckType has
    // ruled that out before a popup is made.
    CIntPair FindPosition(CGuiManager* pManager, const char* pName)
    {
        const CPositionType* pType = dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName)));
        return pType != nullptr ? pType->GetPosition() : CIntPair(0, 0);
    }

    // Puts y in the high and x in the low 16 bits. The casts to 16 bits keep a negative x out of
    // the upper half: x = -1, y = 2 gives 0x0002FFFF, where an uncast -1 would set every bit and
    // lose y.
    std::uint32_t Pack(std::int32_t iX, std::int32_t iY)
    {
        return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(iY)) << 16)
               | static_cast<std::uint16_t>(iX);
    }

    bool Counts(const CCountryTag& tag) { return tag.NamesCountry(); }
}

bool CMessagePopup::CheckType(CGuiManager* pManager)
{
    if (pManager == nullptr)
        return false;
    // Collects every missing name before logging, so one line tells all that the interface lacks.
    // A null manager returns earlier and logs nothing.
    std::string sMissing;
    const CWindowType* pType = dynamic_cast<const CWindowType*>(pManager->FindType(CString(WINDOW_TYPE)));
    if (pType == nullptr)
        sMissing = " the type itself";
    else
    {
        for (const char* pName : TEXT_BOXES)
            if (pType->GetChildType(CString(pName)) == nullptr)
                sMissing += std::string(" ") + pName;
        for (const char* pName : BUTTONS)
            if (pType->GetChildType(CString(pName)) == nullptr)
                sMissing += std::string(" ") + pName;
    }
    // Checked even when the window type itself is missing, as position types are looked up on
    // their own.
    for (const char* pName : POSITIONS)
        if (dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName))) == nullptr)
            sMissing += std::string(" ") + pName;
    if (sMissing.empty())
        return true;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
        << "No message popup: \"" << WINDOW_TYPE << "\" lacks" << sMissing << std::endl;
    return false;
}

CMessagePopup* CMessagePopup::Create(CGameIdler* pScreen, CMessage* pMessage, bool bCallback,
                                     FOpenSettings openSettings)
{
    if (pMessage == nullptr || pScreen == nullptr || !CheckType(pScreen->GetGuiManager()))
    {
        // The message is taken over on failure too, so the caller must not touch or delete it
        // after a null result.
        delete pMessage;
        return nullptr;
    }
    return new CMessagePopup(pScreen, pMessage, bCallback, std::move(openSettings));
}

CMessagePopup::CMessagePopup(CGameIdler* pScreen, CMessage* pMessage, bool bCallback, FOpenSettings openSettings)
    : CDialog(pScreen, CString(WINDOW_TYPE)),
      _pMessage(pMessage),
      _bCallback(bCallback),
      _bDeclineCalls(false),
      _OpenSettings(std::move(openSettings)),
      _CenterDelegate(this, &CMessagePopup::OnCenterOK),
      _SettingsDelegate(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        &CMessagePopup::OpenSettings),
      _iSlot(0)
{
    // Without a window no listener is added and no text set; the destructor makes the same test
    // and has nothing to undo.
    if (_pWindow == nullptr)
        return;
    if (CButton* pBackground = _pWindow->GetBackground())
        pBackground->AddListener(&_SettingsDelegate);
    for (const char* pName : BUTTONS)
        if (CEngineButton* pButton = _pWindow->FindButton(CString(pName)))
            pButton->AddListener(&_SettingsDelegate);
    // The order matters: LayOut measures the texts set here, and Place reads the background size
    // that LayOut has grown.
    SetTexts();
    LayOut();
    SetButtons();
    SetShields();
    Place();
    const CString& sType = _pMessage->GetType()->GetName();
    // The curia's news stays above the other popups.
    if (sType == "CARDINALBRIBE" || sType == "WECARDINALBRIBE" || sType == "WEFCARDINABRIBE"
        || sType == "CURIACONTROLLER")
        _pWindow->BringToFront();
    else
        _pWindow->SendToBack();
}

CMessagePopup::~CMessagePopup()
{
    if (_pWindow == nullptr)
        return;
    // The delegates are members and die with the popup, so the widgets must drop them first or
    // they would keep dangling pointers.
    if (CButton* pBackground = _pWindow->GetBackground())
        pBackground->RemoveListener(&_SettingsDelegate);
    for (const char* pName : BUTTONS)
    {
        if (CEngineButton* pButton = _pWindow->FindButton(CString(pName)))
        {
            pButton->RemoveListener(&_SettingsDelegate);
            // The centre delegate was added to CenterOK alone, and only on a one-button popup, yet
            // it is removed from all three; RemoveListener has to accept a listener it does not
            // hold.
            pButton->RemoveListener(&_CenterDelegate);
        }
    }
}

void CMessagePopup::SetTexts()
{
    const CString& sType = _pMessage->GetType()->GetName();
    for (int i = 0; i < 7; ++i)
    {
        // The key is the type's name plus the suffix, such as CURIACONTROLLER_HEADER or
        // CURIACONTROLLER_1. A text that comes back equal to its own key counts as absent and is
        // blanked below.
        CText text = CTextRequest(__FILE__, __LINE__).GetText(sType + TEXT_SUFFIXES[i]);
        for (const CMessageValue& value : _pMessage->GetValues())
            value.ApplyTo(text);
        CString sText = text.GetString(GetQevSettings().GetLanguage());
        // A line the texts leave out is written "*".
        if (sText == "*" || sText == sType + TEXT_SUFFIXES[i])
            sText = CString();
        // An empty text is written too, since LayOut recognises a skipped line by its empty box.
        if (CTextBox* pBox = _pWindow->FindTextBox(CString(TEXT_BOXES[i])))
            pBox->SetText(sText);
    }
}

void CMessagePopup::LayOut()
{
    CGuiManager* pManager = _pIdler->GetGuiManager();
    const CIntPair lineGap = FindPosition(pManager, "popup_textline_dist");
    const CIntPair secondGap = FindPosition(pManager, "popup_textline_dist_two");
    const CIntPair bottom = FindPosition(pManager, "popup_bottom_button_pos");
    CTextBox* pHeader = _pWindow->FindTextBox(CString("Header"));
    // iY is the running lower edge of the text. With a header at 20 that is 30 tall it starts at
    // 50; a line gap of 5 puts a 20 tall Line1 at 55, and a second gap of 12 puts Line2 at 87.
    std::int32_t iY = static_cast<std::int16_t>(pHeader->GetPosition().y) + pHeader->GetTextSize().y;
    for (int i = 1; i < 7; ++i)
    {
        CTextBox* pLine = _pWindow->FindTextBox(CString(TEXT_BOXES[i]));
        // A skipped line takes neither height nor gap, so the lines after it move up.
        if (pLine->GetText().IsEmpty())
            continue;
        iY += i == 2 ? secondGap.y : lineGap.y;
        pLine->SetPosition(Pack(static_cast<std::int16_t>(pLine->GetPosition().x), iY));
        iY += pLine->GetTextSize().y;
    }
    // The x part of the line gap serves as a vertical margin here. With x = 10, bottom.y = 40 and
    // text ending at 107 the height is 157, and the buttons stand at 157 - 40 = 117, ten below the
    // text.
    std::int32_t iHeight = lineGap.x + bottom.y + iY;
    if (CButton* pBackground = _pWindow->GetBackground())
    {
        pBackground->SetSize(static_cast<std::uint16_t>(pBackground->GetSize().x), static_cast<std::uint16_t>(iHeight));
        // Read back so that the buttons follow the height the background really took.
        iHeight = pBackground->GetSize().y;
    }
    for (const char* pName : BUTTONS)
    {
        CEngineButton* pButton = _pWindow->FindButton(CString(pName));
        pButton->SetPosition(CPoint16(pButton->GetPosition().x, static_cast<std::int16_t>(iHeight - bottom.y)));
    }
}

void CMessagePopup::SetButtons()
{
    const CMessageType& type = *_pMessage->GetType();
    auto caption = [&](const char* pSuffix) {
        return CTextRequest(__FILE__, __LINE__).GetText(type.GetName() + pSuffix).GetString(GetQevSettings().GetLanguage());
    };
    CEngineButton* pAgree = _pWindow->FindButton(CString("AgreeButton"));
    CEngineButton* pDecline = _pWindow->FindButton(CString("DeclineButton"));
    CEngineButton* pCenter = _pWindow->FindButton(CString("CenterOK"));
    // With the option flag the two outer buttons stay and take the _BTN2 and _BTN3 captions;
    // otherwise only CenterOK stays, with _BTN1. The decline flag is set in the first case alone,
    // so a one-button popup does not run the callback through OnDecline.
    if (type.HasOption())
    {
        pCenter->Hide();
        pAgree->SetText(caption("_BTN2"), CString());
        pDecline->SetText(caption("_BTN3"), CString());
        // The decline button's handler runs the callback (OnDecline).
        _bDeclineCalls = _bCallback;
        return;
    }
    pAgree->Hide();
    pDecline->Hide();
    pCenter->AddListener(&_CenterDelegate);
    pCenter->SetText(caption("_BTN1"), CString());
}

void CMessagePopup::SetShields()
{
    const CCountryTag actor = _pMessage->GetActor();
    const CCountryTag target = _pMessage->GetTarget();
    // One valid country fills both shields; with none the shields are left as they are.
    if (Counts(actor) && Counts(target))
    {
        SetLeftShield(actor);
        SetRightShield(target);
    }
    else if (Counts(actor) || Counts(target))
    {
        const CCountryTag& only = Counts(actor) ? actor : target;
        SetLeftShield(only);
        SetRightShield(only);
    }
}

void CMessagePopup::Place()
{
    _iSlot = GetMessageTypeDatabase()->NextSlot();
    // In the window's own frame (its orientation's), where its type placed it.
    const CIntPair own = GetPosition();
    // Each slot shifts the popup by 10 in both directions. From an own position of (500, 300),
    // slot 3 gives (330, 280).
    const CIntPair placed(own.x + 10 * _iSlot - 200, own.y + 10 * _iSlot - 50);
    SetPosition(placed);
    // Kept on the screen, 10 pixels from an edge it would pass. A top window's own position is
    // where its top left is drawn; its graphics group stands half a screen from it, in the
    // scene's centred frame, and tells nothing of the edges.
    CDialogWindow* pWindow = GetWindow();
    if (pWindow == nullptr || g_pGraphics == nullptr)
        return;
    const CIntPair screen = g_pGraphics->GetScreenSize();
    // The laid-out size: the background was drawn at the popup's grown height.
    const CPoint16 size = pWindow->GetBackground() != nullptr ? pWindow->GetBackground()->GetSize() : pWindow->GetWindowSize();
    // Returns the correction, not the new position. At 1000 with size 300 on a screen of 1280 it
    // gives -30, so the popup ends at 1270; at -25 it gives 35, so the popup starts at 10. A popup
    // that just touches an edge is not moved.
    const auto Shift = [](int iAt, int iSize, int iScreen) {
        if (iAt + iSize > iScreen)
            return iScreen - 10 - iSize - iAt;
        return iAt < 0 ? 10 - iAt : 0;
    };
    const int iDx = Shift(placed.x, size.x, screen.x);
    const int iDy = Shift(placed.y, size.y, screen.y);
    if (iDx != 0 || iDy != 0)
        SetPosition(CIntPair(placed.x + iDx, placed.y + iDy));
}

void CMessagePopup::OnDecline()
{
    if (_bDeclineCalls)
        OnCallback();
    else
        Close();
}

void CMessagePopup::OnCenterOK() { Close(); }

void CMessagePopup::OnCallback()
{
    // Runs while the popup still holds the message, hence before Close. There is no test for a
    // callback here; OnDecline makes that choice through its flag.
    _pMessage->Activate();
    Close();
}

void CMessagePopup::OpenSettings(CGuiElement*)
{
    // Calling an empty std::function would throw, so a popup made without a handler ignores the
    // click.
    if (_OpenSettings)
        _OpenSettings(_pMessage->GetType());
}
