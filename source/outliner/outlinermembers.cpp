/*
 * Builds, refreshes and explains the rows of the outliner. A row's constructor leaves it hidden,
 * writes texts into its window's named parts and remembers the figures shown; Update reads the
 * game again and rewrites a text when its figure has changed. Tooltips are composed afresh at the
 * moment they are asked for. Battle, work and unit rows get their shared behaviour from a base
 * class whose Fill must run from the derived constructor, since it depends on state or virtual
 * methods of the finished row. Subjects can end while their row still lives, so lookups are
 * repeated at each use and must cope with finding nothing.
 */
#include "outliner/outlinermembers.h"

#include <cmath>
#include <memory>

#include "country/country.h"
#include "country/leader.h"
#include "database/building.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/religion.h"
#include "foundation/keywords.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "military/combat.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "military/unitlist.h"
#include "database/unittype.h"
#include "province/buildingconstruction.h"
#include "province/centeroftrade.h"
#include "province/construction.h"
#include "province/militaryconstruction.h"
#include "province/province.h"
#include "shell/qevsettings.h"

COutlinerEntry::COutlinerEntry(COutlinerHost& host, const char* pWindowType)
    : CListEntry(host.GetGuiManager(), host.GetRootWindow(), pWindowType), _Host(host)
{
    // Every part of the row asks the outliner for its tooltip.
    SetName("outliner");
    // Shown only once listed.
    CListEntry::Hide();
}

// Compares addresses, not names, so the same-named box of another row does not match. A missing
// part gives null, which cannot equal the address of a real element. The two tests below work the
// same way for buttons and icons.
bool COutlinerEntry::IsTextBox(const CGuiElement& element, const char* pName) const
{
    return GetWindow() != nullptr && GetWindow()->FindInstantTextBox(pName) == &element;
}

bool COutlinerEntry::IsButton(const CGuiElement& element, const char* pName) const
{
    return GetWindow() != nullptr && GetWindow()->FindButton(pName) == &element;
}

bool COutlinerEntry::IsIcon(const CGuiElement& element, const char* pName) const
{
    return GetWindow() != nullptr && GetWindow()->FindIcon(pName) == &element;
}

// Does nothing when the row has no window or the window has no such box, so constructors and
// updates can write their texts without checking first.
void COutlinerEntry::SetText(const char* pName, const CString& sText)
{
    if (CInstantTextBox* pBox = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox(pName) : nullptr)
        pBox->SetText(sText);
}

COutlinerHeaderEntry::COutlinerHeaderEntry(COutlinerHost& host, std::int32_t iCategory)
    : COutlinerEntry(host, "outliner_header_entry"), _iCategory(iCategory)
{
    SetText("entry_text", GetHeaderText(iCategory));
}

// Gives an empty text for an id outside the table, otherwise the category's title in the current
// language.
CString COutlinerHeaderEntry::GetHeaderText(std::int32_t iCategory)
{
    // The index is the category id, so a key's place matters: index 2 titles the sieges and index
    // 13 the colonies. Index 0 belongs to no category and is kept out by the range check below,
    // which must run before the lookup.
    static const char* const KEYS[OutlinerCategory::_COUNT_] = {
        nullptr,  "PROVINCES",   "SIEGES",        "COMBATS", "ARMY_RECRUITMENTS", "NAVY_RECRUITMENTS",
        "COLONISTS_ENROUTE", "BUILDING_CONSTRUCTIONS", "MISSIONARY_CONSTRUCTIONS", "COTS", "NAVAL_COMBAT",
        "ARMIES", "NAVIES", "COLONIES"};
    if (iCategory < 1 || iCategory >= OutlinerCategory::_COUNT_)
        return CString();
    const CString sText =
        CTextRequest(__FILE__, __LINE__).GetText(KEYS[iCategory]).GetString(GetQevSettings().GetLanguage());
    // "ARMIES" and "NAVIES" are written for use inside a sentence; a header starts with a capital.
    if (sText.IsEmpty() || sText.GetAt(0) < 'a' || sText.GetAt(0) > 'z')
        return sText;
    // "armies" is split into "a" and "rmies" and comes back as "Armies". A text that starts with
    // anything but a to z has already been returned unchanged.
    CString sFirst = sText.SubString(0, 1);
    sFirst.ToUpper();
    return sFirst + sText.SubString(1, sText.Length());
}

// The outliner takes a tooltip from the row that owns the element under the mouse, so a part
// missing from this list would show none.
bool COutlinerHeaderEntry::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard");
}

namespace
{
    CString Localised(const char* pKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
    }

    // "KEY: §Yvalue§W".
    CString SummaryLine(const char* pKey, const CString& sValue)
    {
        // A hex escape runs on for as long as hex digits follow. It ends properly here because Y
        // and W are not hex digits; a colour letter from A to F would be swallowed by the escape
        // and would need a split literal.
        return Localised(pKey) + ": \xA7Y" + sValue + "\xA7W";
    }

    // Null both when there is no siege and when the combat is of another type. The shared pointer
    // taken here is released on return, so the result lasts only while the combat has another
    // owner: use it at once and do not store it.
    const CSiegeCombat* SiegeOf(const CProvince& province)
    {
        const std::shared_ptr<CCombat> pSiege = province.GetSiege();
        return dynamic_cast<const CSiegeCombat*>(pSiege.get());
    }
}

// An empty list gives an empty text and a single tag just its name.
CString FormatTagListFromList(const CList<CCountryTag>& tags)
{
    CString sText;
    int i = 0;
    const int iCount = tags.GetCount();
    for (const CCountryTag& tag : tags)
    {
        // The separator goes before a name and depends on whether that name is the last: three
        // names read "A, B and C", two read "A and B".
        if (i > 0)
            // The text of "AND" carries its own blank after it.
            sText += i == iCount - 1 ? CString(" ") + CTextRequest("country", __LINE__).GetText("AND").GetString(GetQevSettings().GetLanguage())
                                     : CString(", ");
        sText += tag.GetName();
        ++i;
    }
    return sText;
}

CString FormatNoDecimals(CFixedPoint fValue) { return CString(fValue, 0); }

// 12 times 0.010416667 is 0.125, so one point of the counter is worth 12.5 percent: 4 gives 50%
// and 8 gives 100%. Regrouping the factors could change the last bit of the float and with it the
// printed digit.
CString FormatSiegeProgress(std::int32_t iResult)
{
    // In single precision, as the siege window's figure is.
    const float fShare = static_cast<float>(iResult) * 12.0f * 0.010416667f * 100.0f;
    return CString(fShare, 0) + "%";
}

// The tests run from the top, each relying on the ones before it. Zero and negative counters take
// the first key, 1 and 2 share the second, 3 to 5 have their own, and 6 or more take the last.
const char* GetSiegeResultKey(std::int32_t iResult)
{
    return iResult < 1    ? "CRBSIEGE1"
           : iResult <= 2 ? "CRBSIEGE2"
           : iResult == 3 ? "CRBSIEGE3"
           : iResult == 4 ? "CRBSIEGE4"
           : iResult == 5 ? "CRBSIEGE5"
                          : "CRBSIEGE6";
}

// Used for the siege row's tooltip and for the siege icon of a province row. Each optional line
// brings its own leading line break, so a missing status or breach leaves no blank line.
CString FormatSiegeSummary(const CSiegeCombat& siege)
{
    CString sText = siege.GetName();
    if (!siege.GetStatusText().IsEmpty())
        sText += CString("\n") + siege.GetStatusText();
    if (siege.HasBreach())
        sText += CString("\n") + Localised("CRBBREACH");
    sText += CString("\n") + Localised(GetSiegeResultKey(siege.GetCounter()));
    return sText;
}

// ---- the province and colony rows

COutlinerProvinceRow::COutlinerProvinceRow(COutlinerHost& host, CProvince* pProvince)
    : COutlinerClickableEntry(host, "outliner_province_entry", &COutlinerProvinceRow::OnClick),
      _pProvince(pProvince),
      _Occupier("---", 0)
{
    // Written once: Update refreshes the occupation marker and the siege icon but not the name.
    SetText("entry_text", _pProvince->GetName());
    Listen(this);
}

// Update skips a hidden row, so marker and icon may be out of date by now. They are refreshed
// after the base call so that their own visibility has the last word.
void COutlinerProvinceRow::Show()
{
    CListEntry::Show();
    RefreshOccupation();
    RefreshSiegeIcon();
}

void COutlinerProvinceRow::Update()
{
    // A hidden row waits for its next Show.
    if (GetWindow() == nullptr || !GetWindow()->IsShown())
        return;
    RefreshOccupation();
    // A row that does not show sieges had its icon hidden by Show, and nothing brings it back, so
    // there is nothing to refresh.
    if (ShowsSiege())
        RefreshSiegeIcon();
}

void COutlinerProvinceRow::RefreshOccupation()
{
    CInstantTextBox* pMarker = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox("occupied") : nullptr;
    if (pMarker == nullptr)
        return;
    const CCountryTag& controller = _pProvince->GetControllerTag();
    // Owner and controller are compared by index. A province back in its owner's hands only hides
    // the marker; _Occupier keeps the last tag, so the same occupier returning finds its text
    // still in the box.
    if (_pProvince->GetOwnerTag().GetIndex() == controller.GetIndex())
    {
        pMarker->Hide();
        return;
    }
    // _Occupier starts with index 0, so the first occupier with another index writes the text.
    // After that it is rewritten only when the occupier changes.
    if (controller.GetIndex() != _Occupier.GetIndex())
    {
        _Occupier = controller;
        pMarker->SetText(CString("@") + controller.GetLetters());
    }
    pMarker->Show();
}

void COutlinerProvinceRow::RefreshSiegeIcon()
{
    CIcon* pIcon = GetWindow() != nullptr ? GetWindow()->FindIcon("siege") : nullptr;
    if (pIcon == nullptr)
        return;
    if (ShowsSiege() && _pProvince->HasSiege())
        pIcon->Show();
    else
        pIcon->Hide();
}

bool COutlinerProvinceRow::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard") || IsTextBox(element, "occupied")
           || IsIcon(element, "siege");
}

CString COutlinerProvinceRow::GetSummary() const
{
    // The three incomes are added before the decimals are dropped. Parts of 0.4 each are formatted
    // as one total of 1.2, where rounding them one by one could lose all three.
    const CFixedPoint fIncome = _pProvince->CalcTaxIncome() + _pProvince->GetManufactoryBonus() + _pProvince->CalcProductionIncome();
    return SummaryLine("CULTURE", _pProvince->GetCulture() != nullptr ? _pProvince->GetCulture()->GetName() : CString()) + "\n"
           + SummaryLine("RELIGION", _pProvince->GetReligion() != nullptr ? _pProvince->GetReligion()->GetName() : CString())
           + "\n" + SummaryLine("OL_MANPOWER", FormatNoDecimals(_pProvince->GetManpower())) + "\n"
           + SummaryLine("TAX_INCOME", FormatNoDecimals(fIncome)) + " \xA4";
}

CTooltip COutlinerProvinceRow::GetTooltip(CGuiElement& element)
{
    CTooltip tooltip;
    // The part under the mouse is told by its type name. In a row that does not show sieges the
    // siege icon falls through to the general summary, like the name and the button.
    const CString sType = element.GetTypeName();
    if (sType == "siege" && ShowsSiege())
    {
        tooltip._sText = Localised("UNDER_SIEGE");
        if (const CSiegeCombat* pSiege = SiegeOf(*_pProvince))
            tooltip._sText += CString("\n") + FormatSiegeSummary(*pSiege);
    }
    else if (sType == "occupied")
    {
        // Names the controller of this moment, not _Occupier, so the text can be ahead of the
        // marker until the next Update.
        CText text = CTextRequest(__FILE__, __LINE__).GetText("OCCUPIEDBY");
        text.SetArgument("NATION", _pProvince->GetControllerTag().GetName());
        tooltip._sText = text.GetString(GetQevSettings().GetLanguage());
    }
    else
        tooltip._sText = GetSummary();
    return tooltip;
}

void COutlinerProvinceRow::OnClick() { _Host.CenterOnProvinceId(_pProvince->GetId()); }

// ---- the siege row

COutlinerSiegeEntry::COutlinerSiegeEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerClickableEntry(host, "outliner_siege_entry", &COutlinerSiegeEntry::OnClick),
      _pProvince(pProvince),
      _iSiegeResult(0)
{
    const CSiegeCombat* pSiege = SiegeOf(*_pProvince);
    // A province without a siege starts at 0, which is shown as 0%.
    _iSiegeResult = pSiege != nullptr ? pSiege->GetCounter() : 0;
    SetText("info_text", FormatSiegeProgress(_iSiegeResult));
    SetText("entry_text", _pProvince->GetName());
    Listen(this);
}

void COutlinerSiegeEntry::Update()
{
    const CSiegeCombat* pSiege = SiegeOf(*_pProvince);
    // When the siege has ended the last figure stays in the box until the outliner removes the
    // row. Comparing counters saves formatting a text that would come out the same.
    if (pSiege == nullptr || pSiege->GetCounter() == _iSiegeResult)
        return;
    _iSiegeResult = pSiege->GetCounter();
    SetText("info_text", FormatSiegeProgress(_iSiegeResult));
}

bool COutlinerSiegeEntry::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard") || IsTextBox(element, "info_text")
           || IsIcon(element, "siege_status");
}

CTooltip COutlinerSiegeEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    if (const CSiegeCombat* pSiege = SiegeOf(*_pProvince))
        tooltip._sText = FormatSiegeSummary(*pSiege);
    return tooltip;
}

void COutlinerSiegeEntry::OnClick()
{
    // The selection is emptied before the siege unit is selected; the other way round, the click
    // would throw away what it had just selected.
    _Host.ClearSelection();
    _Host.CenterOnProvince(_pProvince);
    _pProvince->SelectSiegeUnit(GetGameState().GetPlayerTag(), true);
}

// ---- the battle rows

COutlinerBattleRow::COutlinerBattleRow(COutlinerHost& host, CProvince* pProvince)
    : COutlinerClickableEntry(host, "outliner_combat_entry", &COutlinerBattleRow::OnClick), _pProvince(pProvince)
{
}

// Called from the constructors of the derived rows. GetFigure and FormatFigure are theirs, and a
// virtual call made in this class's own constructor would not reach them. Without a battle the
// figures keep their initial values and are shown as such.
void COutlinerBattleRow::Fill()
{
    if (const std::shared_ptr<CCombat> pBattle = _pProvince->GetBattle())
    {
        _fAttacker = GetFigure(pBattle->GetAttacker());
        _fDefender = GetFigure(pBattle->GetDefender());
        // Decided once here; Update renews the figures but not the sides, so the colours stay the
        // same for the life of the row.
        _bPlayerIsAttacker = pBattle->GetAttacker().HasCountry(GetGameState().GetPlayerTag());
    }
    SetText("entry_text", _pProvince->GetName());
    ShowFigures();
    Listen(this);
}

// The leading blank is part of the text and separates the figure from whatever stands before it,
// so callers add none. Green marks the player's side and red the other.
const char* COutlinerBattleRow::AttackerColour() const { return _bPlayerIsAttacker ? " \xA7G" : " \xA7R"; }

const char* COutlinerBattleRow::DefenderColour() const { return _bPlayerIsAttacker ? " \xA7R" : " \xA7G"; }

// With 5 against 3 the box reads " 5 - 3" once the colour codes are taken out; the blank after the
// dash comes from the defender's colour text.
void COutlinerBattleRow::ShowFigures()
{
    // The attacker first whichever side the player is on.
    SetText("info_text", CString(AttackerColour()) + FormatFigure(_fAttacker) + "\xA7W -" + DefenderColour()
                             + FormatFigure(_fDefender) + "\xA7W");
}

void COutlinerBattleRow::Update()
{
    const std::shared_ptr<CCombat> pBattle = _pProvince->GetBattle();
    if (pBattle == nullptr)
        return;
    const float fAttacker = GetFigure(pBattle->GetAttacker());
    const float fDefender = GetFigure(pBattle->GetDefender());
    // Exact comparison of floats is right here: both values come from the same conversion, so an
    // unchanged strength gives the identical bits.
    if (fAttacker == _fAttacker && fDefender == _fDefender)
        return;
    _fAttacker = fAttacker;
    _fDefender = fDefender;
    ShowFigures();
}

bool COutlinerBattleRow::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard") || IsTextBox(element, "info_text");
}

void COutlinerBattleRow::OnClick() { _pProvince->SelectBattleUnit(GetGameState().GetPlayerTag(), true); }

COutlinerCombatEntry::COutlinerCombatEntry(COutlinerHost& host, CProvince* pProvince) : COutlinerBattleRow(host, pProvince)
{
    Fill();
}

float COutlinerCombatEntry::GetFigure(const CCombatSide& side) const
{
    return static_cast<float>(side.GetUnits().GetTotalStrength().ToDouble());
}

// The strength went through a float, which may hold 12.345 as slightly less. Cutting off the
// decimals of 12344.9998 would lose a man, while rounding gives 12345 again.
CString COutlinerCombatEntry::FormatFigure(float fFigure) const
{
    // Back to thousandths, to the nearest.
    return FormatMenCount(CFixedPoint::FromRaw(static_cast<std::int32_t>(std::lround(static_cast<double>(fFigure) * 1000.0))));
}

CTooltip COutlinerCombatEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    const std::shared_ptr<CCombat> pBattle = _pProvince->GetBattle();
    if (pBattle == nullptr)
        return tooltip;
    // The index is also the argument of GetTotal, so the order of the names must match the order
    // of the unit kinds there.
    static const char* const KINDS[3] = {"INFANTRY", "CAVALRY", "ARTILLERY"};
    CString sText;
    // Appends one side: heading, countries, the leader if there is one, then the three kinds of
    // troops. The line break comes first and only when text is already there, so the attacker
    // starts at the top. The numbers are read from the battle now, while the colours come from the
    // row.
    auto side = [&](const char* pHeading, const CCombatSide& combatSide, const char* pColour) {
        if (!sText.IsEmpty())
            sText += "\n";
        sText += Localised(pHeading) + "\n" + FormatTagListFromList(combatSide.GetCountries());
        if (const CLeader* pLeader = combatSide.GetLeader())
            sText += CString("\n") + pLeader->GetName();
        for (int i = 0; i < 3; ++i)
            sText += CString("\n") + Localised(KINDS[i]) + pColour + FormatMenCount(combatSide.GetUnits().GetTotal(i)) + "\xA7W";
    };
    side("ATTACKER", pBattle->GetAttacker(), AttackerColour());
    side("DEFENDER", pBattle->GetDefender(), DefenderColour());
    tooltip._sText = sText;
    return tooltip;
}

COutlinerNavalCombatEntry::COutlinerNavalCombatEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerBattleRow(host, pProvince)
{
    Fill();
}

// Ships are counted in whole numbers, which a float holds exactly up to 16,777,216, so the base
// class can compare them without loss.
float COutlinerNavalCombatEntry::GetFigure(const CCombatSide& side) const
{
    return static_cast<float>(side.GetUnits().GetNumNavySubUnits());
}

CString COutlinerNavalCombatEntry::FormatFigure(float fFigure) const { return CString(fFigure); }

CTooltip COutlinerNavalCombatEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    const std::shared_ptr<CCombat> pBattle = _pProvince->GetBattle();
    if (pBattle == nullptr)
        return tooltip;
    CString sText = pBattle->GetName();
    const CString sShips = Localised("OL_SHIPS");
    if (const CLeader* pLeader = pBattle->GetAttacker().GetLeader())
        sText += CString("\n") + pLeader->GetName();
    // Uses the figures kept by the row rather than counting again, so the tooltip agrees with the
    // text beside it. The battle's name and the leaders are read afresh.
    sText += CString("\n") + AttackerColour() + FormatFigure(_fAttacker) + "\xA7W " + sShips + "\n-";
    if (const CLeader* pLeader = pBattle->GetDefender().GetLeader())
        sText += CString("\n") + pLeader->GetName();
    sText += CString("\n") + DefenderColour() + FormatFigure(_fDefender) + "\xA7W " + sShips;
    tooltip._sText = sText;
    return tooltip;
}

// ---- work in provinces

namespace
{
    // Null when the player's tag names no country; the tooltips below then show a chance of 0.
    CCountry* PlayerCountry()
    {
        const CCountryTag player = GetGameState().GetPlayerTag();
        return player.NamesCountry() ? GetCountryDatabase()->GetCountry(player) : nullptr;
    }
}

// The difference of two day counts: an end on day 1000 seen on day 990 gives 10, shown as "10d".
// It is 0 on the end day itself and negative after it.
std::int32_t GetDaysLeft(const CConstruction& construction)
{
    return static_cast<std::int32_t>(construction.GetEndDate().GetTotalDays() - GetGameState().GetDate().GetTotalDays());
}

CString FormatDaysLeft(std::int32_t iDays) { return CString(iDays) + "d"; }

// Turns a fraction into a percentage with two decimals, so 0.125 becomes 12.5. No percent sign is
// added, so the text that takes the figure has to supply it.
CString FormatPercentChance(CFixedPoint fChance)
{
    return CString(static_cast<float>(fChance.ToDouble() * 100.0), 2);
}

// Writes no text yet. The derived constructor calls Fill, because the name to show may depend on
// the construction, which can only be looked up once these members are set.
COutlinerWorkRow::COutlinerWorkRow(COutlinerHost& host, const char* pWindowType, CProvince* pProvince, std::uint32_t iKind,
                                   bool bShowsLast)
    : COutlinerClickableEntry(host, pWindowType, &COutlinerWorkRow::OnClick), _pProvince(pProvince), _iKind(iKind), _bShowsLast(bShowsLast)
{
}

// Kind 0 is no keyword but stands for military work, which the construction reports itself. Any
// other value is compared with the construction's own keyword.
bool COutlinerWorkRow::IsOwnKind(const CConstruction& construction) const
{
    return _iKind == 0 ? construction.IsMilitary() : construction.GetKindKeyword() == _iKind;
}

// The days are those of the first matching construction. If there is none, _nDaysLeft is shown
// with its initial value.
void COutlinerWorkRow::Fill(const CString& sName)
{
    SetText("entry_text", sName);
    if (const CConstruction* pWork = FindConstruction())
        _nDaysLeft = GetDaysLeft(*pWork);
    SetText("info_text", FormatDaysLeft(_nDaysLeft));
    Listen(this);
}

// Returns the first match in the province's order, or null. The row does not keep the pointer,
// because the construction can finish or be cancelled between two frames.
CConstruction* COutlinerWorkRow::FindConstruction() const
{
    for (CConstruction* pWork : _pProvince->GetConstructions())
        if (IsOwnKind(*pWork))
            return pWork;
    return nullptr;
}

void COutlinerWorkRow::Update()
{
    const CConstruction* pWork = FindConstruction();
    // Goes on past the first match, so that the last one in the province's order decides the
    // figure: of two with 5 and 40 days left, listed in that order, the row shows 40d.
    if (_bShowsLast)
        for (const CConstruction* pLater : _pProvince->GetConstructions())
            if (IsOwnKind(*pLater))
                pWork = pLater;
    // With the work gone the last figure stays in the box.
    if (pWork == nullptr)
        return;
    const std::int32_t iDays = GetDaysLeft(*pWork);
    if (iDays == _nDaysLeft)
        return;
    _nDaysLeft = iDays;
    SetText("info_text", FormatDaysLeft(_nDaysLeft));
}

bool COutlinerWorkRow::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard") || IsTextBox(element, "info_text");
}

void COutlinerWorkRow::OnClick() { _Host.CenterOnProvinceId(_pProvince->GetId()); }

COutlinerRecruitmentRow::COutlinerRecruitmentRow(COutlinerHost& host, const char* pWindowType, CProvince* pProvince)
    : COutlinerWorkRow(host, pWindowType, pProvince, 0)
{
}

bool COutlinerRecruitmentRow::OwnsWidget(const CGuiElement& element) const
{
    return COutlinerWorkRow::OwnsWidget(element) || IsIcon(element, "unit_type");
}

// Shared by the army and navy rows, which supply only the heading's key and the list of values.
CTooltip COutlinerRecruitmentRow::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    // The cast gives null both for no construction and for one of another class, so a single check
    // covers the two.
    const auto* pWork = dynamic_cast<const CMilitaryConstruction*>(FindConstruction());
    if (pWork == nullptr)
        return tooltip;
    const CUnitType* pType = pWork->GetUnitType();
    CText heading = CTextRequest(__FILE__, __LINE__).GetText(GetHeadingKey());
    heading.SetArgument("TYPE", pType != nullptr ? pType->GetName() : CString());
    heading.SetArgument("PROV", pWork->GetProvince() != nullptr ? pWork->GetProvince()->GetName() : CString());
    tooltip._sText = heading.GetString(GetQevSettings().GetLanguage());
    // Without a unit type the tooltip ends after the heading, whose type is then empty. The
    // temporary vector lives until the loop is over, and its keys are string literals, so the
    // bindings stay valid throughout.
    if (pType != nullptr)
        for (const auto& [pKey, iValue] : GetValueLines(*pType))
            tooltip._sText += CString("\n") + Localised(pKey) + ": " + CString(iValue);
    return tooltip;
}

namespace
{
    // The unit category's icon frame of the province's first military construction.
    void SetUnitTypeFrame(CWindow* pWindow, const CConstruction* pWork)
    {
        const auto* pMilitary = dynamic_cast<const CMilitaryConstruction*>(pWork);
        CIcon* pIcon = pWindow != nullptr ? pWindow->FindIcon("unit_type") : nullptr;
        // Category 0 uses frame 1, category 1 frame 2 and so on. Only the two constructors below
        // call this, so the icon keeps the type of the construction found when the row was made.
        if (pIcon != nullptr && pMilitary != nullptr && pMilitary->GetUnitType() != nullptr)
            pIcon->SetFrame(pMilitary->GetUnitType()->GetCategory() + 1);
    }
}

COutlinerBuildArmyEntry::COutlinerBuildArmyEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerRecruitmentRow(host, "outliner_buildarmy_entry", pProvince)
{
    Fill(_pProvince->GetName());
    SetUnitTypeFrame(GetWindow(), FindConstruction());
}

// The order here is the order of the lines in the tooltip.
std::vector<std::pair<const char*, std::int32_t>> COutlinerBuildArmyEntry::GetValueLines(const CUnitType& type) const
{
    return {{"OFFENSIVE_FIRE", type.GetOffensiveFire()},     {"DEFENSIVE_FIRE", type.GetDefensiveFire()},
            {"OFFENSIVE_SHOCK", type.GetOffensiveShock()},   {"DEFENSIVE_SHOCK", type.GetDefensiveShock()},
            {"OFFENSIVE_MORALE", type.GetOffensiveMorale()}, {"DEFENSIVE_MORALE", type.GetDefensiveMorale()},
            {"MANEUVER", type.GetManeuver()}};
}

COutlinerBuildNavyEntry::COutlinerBuildNavyEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerRecruitmentRow(host, "outliner_buildnavy_entry", pProvince)
{
    Fill(_pProvince->GetName());
    SetUnitTypeFrame(GetWindow(), FindConstruction());
}

std::vector<std::pair<const char*, std::int32_t>> COutlinerBuildNavyEntry::GetValueLines(const CUnitType& type) const
{
    return {{"CANNONS", type.GetBaseCannons()}, {"HULLSIZE", type.GetHullSize()}, {"SAILSPEED", type.GetSailSpeed()}};
}

COutlinerBuildColonyEntry::COutlinerBuildColonyEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerWorkRow(host, "outliner_buildcolony_entry", pProvince, _KEYWORD_COLONY_CONSTRUCTION_)
{
    Fill(_pProvince->GetName());
}

CTooltip COutlinerBuildColonyEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    const CConstruction* pWork = FindConstruction();
    if (pWork == nullptr || pWork->GetProvince() == nullptr)
        return tooltip;
    const CProvince& province = *pWork->GetProvince();
    const CCountry* pPlayer = PlayerCountry();
    CText text = CTextRequest(__FILE__, __LINE__).GetText("OL_COLONISTS_DESC");
    // The figures are those of the construction's own province. The chance depends on the player's
    // country and is given as 0 when there is none.
    text.SetArgument("CHANCE", FormatPercentChance(pPlayer != nullptr ? pPlayer->GetColonistPlacementChance(province) : CFixedPoint(0)));
    text.SetArgument("NUM", province.IsSettled() ? CString(province.GetCitySize(), 0) : Localised("OL_NONE"));
    // The native size is kept in hundreds: 2.5 is shown as 250.
    text.SetArgument("NATIVES", province.HasNatives() ? CString(province.GetNativeSize() * CFixedPoint(100.0f), 0) : Localised("OL_NONE"));
    tooltip._sText = text.GetString(GetQevSettings().GetLanguage());
    return tooltip;
}

COutlinerBuildingEntry::COutlinerBuildingEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerWorkRow(host, "outliner_standard_entry", pProvince, _KEYWORD_BUILDING_CONSTRUCTION_, true)
{
    // Looked up before Fill because this row is titled with the building, not the province. No
    // construction, one of another class or one without a building gives an empty title.
    const auto* pWork = dynamic_cast<const CBuildingConstruction*>(FindConstruction());
    Fill(pWork != nullptr && pWork->GetBuilding() != nullptr ? pWork->GetBuilding()->GetName() : CString());
}

CTooltip COutlinerBuildingEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    const CConstruction* pWork = FindConstruction();
    if (pWork == nullptr)
        return tooltip;
    // The province is named here because the row itself shows only the building. The bracket
    // follows the date directly, as in "(12 days)" with the word taken from the texts.
    tooltip._sText = _pProvince->GetName() + "\n" + pWork->GetEndDate().ToString() + "(" + CString(GetDaysLeft(*pWork)) + " "
                     + Localised("DAYS") + ")";
    return tooltip;
}

COutlinerMissionEntry::COutlinerMissionEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerWorkRow(host, "outliner_standard_entry", pProvince, _KEYWORD_MISSIONARY_CONSTRUCTION_, true)
{
    Fill(_pProvince->GetName());
}

// Empty when the mission has ended or has no province.
CTooltip COutlinerMissionEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    const CConstruction* pWork = FindConstruction();
    if (pWork == nullptr || pWork->GetProvince() == nullptr)
        return tooltip;
    const CCountry* pPlayer = PlayerCountry();
    CText text = CTextRequest(__FILE__, __LINE__).GetText("OL_MISSION_DESC");
    text.SetArgument("CHANCE",
                     FormatPercentChance(pPlayer != nullptr ? pPlayer->GetMissionaryPlacementChance(*pWork->GetProvince()) : CFixedPoint(0)));
    tooltip._sText = text.GetString(GetQevSettings().GetLanguage());
    return tooltip;
}

// ---- the centre of trade row

namespace
{
    // The seat's centre; null for a province without one.
    const CCenterOfTrade* CenterOf(const CProvince& province)
    {
        // A centre that is no longer valid counts as none, so callers need only one test for null.
        const CCenterOfTrade* pCenter = province.GetCenterOfTrade();
        return pCenter != nullptr && pCenter->IsValid() ? pCenter : nullptr;
    }

    const CCotMerchants* PlayerMerchants(const CCenterOfTrade& center) { return center.GetMerchants(GetGameState().GetPlayerTag()); }
}

COutlinerCotEntry::COutlinerCotEntry(COutlinerHost& host, CProvince* pProvince)
    : COutlinerClickableEntry(host, "outliner_standard_entry", &COutlinerCotEntry::OnClick), _pProvince(pProvince)
{
    SetText("entry_text", _pProvince->GetName());
    Listen(this);
    // Without a centre the info box is left unwritten. With a centre but no merchants of the
    // player, the counters are shown with their initial values.
    if (const CCenterOfTrade* pCenter = CenterOf(*_pProvince))
    {
        if (const CCotMerchants* pMerchants = PlayerMerchants(*pCenter))
        {
            _nMerchants = pMerchants->GetLevel();
            _nEnRoute = pMerchants->GetEnRouteCount();
        }
        SetText("info_text", FormatMerchants(_nMerchants, _nEnRoute));
    }
}

// 3 kept and 2 on their way give "3(+2)"; with none on the way it is just "3".
CString COutlinerCotEntry::FormatMerchants(std::int32_t iKept, std::int32_t iEnRoute)
{
    return iEnRoute > 0 ? CString(iKept) + "(+" + CString(iEnRoute) + ")" : CString(iKept);
}

void COutlinerCotEntry::Update()
{
    const CCenterOfTrade* pCenter = CenterOf(*_pProvince);
    const CCotMerchants* pMerchants = pCenter != nullptr ? PlayerMerchants(*pCenter) : nullptr;
    if (pMerchants == nullptr)
        return;
    // Both counters have to match: a merchant sent out can change the second while the first stays
    // the same.
    if (pMerchants->GetLevel() == _nMerchants && pMerchants->GetEnRouteCount() == _nEnRoute)
        return;
    _nMerchants = pMerchants->GetLevel();
    _nEnRoute = pMerchants->GetEnRouteCount();
    SetText("info_text", FormatMerchants(_nMerchants, _nEnRoute));
}

bool COutlinerCotEntry::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard") || IsTextBox(element, "info_text");
}

CTooltip COutlinerCotEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    const CCenterOfTrade* pCenter = CenterOf(*_pProvince);
    const CCotMerchants* pMerchants = pCenter != nullptr ? PlayerMerchants(*pCenter) : nullptr;
    // Merchants are looked up only through a valid centre, so passing this test also means that
    // pCenter can be used below.
    if (pMerchants == nullptr)
        return tooltip;
    CText text = CTextRequest(__FILE__, __LINE__).GetText("OL_COT_DESC");
    text.SetArgument("TOTAL", CString(pCenter->GetValue(), 2));
    text.SetArgument("NUM", static_cast<std::int32_t>(pMerchants->GetLevel()));
    text.SetArgument("VALUE", CString(pMerchants->GetShare(), 2));
    tooltip._sText = text.GetString(GetQevSettings().GetLanguage());
    if (pMerchants->GetEnRouteCount() > 0)
    {
        // Finds the earliest arrival, as the list is not assumed to be sorted. It points into the
        // entries instead of copying a date, and is used without a test further down, which relies
        // on a count above 0 meaning at least one entry.
        const CDate* pFirst = nullptr;
        for (const CCotEnRoute* pOnTheWay : pMerchants->GetEnRoute())
            if (pFirst == nullptr || pOnTheWay->GetArrival() < *pFirst)
                pFirst = &pOnTheWay->GetArrival();
        CText enRoute = CTextRequest(__FILE__, __LINE__).GetText("OL_ENROUTE_COT_DESC");
        enRoute.SetArgument("NUM", static_cast<std::int32_t>(pMerchants->GetEnRouteCount()));
        enRoute.SetArgument("DATE", pFirst->ToLocalizedString());
        tooltip._sText += CString("\n") + enRoute.GetString(GetQevSettings().GetLanguage());
    }
    return tooltip;
}

void COutlinerCotEntry::OnClick()
{
    _Host.CenterOnProvinceId(_pProvince->GetId());
    // A province already selected keeps its selection and the open windows. Otherwise the old
    // selection is cleared before the province is added, and this must come before the panel call,
    // which shows whichever province is selected.
    if (!_pProvince->IsSelected())
    {
        _Host.CloseOpenWindows();
        _Host.ClearSelection();
        _Host.Select(_pProvince);
    }
    _Host.ShowProvincePanel();
}

// ---- the army and navy rows

COutlinerUnitRow::COutlinerUnitRow(COutlinerHost& host, CUnit* pUnit)
    : COutlinerClickableEntry(host, "outliner_unit_entry", &COutlinerUnitRow::OnClick), _UnitRef(pUnit)
{
}

// Run from the derived constructors because FormatSize is theirs. It also stores the size that
// Update later compares with.
void COutlinerUnitRow::Fill()
{
    if (CUnit* pUnit = GetUnit())
    {
        _sName = pUnit->GetName();
        SetText("entry_text", _sName);
        SetText("info_text", FormatSize(*pUnit));
    }
    Listen(this);
}

// The unit is resolved at each use, since it may be destroyed or merged while the row is still
// listed. Callers must expect null.
CUnit* COutlinerUnitRow::GetUnit() const
{
    // The type that marks an id no longer in use never names a unit.
    if (_UnitRef.GetId().GetType() == 0xFFFE)
        return nullptr;
    return _UnitRef.Get();
}

void COutlinerUnitRow::RefreshName(const CUnit& unit)
{
    // The name can change during the unit's life, so the row keeps a copy of what it shows and
    // writes again only on a difference.
    if (unit.GetName() == _sName)
        return;
    _sName = unit.GetName();
    SetText("entry_text", _sName);
}

void COutlinerUnitRow::ShowMovement(const CUnit& unit)
{
    // The part is looked up under exactly this spelling, which the army row also uses to recognise
    // it; changing it in one place would lose the icon or its tooltip.
    if (CIcon* pIcon = GetWindow() != nullptr ? GetWindow()->FindIcon("movment") : nullptr)
    {
        if (unit.IsMoving())
            pIcon->Show();
        else
            pIcon->Hide();
    }
}

void COutlinerUnitRow::Show()
{
    // The base call comes first so that the movement icon's own state is applied last.
    CListEntry::Show();
    if (const CUnit* pUnit = GetUnit())
        ShowMovement(*pUnit);
}

CString COutlinerUnitRow::FormatUnitText(const CUnit& unit, const char* pKey, const char* pMoveKey) const
{
    const CTextForm& language = GetQevSettings().GetLanguage();
    // The sentence about the commander is built first and then set into the main text as an
    // argument, so the wording with and without a leader can differ freely.
    CText commander = CTextRequest(__FILE__, __LINE__).GetText(unit.HasLeader() ? "OL_COMMANDER" : "OL_NOCOMMANDER");
    if (unit.HasLeader())
        commander.SetArgument("COMMANDER", unit.GetLeader()->GetName());
    CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
    text.SetArgument("COMMANDER", commander.GetString(language));
    text.SetArgument("PROV", unit.GetLocation() != nullptr ? unit.GetLocation()->GetName() : CString());
    CString sText = text.GetString(language);
    if (unit.IsMoving())
    {
        CText move = CTextRequest(__FILE__, __LINE__).GetText(pMoveKey);
        // This is where the march ends, unlike the movement icon's tooltip, which names the next
        // province on the way.
        const CProvince* pDestination = unit.GetDestination();
        move.SetArgument("DEST", pDestination != nullptr ? pDestination->GetName() : CString());
        sText += CString("\n") + move.GetString(language);
    }
    return sText;
}

void COutlinerUnitRow::OnClick()
{
    CUnit* pUnit = GetUnit();
    // A unit that cannot be selected makes the click do nothing at all, not even move the map.
    if (pUnit == nullptr || !pUnit->IsSelectable())
        return;
    // A unit already selected is taken out first and selected again below, so a click on it ends
    // with it as the selection instead of switching it off.
    if (pUnit->IsSelected())
        _Host.Deselect(pUnit);
    _Host.CloseOpenWindows();
    _Host.ClearSelection();
    _Host.Select(pUnit);
    if (pUnit->GetLocation() != nullptr)
        _Host.CenterOnProvinceId(pUnit->GetLocation()->GetId());
}

COutlinerArmyEntry::COutlinerArmyEntry(COutlinerHost& host, CUnit* pUnit) : COutlinerUnitRow(host, pUnit) { Fill(); }

// Also stores the strength as the one on show. Call it only for a text that goes into the box, or
// Update will miss the next change.
CString COutlinerArmyEntry::FormatSize(const CUnit& unit)
{
    _fStrength = static_cast<float>(unit.GetStrength().ToDouble());
    return FormatMenCount(CFixedPoint(_fStrength));
}

void COutlinerArmyEntry::Update()
{
    const CUnit* pUnit = GetUnit();
    if (pUnit == nullptr)
        return;
    RefreshName(*pUnit);
    // Converted exactly as FormatSize does it, so an unchanged strength compares equal.
    if (static_cast<float>(pUnit->GetStrength().ToDouble()) != _fStrength)
        SetText("info_text", FormatSize(*pUnit));
    ShowMovement(*pUnit);
}

bool COutlinerArmyEntry::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard") || IsTextBox(element, "info_text")
           || IsIcon(element, "movment");
}

CTooltip COutlinerArmyEntry::GetTooltip(CGuiElement& element)
{
    CTooltip tooltip;
    const CUnit* pUnit = GetUnit();
    if (pUnit == nullptr)
        return tooltip;
    // Over the icon the tooltip speaks of the next step only; when there is none it stays empty
    // rather than falling back to the army's text.
    if (element.GetTypeName() == "movment")
    {
        // A march that ended this frame leaves the icon without a text until the refresh hides it.
        if (const CProvince* pNext = pUnit->GetNextProvince())
        {
            CText text = CTextRequest(__FILE__, __LINE__).GetText("OL_UNIT_MOVING");
            text.SetArgument("TARGET", pNext->GetName());
            tooltip._sText = text.GetString(GetQevSettings().GetLanguage());
        }
        return tooltip;
    }
    tooltip._sText = FormatUnitText(*pUnit, "OL_ARMY", "OL_ARMY_MOVE");
    return tooltip;
}

COutlinerNavyEntry::COutlinerNavyEntry(COutlinerHost& host, CUnit* pUnit) : COutlinerUnitRow(host, pUnit) { Fill(); }

// Stores the number of ships as well, so the same care applies as for an army's size: Update
// compares with what was formatted last.
CString COutlinerNavyEntry::FormatSize(const CUnit& unit)
{
    _nShips = unit.GetNumSubUnits();
    return CString(_nShips);
}

void COutlinerNavyEntry::Update()
{
    const CUnit* pUnit = GetUnit();
    if (pUnit == nullptr)
        return;
    RefreshName(*pUnit);
    if (pUnit->GetNumSubUnits() != _nShips)
        SetText("info_text", FormatSize(*pUnit));
}

bool COutlinerNavyEntry::OwnsWidget(const CGuiElement& element) const
{
    return IsTextBox(element, "entry_text") || IsButton(element, "outliner_standard") || IsTextBox(element, "info_text");
}

// The same text for every part of the row; empty once the unit is gone.
CTooltip COutlinerNavyEntry::GetTooltip(CGuiElement&)
{
    CTooltip tooltip;
    if (const CUnit* pUnit = GetUnit())
        tooltip._sText = FormatUnitText(*pUnit, "OL_NAVY", "OL_NAVY_MOVE");
    return tooltip;
}
