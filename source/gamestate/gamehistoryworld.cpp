#include "gamestate/gamehistoryworld.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gamestate.h"
#include "gamestate/province.h"

CGameHistoryWorld::CGameHistoryWorld(CGameState& state) : _empire(state.GetEmpire())
{
    const int iProvinceCount = static_cast<int>(GetProvinceList().size());
    for (int iId = 0; iId < iProvinceCount; ++iId)
        _aProvinces.push_back(std::make_unique<CProvinceHistoryTarget>(iId));
    const CCountryDatabase* pCountries = GetCountryDatabase();
    for (int iIndex = 0; iIndex < pCountries->GetCount(); ++iIndex)
    {
        // A record the factory did not make stays a plain target, so every index has one.
        if (CCountry* pCountry = pCountries->Get(iIndex))
            _aCountries.push_back(std::make_unique<CCountryHistoryAdapter>(*pCountry));
        else
            _aCountries.push_back(std::make_unique<CCountryHistoryTarget>(pCountries->GetTag(iIndex).GetText()));
    }
    SetHistoryWorld(this);
}

CGameHistoryWorld::~CGameHistoryWorld() = default;

int CGameHistoryWorld::GetProvinceCount() const
{
    return static_cast<int>(_aProvinces.size());
}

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
    return iIndex >= 0 && iIndex < GetCountryCount() ? _aCountries[static_cast<std::size_t>(iIndex)].get() : nullptr;
}
