/*
 * Presents the running game to the history code as targets indexed by province id and country
 * index. The constructor makes one target per slot, an adapter where the game object exists and a
 * plain target where it does not, then installs itself as the current history world. Lookups by
 * index use those vectors, while live history blocks, advisors and wars come from the game's own
 * objects. The province list and the country database must be filled before construction, because
 * the vectors take their sizes from them.
 */
#include "gamestate/gamehistoryworld.h"

#include "country/advisor.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/persistentreader.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gamestate.h"
#include "gamestate/provincehistoryadapter.h"
#include "history/countryhistory.h"
#include "history/provincehistory.h"
#include "military/war.h"
#include "province/province.h"

CGameHistoryWorld::CGameHistoryWorld(CGameState& state)
    : _state(state), _diplomacy(state.GetDiplomacy()), _empire(state.GetEmpire())
{
    const std::vector<CProvince*>& apProvinces = GetProvinceList();
    for (std::size_t i = 0; i < apProvinces.size(); ++i)
    {
        // The position in both province vectors is the province id, so an empty slot must still
        // add an entry to each; skipping one would shift every later id.
        CProvince* pProvince = apProvinces[i];
        if (pProvince != nullptr)
        {
            auto pAdapter = std::make_unique<CProvinceHistoryAdapter>(*pProvince);
            // The province gets a plain pointer while _aProvinces owns the adapter. Moving the
            // unique_ptr afterwards does not move the adapter, so the pointer stays valid.
            pProvince->SetHistoryTarget(pAdapter.get());
            _aProvinces.push_back(std::move(pAdapter));
        }
        else
        {
            _aProvinces.push_back(std::make_unique<CProvinceHistoryTarget>(static_cast<int>(i)));
        }
        _apProvinces.push_back(pProvince);
    }
    const CCountryDatabase* pCountries = GetCountryDatabase();
    for (int iIndex = 0; iIndex < pCountries->GetCount(); ++iIndex)
    {
        // A record the factory did not make stays a plain target, so every index has one.
        if (CCountry* pCountry = pCountries->Get(iIndex))
            _aCountries.push_back(std::make_unique<CCountryHistoryAdapter>(*pCountry));
        else
            _aCountries.push_back(std::make_unique<CCountryHistoryTarget>(pCountries->GetTag(iIndex).GetText()));
    }
    // Comes last, so that nobody reaches the world through the global access before all its
    // targets exist.
    SetHistoryWorld(this);
}

CGameHistoryWorld::~CGameHistoryWorld()
{
    // The provinces outlive the world; entries made for its adapters must go with it.
    for (std::size_t i = 0; i < _apProvinces.size(); ++i)
    {
        // A world built later may have put its own adapter in the province. The comparison leaves
        // that one in place and clears only the link to an adapter that is about to be destroyed.
        if (_apProvinces[i] != nullptr && _apProvinces[i]->GetHistoryTarget() == _aProvinces[i].get())
            _apProvinces[i]->SetHistoryTarget(nullptr);
    }
}

CHistoryBlock* CGameHistoryWorld::GetLiveProvinceHistory(int iId)
{
    if (iId < 0 || iId >= static_cast<int>(_apProvinces.size()) || _apProvinces[static_cast<std::size_t>(iId)] == nullptr)
        return nullptr;
    return _apProvinces[static_cast<std::size_t>(iId)]->GetHistory();
}

CHistoryBlock* CGameHistoryWorld::GetLiveCountryHistory(int iIndex)
{
    const CCountryDatabase* pCountries = GetCountryDatabase();
    // Index 0 is the null country: it has no live history, although GetCountry still returns a
    // target for it.
    if (iIndex <= 0 || iIndex >= pCountries->GetCount())
        return nullptr;
    CCountry* pCountry = pCountries->Get(iIndex);
    return pCountry != nullptr ? pCountry->GetHistory() : nullptr;
}

CHistoryBlock* CGameHistoryWorld::GetLiveDiplomacyHistory()
{
    return &_state.GetDiplomacy().GetHistory();
}

CIdObject* CGameHistoryWorld::ReadAdvisor(CPersistentReader& reader)
{
    CAdvisor* pAdvisor = new CAdvisor;
    reader.ReadObject(*pAdvisor);
    // Reading may already have registered the advisor; a new id is given only when it did not. The
    // modifiers are updated afterwards, from the values just read.
    if (!pAdvisor->IsRegistered())
        pAdvisor->AssignNewId();
    pAdvisor->UpdateModifiers();
    return pAdvisor;
}

int CGameHistoryWorld::GetAdvisorLocation(const CIdObject* pAdvisor) const
{
    // The cast gives null for a null pointer as well as for another kind of object, and both go to
    // the base class's answer.
    const CAdvisor* pGameAdvisor = dynamic_cast<const CAdvisor*>(pAdvisor);
    return pGameAdvisor != nullptr ? pGameAdvisor->GetLocation() : CHistoryWorld::GetAdvisorLocation(pAdvisor);
}

CDate CGameHistoryWorld::GetAdvisorDate(const CIdObject* pAdvisor) const
{
    const CAdvisor* pGameAdvisor = dynamic_cast<const CAdvisor*>(pAdvisor);
    return pGameAdvisor != nullptr ? pGameAdvisor->GetDate() : CHistoryWorld::GetAdvisorDate(pAdvisor);
}

CWarHistoryTarget* CGameHistoryWorld::MakeWar(CWarHistoryBlock* pGlobalRoot)
{
    return new CWar(pGlobalRoot);
}

bool CGameHistoryWorld::HandOverWar(CWarHistoryTarget* pWar, bool bActive)
{
    // False means that the target is null or not a CWar and that neither war list was touched.
    CWar* pGameWar = dynamic_cast<CWar*>(pWar);
    if (pGameWar == nullptr)
        return false;
    if (bActive)
        _state.AddActiveWar(pGameWar);
    else
        _state.AddPreviousWar(pGameWar);
    return true;
}

int CGameHistoryWorld::GetProvinceCount() const
{
    return static_cast<int>(_aProvinces.size());
}

// An id without a province still yields its plain target; null means out of range. The world keeps
// ownership, so the pointer must not be used after the world is gone.
CProvinceHistoryTarget* CGameHistoryWorld::GetProvince(int iId)
{
    return iId >= 0 && iId < GetProvinceCount() ? _aProvinces[static_cast<std::size_t>(iId)].get() : nullptr;
}

int CGameHistoryWorld::GetCountryCount() const
{
    return static_cast<int>(_aCountries.size());
}

int CGameHistoryWorld::FindCountryIndex(const CString& sTag) const
{
    // The database looks at the first three characters only; "SWEDEN" names no country.
    if (sTag.Length() != 3)
        return 0;
    const int iIndex = GetCountryDatabase()->FindTag(sTag).GetIndex();
    // An index beyond the targets made by the constructor counts as unknown: with 200 targets, 199
    // is returned and 200 becomes 0. The result therefore always fits GetCountry as long as there
    // is at least one target.
    return iIndex < GetCountryCount() ? iIndex : 0;
}

CString CGameHistoryWorld::GetCountryTag(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetCountryCount() ? _aCountries[static_cast<std::size_t>(iIndex)]->GetTag()
                                                     : CString("---");
}

CString CGameHistoryWorld::GetCountryName(int iIndex) const
{
    return GetCountryDatabase()->GetTag(iIndex).GetName();
}

CCountryHistoryTarget* CGameHistoryWorld::GetCountry(int iIndex)
{
    // Index 0 is accepted here, unlike in GetLiveCountryHistory, so an unknown tag resolved by
    // FindCountryIndex leads to the null country's target and not to a null pointer.
    return iIndex >= 0 && iIndex < GetCountryCount() ? _aCountries[static_cast<std::size_t>(iIndex)].get() : nullptr;
}
