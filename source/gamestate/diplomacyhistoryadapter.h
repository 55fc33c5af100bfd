// CDiplomacyHistoryAdapter: the game's diplomacy as the history sees it. A history record put
// in force becomes a live agreement of its kind (the record's tags looked up in the country
// database, its start date), appended to the CDiplomacy without a history entry and activated
// into both countries' relation records; taken out, that live agreement leaves the list and
// is deactivated. The record keeps only a weak link to its live agreement, so one that the
// game has ended (the monthly update drops expired ones) is never reached again: taking the
// record out then changes nothing, and putting it in force again makes a new agreement.
// Undoing a removal puts the agreement back where it stood in the list, so moving history
// forward and back, or back and forward, gives the same list, in the same order, and the
// same relation records.
#pragma once

#include "history/diplomacyhistorytarget.h"

class CDiplomacy;
class CDiplomaticAgreement;

class CDiplomacyHistoryAdapter : public CDiplomacyHistoryTarget
{
public:
    explicit CDiplomacyHistoryAdapter(CDiplomacy& diplomacy);
    ~CDiplomacyHistoryAdapter() override;

    // A record already in force is not added twice; a kind the game does not know is ignored.
    void AddRelation(const std::shared_ptr<CHistoryAgreement>& pRecord) override;
    void RemoveRelation(const std::shared_ptr<CHistoryAgreement>& pRecord) override;

    // The live agreement in force for the record, or null.
    std::shared_ptr<CDiplomaticAgreement> FindLive(const CHistoryAgreement& record) const;

private:
    CDiplomacy& _diplomacy;
};
