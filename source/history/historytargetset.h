// CHistoryTargetSet: a history world made of plain targets, for tools and checks that run
// history without a game: a province target per id and a country target per tag (index 0
// the null country "---"), one diplomacy and one empire. It makes itself the current
// history world while it lives.
#pragma once

#include <memory>
#include <vector>

#include "history/countryhistorytarget.h"
#include "history/diplomacyhistorytarget.h"
#include "history/historyworld.h"
#include "history/provincehistorytarget.h"

class CHistoryTargetSet : public CHistoryWorld
{
public:
    // aTags: the country tags from index 1 on.
    CHistoryTargetSet(int iProvinceCount, const std::vector<CString>& aTags);
    ~CHistoryTargetSet() override;

    int GetProvinceCount() const override;
    CProvinceHistoryTarget* GetProvince(int iId) override;
    int GetCountryCount() const override;
    int FindCountryIndex(const CString& sTag) const override;
    CString GetCountryTag(int iIndex) const override;
    CString GetCountryName(int iIndex) const override;
    CCountryHistoryTarget* GetCountry(int iIndex) override;
    CDiplomacyHistoryTarget* GetDiplomacy() override { return &_diplomacy; }
    CEmpireHistoryTarget* GetEmpire() override { return &_empire; }

    // Every value of every target as text, for comparing two states.
    CString Describe() const;

private:
    std::vector<std::unique_ptr<CProvinceHistoryTarget>> _aProvinces;
    std::vector<std::unique_ptr<CCountryHistoryTarget>> _aCountries;
    CDiplomacyHistoryTarget _diplomacy;
    CEmpireHistoryTarget _empire;
};
