#include "outliner/outlinermembers.h"

#include <cmath>
#include <memory>

#include "country/leader.h"
#include "database/culture.h"
#include "database/religion.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "military/combat.h"
#include "military/subunit.h"
#include "military/unitlist.h"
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

CString COutlinerHeaderEntry::GetHeaderText(std::int32_t iCategory)
{
    static const char* const KEYS[OutlinerCategory::_COUNT_] = {
        nullptr,  "PROVINCES",   "SIEGES",        "COMBATS", "ARMY_RECRUITMENTS", "NAVY_RECRUITMENTS",
        "COLONISTS_ENROUTE", "BUILDING_CONSTRUCTIONS", "MISSIONARY_CONSTRUCTIONS", "COTS", "NAVAL_COMBAT",
        "ARMIES", "NAVIES", "COLONIES"};
    if (iCategory < 1 || iCategory >= OutlinerCategory::_COUNT_)
        return CString();
    return CTextRequest(__FILE__, __LINE__).GetText(KEYS[iCategory]).GetString(GetQevSettings().GetLanguage());
}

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
        return Localised(pKey) + ": \xA7Y" + sValue + "\xA7W";
    }

    const CSiegeCombat* SiegeOf(const CProvince& province)
    {
        const std::shared_ptr<CCombat> pSiege = province.GetSiege();
        return dynamic_cast<const CSiegeCombat*>(pSiege.get());
    }
}

CString FormatTagListFromList(const CList<CCountryTag>& tags)
{
    CString sText;
    int i = 0;
    const int iCount = tags.GetCount();
    for (const CCountryTag& tag : tags)
    {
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

CString FormatSiegeProgress(std::int32_t iResult)
{
    // In single precision, as the siege window's figure is.
    const float fShare = static_cast<float>(iResult) * 12.0f * 0.010416667f * 100.0f;
    return CString(fShare, 0) + "%";
}

const char* GetSiegeResultKey(std::int32_t iResult)
{
    return iResult < 1    ? "CRBSIEGE1"
           : iResult <= 2 ? "CRBSIEGE2"
           : iResult == 3 ? "CRBSIEGE3"
           : iResult == 4 ? "CRBSIEGE4"
           : iResult == 5 ? "CRBSIEGE5"
                          : "CRBSIEGE6";
}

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
    SetText("entry_text", _pProvince->GetName());
    Listen(this);
}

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
    if (ShowsSiege())
        RefreshSiegeIcon();
}

void COutlinerProvinceRow::RefreshOccupation()
{
    CInstantTextBox* pMarker = GetWindow() != nullptr ? GetWindow()->FindInstantTextBox("occupied") : nullptr;
    if (pMarker == nullptr)
        return;
    const CCountryTag& controller = _pProvince->GetControllerTag();
    if (_pProvince->GetOwnerTag().GetIndex() == controller.GetIndex())
    {
        pMarker->Hide();
        return;
    }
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
    const CFixedPoint fIncome = _pProvince->CalcTaxIncome() + _pProvince->GetManufactoryBonus() + _pProvince->CalcProductionIncome();
    return SummaryLine("CULTURE", _pProvince->GetCulture() != nullptr ? _pProvince->GetCulture()->GetName() : CString()) + "\n"
           + SummaryLine("RELIGION", _pProvince->GetReligion() != nullptr ? _pProvince->GetReligion()->GetName() : CString())
           + "\n" + SummaryLine("OL_MANPOWER", FormatNoDecimals(_pProvince->GetManpower())) + "\n"
           + SummaryLine("TAX_INCOME", FormatNoDecimals(fIncome)) + " \xA4";
}

CTooltip COutlinerProvinceRow::GetTooltip(CGuiElement& element)
{
    CTooltip tooltip;
    const CString sType = element.GetTypeName();
    if (sType == "siege" && ShowsSiege())
    {
        tooltip._sText = Localised("UNDER_SIEGE");
        if (const CSiegeCombat* pSiege = SiegeOf(*_pProvince))
            tooltip._sText += CString("\n") + FormatSiegeSummary(*pSiege);
    }
    else if (sType == "occupied")
    {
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
    _iSiegeResult = pSiege != nullptr ? pSiege->GetCounter() : 0;
    SetText("info_text", FormatSiegeProgress(_iSiegeResult));
    SetText("entry_text", _pProvince->GetName());
    Listen(this);
}

void COutlinerSiegeEntry::Update()
{
    const CSiegeCombat* pSiege = SiegeOf(*_pProvince);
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
    _Host.ClearSelection();
    _Host.CenterOnProvince(_pProvince);
    _pProvince->SelectSiegeUnit(GetGameState().GetPlayerTag(), true);
}

// ---- the battle rows

COutlinerBattleRow::COutlinerBattleRow(COutlinerHost& host, CProvince* pProvince)
    : COutlinerClickableEntry(host, "outliner_combat_entry", &COutlinerBattleRow::OnClick), _pProvince(pProvince)
{
}

void COutlinerBattleRow::Fill()
{
    if (const std::shared_ptr<CCombat> pBattle = _pProvince->GetBattle())
    {
        _fAttacker = GetFigure(pBattle->GetAttacker());
        _fDefender = GetFigure(pBattle->GetDefender());
        _bPlayerIsAttacker = pBattle->GetAttacker().HasCountry(GetGameState().GetPlayerTag());
    }
    SetText("entry_text", _pProvince->GetName());
    ShowFigures();
    Listen(this);
}

const char* COutlinerBattleRow::AttackerColour() const { return _bPlayerIsAttacker ? " \xA7G" : " \xA7R"; }

const char* COutlinerBattleRow::DefenderColour() const { return _bPlayerIsAttacker ? " \xA7R" : " \xA7G"; }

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
    static const char* const KINDS[3] = {"INFANTRY", "CAVALRY", "ARTILLERY"};
    CString sText;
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
    sText += CString("\n") + AttackerColour() + FormatFigure(_fAttacker) + "\xA7W " + sShips + "\n-";
    if (const CLeader* pLeader = pBattle->GetDefender().GetLeader())
        sText += CString("\n") + pLeader->GetName();
    sText += CString("\n") + DefenderColour() + FormatFigure(_fDefender) + "\xA7W " + sShips;
    tooltip._sText = sText;
    return tooltip;
}
