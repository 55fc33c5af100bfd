// CDiplomacyHistoryTarget: the relations in effect, as the diplomacy history entries put
// them in and take them out. This plain form, for tools and checks that run history without
// a game, shares the records with the entries; RemoveRelation removes exactly the object
// given. The game's diplomacy stands behind CDiplomacyHistoryAdapter, which overrides both.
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
