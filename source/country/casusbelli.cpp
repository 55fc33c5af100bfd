/*
 * Finds first's relation record about second and adds or removes the casus belli there; without
 * that record both calls do nothing.
 */
#include "country/casusbelli.h"

#include "country/country.h"
#include "foundation/keywords.h"
#include "country/relation.h"
#include "database/countrydatabase.h"

namespace
{
    CRelation* FirstAboutSecond(const CDiplomaticAgreement& agreement)
    {
        CCountry* pFirst = GetCountryDatabase()->GetCountry(agreement.GetFirst());
        return pFirst ? pFirst->GetRelation(agreement.GetSecond().GetIndex()) : nullptr;
    }
}

bool CCasusBelli::IsExpired(const CDate& today) const
{
    CDate end = GetStartDate();
    end.AddYears(1);
    // Started on 5 March 1500, it still holds on 5 March 1501 and is expired on 6 March.
    return today > end;
}

std::uint32_t CCasusBelli::GetType() const
{
    return _KEYWORD_CASUS_BELLI_;
}

void CCasusBelli::Activate()
{
    // The relation takes a shared pointer, so an object no shared_ptr owns is not listed.
    std::shared_ptr<CDiplomaticAgreement> pSelf = weak_from_this().lock();
    CRelation* pRelation = FirstAboutSecond(*this);
    if (pRelation && pSelf)
        pRelation->AddCasusBelli(std::static_pointer_cast<CCasusBelli>(pSelf));
}

void CCasusBelli::Deactivate()
{
    if (CRelation* pRelation = FirstAboutSecond(*this))
        pRelation->RemoveCasusBelli(this);
}
