/*
 * Fills a row window with a player's name and country shield and routes clicks on its buttons and
 * shield to their handlers. The constructor picks the template, finds the widgets by name and
 * attaches the delegates; the destructor finds them again and detaches the same ones. The row
 * works on its own copy of the player record: SetCountry changes it, and a later shield click
 * reads the country from it. A widget the lookup does not find is skipped.
 */
#include "frontend/multiplayerentry.h"

#include "country/country.h"
#include "frontend/frontend.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "render/graphicsobject.h"

const char* const CMultiplayerEntry::TEMPLATE = "multiplayer_entry";
const char* const CMultiplayerEntry::SERVER_TEMPLATE = "multiplayer_entry_server";

namespace
{
    // The row's texts are instant texts.
    void SetRowText(CWindow* pWindow, const char* pName, const CString& sText)
    {
        if (CInstantTextBox* pText = pWindow != nullptr ? pWindow->FindInstantTextBox(pName) : nullptr)
            pText->SetText(sText);
    }

    CString RowText(CWindow* pWindow, const char* pName)
    {
        CInstantTextBox* pText = pWindow != nullptr ? pWindow->FindInstantTextBox(pName) : nullptr;
        return pText != nullptr ? pText->GetText() : CString();
    }

    void ShowShield(CWindow* pWindow, const CCountryTag& tag)
    {
        CIcon* pShield = pWindow != nullptr ? pWindow->FindIcon("player_shield") : nullptr;
        if (pShield != nullptr && pShield->GetSprite() != nullptr)
            pShield->GetSprite()->SetOwner(tag.GetIndex());
    }
}

// pFrontEnd is dereferenced for the base class, so it must not be null. Without buttons both
// handlers are stored as null, whatever the caller passed.
CMultiplayerEntry::CMultiplayerEntry(CFrontEnd* pFrontEnd, const CPlayerRecord& player, bool bWithButtons,
                                     CGuiDelegate* pKick, CGuiDelegate* pBan)
    : CListEntry(pFrontEnd->GetGuiManager(), pFrontEnd->GetRootWindow(), bWithButtons ? SERVER_TEMPLATE : TEMPLATE),
      _pFrontEnd(pFrontEnd),
      _Player(player),
      _bWithButtons(bWithButtons),
      _pKick(bWithButtons ? pKick : nullptr),
      _pBan(bWithButtons ? pBan : nullptr),
      _ShieldDelegate(this, &CMultiplayerEntry::OnShieldClicked)
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr)
        return;
    if (CEngineButton* pButton = GetKickButton(); pButton != nullptr && _pKick != nullptr)
        pButton->AddListener(_pKick);
    if (CEngineButton* pButton = GetBanButton(); pButton != nullptr && _pBan != nullptr)
        pButton->AddListener(_pBan);
    SetRowText(pWindow, "name", _Player.GetName());
    // The shield starts with a default tag, not with the record's own; a country appears once
    // SetCountry is called.
    ShowShield(pWindow, CCountryTag());
    if (CIcon* pShield = pWindow->FindIcon("player_shield"))
        pShield->AddListener(&_ShieldDelegate);
}

CMultiplayerEntry::~CMultiplayerEntry()
{
    // _ShieldDelegate is a member and dies with the row, so the icon must let go of it first. The
    // base class still exists while this body runs, so GetWindow can be used.
    if (CWindow* pWindow = GetWindow())
    {
        if (CEngineButton* pButton = GetKickButton(); pButton != nullptr && _pKick != nullptr)
            pButton->RemoveListener(_pKick);
        if (CEngineButton* pButton = GetBanButton(); pButton != nullptr && _pBan != nullptr)
            pButton->RemoveListener(_pBan);
        if (CIcon* pShield = pWindow->FindIcon("player_shield"))
            pShield->RemoveListener(&_ShieldDelegate);
    }
}

CEngineButton* CMultiplayerEntry::GetKickButton() const
{
    return _bWithButtons && GetWindow() != nullptr ? GetWindow()->FindButton("button_kick") : nullptr;
}

CEngineButton* CMultiplayerEntry::GetBanButton() const
{
    return _bWithButtons && GetWindow() != nullptr ? GetWindow()->FindButton("button_ban") : nullptr;
}

void CMultiplayerEntry::SetCountry(const CCountryTag& tag)
{
    _Player.SetTag(tag);
    ShowShield(GetWindow(), tag);
    // Built from the record's name and not from the shown text, so a second pick replaces the
    // first: "Ann (Sweden)" becomes "Ann (Denmark)".
    SetRowText(GetWindow(), "name", _Player.GetName() + " (" + tag.GetName() + ")");
}

void CMultiplayerEntry::SetProgressText(const CString& sText) { SetRowText(GetWindow(), "save_progress", sText); }

CString CMultiplayerEntry::GetNameText() const { return RowText(GetWindow(), "name"); }

CString CMultiplayerEntry::GetProgressText() const { return RowText(GetWindow(), "save_progress"); }

void CMultiplayerEntry::OnShieldClicked()
{
    const CCountryTag tag = _Player.GetTag();
    if (!tag.NamesCountry())
        return;
    const CGameState& state = GetGameState();
    // The index is checked against the current game state before the lookup: with 10 countries, 9
    // is the last one looked up. A missing country or capital leaves the map where it is.
    const CCountry* pCountry = tag.GetIndex() < state.GetCountryCount() ? state.GetCountry(tag.GetIndex()) : nullptr;
    if (CProvince* pCapital = pCountry != nullptr ? pCountry->GetCapitalProvince() : nullptr)
        _pFrontEnd->CenterOnProvince(pCapital);
}
