/*
 * Turns history records into live agreements and takes them back out. FindLive decides both
 * directions: an addition stops when it finds an agreement in force, and a removal leaves the list
 * alone when it finds none. A list position stored by a removal is used up by the next addition of
 * the same record.
 */
#include "gamestate/diplomacyhistoryadapter.h"

#include "country/diplomaticagreement.h"
#include "database/countrydatabase.h"
#include "history/historyagreement.h"
#include "military/diplomacy.h"

CDiplomacyHistoryAdapter::CDiplomacyHistoryAdapter(CDiplomacy& diplomacy) : _diplomacy(diplomacy) {}

CDiplomacyHistoryAdapter::~CDiplomacyHistoryAdapter() = default;

std::shared_ptr<CDiplomaticAgreement> CDiplomacyHistoryAdapter::FindLive(const CHistoryAgreement& record) const
{
    auto pLive = std::static_pointer_cast<CDiplomaticAgreement>(record.GetLive());
    // Still alive but out of the list (someone else holds a share): not in force.
    return pLive != nullptr && _diplomacy.Contains(pLive.get()) ? pLive : nullptr;
}

void CDiplomacyHistoryAdapter::AddRelation(const std::shared_ptr<CHistoryAgreement>& pRecord)
{
    if (pRecord == nullptr || FindLive(*pRecord) != nullptr)
        return;
    std::shared_ptr<CDiplomaticAgreement> pLive = CDiplomacy::MakeAgreement(pRecord->GetType());
    if (pLive == nullptr)
        return;
    const CCountryDatabase* pCountries = GetCountryDatabase();
    // An unknown tag reads as the null country, as the agreement's own reader makes it.
    const CCountryTag first = pCountries != nullptr ? pCountries->FindTag(pRecord->GetFirst()) : CCountryTag();
    const CCountryTag second = pCountries != nullptr ? pCountries->FindTag(pRecord->GetSecond()) : CCountryTag();
    pLive->Set(first, second, pRecord->GetStartDate());
    pRecord->SetLive(pLive);
    _diplomacy.InsertRelation(pLive, pRecord->GetLivePosition());
    // The stored position serves one insertion; left in place, it would be an outdated index for a
    // later one.
    pRecord->SetLivePosition(-1);
    pLive->Activate();
}

void CDiplomacyHistoryAdapter::RemoveRelation(const std::shared_ptr<CHistoryAgreement>& pRecord)
{
    if (pRecord == nullptr)
        return;
    std::shared_ptr<CDiplomaticAgreement> pLive = FindLive(*pRecord);
    // The link goes even when nothing is in force, so an ended agreement that someone else still
    // holds is no longer tied to the record.
    pRecord->SetLive(nullptr);
    if (pLive == nullptr)
        return;
    // The position has to be read before the removal, while the agreement can still be found in
    // the list.
    pRecord->SetLivePosition(_diplomacy.FindPosition(pLive.get()));
    _diplomacy.RemoveRelation(pLive.get(), false);
    pLive->Deactivate();
}
