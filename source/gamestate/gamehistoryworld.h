// CGameHistoryWorld: the running game as the history sees it. Countries are the country
// database's records by tag index, each behind a CCountryHistoryAdapter; the emperor is the
// game state's empire. Provinces and diplomacy keep the history's plain targets (one per
// province of the province list) until the live objects can take their values.
//
// Made after the country database and the province list; it makes itself the current
// history world while it lives.
#pragma once

#include <memory>
#include <vector>

#include "gamestate/empirehistoryadapter.h"
#include "history/countryhistorytarget.h"
#include "history/diplomacyhistorytarget.h"
#include "history/historyworld.h"
#include "history/provincehistorytarget.h"

class CGameState;

class CGameHistoryWorld : public CHistoryWorld
{
public:
    explicit CGameHistoryWorld(CGameState& state);
    ~CGameHistoryWorld() override;
    CGameHistoryWorld(const CGameHistoryWorld&) = delete;
    CGameHistoryWorld& operator=(const CGameHistoryWorld&) = delete;

    int GetProvinceCount() const override;
    CProvinceHistoryTarget* GetProvince(int iId) override;
    int GetCountryCount() const override;
    // Exactly three letters, any letter case.
    int FindCountryIndex(const CString& sTag) const override;
    CString GetCountryTag(int iIndex) const override;
    CString GetCountryName(int iIndex) const override;
    CCountryHistoryTarget* GetCountry(int iIndex) override;
    CDiplomacyHistoryTarget* GetDiplomacy() override { return &_diplomacy; }
    CEmpireHistoryTarget* GetEmpire() override { return &_empire; }

private:
    std::vector<std::unique_ptr<CProvinceHistoryTarget>> _aProvinces;
    std::vector<std::unique_ptr<CCountryHistoryTarget>> _aCountries;   // by tag index
    CDiplomacyHistoryTarget _diplomacy;
    CEmpireHistoryAdapter _empire;
};
