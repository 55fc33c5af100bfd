// CDiplomacyHistoryTarget: the relations in effect, as the diplomacy history entries put
// them in and take them out, until the game's diplomacy takes its place. It shares the
// agreements with the entries; RemoveRelation removes exactly the object given.
#pragma once

#include <memory>
#include <vector>

#include "foundation/date.h"

class CHistoryAgreement;

class CDiplomacyHistoryTarget
{
public:
    CDiplomacyHistoryTarget();
    virtual ~CDiplomacyHistoryTarget();

    virtual void AddRelation(const std::shared_ptr<CHistoryAgreement>& pAgreement);
    virtual void RemoveRelation(const std::shared_ptr<CHistoryAgreement>& pAgreement);
    // The monthly update's drop of agreements that ran out before the date.
    virtual void RemoveExpired(const CDate& today);
    const std::vector<std::shared_ptr<CHistoryAgreement>>& GetRelations() const { return _aRelations; }

    CString Describe() const;

private:
    std::vector<std::shared_ptr<CHistoryAgreement>> _aRelations;  // in the order added
};
