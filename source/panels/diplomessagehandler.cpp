/*
 * Turns waiting proposals into a row of icons and settles them by click or by date. AddIcon wraps
 * a dialog in an icon, and the handler's Update asks the icons whether they stay. A click deletes
 * no icon: it sets the done mark, and the next Update removes the icon and lays the row out again.
 * The dialog belongs to the icon while its pointer is set, so the pointer is cleared when the
 * dialog passes to the screen. The container has to forget the icon windows before they close.
 */
#include "panels/diplomessagehandler.h"

#include <cmath>

#include "dialogs/dialog.h"
#include "dialogs/diplomacydialogs.h"
#include "diplomacy/diplomaticaction.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/multispritebutton.h"
#include "gui/positiontype.h"
#include "panels/subviewsupport.h"
#include "render/graphicsobject.h"
#include "shell/soundsystem.h"

namespace
{
    const char* const ENTRY_TYPE = "diplomessageicon_entry_window";
    const char* const BUTTON = "diplomessageicon_button";
    const char* const FLAG = "flag";
    const char* const OFFSET_TYPE = "diplomessageicon_offset";
    const char* const OWNER_NAME = "diplo_message";

    // Indexed by type less one, so 1 gives ICON_RM and 12 gives ICON_REPAYLOAN. The plain type
    // number is also the button's frame, so both orders must agree.
    const char* const TYPE_KEYS[12] = {"ICON_RM",      "ICON_PEACE",  "ICON_ALLIANCE", "ICON_TRADE",
                                       "ICON_ANNEX",   "ICON_VASSAL", "ICON_ASKMIL",   "ICON_OFFACC",
                                       "ICON_CALLALLY", "ICON_OFFERLOAN", "ICON_PROVSALE", "ICON_REPAYLOAN"};

    CDate DaysAfter(const CDate& date, int iDays) { return CDate::FromTotalDays(date.GetTotalDays() + iDays); }
}

// The window stays null without a manager or the interface type. The other methods allow for that,
// so the proposal keeps its dates and still declines on time.
CDiploMessageIcon::CDiploMessageIcon(CDialog* pDialog, std::int32_t iType, CDiploMessageHandler* pHandler,
                                     const CCountryTag& country, const CDate& created)
    : _pDialog(pDialog),
      _iType(iType),
      _country(country),
      _pHandler(pHandler),
      _created(created),
      _reminder(DaysAfter(created, REMINDER_DAYS)),
      _expiry(DaysAfter(created, EXPIRY_DAYS)),
      _ClickDelegate(this, &CDiploMessageIcon::Open),
      _RightClickDelegate(this)
{
    _RightClickDelegate.SetRightClick(&CDiploMessageIcon::Decline);
    CGameIdler* pIdler = _pHandler != nullptr ? _pHandler->GetIdler() : nullptr;
    CGuiManager* pManager = pIdler != nullptr ? pIdler->GetGuiManager() : nullptr;
    if (pManager != nullptr && pManager->FindType(CString(ENTRY_TYPE)) != nullptr)
        _pWindow = pManager->CreateWindow(CString(ENTRY_TYPE), pIdler->GetScene());
    if (_pWindow != nullptr)
    {
        if (CEngineButton* pButton = _pWindow->FindButton(CString(BUTTON)))
        {
            pButton->SetFrame(_iType);
            pButton->AddListener(&_ClickDelegate);
            pButton->AddListener(&_RightClickDelegate);
        }
        if (CInstantTextBox* pFlag = _pWindow->FindInstantTextBox(CString(FLAG)))
            pFlag->SetText(CString("@") + _country.GetLetters());
        _pWindow->Hide();
        // The window's word reaches its children; the button gets it by name as well, so the
        // tooltip builder routes it here whatever kind of button the file makes.
        _pWindow->SetOwnerName(CString(OWNER_NAME));
        if (CGuiElement* pButton = GetButton())
            pButton->SetOwnerName(CString(OWNER_NAME));
        if (CGuiElement* pFlag = GetFlag())
            pFlag->SetOwnerName(CString(OWNER_NAME));
    }
    if (_pDialog != nullptr)
        _pDialog->Hide();
}

CDiploMessageIcon::~CDiploMessageIcon()
{
    delete _pDialog;
    if (_pWindow == nullptr)
        return;
    // The delegates are members and die with the icon, so the button must drop them while both
    // still exist.
    if (CEngineButton* pButton = _pWindow->FindButton(CString(BUTTON)))
    {
        pButton->RemoveListener(&_ClickDelegate);
        pButton->RemoveListener(&_RightClickDelegate);
    }
    _pWindow->Hide();
    _pWindow->Close();
}

CGuiElement* CDiploMessageIcon::GetButton() const
{
    return _pWindow != nullptr ? _pWindow->FindButton(CString(BUTTON)) : nullptr;
}

CGuiElement* CDiploMessageIcon::GetFlag() const
{
    return _pWindow != nullptr ? _pWindow->FindInstantTextBox(CString(FLAG)) : nullptr;
}

void CDiploMessageIcon::SetFade(float fFade)
{
    _fFade = fFade;
    if (_pWindow == nullptr)
        return;
    if (auto* pButton = dynamic_cast<CMultiSpriteButton*>(_pWindow->FindButton(CString(BUTTON))))
        if (CGraphicsObject* pDisplay = pButton->GetDisplayObject())
            pDisplay->SetAlpha(fFade);
}

// For an icon made on day 1000 the reminder is 1024 and the expiry 1031. Once placed it blinks on
// days 1025 to 1030, neither blinks nor declines on 1031, and declines on the first call from day
// 1032 on.
bool CDiploMessageIcon::Update(double dElapsed)
{
    if (_bDone)
        return false;
    const std::int64_t iToday = GetGameState().GetDate().GetTotalDays();
    if (_bShown && _reminder.GetTotalDays() < iToday && iToday < _expiry.GetTotalDays())
    {
        // Faded for the first tenth of every half second.
        const auto iTenths = static_cast<std::int64_t>(std::floor(dElapsed * 10.0));
        // At 1.03 seconds the tenths are 10, the remainder is 0 and the factor 0.1; at 1.23 they
        // are 12, the remainder is 2 and the factor 1.0.
        SetFade(iTenths % 5 == 0 ? 0.1f : 1.0f);
        return true;
    }
    if (iToday > _expiry.GetTotalDays())
    {
        if (_pDialog != nullptr)
            _pDialog->OnDecline();
        _bDone = true;
        return false;
    }
    return true;
}

// The pointer is cleared before the dialog is shown, so neither the expiry nor the destructor
// touches a dialog that has been handed on, and a second click does nothing. Without a screen to
// take it, the dialog is deleted here.
void CDiploMessageIcon::Open()
{
    if (_pDialog == nullptr)
        return;
    CDialog* pDialog = _pDialog;
    _pDialog = nullptr;
    _bDone = true;
    pDialog->Show();
    pDialog->BringToFront();
    CGameIdler* pIdler = _pHandler != nullptr ? _pHandler->GetIdler() : nullptr;
    if (pIdler != nullptr)
        pIdler->AddDialog(pDialog);
    else
        delete pDialog;
}

// Runs inside the button's callback, so it marks the icon and leaves the removal to the handler's
// Update. The mark also stops a second right click from declining again.
void CDiploMessageIcon::Decline(CGuiElement*)
{
    if (_pDialog != nullptr && !_bDone)
        _pDialog->OnDecline();
    _bDone = true;
}

CDiploMessageHandler::CDiploMessageHandler(CGameIdler* pIdler, CWindow* pContainer, double dNow)
    : _pIdler(pIdler), _pContainer(pContainer), _dStartTime(dNow)
{
}

CDiploMessageHandler::~CDiploMessageHandler() { Clear(); }

// The container forgets the windows first, because the icons' destructors close them.
void CDiploMessageHandler::Clear()
{
    if (_pContainer != nullptr)
        _pContainer->ForgetAddedElements();
    _apIcons.clear();
}

const char* CDiploMessageHandler::TypeKey(std::int32_t iType)
{
    return iType >= 1 && iType <= 12 ? TYPE_KEYS[iType - 1] : nullptr;
}

void CDiploMessageHandler::AddIcon(CDialog* pDialog, std::int32_t iType, const CCountryTag& country,
                                   const CDate& created)
{
    if (pDialog == nullptr)
        return;
    CGuiManager* pManager = _pIdler != nullptr ? _pIdler->GetGuiManager() : nullptr;
    if (pManager != nullptr && pManager->FindType(CString(ENTRY_TYPE)) == nullptr && !_bLoggedMissing)
    {
        _bLoggedMissing = true;
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Interface type \"" << ENTRY_TYPE << "\" is missing: proposals wait without an icon." << std::endl;
    }
    _apIcons.push_back(std::make_unique<CDiploMessageIcon>(pDialog, iType, this, country, created));
    Relayout();
    PlaySoundOnce("diplomaticoffer");
}

void CDiploMessageHandler::Update(double dNow)
{
    const double dElapsed = dNow - _dStartTime;
    // Gathered first, since erasing inside the loop would invalidate its iterators. The raw
    // pointers stay good while others are erased: the vector moves its unique pointers, not the
    // icons.
    std::vector<CDiploMessageIcon*> apRemoved;
    for (const auto& pIcon : _apIcons)
        if (!pIcon->Update(dElapsed))
            apRemoved.push_back(pIcon.get());
    if (apRemoved.empty())
        return;
    // Forgotten by the row before their windows close.
    if (_pContainer != nullptr)
        _pContainer->ForgetAddedElements();
    for (CDiploMessageIcon* pRemoved : apRemoved)
        for (auto it = _apIcons.begin(); it != _apIcons.end(); ++it)
            if (it->get() == pRemoved)
            {
                _apIcons.erase(it);
                break;
            }
    Relayout();
}

void CDiploMessageHandler::Relayout()
{
    if (_pContainer == nullptr)
        return;
    CGuiManager* pManager = _pIdler != nullptr ? _pIdler->GetGuiManager() : nullptr;
    const auto* pOffset =
        pManager != nullptr ? dynamic_cast<const CPositionType*>(pManager->FindType(CString(OFFSET_TYPE))) : nullptr;
    const std::int32_t iOffset = pOffset != nullptr ? pOffset->GetPosition().x : 0;
    // The names start again at diploicon_0 on each layout, so the earlier entries must go before
    // the windows are added anew.
    _pContainer->ForgetAddedElements();
    const std::int32_t iWidth = _pContainer->GetWindowSize().x;
    std::int32_t iUsed = 0;
    std::int32_t k = 0;
    for (const auto& pIcon : _apIcons)
    {
        CWindow* pWindow = pIcon->GetWindow();
        const std::int32_t iIconWidth = pWindow != nullptr ? pWindow->GetWindowSize().x : 0;
        // Tests the width used before this icon. With a width of 100, icons of 40 and an offset of
        // 10, the first three see 0, 50 and 100 and are placed there; the fourth sees 150 and
        // waits.
        if (pWindow != nullptr && iUsed <= iWidth)
        {
            pWindow->SetPosition(static_cast<std::int16_t>((iIconWidth + iOffset) * k), 0);
            _pContainer->AddChildWindow(CString("diploicon_") + CString(k), pWindow);
            pWindow->Show();
            pIcon->MarkShown();
            ++k;
        }
        iUsed += iIconWidth + iOffset;
    }
}

// An opened icon has a null dialog, which the cast passes on as null, so its proposal no longer
// counts.
bool CDiploMessageHandler::HoldsProposal(const CDiplomaticAction& proposal) const
{
    for (const auto& pIcon : _apIcons)
        if (const auto* pDialog = dynamic_cast<const CProposalDialog*>(pIcon->GetDialog()))
            if (pDialog->GetAction().HasSameTerms(proposal))
                return true;
    return false;
}

CTooltip CDiploMessageHandler::GetTooltip(const CGuiElement& widget) const
{
    for (const auto& pIcon : _apIcons)
    {
        if (pIcon->GetButton() != &widget && pIcon->GetFlag() != &widget)
            continue;
        const char* pTypeKey = TypeKey(pIcon->GetType());
        if (pTypeKey == nullptr)
            return CTooltip();
        const bool bOwn = pIcon->GetType() == 12 && pIcon->GetTag().GetIndex() == GetGameState().GetPlayerTag().GetIndex();
        CText text = SubViewSupport::Text(bOwn ? "DIPLOICON_TIP_NONATION" : "DIPLOICON_TIP");
        text.SetArgument(CString("TYPE"), SubViewSupport::Localised(pTypeKey));
        text.SetArgument(CString("NATION"), pIcon->GetTag().GetName());
        // The expiry is the last day to answer, as the icon declines on the day after.
        text.SetArgument(CString("DATE"), pIcon->GetExpiryDate().ToLocalizedString());
        return CTooltip(SubViewSupport::Finished(text), CString());
    }
    return CTooltip();
}
