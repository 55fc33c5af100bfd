/*
 * Builds the targets once, in the constructor, and answers lookups by their position in two
 * vectors. A province's id is its position, and so is a country's index; with the null country at
 * 0, the first tag passed in gets index 1. Indexes out of range give a null pointer or the null
 * tag.
 */
#include "history/historytargetset.h"

CHistoryTargetSet::CHistoryTargetSet(int iProvinceCount, const std::vector<CString>& aTags)
{
    for (int iId = 0; iId < iProvinceCount; ++iId)
        _aProvinces.push_back(std::make_unique<CProvinceHistoryTarget>(iId));
    _aCountries.push_back(std::make_unique<CCountryHistoryTarget>(CString("---")));
    for (const CString& sTag : aTags)
        _aCountries.push_back(std::make_unique<CCountryHistoryTarget>(sTag));
    // Comes last, when the targets are in place. It replaces whichever world was current before.
    SetHistoryWorld(this);
}

CHistoryTargetSet::~CHistoryTargetSet() = default;

int CHistoryTargetSet::GetProvinceCount() const
{
    return static_cast<int>(_aProvinces.size());
}

CProvinceHistoryTarget* CHistoryTargetSet::GetProvince(int iId)
{
    return iId >= 0 && iId < GetProvinceCount() ? _aProvinces[iId].get() : nullptr;
}

int CHistoryTargetSet::GetCountryCount() const
{
    return static_cast<int>(_aCountries.size());
}

int CHistoryTargetSet::FindCountryIndex(const CString& sTag) const
{
    // Starts at 1 because 0 is the answer for a tag not found. Of two equal tags, the first wins.
    for (int iIndex = 1; iIndex < GetCountryCount(); ++iIndex)
    {
        if (_aCountries[iIndex]->GetTag() == sTag)
            return iIndex;
    }
    return 0;
}

CString CHistoryTargetSet::GetCountryTag(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetCountryCount() ? _aCountries[iIndex]->GetTag() : CString("---");
}

CString CHistoryTargetSet::GetCountryName(int iIndex) const
{
    return GetCountryTag(iIndex);
}

CCountryHistoryTarget* CHistoryTargetSet::GetCountry(int iIndex)
{
    return iIndex >= 0 && iIndex < GetCountryCount() ? _aCountries[iIndex].get() : nullptr;
}

CString CHistoryTargetSet::Describe() const
{
    CString sText;
    for (const auto& pProvince : _aProvinces)
        sText += CString("#") + CString(pProvince->GetId()) + "\n" + pProvince->Describe();
    for (const auto& pCountry : _aCountries)
        sText += pCountry->Describe();
    return sText + _diplomacy.Describe() + _empire.Describe();
}
