// The candidate an elector of the empire votes for.
#include "country/country.h"

#include "country/empire.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/government.h"
#include "database/religion.h"
#include "gamestate/gamestate.h"

namespace
{
    // A candidate whose total is negative still beats this start value: a relation of -50 with +20
    // for the same religion gives -30, which can win the vote.
    const int NO_CANDIDATE = -10000;

    // A regent, a religious government or a republican title keeps a country from the throne.
    bool IsEligible(const CCountry& country)
    {
        const CGovernment* pGovernment = country.GetGovernment();
        const bool bBarred = pGovernment != nullptr && (pGovernment->IsReligious() || pGovernment->HasRepublicanName());
        return !country.GetMonarch()->IsRegent() && !bBarred;
    }

    // Groups are compared by address. A null object yields null, so two countries that both lack a
    // religion or a culture count as being of the same group.
    template <typename T>
    const void* GroupOf(const T* pObject)
    {
        return pObject != nullptr ? static_cast<const void*>(pObject->GetGroup()) : nullptr;
    }
}

CCountryTag CCountry::FindImperialVote() const
{
    CCountryTag vote;
    const CGameState& state = GetGameState();
    if (!state.GetEmpire().IsElector(_tag))
        return vote;
    // A human elector that is eligible votes for itself without any scoring; an ineligible one
    // goes through the same scoring as a computer-controlled elector.
    if (!state.IsComputerControlled(_tag) && IsEligible(*this))
        return _tag;
    CCountryDatabase* pDatabase = GetCountryDatabase();
    int iBest = NO_CANDIDATE;
    // Its own index is scored like any other.
    for (int i = 0; i < pDatabase->GetCount(); ++i)
    {
        const CCountry* pCandidate = pDatabase->Get(i);
        const CRelation* pRelation = GetRelation(i);
        if (pCandidate == nullptr || pRelation == nullptr || !pCandidate->Exists())
            continue;
        const CCountry& candidate = *pCandidate;
        int iScore = pRelation->GetValue().ToInt();
        // The religion group is a condition, not a bonus: no score makes up for a different one.
        if (GroupOf(candidate._pReligion) != GroupOf(_pReligion) || !IsEligible(candidate))
            continue;
        if (GroupOf(candidate._pPrimaryCulture) == GroupOf(_pPrimaryCulture))
            iScore += 20;
        if (candidate._pReligion == _pReligion)
            iScore += 20;
        if (pRelation->HasAlliance())
            iScore += 20;
        if (pRelation->HasRoyalMarriage())
            iScore += 20;
        if (pRelation->HasSubjectAgreement())
            iScore += 30;
        if (pRelation->HasCasusBelli())
            iScore -= 10;
        iScore -= candidate._fBadboy.ToInt();
        // Prestige is scaled before it becomes an integer, so 0.5 adds 15 rather than being lost.
        iScore += (candidate._fPrestige * CFixedPoint(30)).ToInt();
        // Strictly greater, so on a tie the lower database index keeps the vote.
        if (iScore > iBest)
        {
            vote = candidate._tag;
            iBest = iScore;
        }
    }
    return vote;
}
