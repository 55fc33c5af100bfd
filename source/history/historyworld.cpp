#include "history/historyworld.h"

#include "history/warhistorytarget.h"

namespace
{
CHistoryWorld* g_pHistoryWorld = nullptr;
}

CHistoryWorld::~CHistoryWorld()
{
    if (g_pHistoryWorld == this)
        g_pHistoryWorld = nullptr;
}

CHistoryBlock* CHistoryWorld::GetLiveProvinceHistory(int)
{
    return nullptr;
}

CHistoryBlock* CHistoryWorld::GetLiveCountryHistory(int)
{
    return nullptr;
}

CHistoryBlock* CHistoryWorld::GetLiveDiplomacyHistory()
{
    return nullptr;
}

CWarHistoryTarget* CHistoryWorld::MakeWar(CWarHistoryBlock* pGlobalRoot)
{
    return new CWarHistoryTarget(pGlobalRoot);
}

bool CHistoryWorld::HandOverWar(CWarHistoryTarget*, bool)
{
    return false;
}

void SetHistoryWorld(CHistoryWorld* pWorld)
{
    g_pHistoryWorld = pWorld;
}

CHistoryWorld* GetHistoryWorld()
{
    return g_pHistoryWorld;
}

bool IsPlaceholderTag(const CString& sTag)
{
    return sTag == "XXX";
}

bool IsHistoryCountryTag(const CString& sTag)
{
    return g_pHistoryWorld != nullptr && !IsPlaceholderTag(sTag) && g_pHistoryWorld->FindCountryIndex(sTag) != 0;
}
