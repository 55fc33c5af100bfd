/*
 * Fills one row of the relation list when it is made, then answers hover questions about it.
 * ShownValue truncates the player's relation to a whole number, and that number feeds both the
 * text and the colour. Nothing here refreshes the row, so a changed relation shows only in a newly
 * made one, while the tooltip reads the drift anew on each call.
 */
#include "domestic/relationentry.h"

#include <cmath>

#include "country/country.h"
#include "country/relation.h"
#include "dialogs/dialogtexts.h"
#include "domestic/countryview.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "gui/fixedwindow.h"
#include "gui/instanttextbox.h"

using namespace dialogtexts;
using namespace domestictexts;

CRelationEntry::CRelationEntry(CDomesticHost* pHost, const CRelationListItem& item)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString("domesticpanel_relation_entry")),
      _pHost(pHost),
      _tag(item._tag),
      _pName(GetWindow() != nullptr ? GetWindow()->FindInstantTextBox(CString("name")) : nullptr),
      _pValue(GetWindow() != nullptr ? GetWindow()->FindInstantTextBox(CString("value")) : nullptr)
{
    const CCountry* pPlayer = pHost != nullptr ? CountryOf(pHost->GetPlayerTag()) : nullptr;
    const CRelation* pRelation = pPlayer != nullptr ? pPlayer->GetRelation(_tag) : nullptr;
    // A missing player country or relation is shown as 0.
    const int iValue = ShownValue(pRelation != nullptr ? static_cast<float>(pRelation->GetValue().ToDouble()) : 0.0f);
    if (_pName != nullptr)
    {
        // The renderer draws "@" and the three letters after it as the country's flag.
        _pName->SetText(CString("@") + _tag.GetLetters() + _tag.GetName());
        _pName->Show();
    }
    if (_pValue != nullptr)
    {
        _pValue->SetColor(ColourOf(iValue));
        _pValue->SetText(CString(iValue));
        _pValue->Show();
    }
}

int CRelationEntry::ShownValue(float fValue) { return static_cast<int>(fValue); }

CColor CRelationEntry::ColourOf(int iValue)
{
    // Maps -200 to 200 onto 0 to 1: a value of 100 gives 300 * 0.0025 = 0.75, so red is 0.25 and
    // green 0.75.
    const float fShare = static_cast<float>(iValue + 200) * 0.0025f;
    const float fBlue = static_cast<float>(static_cast<int>(std::fabs(0.5f - fShare)));
    return CColor(1.0f - fShare, fShare, fBlue, 1.0f);
}

bool CRelationEntry::HoldsElement(const CGuiElement* pElement) const
{
    // Without the null test a null element would match a text box the window lacks, whose pointer
    // is null too.
    return pElement != nullptr && (pElement == _pName || pElement == _pValue);
}

CTooltip CRelationEntry::GetTooltip() const
{
    CTooltip tooltip;
    const CCountry* pPlayer = _pHost != nullptr ? CountryOf(_pHost->GetPlayerTag()) : nullptr;
    const float fMonthly = pPlayer != nullptr ? static_cast<float>(pPlayer->GetMonthlyRelationChange(_tag).ToDouble()) : 0.0f;
    tooltip._sText = DriftText(fMonthly);
    return tooltip;
}

CString CRelationEntry::DriftText(float fMonthly)
{
    // A monthly -0.25 prints as -3.00 in red; no change prints 0.00 in green.
    return Localised("RELATION_CHANGE_VALUE") + " " + (fMonthly < 0.0f ? "\xA7R" : "\xA7G") +
           Printed("%.2f", fMonthly * 12.0f) + "\xA7W";
}
