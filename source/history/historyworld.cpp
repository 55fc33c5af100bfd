/*
 * Keeps the pointer to the current world and routes tag and advisor questions through it. The
 * advisor functions ask that world when one is set and use the plain helpers otherwise; the base
 * class's own advisor methods end in the same helpers, so both paths agree unless a world
 * overrides them.
 */
#include "history/historyworld.h"

#include "foundation/persistentreader.h"
#include "history/historyperson.h"
#include "history/warhistorytarget.h"

namespace
{
CHistoryWorld* g_pHistoryWorld = nullptr;

CIdObject* ReadPlainAdvisor(CPersistentReader& reader)
{
    CHistoryPerson* pAdvisor = new CHistoryPerson;
    reader.ReadObject(*pAdvisor);
    return pAdvisor;
}

const CHistoryRecord* PlainRecord(const CIdObject* pAdvisor)
{
    // Null, or an object of another class, gives null here, which the two helpers below turn into
    // location 0 and a default date.
    const CHistoryPerson* pPerson = dynamic_cast<const CHistoryPerson*>(pAdvisor);
    return pPerson != nullptr ? &pPerson->GetRecord() : nullptr;
}

int PlainLocation(const CIdObject* pAdvisor)
{
    const CHistoryRecord* pRecord = PlainRecord(pAdvisor);
    return pRecord != nullptr ? pRecord->GetInt("location") : 0;
}

CDate PlainDate(const CIdObject* pAdvisor)
{
    const CHistoryRecord* pRecord = PlainRecord(pAdvisor);
    return pRecord != nullptr ? CDate(pRecord->GetText("date")) : CDate();
}
}

CHistoryWorld::~CHistoryWorld()
{
    // A world that was replaced before its destruction must leave its successor current, so the
    // pointer is cleared only if it still names this one.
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

CIdObject* CHistoryWorld::ReadAdvisor(CPersistentReader& reader)
{
    return ReadPlainAdvisor(reader);
}

int CHistoryWorld::GetAdvisorLocation(const CIdObject* pAdvisor) const
{
    return PlainLocation(pAdvisor);
}

CDate CHistoryWorld::GetAdvisorDate(const CIdObject* pAdvisor) const
{
    return PlainDate(pAdvisor);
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
    // The null test must come first, as the last test calls through the pointer. The tag is passed
    // on unchanged, so callers upper-case it beforehand, as the province history does.
    return g_pHistoryWorld != nullptr && !IsPlaceholderTag(sTag) && g_pHistoryWorld->FindCountryIndex(sTag) != 0;
}

CIdObject* ReadHistoryAdvisor(CPersistentReader& reader)
{
    return g_pHistoryWorld != nullptr ? g_pHistoryWorld->ReadAdvisor(reader) : ReadPlainAdvisor(reader);
}

int GetHistoryAdvisorLocation(const CIdObject* pAdvisor)
{
    return g_pHistoryWorld != nullptr ? g_pHistoryWorld->GetAdvisorLocation(pAdvisor) : PlainLocation(pAdvisor);
}

CDate GetHistoryAdvisorDate(const CIdObject* pAdvisor)
{
    return g_pHistoryWorld != nullptr ? g_pHistoryWorld->GetAdvisorDate(pAdvisor) : PlainDate(pAdvisor);
}
