/*
 * Runs the leaders page: sets captions, fills the leader list, keeps the recruit buttons enabled
 * or disabled and passes their clicks to the player's country. One table names the buttons, and
 * the constructor and Update both walk it. Show writes the traditions and rebuilds the list.
 * Update runs the cheaper checks and calls Show when the list no longer matches the country. The
 * page finds widgets by name and skips those its window lacks.
 */
#include "domestic/leaderview.h"

#include "country/country.h"
#include "country/leader.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/leaderlistentry.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // The buttons in the page's order, with their captions and the leader type each recruits
    // (-1: the ruler). The explorer's button comes before the davadirezoze's, whose type
    // number is the lower.
    struct SRecruitButton
    {
        const char* _pButton;
        const char* _pCaption;
        // A negative number is no leader type; Update tests for it to ask about the ruler instead.
        int _iType;
    };
    // The constructor pairs these entries with its delegates by index, so a change of order here
    // must be made there too.
    const SRecruitButton RECRUIT_BUTTONS[5] = {
        {"button_recruit_general", "RECRUIT_GENERAL", CLeader::_TYPE_GENERAL_},
        {"button_recruit_admiral", "RECRUIT_ADMIRAL", CLeader::_TYPE_ADMIRAL_},
        {"button_recruit_explorer", "RECRUIT_EXPLORER", CLeader::_TYPE_EXPLORER_},
        {"button_recruit_davadirezoze", "RECRUIT_DAVADIREZOZE", CLeader::_TYPE_DAVADIREZOZE_},
        {"button_makerulergeneral", "RULER_TO_GENERAL", -1}};
    // The column headings' tooltips ("MANEUEVER" is the key's spelling).
    const char* const HEADINGS[4][2] = {
        {"maneuver_icon", "MANEUEVER"}, {"siege_icon", "SIEGE"}, {"fire_icon", "FIRE"}, {"shock_icon", "SHOCK"}};
}

CLeaderView::CLeaderView(const CString& sWindowType, CDomesticHost* pHost)
    : CDomesticView(pHost, sWindowType, CString("leader_view")),
      _GeneralDelegate(this, &CLeaderView::OnRecruitGeneral),
      _AdmiralDelegate(this, &CLeaderView::OnRecruitAdmiral),
      _ExplorerDelegate(this, &CLeaderView::OnRecruitExplorer),
      _DavadirezozeDelegate(this, &CLeaderView::OnRecruitDavadirezoze),
      _RulerDelegate(this, &CLeaderView::OnRulerToGeneral)
{
    CWindow* pWindow = GetWindow();
    if (pWindow == nullptr)
        return;
    // The caption is set with the button's own font, so only the text changes.
    for (const SRecruitButton& button : RECRUIT_BUTTONS)
        if (CEngineButton* pButton = Lookup().Button(pWindow, button._pButton))
            pButton->SetText(Localised(button._pCaption), pButton->GetFont());
    if (CInstantTextBox* pLabel = Lookup().InstantTextBox(pWindow, "navaltradition_label"))
        pLabel->SetText(Localised("NAVY_TRADITION"));
    if (CInstantTextBox* pLabel = Lookup().InstantTextBox(pWindow, "landtradition_label"))
        pLabel->SetText(Localised("ARMY_TRADITION"));
    // Same order as RECRUIT_BUTTONS. With two entries swapped, a button would recruit the wrong
    // type under a correct caption.
    CLeaderViewDelegate* apDelegates[5] = {&_GeneralDelegate, &_AdmiralDelegate, &_ExplorerDelegate,
                                           &_DavadirezozeDelegate, &_RulerDelegate};
    for (int i = 0; i < 5; ++i)
        Listen(pWindow, RECRUIT_BUTTONS[i]._pButton, *apDelegates[i]);
    StampContext();
}

CString CLeaderView::TraditionText(CFixedPoint fTradition)
{
    // The fraction is scaled to a percentage first and printed without decimals, so 0.4 gives
    // "40%".
    return CString(fTradition * CFixedPoint(100), 0) + "%";
}

void CLeaderView::Show()
{
    // The base class shows the page before the country is looked up, so without a player country
    // the page still opens, with its old values.
    CDomesticView::Show();
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr || GetWindow() == nullptr)
        return;
    if (CTextBox* pValue = Lookup().TextBox(GetWindow(), "landtradition_value"))
        pValue->SetText(TraditionText(pCountry->GetArmyTradition()));
    if (CTextBox* pValue = Lookup().TextBox(GetWindow(), "navaltradition_value"))
        pValue->SetText(TraditionText(pCountry->GetNavyTradition()));
    RebuildLeaderList();
}

void CLeaderView::RebuildLeaderList()
{
    const CCountry* pCountry = GetPlayerCountry();
    CListBox* pList = ListBox(GetWindow(), "leaderlist");
    if (pCountry == nullptr || pList == nullptr)
        return;
    // Clearing first keeps a second call from listing each leader twice.
    pList->DeleteAllRows();
    // Rows follow the order of the country's own leader list. The row is not kept here; the list
    // box has it from now on.
    for (CLeader* pLeader : pCountry->GetLeaders())
        pList->AddRow(new CLeaderListEntry(GetHost(), pLeader), true);
    StampContext();
}

void CLeaderView::Update()
{
    const CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr || GetWindow() == nullptr)
        return;
    for (const SRecruitButton& button : RECRUIT_BUTTONS)
    {
        if (CEngineButton* pButton = Lookup().Button(GetWindow(), button._pButton))
        {
            // The ruler has a test of his own, because his type of -1 must not reach
            // CanRecruitLeader.
            const bool bAllowed = button._iType < 0 ? pCountry->CanRulerLead() : pCountry->CanRecruitLeader(button._iType);
            if (bAllowed)
                pButton->Enable();
            else
                pButton->Disable();
        }
    }
    // Only the counts are compared, which is cheap enough for each frame. Going through Show also
    // brings the two tradition values up to date, which Update does not do itself.
    if (CListBox* pList = ListBox(GetWindow(), "leaderlist"))
        if (pList->GetRowCount() != static_cast<int>(pCountry->GetLeaders().size()))
            Show();
}

void CLeaderView::Recruit(int iType) const
{
    // No test here: a disabled button sends no click, and the order is tested where it runs.
    if (const CCountry* pCountry = GetPlayerCountry())
        pCountry->RequestLeader(iType);
}

void CLeaderView::OnRecruitGeneral() { Recruit(CLeader::_TYPE_GENERAL_); }
void CLeaderView::OnRecruitAdmiral() { Recruit(CLeader::_TYPE_ADMIRAL_); }
void CLeaderView::OnRecruitExplorer() { Recruit(CLeader::_TYPE_EXPLORER_); }
void CLeaderView::OnRecruitDavadirezoze() { Recruit(CLeader::_TYPE_DAVADIREZOZE_); }

void CLeaderView::OnRulerToGeneral()
{
    if (const CCountry* pCountry = GetPlayerCountry())
        pCountry->RequestRulerAsLeader();
}

CTooltip CLeaderView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    if (pElement == nullptr)
        return tooltip;
    // The type icons come first and are matched by pointer, since the rows share one template and
    // their icons one name. The name alone could not tell which leader is meant.
    if (CListBox* pList = ListBox(GetWindow(), "leaderlist"))
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CLeaderListEntry*>(pRow))
                if (pEntry->IsTypeIcon(pElement) && pElement->GetTypeName() == "leader_types")
                {
                    // A leader that is gone gives an empty tooltip; the search still ends here
                    // because the icon was found.
                    if (const CLeader* pLeader = pEntry->GetLeader())
                        tooltip._sText = pLeader->GetTypeText();
                    return tooltip;
                }
    const CString sName = pElement->GetTypeName();
    // An element that is no column heading leaves the tooltip empty.
    for (const auto& heading : HEADINGS)
        if (sName == heading[0])
            tooltip._sText = Localised(heading[1]);
    return tooltip;
}
