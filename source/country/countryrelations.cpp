// The country's relations with every other country, and its overlord.
#include "country/country.h"

#include "country/relation.h"
#include "database/countrydatabase.h"

void CCountry::CreateRelations(int iCountryCount)
{
    for (CRelation* pRelation : _apRelations)
        delete pRelation;
    _apRelations.clear();
    CCountryDatabase* pDatabase = GetCountryDatabase();
    for (int i = 0; i < iCountryCount; ++i)
        _apRelations.push_back(new CRelation(pDatabase->GetTag(i)));
    _aiNeighbourFlags.assign(static_cast<std::size_t>(iCountryCount), 0);
    _afBorderWeights.assign(static_cast<std::size_t>(iCountryCount), CFixedPoint(0));
}

CRelation* CCountry::GetRelation(int iIndex) const
{
    if (iIndex < 0 || iIndex >= static_cast<int>(_apRelations.size()))
        return nullptr;
    return _apRelations[static_cast<std::size_t>(iIndex)];
}

void CCountry::UpdateOverlord()
{
    _bVassal = _bSubject = _bJuniorPartner = false;
    _overlord = CCountryTag();
    for (CRelation* pRelation : _apRelations)
    {
        if (pRelation->IsVassal() || pRelation->IsInUnion())
        {
            _bVassal = _bVassal || pRelation->IsVassal();
            _bJuniorPartner = _bJuniorPartner || pRelation->IsInUnion();
            _bSubject = true;
            _overlord = pRelation->GetTargetTag();
        }
    }
}
