/*
 * Rebuilds the empire window from the game state at each refresh and answers its clicks and
 * tooltips. A refresh closes the old layout, destroys the old flag holders, creates new ones, and
 * then places and adds those whose countries qualify. The window lists widgets that the holders
 * close, so it has to forget them before any holder is destroyed; the refresh and the destructor
 * both keep that order. A click travels from the widget through a delegate to its holder and on to
 * the host. A tooltip goes the other way, finding the holder by comparing widget pointers.
 */
#include "domestic/hreview.h"

#include "country/country.h"
#include "country/empire.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/domesticwindows.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/positiontype.h"
#include "province/province.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    // 25.0 gives "25" and 12.50 gives "12.5". From a million on %g changes to exponent form, so
    // 1234567 gives "1.23457e+06".
    CString PlainNumber(double fValue)
    {
        // At most six significant digits, no trailing zeros.
        return Printed("%g", fValue);
    }

    // A null element fails both casts and is ignored, as is an element of another type, so callers
    // pass widgets on without testing them.
    void Place(CGuiElement* pElement, const CIntPair& position)
    {
        if (auto* pIcon = dynamic_cast<CIcon*>(pElement))
            pIcon->SetPosition(position);
        else if (auto* pText = dynamic_cast<CInstantTextBox*>(pElement))
            pText->SetPosition(position);
    }

    // Truncated toward zero, as the layout computes its starts.
    std::int32_t Centred(std::int32_t iX, int iCount, std::int32_t iStep)
    {
        // Three flags with a step of 40 around x 200 start at 200 - 2 * 40 * 0.5 = 160 and stand
        // at 160, 200 and 240. Four with a step of 15 around 100 start at 77.5, cut to 77.
        return static_cast<std::int32_t>(static_cast<double>(iX) - static_cast<double>(iCount - 1) * iStep * 0.5);
    }
}

// ---- a member's flag -------------------------------------------------------------------------

CHreCountryShield::CHreCountryShield(CDomesticHost* pHost, CEngineButton* pWidget, const CCountryTag& country)
    : _pHost(pHost), _pWidget(pWidget), _Country(country), _Delegate(this, &CHreCountryShield::OnClick)
{
    // Without a widget the holder still answers for its country, but shows nothing and receives no
    // click.
    if (_pWidget == nullptr)
        return;
    ShowFlag(_pWidget, country);
    _pWidget->AddListener(&_Delegate);
}

CHreCountryShield::~CHreCountryShield()
{
    if (_pWidget == nullptr)
        return;
    // The delegate ends with the holder, so the button lets go of it before it is hidden and
    // closed.
    _pWidget->RemoveListener(&_Delegate);
    _pWidget->Hide();
    _pWidget->Close();
}

void CHreCountryShield::Show()
{
    if (_pWidget != nullptr)
        _pWidget->Show();
}

void CHreCountryShield::Hide()
{
    if (_pWidget != nullptr)
        _pWidget->Hide();
}

bool CHreCountryShield::CountryExists() const
{
    const CCountry* pCountry = CountryOf(_Country);
    return pCountry != nullptr && pCountry->Exists();
}

bool CHreCountryShield::IsInEmpire() const
{
    const CCountry* pCountry = CountryOf(_Country);
    // The capital alone decides: a country with other provinces in the empire but its capital
    // outside is no member.
    return pCountry != nullptr && GetGameState().GetEmpire().IsMember(pCountry->GetCapital());
}

void CHreCountryShield::OnClick()
{
    CProvince* pCapital = CapitalOf(_Country);
    if (pCapital == nullptr || _pHost == nullptr)
        return;
    // Only the selection is skipped for a province already selected; the map is still centred, so
    // a second click brings it back into view.
    if (!pCapital->IsSelected())
        _pHost->SelectProvince(pCapital);
    _pHost->CenterOnProvince(pCapital);
}

// ---- an elector ------------------------------------------------------------------------------

CHreElectorShield::CHreElectorShield(CDomesticHost* pHost, CEngineButton* pWidget, const CCountryTag& country,
                                     CEngineButton* pVoteWidget, CInstantTextBox* pRelation)
    : CHreCountryShield(pHost, pWidget, country),
      _pVoteWidget(pVoteWidget),
      _pRelation(pRelation),
      _VoteDelegate(this, &CHreElectorShield::OnVoteClick)
{
    if (_pVoteWidget != nullptr)
        _pVoteWidget->AddListener(&_VoteDelegate);
}

// Runs before the base destructor, so the vote flag and the relation text go first and the
// elector's own flag last.
CHreElectorShield::~CHreElectorShield()
{
    if (_pVoteWidget != nullptr)
    {
        _pVoteWidget->RemoveListener(&_VoteDelegate);
        _pVoteWidget->Hide();
        _pVoteWidget->Close();
    }
    if (_pRelation != nullptr)
    {
        _pRelation->Hide();
        _pRelation->Close();
    }
}

void CHreElectorShield::Show()
{
    CHreCountryShield::Show();
    if (_pVoteWidget != nullptr)
        _pVoteWidget->Show();
}

void CHreElectorShield::Hide()
{
    CHreCountryShield::Hide();
    if (_pVoteWidget != nullptr)
        _pVoteWidget->Hide();
    if (_pRelation != nullptr)
        _pRelation->Hide();
}

void CHreElectorShield::Refresh()
{
    const CCountry* pElector = CountryOf(GetTag());
    // The vote is stored because the tooltip and the click on the vote flag read it later. Both
    // therefore name the candidate whose flag is shown, even if the elector has since changed its
    // mind.
    _Vote = pElector != nullptr ? pElector->FindImperialVote() : CCountryTag();
    ShowFlag(_pVoteWidget, _Vote);
    const CCountry* pPlayer = _pHost != nullptr ? CountryOf(_pHost->GetPlayerTag()) : nullptr;
    // This is the player's relation towards the elector, not the reverse. Without a player country
    // or a relation the text shows 0.
    const CRelation* pRelation = pPlayer != nullptr ? pPlayer->GetRelation(GetTag().GetIndex()) : nullptr;
    if (_pRelation != nullptr)
        _pRelation->SetText(CString(pRelation != nullptr ? pRelation->GetValue().ToInt() : 0));
}

// Uses the vote of the last refresh; a candidate without a capital makes the click do nothing.
void CHreElectorShield::OnVoteClick()
{
    CProvince* pCapital = CapitalOf(_Vote);
    if (pCapital == nullptr || _pHost == nullptr)
        return;
    _pHost->ShowProvince(pCapital);
    _pHost->CenterOnProvince(pCapital);
}

// ---- the window ------------------------------------------------------------------------------

CHreView::CHreView(CDomesticHost* pHost) : _pHost(pHost), _pWindow(nullptr), _CloseDelegate(this, &CHreView::Close)
{
    _pWindow = domesticwindows::MakeHiddenWindow(pHost, "hre_window", _Lookup);
    if (_pWindow == nullptr)
        return;
    _pCloseButton = _Lookup.Button(_pWindow, "close_button");
    if (_pCloseButton != nullptr)
        _pCloseButton->AddListener(&_CloseDelegate);
}

CHreView::~CHreView()
{
    if (_pCloseButton != nullptr)
        _pCloseButton->RemoveListener(&_CloseDelegate);
    // The window must forget the flags before the holders close them, or it would still list
    // closed widgets. The lists are cleared by hand because members are otherwise destroyed after
    // this body, and so after the window was closed.
    if (_pWindow != nullptr)
        _pWindow->ForgetAddedElements();
    _apMembers.clear();
    _apElectors.clear();
    if (_pWindow != nullptr)
        _pWindow->Close();
}

const CPositionType* CHreView::Position(const char* pName) const
{
    return domesticwindows::FindPosition(_pHost, pName, _Lookup);
}

void CHreView::Refresh()
{
    // Has to come before the lists are cleared: it hides the old flags through their holders and
    // makes the window forget them.
    Close();
    if (_pWindow == nullptr)
        return;
    CGuiManager* pManager = _pHost->GetGuiManager();
    const CGameState& state = GetGameState();
    const CEmpire& empire = state.GetEmpire();
    const CCountryTag player = _pHost->GetPlayerTag();
    // The widgets of the last refresh go with their holders.
    _apMembers.clear();
    CCountryDatabase* pCountries = PeekCountryDatabase();
    // A holder is made for each tag that names a country, existing or not. Which of them are shown
    // is decided further down, and the rest keep an unplaced widget until their holder goes. A
    // missing database gives no members.
    for (int i = 0; pCountries != nullptr && i < pCountries->GetCount(); ++i)
    {
        const CCountryTag tag = pCountries->GetTag(i);
        if (tag.NamesCountry())
            _apMembers.push_back(std::make_unique<CHreCountryShield>(
                _pHost, pManager->CreateIcon(CString("member_shield"), _pHost->GetScene()), tag));
    }
    _apElectors.clear();
    for (const CCountryTag& elector : empire.GetElectors())
    {
        // The player has no relation with itself, so its own seat gets a null text, which the
        // later steps test for.
        CInstantTextBox* pRelation =
            elector.GetIndex() != player.GetIndex() ? pManager->CreateInstantTextBox(CString("relation")) : nullptr;
        _apElectors.push_back(std::make_unique<CHreElectorShield>(
            _pHost, pManager->CreateIcon(CString("elector_shield"), _pHost->GetScene()), elector,
            pManager->CreateIcon(CString("elector_vote_shield"), _pHost->GetScene()), pRelation));
    }
    _pWindow->Show();
    _pWindow->BringToFront();
    _bShown = true;
    const CCountryTag emperor = empire.GetEmperor();
    ShowFlag(_Lookup.Icon(_pWindow, "emperor_shield"), emperor);
    if (CInstantTextBox* pLabel = _Lookup.InstantTextBox(_pWindow, "emperor_label"))
    {
        CText text = Text("HRE_EMPEROR");
        text.SetArgument("NAME", emperor.GetName());
        pLabel->SetText(Format(text));
    }
    const CPositionType* pElector = Position("elector_shield_position");
    const CPositionType* pOffset = Position("elector_shield_offset");
    const CPositionType* pVote = Position("elector_vote_position");
    const CPositionType* pRelation = Position("elector_relation_position");
    const CPositionType* pMember = Position("member_shield_position");
    const CPositionType* pMemberOffset = Position("member_shield_offset");
    // One missing position gives up the whole layout: the window stays open with the emperor's
    // flag and label, but no elector or member is placed.
    if (pElector == nullptr || pOffset == nullptr || pVote == nullptr || pRelation == nullptr || pMember == nullptr ||
        pMemberOffset == nullptr)
        return;
    CIntPair electorAt = pElector->GetPosition();
    CIntPair voteAt = pVote->GetPosition();
    const CIntPair step = pOffset->GetPosition();
    const CIntPair relationAt = pRelation->GetPosition();
    // The living electors are counted in a pass of their own because centring needs the total
    // before the first flag is placed. With five electors, one of them gone, and a step of 50, the
    // row starts 75 left of the centre.
    int iLiving = 0;
    for (const std::unique_ptr<CHreElectorShield>& pShield : _apElectors)
    {
        if (pShield->CountryExists())
            ++iLiving;
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Elector " << pShield->GetTag().GetName() << " does not exists." << std::endl;
    }
    electorAt.x = Centred(electorAt.x, iLiving, step.x);
    voteAt.x = Centred(voteAt.x, iLiving, step.x);
    _pWindow->ForgetAddedElements();
    // Counts placed electors only, so a skipped one leaves no gap in the names or in the row.
    int iPlaced = 0;
    for (const std::unique_ptr<CHreElectorShield>& pShield : _apElectors)
    {
        if (!pShield->CountryExists())
            continue;
        pShield->Refresh();
        Place(pShield->GetWidget(), electorAt);
        _pWindow->AddElement(CString("Elector_") + CString(iPlaced), pShield->GetWidget());
        Place(pShield->GetVoteWidget(), voteAt);
        _pWindow->AddElement(CString("Voter_") + CString(iPlaced), pShield->GetVoteWidget());
        if (CInstantTextBox* pText = pShield->GetRelationText())
        {
            // The relation's x is an offset from its elector's flag, while its y is taken as it
            // stands: offset 5 under a flag at 160 gives 165.
            Place(pText, CIntPair(relationAt.x + electorAt.x, relationAt.y));
            _pWindow->AddElement(CString("relation_") + CString(iPlaced), pText);
        }
        electorAt += step;
        voteAt += step;
        ++iPlaced;
    }
    // Plain pointers into the member list, good for the rest of this refresh because the list is
    // not changed again. They are gathered first since the row layout depends on their number.
    std::vector<CHreCountryShield*> apPlaced;
    for (const std::unique_ptr<CHreCountryShield>& pShield : _apMembers)
        if (pShield->CountryExists() && pShield->IsInEmpire())
            apPlaced.push_back(pShield.get());
    const std::vector<CIntPair> aPositions =
        MemberPositions(pMember->GetPosition(), pMemberOffset->GetPosition(), static_cast<int>(apPlaced.size()));
    for (std::size_t i = 0; i < apPlaced.size(); ++i)
    {
        Place(apPlaced[i]->GetWidget(), aPositions[i]);
        _pWindow->AddElement(CString("Member_") + CString(static_cast<int>(i)), apPlaced[i]->GetWidget());
    }
    _pWindow->SetOwnerName(CString("hre_window"));
    // Shown again because the flags were added after the first call.
    _pWindow->Show();
}

std::vector<CIntPair> CHreView::MemberPositions(CIntPair start, CIntPair step, int iCount)
{
    std::vector<CIntPair> aPositions;
    // The number of steps in the first row, one fewer than its flags. With 17 members, a step x of
    // 40 and a start x of 400 it is 14, so the row starts at 400 - 560 / 2 = 120. The last two
    // members then stand at 120 and 160 in the second row, which is not centred for itself. A
    // count of 0 returns an empty list.
    const int iSpan = iCount < _ROW_LENGTH_ ? iCount - 1 : _ROW_LENGTH_ - 1;
    const std::int32_t iRowStart = Centred(start.x, iSpan + 1, step.x);
    CIntPair at(iRowStart, start.y);
    int iRow = 1;
    // Counting from 1 makes a multiple of the row length fall on the last flag of a row. Exactly
    // 15 members never wrap, as the count must exceed the row length.
    for (int j = 1; j <= iCount; ++j)
    {
        aPositions.push_back(at);
        at += step;
        if (iCount > _ROW_LENGTH_ && j == iRow * _ROW_LENGTH_)
        {
            // The next row starts where the first did, lower by the step's x.
            ++iRow;
            at.y += step.x;
            at.x = iRowStart;
        }
    }
    return aPositions;
}

// Hides the flags but keeps their holders, which live until the next refresh or the window's end.
// The close button comes here, and each refresh starts here.
void CHreView::Close()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
    for (const std::unique_ptr<CHreCountryShield>& pShield : _apMembers)
        pShield->Hide();
    for (const std::unique_ptr<CHreElectorShield>& pShield : _apElectors)
        pShield->Hide();
    if (_pWindow != nullptr)
        _pWindow->ForgetAddedElements();
    _bShown = false;
}

CTooltip CHreView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    if (pElement == nullptr)
        return tooltip;
    // The type name picks the kind of tooltip. Many flags share one type, so electors and members
    // are then told apart by widget pointer.
    const CString sName = pElement->GetTypeName();
    const CEmpire& empire = GetGameState().GetEmpire();
    const CCountryTag player = _pHost != nullptr ? _pHost->GetPlayerTag() : CCountryTag();
    if (sName == "emperor_shield")
    {
        CText text = Text("HRE_EMPEROR");
        text.SetArgument("NAME", empire.GetEmperor().GetName());
        tooltip._sText = Format(text);
        // If the database has no such modifier, only the benefit text is left out; the count of
        // princes is still appended below.
        if (const CStaticModifier* pEmperor = GetStaticModifierDatabase()->Find("emperor"))
            tooltip._sDelayedText = Localised("EMPEROR_BENEFIT") + pEmperor->GetEffectText() + "\n";
        CText princes = Text("NUM_OF_PRINCES");
        princes.SetArgument("TOTAL", LookedUp(CString(empire.CountMembers())));
        // A copy scaled here: the empire's own modifier changes only in the game's update.
        CStaticModifier statesInEmpire;
        empire.FillStatesInHreModifier(statesInEmpire);
        tooltip._sDelayedText += Format(princes) + statesInEmpire.GetEffectText();
        return tooltip;
    }
    if (sName == "elector_shield" || sName == "relation")
    {
        for (const std::unique_ptr<CHreElectorShield>& pShield : _apElectors)
        {
            const bool bFlag = sName == "elector_shield" && pShield->GetWidget() == pElement;
            const bool bRelation = sName == "relation" && pShield->GetRelationText() == pElement;
            if (!bFlag && !bRelation)
                continue;
            // Tested before the general case, so the player's own seat shows just its name and no
            // vote.
            if (bFlag && pShield->GetTag().GetIndex() == player.GetIndex())
                return CTooltip(pShield->GetTag().GetName(), CString());
            if (bFlag)
            {
                CText text = Text("HRE_ELECTOR");
                text.SetArgument("NAME", pShield->GetTag().GetName());
                text.SetArgument("VOTE", pShield->GetVoteTag().GetName());
                return CTooltip(Format(text), CString());
            }
            const CCountry* pPlayer = CountryOf(player);
            // Read anew at each hover, so it may differ from the number written at the last
            // refresh. It also keeps decimals, where the written text is a whole number.
            const CRelation* pRelation = pPlayer != nullptr ? pPlayer->GetRelation(pShield->GetTag().GetIndex()) : nullptr;
            CText text = Text("HRE_RELATION");
            text.SetArgument("NAME", pShield->GetTag().GetName());
            text.SetArgument("RELATION", LookedUp(PlainNumber(pRelation != nullptr ? pRelation->GetValue().ToDouble() : 0.0)));
            return CTooltip(Format(text), CString());
        }
        return tooltip;
    }
    if (sName == "member_shield")
    {
        for (const std::unique_ptr<CHreCountryShield>& pShield : _apMembers)
        {
            if (pShield->GetWidget() != pElement)
                continue;
            CText text = Text("HRE_MEMBER");
            text.SetArgument("NAME", pShield->GetTag().GetName());
            return CTooltip(Format(text), Localised("EMPIRE_MEMBER"));
        }
    }
    return tooltip;
}
