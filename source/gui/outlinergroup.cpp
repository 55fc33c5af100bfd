/*
 * Stores one category's rows and flags, and separately gathers the provinces where a country's
 * units besiege or fight. Both collectors walk the country's units, skip those not engaged and
 * pass each combat's location through AddOnce, which keeps the list free of repeats.
 */
#include "gui/outlinergroup.h"

#include <memory>

#include "country/country.h"
#include "gui/listentry.h"
#include "military/combat.h"
#include "military/unit.h"

COutlinerGroup::COutlinerGroup(std::uint32_t iCategory) : _iCategory(iCategory), _bListed(false), _bEnabled(false) {}

void COutlinerGroup::AddEntry(CListEntry* pEntry) { _Entries.AddTail(pEntry); }

void COutlinerGroup::SetState(bool bState)
{
    _bListed = bState;
    _bEnabled = bState;
}

void COutlinerGroup::SetEnabled(bool bEnabled) { _bEnabled = bEnabled; }

void COutlinerGroup::DeleteEntries()
{
    for (CList<CListEntry*>::CNode* pNode = _Entries.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
    {
        delete pNode->GetValue();
        // Cleared at once, so no node holds a dangling pointer while the remaining rows are
        // deleted.
        pNode->GetValue() = nullptr;
    }
    _Entries.Clear();
}

namespace
{
// Provinces already in the list from an earlier call count too, so ten units in one siege add at
// most one entry. A null province is skipped.
void AddOnce(CList<CProvince*>& locations, CProvince* pProvince)
{
    if (pProvince != nullptr && locations.Find(pProvince) == nullptr)
        locations.AddTail(pProvince);
}
}

void CollectSiegeLocations(CList<CProvince*>& locations, const CCountry* pCountry)
{
    if (pCountry == nullptr)
        return;
    for (const CUnit* pUnit : pCountry->GetUnits())
    {
        if (pUnit == nullptr || !pUnit->IsInSiege())
            continue;
        // The shared pointer keeps the siege alive while its location is read.
        if (const std::shared_ptr<CCombat> pSiege = pUnit->GetSiege())
            AddOnce(locations, pSiege->GetLocation());
    }
}

void CollectBattleLocations(CList<CProvince*>& locations, const CCountry* pCountry, std::int32_t iKind)
{
    if (pCountry == nullptr)
        return;
    for (const CUnit* pUnit : pCountry->GetUnits())
    {
        if (pUnit == nullptr || !pUnit->IsInBattle())
            continue;
        const std::shared_ptr<CCombat> pBattle = pUnit->GetBattle();
        if (pBattle != nullptr && pBattle->GetKind() == iKind)
            AddOnce(locations, pBattle->GetLocation());
    }
}
