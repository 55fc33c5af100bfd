// CGameHistoryWorld: the running game as the history sees it. Provinces are the province
// list's objects by id, each behind a CProvinceHistoryAdapter, and their own history roots
// are the live ones a starting game hands the history to; countries are the country
// database's records by tag index, each behind a CCountryHistoryAdapter; the emperor is the
// game state's empire; diplomacy is the game state's CDiplomacy behind a
// CDiplomacyHistoryAdapter, whose history root a starting game hands the diplomacy records
// to. The wars history reads are the game's CWar records; a starting game hands them to the
// game state's active or previous wars.
//
// Made after the country database and the province list and before the history is loaded
// (the history's records keep the adapters); it makes itself the current history world
// while it lives and must outlive the history database. Its end detaches the provinces'
// history roots.
#pragma once

#include <memory>
#include <vector>

#include "gamestate/diplomacyhistoryadapter.h"
#include "gamestate/empirehistoryadapter.h"
#include "history/countryhistorytarget.h"
#include "history/historyworld.h"
#include "history/provincehistorytarget.h"

class CGameState;
class CProvince;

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
    CHistoryBlock* GetLiveProvinceHistory(int iId) override;
    // The country's own history, so a started game saves the rulers the history gave it.
    CHistoryBlock* GetLiveCountryHistory(int iIndex) override;
    CHistoryBlock* GetLiveDiplomacyHistory() override;
    // The game's advisors, numbered by the advisor counter when the block gives no id.
    CIdObject* ReadAdvisor(CPersistentReader& reader) override;
    int GetAdvisorLocation(const CIdObject* pAdvisor) const override;
    CDate GetAdvisorDate(const CIdObject* pAdvisor) const override;
    CWarHistoryTarget* MakeWar(CWarHistoryBlock* pGlobalRoot) override;
    // Takes only the wars it made.
    bool HandOverWar(CWarHistoryTarget* pWar, bool bActive) override;

private:
    CGameState& _state;
    std::vector<std::unique_ptr<CProvinceHistoryTarget>> _aProvinces;  // by id
    std::vector<CProvince*> _apProvinces;                               // by id; null for none
    std::vector<std::unique_ptr<CCountryHistoryTarget>> _aCountries;   // by tag index
    CDiplomacyHistoryAdapter _diplomacy;
    CEmpireHistoryAdapter _empire;
};
