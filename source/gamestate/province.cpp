/*
 * Owns the shared province list and makes or frees it as a whole.
 */
#include "gamestate/province.h"

namespace
{
    std::vector<CProvince*> g_apProvinces;
}

CProvince::CProvince(int iId) : _iId(iId), _bInEmpire(false) {}

CProvince::~CProvince() = default;

void CProvince::Reset() {}

const std::vector<CProvince*>& GetProvinceList()
{
    return g_apProvinces;
}

void CreateProvinceList(int iCount)
{
    ReleaseProvinceList();
    // Ids follow the push order, so index and id agree: a count of 3 gives 0, 1 and 2.
    for (int i = 0; i < iCount; ++i)
        g_apProvinces.push_back(new CProvince(i));
}

void ReleaseProvinceList()
{
    for (CProvince* pProvince : g_apProvinces)
        delete pProvince;
    // Without this the freed pointers would stay in the list and be deleted again by the next
    // release.
    g_apProvinces.clear();
}
