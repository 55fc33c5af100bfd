/*
 * Builds and refreshes the overview tab of the domestic panel from the player's country, and swaps
 * it for the list of countries that can be released. Show is the full rebuild, and the back button
 * and a changed number of modifiers both lead to it. Between rebuilds Update compares the country
 * with what was remembered, the three figures and the icon records. The pending vassal links an
 * agreed release to the button: SetPendingVassal sets it, and Update watches for the moment to
 * clear it. GetTooltip reads the country afresh and tells icons and rows apart by the element's
 * address.
 */
#include "domestic/countryview.h"

#include <algorithm>
#include <cstring>

#include "country/country.h"
#include "country/empire.h"
#include "country/monarch.h"
#include "country/papacy.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturegroup.h"
#include "database/government.h"
#include "database/modifierkind.h"
#include "database/religion.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "database/timedmodifier.h"
#include "database/triggeredmodifier.h"
#include "dialogs/dialogtexts.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "domestic/relationentry.h"
#include "domestic/vassalselectionentry.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "gui/editbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/positiontype.h"
#include "province/province.h"
#include "render/graphics.h"
#include "session/session.h"

using namespace dialogtexts;
using namespace domestictexts;

namespace
{
    const char* const CONTEXT = "country_overview";
    const char* const VASSAL_WINDOW = "domesticpanel_vassal_select";
    const char* const VASSAL_LIST = "domesticpanel_vassal_select_list";
    const char* const RELATION_LIST = "domestictext_relationlist";
    // The rows of the status list are this wide.
    constexpr std::int16_t STATUS_ROW_WIDTH = 180;
    constexpr std::int32_t STATUS_HEIGHT_LIMIT = 2000;

    // The byte-wise comparison of two names as unsigned characters.
    int CompareNames(const CString& a, const CString& b)
    {
        // The local strings keep the bytes alive while memcmp reads them. Bytes count as unsigned,
        // so capitals sort before lower-case letters and bytes from 0x80 up after both: "Z" (0x5A)
        // comes before "a" (0x61).
        const std::string sA = a.ToStdString();
        const std::string sB = b.ToStdString();
        // Only the shared length is compared, since reading further would leave the shorter
        // string. When that part is equal the shorter name comes first: "Bar" against "Bari"
        // compares three bytes, finds no difference and returns -1.
        const std::size_t iCommon = std::min(sA.size(), sB.size());
        const int iResult = std::memcmp(sA.data(), sB.data(), iCommon);
        if (iResult != 0)
            return iResult;
        return sA.size() < sB.size() ? -1 : (sA.size() > sB.size() ? 1 : 0);
    }

    // The text of what contributes to one modifier of the country. A keyword that is no modifier
    // kind has an index below zero, which must not reach GetSourceText. The empty text returned
    // instead lets GetTooltip drop the prestige gain and decay headings along with their contents.
    CString Breakdown(const CCountry& country, std::uint32_t iKeyword)
    {
        const int iKind = FindModifierKindIndex(iKeyword);
        return iKind >= 0 ? country.GetModifiers().GetSourceText(iKind) : CString();
    }

    // A name the static modifier database does not have gives an empty text, so a shield's tooltip
    // then loses only its delayed part.
    CString StaticEffect(const char* pName)
    {
        const CStaticModifier* pModifier = GetStaticModifierDatabase()->Find(CString(pName));
        return pModifier != nullptr ? pModifier->GetEffectText() : CString();
    }
}

// Ordered puts this question to its last element first, and true means that b moves in front of a.
// With _bOrder set, 50 in the list and 100 new, 50 < 100 holds and 100 goes ahead. Equal values
// give false in both directions, so they keep the order in which they came.
bool CRelationOrder::operator()(const CRelationListItem& a, const CRelationListItem& b) const
{
    if (!_bByName)
        return _bOrder ? a._fValue < b._fValue : a._fValue > b._fValue;
    // For names the two directions are exact opposites, so an equal name is passed when _bOrder is
    // set and not passed otherwise. Because <= holds for equal names this is no strict ordering:
    // it suits the walk in Ordered but must not be given to std::sort, which requires a strict
    // one.
    const int iCompared = CompareNames(a._tag.GetName(), b._tag.GetName());
    return _bOrder ? iCompared <= 0 : iCompared > 0;
}

// The delegates are members bound to this object, so a click arrives in one of its methods.
// Without a window there is nothing to listen to and the constructor stops; Show and Update test
// for the window again for that reason.
CCountryView::CCountryView(const CString& sWindowType, CDomesticHost* pHost)
    : CDomesticView(pHost, sWindowType, CString(CONTEXT)),
      _SortByNationDelegate(this, &CCountryView::OnSortByNation),
      _SortByRelationDelegate(this, &CCountryView::OnSortByRelation),
      _VassalsDelegate(this, &CCountryView::OnVassalsButton),
      _BackDelegate(this, &CCountryView::OnBackButton)
{
    if (GetWindow() == nullptr)
        return;
    Listen(GetWindow(), "sortby_nation_button", _SortByNationDelegate);
    Listen(GetWindow(), "sortby_relation_button", _SortByRelationDelegate);
    Listen(GetWindow(), "vassalls_button", _VassalsDelegate);
    Listen(VassalWindow(), "back_button", _BackDelegate);
    StampContext();
}

CCountryView::~CCountryView()
{
    // The icons go with the window; the records only point.
    _Records.clear();
}

CWindow* CCountryView::VassalWindow() const { return Lookup().Window(GetWindow(), VASSAL_WINDOW); }

// Rebuilds the whole tab, whatever it showed before. The relation order returns to highest first,
// while _bNationOrder keeps its state, so the next click on the nation button still reverses the
// name order used last.
void CCountryView::Show()
{
    _bRelationOrder = true;
    CDomesticView::Show();
    CWindow* pWindow = GetWindow();
    CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pCountry == nullptr)
        return;
    if (CInstantTextBox* pBox = Lookup().InstantTextBox(pWindow, "domestictext_typeofgov"))
    {
        // The government's name stands inside the sentence: in lower case, after "a" or "an" as
        // its first letter asks.
        CString sGovernment =
            Format(LookedUp(pCountry->GetGovernment() != nullptr ? pCountry->GetGovernment()->GetName() : CString()));
        // Only a plain A to Z is lowered; a name that begins with any other byte stays as it is.
        // The vowel test below searches lower-case letters and so has to come after this step:
        // "Absolute Monarchy" becomes "absolute Monarchy" and takes CV_GOVTTYPE_AN, while
        // "Republic" takes CV_GOVTTYPE.
        if (!sGovernment.IsEmpty() && sGovernment.GetAt(0) >= 'A' && sGovernment.GetAt(0) <= 'Z')
        {
            CString sFirst = sGovernment.SubString(0, 1);
            sFirst.ToLower();
            sGovernment = sFirst + sGovernment.SubString(1, sGovernment.Length());
        }
        const bool bVowel = !sGovernment.IsEmpty() && CString("aeiou").Find(sGovernment.GetAt(0)) != CString::npos;
        CText text = Text(bVowel ? "CV_GOVTTYPE_AN" : "CV_GOVTTYPE");
        text.SetArgument("COUNTRY", pCountry->GetName());
        text.SetArgument("GOVT", sGovernment);
        pBox->SetText(Format(text));
    }
    if (CInstantTextBox* pBox = Lookup().InstantTextBox(pWindow, "domestictext_ruler"))
    {
        CText text = Text("CV_RULEDBY");
        text.SetArgument("NAME", LookedUp(pCountry->GetMonarch()->GetName()));
        pBox->SetText(Format(text));
    }
    if (CInstantTextBox* pBox = Lookup().InstantTextBox(pWindow, "domestictext_culture"))
        pBox->SetText(pCountry->GetPrimaryCulture() != nullptr ? pCountry->GetPrimaryCulture()->GetTag() : CString());
    BuildStatusList();
    if (CIcon* pIcon = Lookup().Icon(pWindow, "overview_religion_icon"))
        if (pCountry->GetReligion() != nullptr)
            pIcon->SetFrame(pCountry->GetReligion()->GetIcon());
    WriteFigures();
    BuildRelationList(CRelationOrder{_bRelationOrder, false});
    // Show is also the way back from the vassal list, so that window has to be closed here.
    if (CWindow* pVassals = VassalWindow())
        pVassals->Hide();
    const CCountryTag player = pCountry->GetTag();
    if (CIcon* pHre = Lookup().Icon(pWindow, "shield_hre"))
    {
        if (GetGameState().GetEmpire().GetEmperor().GetIndex() == player.GetIndex())
            pHre->Show();
        else
            pHre->Hide();
    }
    if (CIcon* pCuria = Lookup().Icon(pWindow, "shield_vatican"))
    {
        if (GetGameState().GetPapacy().GetController().GetIndex() == player.GetIndex())
            pCuria->Show();
        else
            pCuria->Hide();
    }
    PlaceModifierIcons();
    StampContext();
}

// Writes the diplomatic status as one list row for each wrapped line. The first row is made before
// the text is wrapped, because its text box supplies the font and the width. Without the box, the
// font or a positive width, the text is split only at the line breaks it already has.
void CCountryView::BuildStatusList()
{
    CListBox* pList = ListBox(GetWindow(), "domestictext_textlist");
    CCountry* pCountry = GetPlayerCountry();
    CDomesticHost* pHost = GetHost();
    if (pList == nullptr || pCountry == nullptr || pHost == nullptr)
        return;
    CGuiManager* pManager = pHost->GetGuiManager();
    pList->DeleteAllRows();
    CString sText = pCountry->GetDiplomaticStatusText();
    auto* pRow = new CListEntry(pManager, pHost->GetScene(), CString("domestic_entry"));
    CInstantTextBox* pBox = pRow->GetWindow() != nullptr ? Lookup().InstantTextBox(pRow->GetWindow(), "text") : nullptr;
    if (pBox != nullptr)
        pBox->SetText(CString());
    // The row enters the list first and is filled through pRow and pBox afterwards, so nothing may
    // empty the list before the loop below has ended.
    pList->AddRow(pRow, true);
    // Wrapped as the row's text box lays it out.
    CGraphics* pGraphics = pManager != nullptr ? pManager->GetGraphics() : nullptr;
    CMaterialInfo* pFont = pBox != nullptr && pGraphics != nullptr ? pGraphics->GetFont(pBox->GetFontName()) : nullptr;
    if (pFont != nullptr && pBox->GetMaxWidth() > 0)
        sText = CEditBox::WrapText(*pFont, sText, pBox->GetMaxWidth(), STATUS_HEIGHT_LIMIT);
    const std::vector<CString> asPieces = sText.Split('\n');
    for (std::size_t i = 0; i < asPieces.size(); ++i)
    {
        if (pBox != nullptr)
        {
            // The text is set before the row is sized, because the height is taken from the text
            // as it now stands in the box.
            pBox->SetText(asPieces[i]);
            pRow->GetWindow()->SetWindowSize(STATUS_ROW_WIDTH, pBox->GetTextSize().y);
        }
        // A further row is made only while another piece is waiting, so three pieces give exactly
        // three rows and no blank one is left at the end.
        if (i + 1 < asPieces.size())
        {
            pRow = new CListEntry(pManager, pHost->GetScene(), CString("domestic_entry"));
            pBox = pRow->GetWindow() != nullptr ? Lookup().InstantTextBox(pRow->GetWindow(), "text") : nullptr;
            pList->AddRow(pRow, true);
        }
    }
}

// Writes the three figures and remembers them for Update. They are remembered even when a text box
// is missing; otherwise Update would see a difference on every call and write them again each
// time.
void CCountryView::WriteFigures()
{
    CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr)
        return;
    const float fPrestige = static_cast<float>(pCountry->GetPrestige().ToDouble());
    const int iRank = pCountry->GetPrestigeRank();
    const CString sReputation = pCountry->GetBadboyText();
    // Prestige is held as a fraction and shown a hundredfold without decimals, so 0.25 appears as
    // 25.
    if (CInstantTextBox* pBox = Lookup().InstantTextBox(GetWindow(), "domestictext_victorypoints"))
        pBox->SetText(Printed("%.0f", fPrestige * 100.0f));
    if (CInstantTextBox* pBox = Lookup().InstantTextBox(GetWindow(), "domestictext_ranking"))
        pBox->SetText(CString("#") + CString(iRank));
    if (CInstantTextBox* pBox = Lookup().InstantTextBox(GetWindow(), "domestictext_reputation"))
        pBox->SetText(sReputation);
    _fLastPrestige = fPrestige;
    _iLastRank = iRank;
    _sLastReputation = sReputation;
}

std::vector<CRelationListItem> CCountryView::Ordered(const std::vector<CRelationListItem>& aItems,
                                                     const CRelationOrder& order)
{
    // From the last element towards the first while the order lets the new item pass; it
    // goes after the first element that stops it, or at the front.
    std::vector<CRelationListItem> aList;
    for (const CRelationListItem& item : aItems)
    {
        // An insertion sort. By value with the highest first, the items 50, -20 and 100 grow as
        // [50], [50, -20] and [100, 50, -20], for 100 passes -20 and then 50. The test iAt > 0
        // stands first so that aList[iAt - 1] is not read at the front.
        std::size_t iAt = aList.size();
        while (iAt > 0 && order(aList[iAt - 1], item))
            --iAt;
        aList.insert(aList.begin() + static_cast<std::ptrdiff_t>(iAt), item);
    }
    return aList;
}

// Collects the countries first and makes rows only from the ordered result, so each row is added
// at its final place. Resort arrives here with the list hidden, and the Show at the end brings it
// back.
void CCountryView::BuildRelationList(const CRelationOrder& order)
{
    CListBox* pList = ListBox(GetWindow(), RELATION_LIST);
    CCountry* pCountry = GetPlayerCountry();
    if (pList == nullptr || pCountry == nullptr)
        return;
    pList->DeleteAllRows();
    const CCountryTag player = pCountry->GetTag();
    std::vector<CRelationListItem> aItems;
    CGameState& state = GetGameState();
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountryTag tag = GetCountryDatabase()->GetTag(i);
        const CCountry* pOther = CountryOf(tag);
        if (pOther == nullptr || !pOther->Exists() || tag.GetIndex() == player.GetIndex())
            continue;
        // A country counts as known once the player has discovered its capital; one that has no
        // capital province is left out too.
        const CProvince* pCapital = pOther->GetCapitalProvince();
        if (pCapital == nullptr || !pCapital->IsDiscoveredBy(player))
            continue;
        // Without a relation record the value is 0, so the country sorts between those with
        // positive and those with negative relations.
        const CRelation* pRelation = pCountry->GetRelation(tag);
        aItems.push_back({tag, pRelation != nullptr ? static_cast<float>(pRelation->GetValue().ToDouble()) : 0.0f});
    }
    for (const CRelationListItem& item : Ordered(aItems, order))
        pList->AddRow(new CRelationEntry(GetHost(), item), true);
    pList->Show();
}

// bOrder refers to _bRelationOrder or _bNationOrder itself, so the flip outlasts the call. After
// Show the first click on the relation button turns true into false and lists the lowest values
// first. _bNationOrder starts as false, so its first click gives true and runs backwards through
// the alphabet.
void CCountryView::Resort(bool& bOrder, bool bByName)
{
    bOrder = !bOrder;
    if (CListBox* pList = ListBox(GetWindow(), RELATION_LIST))
        pList->Hide();
    BuildRelationList(CRelationOrder{bOrder, bByName});
    StampContext();
}

void CCountryView::OnSortByRelation() { Resort(_bRelationOrder, false); }

void CCountryView::OnSortByNation() { Resort(_bNationOrder, true); }

// With x 100, step 30 and four icons the result is 100 - 90 / 2 = 55, and the icons stand at 55,
// 85, 115 and 145. With two icons and step 25, 25 / 2 becomes 12 and the first stands at 88. One
// icon or none leaves iX unchanged.
std::int32_t CCountryView::FirstIconX(std::int32_t iX, std::int32_t iStep, int iCount)
{
    // Whole numbers; the division truncates toward zero.
    return iCount > 1 ? iX - ((iCount - 1) * iStep) / 2 : iX;
}

// Has to count the same two lists that PlaceModifierIcons draws. A source added to only one of the
// two methods would keep the numbers apart, and Update would rebuild the tab on every call.
int CCountryView::CountModifiers() const
{
    const CCountry* pCountry = GetPlayerCountry();
    return pCountry != nullptr ? static_cast<int>(pCountry->GetTimedModifiers().size() +
                                                  pCountry->GetTriggeredModifiers().size())
                               : 0;
}

void CCountryView::RemoveModifierIcons()
{
    // Only the tab's own icons: whatever else the window was given stays.
    for (const CModifierIconRecord& record : _Records)
    {
        // The window gives up its entry before the icon is closed. This also frees the names,
        // which the next round counts from modifier_icon0 again.
        if (GetWindow() != nullptr)
            GetWindow()->TakeAddedElement(record._sName);
        if (record._pIcon != nullptr)
        {
            record._pIcon->Hide();
            record._pIcon->Close();
        }
    }
    _Records.clear();
}

void CCountryView::PlaceModifierIcons()
{
    // The old icons go before the early return, so none of them remains when there is no country
    // or no GUI manager.
    RemoveModifierIcons();
    CCountry* pCountry = GetPlayerCountry();
    CDomesticHost* pHost = GetHost();
    CGuiManager* pManager = pHost != nullptr ? pHost->GetGuiManager() : nullptr;
    if (pCountry == nullptr || pManager == nullptr || GetWindow() == nullptr)
        return;
    const CPositionType* pStart = Position("modifier_icon_start");
    const CPositionType* pStep = Position("modifier_icon_offset");
    const CIntPair start = pStart != nullptr ? pStart->GetPosition() : CIntPair(0, 0);
    const std::int32_t iStep = pStep != nullptr ? pStep->GetPosition().x : 0;
    // Timed modifiers come first, then the triggered ones, whose DATE_BEGINNING tells the tooltip
    // that there is no expiry to print. The list is complete before any icon is placed, because
    // the centring needs the full count.
    std::vector<std::pair<const CStaticModifier*, CDate>> aShown;
    for (const CTimedModifier* pTimed : pCountry->GetTimedModifiers())
        aShown.emplace_back(pTimed->GetModifier(), pTimed->GetDate());
    for (const CTriggeredModifier* pTriggered : pCountry->GetTriggeredModifiers())
        aShown.emplace_back(pTriggered, DATE_BEGINNING);
    std::int32_t iX = FirstIconX(start.x, iStep, static_cast<int>(aShown.size()));
    for (std::size_t k = 0; k < aShown.size(); ++k)
    {
        CIcon* pIcon = pManager->CreateIcon(CString("modifier_icon"), pHost->GetScene());
        if (pIcon == nullptr)
        {
            Lookup().LogMissing(nullptr, CString("modifier_icon"));
            return;
        }
        pIcon->Show();
        pIcon->SetPosition(CIntPair(iX, start.y));
        // An entry without a modifier still gets an icon and a record, so the number of records
        // agrees with CountModifiers. Only its frame and owner name stay as they were created.
        if (aShown[k].first != nullptr)
        {
            pIcon->SetFrame(aShown[k].first->GetIcon());
            pIcon->SetOwnerName(aShown[k].first->GetTag());
        }
        const CString sName = CString("modifier_icon") + CString(static_cast<int>(k));
        GetWindow()->AddElement(sName, pIcon);
        iX += iStep;
        _Records.push_back({pIcon, aShown[k].first, aShown[k].second, sName});
    }
}

void CCountryView::Update()
{
    CCountry* pCountry = GetPlayerCountry();
    if (pCountry == nullptr || GetWindow() == nullptr)
        return;
    // A refused order never makes the vassal: once its tick has passed the mark goes.
    if (IsVassalPending())
    {
        const CCountry* pVassal = CountryOf(_pendingVassal);
        CSession* pSession = GetHost() != nullptr ? GetHost()->GetSession() : nullptr;
        // For an order of tick 1000 the mark is still kept at tick 1200, a difference of 200, and
        // goes at 1201. Without a session no ticks can be counted, so the mark is dropped at once.
        const bool bRun = pSession == nullptr || pSession->GetCurrentTick() - _iPendingTick > _PENDING_TICKS_;
        // Clearing the mark does not touch the button; the branch below sets it again from the
        // next Update on, according to what the country can release.
        if ((pVassal != nullptr && pVassal->Exists()) || bRun)
            _pendingVassal = CCountryTag();
    }
    else if (CEngineButton* pButton = Lookup().Button(GetWindow(), "vassalls_button"))
    {
        if (pCountry->CanReleaseCountries())
            pButton->Enable();
        else
            pButton->Disable();
    }
    // Comparing floats for equality works here because both sides come from the same conversion of
    // the fixed-point prestige, so an unchanged value gives an identical float.
    if (static_cast<float>(pCountry->GetPrestige().ToDouble()) != _fLastPrestige ||
        pCountry->GetPrestigeRank() != _iLastRank || pCountry->GetBadboyText() != _sLastReputation)
        WriteFigures();
    if (static_cast<int>(_Records.size()) != CountModifiers())
        Show();
}

// Disables the button itself, because Update leaves the button alone while a vassal is pending.
// Tag and tick belong together, since Update measures the wait from this tick; a second call
// replaces both.
void CCountryView::SetPendingVassal(const CCountryTag& vassal)
{
    _pendingVassal = vassal;
    CSession* pSession = GetHost() != nullptr ? GetHost()->GetSession() : nullptr;
    _iPendingTick = pSession != nullptr ? pSession->GetCurrentTick() : 0;
    if (CEngineButton* pButton = Lookup().Button(GetWindow(), "vassalls_button"))
        pButton->Disable();
}

// Swaps the overview for the vassal window and fills its list anew on each click, so that the rows
// match what the country can release now. The list stays hidden while its rows are exchanged.
void CCountryView::OnVassalsButton()
{
    CWindow* pWindow = GetWindow();
    CWindow* pVassals = VassalWindow();
    CCountry* pCountry = GetPlayerCountry();
    if (pWindow == nullptr || pVassals == nullptr || pCountry == nullptr)
        return;
    pWindow->Hide();
    pVassals->Show();
    CListBox* pList = ListBox(pVassals, VASSAL_LIST);
    if (pList != nullptr)
    {
        pList->Hide();
        pList->DeleteAllRows();
        for (const CCountryTag& vassal : pCountry->GetReleasableCountries())
            pList->AddRow(new CVassalSelectionEntry(GetHost(), vassal, this), true);
        pList->Show();
    }
    StampContext();
    pVassals->Show();
    pWindow->BringToFront();
}

void CCountryView::OnBackButton() { Show(); }

// Decides by the element's type name, which several elements may share. The modifier icons and the
// list rows therefore need a second search by address. An element that nothing matches gets the
// empty tooltip.
CTooltip CCountryView::GetTooltip(const CGuiElement* pElement) const
{
    CTooltip tooltip;
    const CCountry* pCountry = GetPlayerCountry();
    if (pElement == nullptr || pCountry == nullptr || GetWindow() == nullptr)
        return tooltip;
    // The name the interface files give the element.
    const CString sName = pElement->GetTypeName();
    if (sName == "vassalls_button")
    {
        // Pending is asked first, so during the wait the text is VASSALPENDING even if the country
        // could release others.
        tooltip._sText = Localised(IsVassalPending()               ? "VASSALPENDING"
                                   : !pCountry->CanReleaseCountries() ? "NOVASSALS"
                                                                      : "LIBERATE_VASSAL");
        return tooltip;
    }
    if (sName == "domestictext_reputation" || sName == "label_reputation")
    {
        // Both the label and the figure show value and limit, such as 3.50/20.00; only the figure
        // adds the breakdowns. The escapes end at Y and W because these are no hexadecimal digits,
        // whereas a letter from A to F right after \xA7 would be read as part of the escape.
        tooltip._sText = Printed("%.2f", pCountry->GetBadboy().ToDouble()) + "/" +
                         Printed("%.2f", pCountry->GetBadboyLimit().ToDouble());
        if (sName == "domestictext_reputation")
            tooltip._sDelayedText = Localised("BADBOY_DRO_1") + "\xA7Y" + Breakdown(*pCountry, _KEYWORD_BADBOY_) +
                                    "\xA7W" + Localised("BADBOY_DRO_2") + "\xA7Y" +
                                    Breakdown(*pCountry, _KEYWORD_BADBOY_LIMIT_) + "\xA7W";
        return tooltip;
    }
    if (sName == "domestictext_victorypoints")
    {
        CText value = Text("CVIEW_PRESTIGE");
        value.SetArgument("VALUE", Printed("%.2f", static_cast<float>(pCountry->GetPrestige().ToDouble()) * 100.0f));
        tooltip._sText = Format(value);
        const CString sGain = Breakdown(*pCountry, _KEYWORD_PRESTIGE_);
        if (!sGain.IsEmpty())
            tooltip._sText += "\n" + Localised("CVIEW_PRESTIGE_GAIN") + "\n" + sGain;
        const CString sDecay = Breakdown(*pCountry, _KEYWORD_PRESTIGE_DECAY_);
        if (!sDecay.IsEmpty())
            tooltip._sText += "\n" + Localised("CVIEW_PRESTIGE_DECAY") + "\n" + sDecay;
        tooltip._sDelayedText = Localised("CVIEW_PRESTIGE_DESC");
        return tooltip;
    }
    if (sName == "domestictext_ranking")
    {
        CText rank = Text("CVIEW_RANK");
        rank.SetArgument("VALUE", CString("#") + CString(pCountry->GetPrestigeRank()));
        tooltip._sText = Format(rank);
        return tooltip;
    }
    if (sName == "domestictext_culture")
    {
        const CCulture* pCulture = pCountry->GetPrimaryCulture();
        if (pCulture == nullptr)
            return tooltip;
        const CCultureGroup* pGroup = pCulture->GetGroup();
        CText text = Text("PRIMARYCULTURE");
        text.SetArgument("CULTURE", LookedUp(pCulture->GetTag()));
        text.SetArgument("GROUP", LookedUp(pGroup != nullptr ? pGroup->GetName() : CString()));
        tooltip._sText = Format(text);
        CString sOthers;
        // The primary culture is skipped by address, as the main text already names it. If the
        // group has no other culture, the heading is left out as well.
        if (pGroup != nullptr)
            for (const CCulture* pOther : pGroup->GetCultures())
                if (pOther != pCulture)
                    sOthers += "\n  " + pOther->GetTag();
        if (!sOthers.IsEmpty())
            tooltip._sDelayedText = Localised("same_culture_group") + sOthers;
        if (!pCountry->GetAcceptedCultures().empty())
        {
            tooltip._sDelayedText += "\n" + Localised("SECONDARYCULTURE");
            for (const CCulture* pAccepted : pCountry->GetAcceptedCultures())
                tooltip._sDelayedText += "\n  " + (pAccepted != nullptr ? pAccepted->GetTag() : CString());
        }
        return tooltip;
    }
    if (sName == "modifier_icon")
    {
        // All modifier icons share one type name, so the address selects the record. An icon
        // without a record, or a record without a modifier, leaves the tooltip empty.
        const auto record = std::find_if(_Records.begin(), _Records.end(), [pElement](const CModifierIconRecord& r) {
            return r._pIcon == pElement;
        });
        if (record == _Records.end() || record->_pModifier == nullptr)
            return tooltip;
        tooltip._sText = record->_pModifier->GetName() + "\n" + record->_pModifier->GetEffectText();
        tooltip._sDelayedText = record->_pModifier->GetDesc();
        if (record->_date != DATE_BEGINNING)
        {
            CText expires = Text("EXPIRES_ON");
            expires.SetArgument("DATE", record->_date.ToLocalizedString());
            tooltip._sDelayedText += "\n" + Format(expires);
        }
        return tooltip;
    }
    if (sName == "domestictext_typeofgov")
    {
        if (const CGovernment* pGovernment = pCountry->GetGovernment())
            tooltip._sText = pGovernment->GetName() + "\n" + pGovernment->GetEffectText();
        return tooltip;
    }
    if (sName == "shield_hre" || sName == "shield_vatican")
    {
        // Show displays a shield only if the player's country holds the office, so the text names
        // that country without asking again.
        const bool bEmpire = sName == "shield_hre";
        CText text = Text(bEmpire ? "HRE_EMPEROR" : "IS_PAPAL_CONTROLLER");
        text.SetArgument("NAME", pCountry->GetName());
        tooltip._sText = Format(text);
        tooltip._sDelayedText = StaticEffect(bEmpire ? "emperor" : "curia_controller");
        return tooltip;
    }
    if (sName == "name" || sName == "value")
    {
        // A row of another kind gives null in the cast and is passed over; HoldsElement then finds
        // the row to which the element belongs.
        if (CListBox* pList = ListBox(GetWindow(), RELATION_LIST))
            for (CListEntry* pRow : pList->GetRows())
                if (auto* pEntry = dynamic_cast<CRelationEntry*>(pRow))
                    if (pEntry->HoldsElement(pElement))
                        return pEntry->GetTooltip();
        return tooltip;
    }
    // Whatever no name above has claimed is looked for in the rows of the vassal list, hence the
    // place at the end.
    if (CListBox* pList = ListBox(VassalWindow(), VASSAL_LIST))
        for (CListEntry* pRow : pList->GetRows())
            if (auto* pEntry = dynamic_cast<CVassalSelectionEntry*>(pRow))
                if (pEntry->HoldsElement(pElement))
                    return pEntry->GetTooltip();
    return tooltip;
}
