/*
 * Fills the diplomacy page for one country and turns a click on one of its actions into a dialog
 * and then a posted command. SetCountry stores the tag and rewrites the page. FillActionList
 * builds one row per action the player has towards that country, and a click on a row goes through
 * OpenRequestDialog, which picks the dialog. Agreeing there posts the command made from the
 * action, and both answers refill the action list before closing. Update keeps buttons current and
 * repeats SetCountry when the player's relation reports a change. Rows and dialogs keep a plain
 * pointer to the view, so the view has to outlive them.
 */
#include "panels/diplomacyview.h"

#include <algorithm>
#include <cstdio>

#include "command/diplomaticactioncommand.h"
#include "country/advisor.h"
#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/religion.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "diplomacy/diplomaticaction.h"
#include "foundation/keywords.h"
#include "foundation/textrequest.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/dialogwindow.h"
#include "gui/editbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/positiontype.h"
#include "gui/textbox.h"
#include "panels/offerloandialog.h"
#include "panels/provincepanel.h"
#include "panels/provincepanelhost.h"
#include "panels/sellprovdialog.h"
#include "panels/warsubsidydialog.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "shell/qevsettings.h"

namespace
{
    constexpr const char* ACTION_ROW = "diploactionentry";
    constexpr const char* STATUS_ROW = "domestic_entry";
    // Used both to find a row's button and to recognise it in GetTooltip, so the two lookups
    // cannot drift apart.
    constexpr const char* ACTION_BUTTON = "button_diploaction";
    constexpr int SPIES = 3;                    // the envoy kind
    constexpr std::size_t RULER_TEXT_LIMIT = 32;
    constexpr std::int16_t STATUS_ROW_WIDTH = 180;
    constexpr std::int32_t WRAP_HEIGHT = 2000;

    // Gives null for a missing manager, an unknown name and a type that is not a position alike;
    // the caller tests only the result.
    const CPositionType* FindPosition(CGuiManager* pManager, const char* pName)
    {
        return pManager != nullptr ? dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName))) : nullptr;
    }

    void ShowFlag(CIcon* pIcon, const CCountryTag& tag)
    {
        if (pIcon != nullptr && pIcon->GetSprite() != nullptr)
            pIcon->GetSprite()->SetOwner(tag.GetIndex());
    }

    // The icons' form of the buttons' enable: the disabled look goes back to normal.
    void EnableIcon(CIcon* pIcon)
    {
        if (pIcon != nullptr && pIcon->GetState() == CEngineButton::_STATE_DISABLED_)
            pIcon->SetState(CEngineButton::_STATE_NORMAL_);
    }

    // The file and line handed on are those of this helper, so each text requested through it
    // carries the same place, whoever called.
    CText TextOf(const char* pKey) { return CTextRequest(__FILE__, __LINE__).GetText(pKey); }

    CString TwoDecimals(float fValue)
    {
        // Large enough for any finite float: the longest has a sign, 39 digits, a point and two
        // decimals, which is 43 characters and the terminator.
        char acText[48];
        std::snprintf(acText, sizeof(acText), "%.2f", static_cast<double>(fValue));
        return CString(acText);
    }
}

// A missing window returns null without a log entry; a window that lacks the list, or has
// something else under the name, is logged. A non-null result therefore also proves that the
// window exists, which FillActionList relies on.
CListBox* FindListBoxOrLog(CPanelLookup& lookup, CWindow* pWindow, const char* pName)
{
    if (pWindow == nullptr)
        return nullptr;
    auto* pList = dynamic_cast<CListBox*>(pWindow->FindListBox(CString(pName)));
    if (pList == nullptr)
        lookup.LogMissing(pWindow, CString(pName));
    return pList;
}

// Lets a dialog's constructor pass its base class a screen before its own body could test the
// host.
CGameIdler* DialogScreenOf(CProvincePanelHost* pHost) { return pHost != nullptr ? pHost->GetDialogScreen() : nullptr; }

// ---- CDiplomaticActionEntry

CDiplomaticActionEntry::CDiplomaticActionEntry(CProvincePanelHost* pHost, const CDiplomaticAction& action,
                                               CDiplomacyView* pView)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString(ACTION_ROW)),
      _Delegate(this, &CDiplomaticActionEntry::Select),
      _pHost(pHost),
      _pAction(action.Clone()),
      _pView(pView)
{
    // The row's window may lack the button. The row is still made then, but it has no caption and
    // cannot be clicked.
    if (CEngineButton* pButton = GetButton())
    {
        pButton->SetText(_pAction->GetTitle(), pButton->GetFont());
        pButton->AddListener(&_Delegate);
    }
    UpdateState();
}

// The button belongs to the row's window, which the base class still holds at this point, while
// the delegate is a member about to go. Unregistering here keeps the button from calling a dead
// delegate.
CDiplomaticActionEntry::~CDiplomaticActionEntry()
{
    if (CEngineButton* pButton = GetButton())
        pButton->RemoveListener(&_Delegate);
}

CEngineButton* CDiplomaticActionEntry::GetButton() const
{
    return GetWindow() != nullptr ? GetWindow()->FindButton(CString(ACTION_BUTTON)) : nullptr;
}

void CDiplomaticActionEntry::Select() { OnClicked(); }

// Passes this row's own copy of the action by reference. The row, and the copy with it, is deleted
// on the next FillActionList, so whoever needs the action for longer has to clone it, as
// CDiplomaticActionDialog does.
void CDiplomaticActionEntry::OnClicked()
{
    if (_pView != nullptr)
        _pView->OpenRequestDialog(*_pAction);
}

// The button is enabled only if the action can be sent and the actor has no recent diplomat with
// the recipient. Run once at construction and again for each row on every view Update, so it must
// stay cheap and leave the row list alone.
void CDiplomaticActionEntry::UpdateState()
{
    CEngineButton* pButton = GetButton();
    if (pButton == nullptr)
        return;
    const CCountry* pActor = _pAction->GetActorCountry();
    const bool bUnderWay = pActor != nullptr && pActor->HasRecentDiplomat(_pAction->GetRecipient());
    if (!_pAction->CanSend() || bUnderWay)
        pButton->Disable();
    else
        pButton->Enable();
}

// Buttons of different rows share one type name, so only comparing the pointers tells which row an
// element belongs to.
bool CDiplomaticActionEntry::OwnsButton(const CGuiElement* pElement) const
{
    return pElement != nullptr && pElement == GetButton();
}

CTooltip CDiplomaticActionEntry::GetTooltip() const { return CTooltip(_pAction->GetDescription(), CString()); }

// ---- CDiplomacyView

CDiplomacyView::CDiplomacyView(CProvincePanelHost* pHost, CProvincePanel* pPanel, CWindow* pWindow)
    : _pWindow(pWindow),
      _pHost(pHost),
      _bShown(false),
      _pPanel(pPanel)
{
    CGuiManager* pManager = _pHost != nullptr ? _pHost->GetGuiManager() : nullptr;
    if (_pWindow == nullptr || pManager == nullptr)
        return;
    const CPositionType* pStart = FindPosition(pManager, "foreign_idea_start");
    const CPositionType* pStep = FindPosition(pManager, "foreign_idea_offset");
    if (pStart == nullptr || pStep == nullptr)
    {
        // No positions: no idea icons, and SetCountry skips them.
        _Lookup.LogMissing(nullptr, CString(pStart == nullptr ? "foreign_idea_start" : "foreign_idea_offset"));
        return;
    }
    // Icon i ends up at the start plus i times the offset: with a start of (10, 20) and an offset
    // of (30, 0), the third icon sits at (70, 20).
    CIntPair position = pStart->GetPosition();
    for (int i = 0; i < _IDEA_ICONS_; ++i)
    {
        CIcon* pIcon = pManager->CreateIcon(CString("ideas_small"), _pHost->GetScene());
        if (pIcon == nullptr)
        {
            _Lookup.LogMissing(nullptr, CString("ideas_small"));
            // Icons after a failed one are not tried, so the failure is logged once and not for
            // each remaining slot; FillIdeas skips null icons.
            break;
        }
        pIcon->Show();
        pIcon->SetPosition(position);
        // The index makes the element names unique within the window: idea_icon0, idea_icon1 and
        // so on.
        _pWindow->AddElement(CString("idea_icon") + CString(i), pIcon);
        _apIdeaIcons[static_cast<std::size_t>(i)] = pIcon;
        position.x += pStep->GetPosition().x;
        position.y += pStep->GetPosition().y;
    }
}

// Each action row holds a raw pointer to this view and uses it on a click, so the rows have to go
// first. The list is looked up in the window, which therefore has to be alive still when the view
// is destroyed.
CDiplomacyView::~CDiplomacyView()
{
    if (CListBox* pList = GetActionList())
        pList->DeleteAllRows();
}

CListBox* CDiplomacyView::GetActionList() const
{
    return _pWindow != nullptr ? dynamic_cast<CListBox*>(_pWindow->FindListBox(CString("diploaction_list"))) : nullptr;
}

// The relation is read from the player's side. Null without a host, without a player country, or
// while the stored tag's index is not above 0; callers then leave the relation's texts alone.
CRelation* CDiplomacyView::PlayerRelation() const
{
    const CCountry* pPlayer = _pHost != nullptr ? PeekCountry(_pHost->GetPlayerTag()) : nullptr;
    return pPlayer != nullptr && _Country.GetIndex() > 0 ? pPlayer->GetRelation(_Country.GetIndex()) : nullptr;
}

void CDiplomacyView::SetText(const char* pName, const CString& sText)
{
    if (CTextBox* pBox = _Lookup.TextBox(_pWindow, pName))
        pBox->SetText(sText);
}

// The tests run in order of precedence and the first match wins, because several can hold at once.
// With both a royal marriage and an alliance the key is ROYALMARRIAGEWE, and war hides everything
// else. Moving a test changes what such pairs show.
const char* CDiplomacyView::RelationKey(const CRelation& relation)
{
    if (relation.IsAtWar())
        return "ATWARWITHUS";
    if (relation.GetWarFlag())
        return "OURWARALLY";
    if (relation.LeadsUnion())
        return "INUNIONUS";
    if (relation.IsInUnion())
        return "LEADUNIONSUS";
    if (relation.IsVassal())
        return "OURVASSAL";
    if (relation.IsOverlord())
        return "LEADVASSALWE";
    if (relation.HasRoyalMarriage())
        return "ROYALMARRIAGEWE";
    if (relation.HasAlliance())
        return "ALLIEDWITHTHEM";
    // The keys as the map's tooltip reads them: the texts say "guaranteed by us", "guarantees us".
    if (relation.IsGuaranteeing())
        return "THEYGUARANTING";
    if (relation.IsGuaranteed())
        return "WEGUARANTEED";
    return "NEUTRAL";
}

// Each limit belongs to the band above it: 0 gives DIPCHANCE_IMPOSSIBLE, 9 DIPCHANCE_VUNLIKELY, 10
// DIPCHANCE_UNLIKELY, 49 DIPCHANCE_MAYBE, 50 DIPCHANCE_LIKELY and 75 DIPCHANCE_VLIKELY. Negative
// values count as impossible and there is no upper bound.
const char* CDiplomacyView::ChanceKey(int iChance)
{
    if (iChance < 1)
        return "DIPCHANCE_IMPOSSIBLE";
    if (iChance < 10)
        return "DIPCHANCE_VUNLIKELY";
    if (iChance < 20)
        return "DIPCHANCE_UNLIKELY";
    if (iChance < 50)
        return "DIPCHANCE_MAYBE";
    if (iChance < 75)
        return "DIPCHANCE_LIKELY";
    return "DIPCHANCE_VLIKELY";
}

CString CDiplomacyView::StabilityText(CFixedPoint fStability)
{
    char acText[16];
    // The plus flag writes the sign for positive values and zero too: 2 gives "+2", 0 gives "+0",
    // -1 gives "-1".
    std::snprintf(acText, sizeof(acText), "%+d", fStability.ToInt());
    return CString(acText);
}

// Skills up to 2 share frame 0 and skills from 8 up share frame 6; between them each point is one
// frame, so skill 5 gives frame 3.
int CDiplomacyView::StarFrame(int iSkill) { return std::clamp(iSkill - 2, 0, 6); }

// The limit counts the joining space. The title "King" with a name of 27 characters makes 32 and
// is kept whole; with 28 it makes 33 and the title is dropped. The name itself is never shortened.
CString CDiplomacyView::RulerText(const CString& sTitle, const CString& sName)
{
    const CString sText = sTitle + " " + sName;
    return sText.Length() > RULER_TEXT_LIMIT ? sName : sText;
}

void CDiplomacyView::SetCountry(const CCountryTag& tag)
{
    // Stored before anything is filled, because PlayerRelation and most of the fill methods read
    // the member and not the parameter.
    _Country = tag;
    const CCountry* pCountry = PeekCountry(tag);
    SetText("label_nation", tag.GetName());
    if (pCountry != nullptr && pCountry->GetGovernment() != nullptr)
        SetText("label_fog", pCountry->GetGovernment()->GetName());
    ShowFlag(_Lookup.Icon(_pWindow, "countryshield"), tag);
    if (const CRelation* pRelation = PlayerRelation())
    {
        SetText("label_relation", GetMessageText(RelationKey(*pRelation)));
        // The value as a plain string argument: it shows the number, and no text key is
        // made up for each value.
        CText value = TextOf("RELATION");
        value.SetArgument("RELATION", CString(pRelation->GetValue().ToInt()));
        SetText("label_relation_value", value.GetString(GetQevSettings().GetLanguage()));
    }
    FillStatusList();
    if (pCountry != nullptr)
        SetText("label_reputation", pCountry->GetBadboyText());
    FillActionList(tag);
    // What comes before copes with an unknown country. FillAdvisors, FillTechnology and FillIdeas
    // use the country without a test, so this return has to stay ahead of them.
    if (pCountry == nullptr)
    {
        if (_pWindow != nullptr)
            _pWindow->SetOwnerName(CString(OWNER_NAME));
        return;
    }
    if (CIcon* pReligion = _Lookup.Icon(_pWindow, "religion_icon"))
        pReligion->SetFrame(pCountry->GetReligion() != nullptr ? pCountry->GetReligion()->GetId() : 0);
    SetText("value_stability", StabilityText(pCountry->GetStability()));
    SetText("value_rank", CString("#") + CString(pCountry->GetPrestigeRank()));
    // Prestige is kept as a fraction and shown in hundredths: 0.25 appears as 25.
    SetText("value_prestige", CString(pCountry->GetPrestige() * CFixedPoint(100), 0));
    FillRuler();
    SetText("label_culture",
            pCountry->GetPrimaryCulture() != nullptr ? pCountry->GetPrimaryCulture()->GetTag() : CString());
    FillAdvisors();
    FillTechnology();
    if (_pWindow != nullptr)
        _pWindow->SetOwnerName(CString(OWNER_NAME));
    FillIdeas();
}

// Writes the status text as one list row per wrapped line. The first row is added before the text
// is split, so an empty status still leaves one blank row.
void CDiplomacyView::FillStatusList()
{
    CListBox* pList = FindListBoxOrLog(_Lookup, _pWindow, "label_diplostatus_list");
    if (pList == nullptr || _pHost == nullptr)
        return;
    pList->DeleteAllRows();
    const CCountry* pCountry = PeekCountry(_Country);
    const CString sStatus = pCountry != nullptr ? pCountry->GetDiplomaticStatusText() : CString();
    auto* pRow = new CListEntry(_pHost->GetGuiManager(), _pHost->GetScene(), CString(STATUS_ROW));
    CInstantTextBox* pText = _Lookup.InstantTextBox(pRow->GetWindow(), "text");
    if (pText != nullptr)
        pText->SetText(CString());
    pList->AddRow(pRow, true);
    if (pText == nullptr)
        return;
    // Broken where the edit control breaks lines to fit the box.
    CString sWrapped = sStatus;
    // Without graphics, a font or any text, the status is split only at the line breaks it already
    // has.
    CMaterialInfo* pFont = _pHost->GetGraphics() != nullptr ? _pHost->GetGraphics()->GetFont(pText->GetFontName()) : nullptr;
    if (pFont != nullptr && !sStatus.IsEmpty())
        sWrapped = CEditBox::WrapText(*pFont, sStatus, pText->GetMaxWidth(), WRAP_HEIGHT);
    std::vector<CString> asLines = sWrapped.Split('\n');
    // The text's last line break ends its last line; it starts no row of its own.
    if (!asLines.empty() && asLines.back().IsEmpty())
        asLines.pop_back();
    for (std::size_t i = 0; i < asLines.size(); ++i)
    {
        pText->SetText(asLines[i]);
        // The height comes from the text just set, so the text has to be written before the row is
        // sized.
        if (pRow->GetWindow() != nullptr)
            pRow->GetWindow()->SetWindowSize(STATUS_ROW_WIDTH, static_cast<std::int16_t>(pText->GetTextSize().y));
        // The next row is made only if another line is waiting, which keeps a blank row from
        // trailing the text.
        if (i + 1 == asLines.size())
            break;
        pRow = new CListEntry(_pHost->GetGuiManager(), _pHost->GetScene(), CString(STATUS_ROW));
        pList->AddRow(pRow, true);
        // From here on the text box is the new row's, and the next turn of the loop writes into
        // it. If that row has no text box, the remaining lines are left out.
        pText = _Lookup.InstantTextBox(pRow->GetWindow(), "text");
        if (pText == nullptr)
            break;
    }
    pList->BringToFront();
}

void CDiplomacyView::FillRuler()
{
    const CCountry* pCountry = PeekCountry(_Country);
    const CMonarch* pRuler = pCountry != nullptr ? pCountry->GetMonarch() : nullptr;
    if (pRuler == nullptr)
        return;
    const CGovernment* pGovernment = pCountry->GetGovernment();
    const CString sTitle = pGovernment != nullptr ? pGovernment->GetRulerTitle(pRuler->IsFemale()) : CString();
    SetText("label_ruler", RulerText(sTitle, pRuler->GetName()));
    const std::pair<const char*, int> aStars[3] = {
        {"administration_stars", pRuler->GetADM()}, {"diplomacy_stars", pRuler->GetDIP()}, {"warfare_stars", pRuler->GetMIL()}};
    for (const auto& [pName, iSkill] : aStars)
        if (CIcon* pIcon = _Lookup.Icon(_pWindow, pName))
            pIcon->SetFrame(StarFrame(iSkill));
}

void CDiplomacyView::FillAdvisors()
{
    const CAdvisorTypeDatabase* pTypes = GetAdvisorTypeDatabase();
    // The type count serves as the frame of an empty place: with 18 types, frame 18 means no
    // advisor. An advisor without a type gets the same frame.
    const int iEmpty = pTypes != nullptr ? pTypes->GetCount() : 0;
    const char* const apNames[3] = {"advisor_1", "advisor_2", "advisor_3"};
    // All three icons are reset first, as a country with fewer advisors than the one shown before
    // would otherwise keep that country's pictures.
    for (const char* pName : apNames)
        if (CIcon* pIcon = _Lookup.Icon(_pWindow, pName))
        {
            pIcon->SetFrame(iEmpty);
            EnableIcon(pIcon);
        }
    const CCountry* pCountry = PeekCountry(_Country);
    std::size_t iAt = 0;
    // Advisors fill the icons in list order, and GetTooltip maps an icon back to an advisor by the
    // same index. A change to the order here has to be made there as well.
    for (const CAdvisor* pAdvisor : pCountry->GetAdvisors())
    {
        if (iAt >= 3)
            break;
        if (CIcon* pIcon = _Lookup.Icon(_pWindow, apNames[iAt]))
            pIcon->SetFrame(pAdvisor->GetType() != nullptr ? pAdvisor->GetType()->GetId() : iEmpty);
        ++iAt;
    }
}

void CDiplomacyView::FillTechnology()
{
    const CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    const CCountry* pCountry = PeekCountry(_Country);
    // Tables 0 and 1 are both read below, so at least two are needed; with fewer, or without a
    // technology state, the labels stay as they are.
    if (pDatabase == nullptr || pDatabase->GetTableCount() <= 1 || pCountry->GetTechnology() == nullptr)
        return;
    const char* const apNames[2] = {"land_tech", "Naval_tech"};
    for (int i = 0; i < 2; ++i)
    {
        const CTechnologyTable* pTable = pDatabase->GetTable(i);
        SetText(apNames[i], pTable->GetShortName() + ": " + CString(pCountry->GetTechnology()->GetLevel(pTable)));
    }
}

void CDiplomacyView::FillIdeas()
{
    const CCountry* pCountry = PeekCountry(_Country);
    const CIdeaDatabase* pIdeas = GetIdeaDatabase();
    const std::vector<CIdea*>& apSlots = pCountry->GetIdeas();
    // Bounded by both sizes: slots beyond the icons are not drawn, and icons beyond the slots are
    // not touched.
    for (std::size_t i = 0; i < apSlots.size() && i < _apIdeaIcons.size(); ++i)
    {
        CIcon* pIcon = _apIdeaIcons[i];
        if (pIcon == nullptr)
            continue;
        const CIdea* pIdea = apSlots[i];
        if (pIdea != nullptr && pIdea->IsValid())
            pIcon->SetFrame(pIdea->GetId());
        else
        {
            // An empty slot shows the frame one past the idea count, so 30 ideas give frame 31.
            pIcon->SetFrame((pIdeas != nullptr ? pIdeas->GetIdeaCount() : 0) + 1);
            pIcon->SetState(CEngineButton::_STATE_DISABLED_);
        }
    }
}

void CDiplomacyView::Show()
{
    if (_pWindow != nullptr)
        _pWindow->Show();
    _bShown = true;
}

void CDiplomacyView::Hide()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
    _bShown = false;
}

// Asks the window as well as the flag, so the page counts as hidden if the window was hidden by
// other means than Hide. CDiplomaticActionDialog::IsValid depends on this answer.
bool CDiplomacyView::IsShown() const { return _bShown && _pWindow != nullptr && _pWindow->IsShown(); }

void CDiplomacyView::Update()
{
    if (CListBox* pList = GetActionList())
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CDiplomaticActionEntry*>(pRow))
                pEntry->UpdateState();
    const CCountry* pPlayer = _pHost != nullptr ? PeekCountry(_pHost->GetPlayerTag()) : nullptr;
    if (CEngineButton* pSpy = _Lookup.Button(_pWindow, "send_spy_button"))
    {
        // Envoys are a fixed-point amount, so a partly gained spy does not count: 0.9 keeps the
        // button disabled and 1 enables it. GetTooltip repeats the same test to explain the
        // disabled button.
        if (pPlayer == nullptr || pPlayer->GetEnvoys(SPIES) < CFixedPoint(1))
            pSpy->Disable();
        else
            pSpy->Enable();
    }
    // Has to stay after the row loop and outside it, since SetCountry reaches FillActionList,
    // which deletes the rows the loop walks over.
    if (CRelation* pRelation = PlayerRelation())
        if (pRelation->ConsumeChanged())
            SetCountry(_Country);
}

CTooltip CDiplomacyView::GetTooltip(CGuiElement* pElement)
{
    CTooltip tooltip;
    // Turning null away here also matters for the idea icons: a null element would otherwise match
    // an icon slot that was never filled.
    if (pElement == nullptr || _pWindow == nullptr)
        return tooltip;
    // The type name picks the branch, but elements elsewhere may carry the same name. Most
    // branches therefore also compare the pointer with the element found in this window.
    const CString sName = pElement->GetTypeName();
    const CCountry* pPlayer = _pHost != nullptr ? PeekCountry(_pHost->GetPlayerTag()) : nullptr;
    const CCountry* pCountry = PeekCountry(_Country);
    const CMonarch* pRuler = pCountry != nullptr ? pCountry->GetMonarch() : nullptr;
    const CTextForm& language = GetQevSettings().GetLanguage();
    if (sName == "send_spy_button")
    {
        if (pElement == _pWindow->FindButton(sName) && (pPlayer == nullptr || pPlayer->GetEnvoys(SPIES) < CFixedPoint(1)))
            tooltip._sText = GetMessageText("NO_SPIES_TO_SEND");
    }
    else if (sName == ACTION_BUTTON)
    {
        if (CListBox* pList = GetActionList())
            for (CListEntry* pRow : pList->GetRows())
            {
                auto* pEntry = dynamic_cast<CDiplomaticActionEntry*>(pRow);
                if (pEntry != nullptr && pEntry->OwnsButton(pElement))
                    tooltip = pEntry->GetTooltip();
                // Set after the assignment above, which replaces the whole tooltip and would wipe
                // out the width set before it.
                tooltip._nX = 220;
            }
    }
    else if (std::find(_apIdeaIcons.begin(), _apIdeaIcons.end(), pElement) != _apIdeaIcons.end())
    {
        const std::size_t i = static_cast<std::size_t>(std::find(_apIdeaIcons.begin(), _apIdeaIcons.end(), pElement)
                                                       - _apIdeaIcons.begin());
        const std::vector<CIdea*>* pSlots = pCountry != nullptr ? &pCountry->GetIdeas() : nullptr;
        if (pSlots != nullptr && i < pSlots->size() && (*pSlots)[i] != nullptr && (*pSlots)[i]->IsValid())
            tooltip = CTooltip((*pSlots)[i]->GetName(), (*pSlots)[i]->GetEffectText());
    }
    else if (sName == "administration_stars" || sName == "diplomacy_stars" || sName == "warfare_stars")
    {
        if (pRuler != nullptr && pElement == _pWindow->FindIcon(sName))
        {
            const bool bAdm = sName == "administration_stars";
            const bool bDip = sName == "diplomacy_stars";
            CText text = TextOf(bAdm ? "COURT_ADM" : bDip ? "COURT_DIP" : "COURT_MIL");
            text.SetArgument("VALUE", bAdm ? pRuler->GetADM() : bDip ? pRuler->GetDIP() : pRuler->GetMIL());
            tooltip._sText = text.GetString(language);
            tooltip._sDelayedText = bAdm ? pRuler->GetAdmEffectText()
                                    : bDip ? pRuler->GetDipEffectText()
                                           : pRuler->GetMilEffectText();
        }
    }
    else if (sName == "religion_icon")
    {
        if (pCountry != nullptr && pCountry->GetReligion() != nullptr && pElement == _pWindow->FindIcon(sName))
            tooltip = CTooltip(pCountry->GetReligion()->GetName(), pCountry->GetReligion()->GetEffectText());
    }
    else if (sName == "advisor_1" || sName == "advisor_2" || sName == "advisor_3")
    {
        // The last character of the name gives the index: "advisor_3" gives '3' - '1' = 2. The
        // size test below leaves an unfilled place without a tooltip.
        const std::size_t n = static_cast<std::size_t>(sName.GetAt(sName.Length() - 1) - '1');
        if (pCountry != nullptr && pElement == _pWindow->FindIcon(sName) && n < pCountry->GetAdvisors().size())
        {
            const CAdvisor* pAdvisor = pCountry->GetAdvisors()[n];
            const CString sType = pAdvisor->GetType() != nullptr ? pAdvisor->GetType()->GetName() : CString();
            tooltip._sText = pAdvisor->GetName() + "\n" + sType + ": " + CString(pAdvisor->GetSkill());
        }
    }
    else if (sName == "label_relation" || sName == "label_relation_value")
    {
        if (pPlayer != nullptr && pElement == _pWindow->FindTextBox(sName))
        {
            // The change is monthly and shown per year: 0.05 a month reads 0.60 and -0.25 reads
            // -3.00. Zero takes the same colour as a gain.
            const float fChange = static_cast<float>(pPlayer->GetMonthlyRelationChange(_Country).ToDouble());
            // Each hex escape ends where it should only because G, R and W are not hex digits. A
            // colour letter from A to F written this way would be swallowed by the escape.
            tooltip._sText = GetMessageText("RELATION_CHANGE_VALUE") + " " + (fChange >= 0.0f ? "\xA7G" : "\xA7R")
                             + TwoDecimals(fChange * 12.0f) + "\xA7W";
        }
    }
    return tooltip;
}

// Throws away every row and builds new ones from the player's current actions towards the tag.
// Pointers to rows, or to the actions they own, do not survive this call; with no player or no
// valid tag the list ends up empty.
void CDiplomacyView::FillActionList(const CCountryTag& tag)
{
    CListBox* pList = FindListBoxOrLog(_Lookup, _pWindow, "diploaction_list");
    if (pList == nullptr)
        return;
    pList->DeleteAllRows();
    const CCountry* pPlayer = _pHost != nullptr ? PeekCountry(_pHost->GetPlayerTag()) : nullptr;
    if (pPlayer != nullptr && tag.GetIndex() > 0)
        for (const std::unique_ptr<CDiplomaticAction>& pAction : pPlayer->GetDiplomaticActions(tag))
            pList->AddRow(new CDiplomaticActionEntry(_pHost, *pAction, this), true);
    // The list can be refilled while the page is hidden, and it is then hidden along with its
    // window. The window needs no null test, as the list was found in it.
    if (!_pWindow->IsShown())
        pList->Hide();
    // The captioned buttons do not take the word from their window.
    _pWindow->SetOwnerName(CString(OWNER_NAME));
    for (CListEntry* pRow : pList->GetRows())
        if (auto* pEntry = dynamic_cast<CDiplomaticActionEntry*>(pRow))
            if (CEngineButton* pButton = pEntry->GetButton())
                pButton->SetOwnerName(CString(OWNER_NAME));
}

// Chooses the dialog by action type. Types not listed open nothing, so a new action needs a case
// here before its button does anything.
void CDiplomacyView::OpenRequestDialog(const CDiplomaticAction& action)
{
    CDialog* pDialog = nullptr;
    switch (action.GetType())
    {
    case _KEYWORD_ROYAL_MARRIAGE_:
    case _KEYWORD_DECLAREWAR_:
    case _KEYWORD_ALLIANCEACTION_:
    case _KEYWORD_EMBARGOACTION_:
    case _KEYWORD_TRADEAGREEMENTACTION_:
    case _KEYWORD_ANNEXATIONACTION_:
    case _KEYWORD_VASSALACTION_:
    case _KEYWORD_GUARANTEEACTION_:
    case _KEYWORD_WARNINGACTION_:
    case _KEYWORD_MILACCESS_:
    case _KEYWORD_OFFERMILACCESS_:
    case _KEYWORD_INSULTACTION_:
    case _KEYWORD_GIFTACTION_:
    case _KEYWORD_CLAIMACTION_:
        pDialog = new CDiplomaticActionDialog(_pHost, action, this);
        break;
    case _KEYWORD_REQUESTPEACE_:
        // Its chance would draw the answer generator: the peace window takes it on.
        if (_pHost != nullptr)
            _pHost->OpenPeaceWindow();
        return;
    case _KEYWORD_OFFERLOAN_:
        pDialog = new COfferLoanDialog(_pHost, action, this);
        break;
    case _KEYWORD_WARSUBSIDY_:
        // Only an action whose value is set needs the subsidy's own dialog; otherwise the plain
        // one with agree and decline is enough.
        if (action.GetValue())
            pDialog = new CWarSubsidyDialog(_pHost, action, this);
        else
            pDialog = new CDiplomaticActionDialog(_pHost, action, this);
        break;
    case _KEYWORD_SELLPROV_:
        pDialog = new CSellProvDialog(_pHost, action, this);
        break;
    default:
        return;
    }
    // Every case that reaches this point has made a dialog, since the others return, so no null
    // test is needed.
    if (_pPanel != nullptr)
        pDialog->SetPosition(_pPanel->GetPosition());
    pDialog->BringToFront();
    if (_pHost != nullptr)
        _pHost->AddDialog(pDialog);
    else
        delete pDialog;
}

// ---- CDiplomaticActionDialog

CDiplomaticActionDialog::CDiplomaticActionDialog(CProvincePanelHost* pHost, const CDiplomaticAction& action,
                                                 CDiplomacyView* pView)
    : CDialog(DialogScreenOf(pHost), CString("DefaultDiplomacyDialog")),
      _pHost(pHost),
      _pAction(action.Clone()),
      _pView(pView)
{
    SetLeftShield(_pAction->GetActor());
    SetRightShield(_pAction->GetRecipient());
    SetTitle(_pAction->GetTitle());
    SetDescription(_pAction->GetShortDescription());
    if (_pWindow == nullptr)
        return;
    // The peace request never comes here: its estimate draws a generator of the game.
    CString sChance;
    // Only a proposal has an answer to estimate. For other actions the text stays empty, and
    // writing it below blanks the box.
    if (_pAction->IsProposal() && _pAction->GetType() != _KEYWORD_REQUESTPEACE_)
        sChance = GetMessageText(CDiplomacyView::ChanceKey(_pAction->AIEvaluate()));
    if (CTextBox* pChance = _pWindow->FindTextBox(CString("chance_string")))
        pChance->SetText(sChance);
    _pWindow->SetMoveable(false);
}

CDiplomaticActionDialog::~CDiplomaticActionDialog() = default;

// The closed test comes first so that a second call cannot post the command twice.
void CDiplomaticActionDialog::OnAgree()
{
    if (IsClosed())
        return;
    // The date is set before the command is created from the action, so the command is made on the
    // day of agreeing and not on the day the dialog was opened.
    _pAction->SetDate(GetGameState().GetDate());
    std::unique_ptr<CDiplomaticActionCommand> pCommand = _pAction->CreateCommand();
    // Ownership of the command goes to Post, so it must not be used or deleted here afterwards.
    Post(pCommand.release());
    if (_pView != nullptr)
        _pView->FillActionList(_pAction->GetRecipient());
    Close();
}

// Posts nothing; the action list is still refilled, so its buttons match the current state when
// the dialog goes.
void CDiplomaticActionDialog::OnDecline()
{
    if (IsClosed())
        return;
    if (_pView != nullptr)
        _pView->FillActionList(_pAction->GetRecipient());
    Close();
}

// The dialog holds only as long as its page is shown and the action is still possible; hiding the
// page or a change in the game makes it invalid.
bool CDiplomaticActionDialog::IsValid() { return _pView != nullptr && _pView->IsShown() && _pAction->IsPossible(); }
