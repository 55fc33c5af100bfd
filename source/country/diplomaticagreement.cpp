#include "country/diplomaticagreement.h"

#include "country/country.h"
#include "country/countrykeywords.h"
#include "country/datestatement.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "database/countrydatabase.h"
#include "database/databasekey.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CDiplomaticAgreement::CDiplomaticAgreement()
    : _startDate("1.1.1"), _endDate("1.1.1"), _bCancel(false)
{
}

CDiplomaticAgreement::~CDiplomaticAgreement() = default;

void CDiplomaticAgreement::Set(const CCountryTag& first, const CCountryTag& second, const CDate& startDate)
{
    _first = first;
    _second = second;
    _startDate = startDate;
}

void CDiplomaticAgreement::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const SCountryKeywords& k = GetCountryKeywords();
    if (iKey == k._iFirst || iKey == k._iSecond)
    {
        CString sText;
        reader.ReadString(sText);
        CCountryTag tag = GetCountryDatabase()->FindTag(sText);
        if (iKey == k._iFirst)
            _first = tag;
        else
            _second = tag;
    }
    else if (iKey == k._iStartDate || iKey == k._iEndDate)
    {
        CDate& date = iKey == k._iStartDate ? _startDate : _endDate;
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(date);
        else
            date.SetFromText(reader.GetValue().GetText());
    }
    else if (iKey == k._iCancel)
        _bCancel = IsYesValue(reader);
    else
        reader.SkipValue();
}

void CDiplomaticAgreement::WriteMembers(CPersistentWriter& writer) const
{
    const SCountryKeywords& k = GetCountryKeywords();
    writer.WriteString(k._iFirst, _first.GetText());
    writer.WriteString(k._iSecond, _second.GetText());
    if (_bCancel)
    {
        writer.WriteKeyword(k._iCancel, k._iYes);
        return;
    }
    WriteDateStatement(writer, k._iStartDate, _startDate);
}

namespace
{
    // What the record links for the kind that the setter sets.
    const CDiplomaticAgreement* LinkedFor(const CRelation& relation, void (CRelation::*pSetter)(const std::shared_ptr<CDiplomaticAgreement>&))
    {
        if (pSetter == &CRelation::SetAlliance)
            return relation.GetAlliance().get();
        if (pSetter == &CRelation::SetSubjectAgreement)
            return relation.GetSubjectAgreement().get();
        if (pSetter == &CRelation::SetRoyalMarriage)
            return relation.GetRoyalMarriage().get();
        if (pSetter == &CRelation::SetTradeAgreement)
            return relation.GetTradeAgreement().get();
        if (pSetter == &CRelation::SetGuarantee)
            return relation.GetGuarantee().get();
        if (pSetter == &CRelation::SetWarning)
            return relation.GetWarning().get();
        return relation.GetSubsidies().get();
    }

    CRelation* RelationAbout(CCountryDatabase* pDatabase, const CCountryTag& holder, const CCountryTag& other)
    {
        CCountry* pHolder = pDatabase != nullptr ? pDatabase->GetCountry(holder) : nullptr;
        return pHolder != nullptr ? pHolder->GetRelation(other.GetIndex()) : nullptr;
    }
}

void CDiplomaticAgreement::LinkBoth(CLinkSetter pSetter, bool bActivate)
{
    CCountryDatabase* pDatabase = GetCountryDatabase();
    std::shared_ptr<CDiplomaticAgreement> pSelf;
    if (bActivate)
        pSelf = weak_from_this().lock();
    CRelation* apRelations[2] = {RelationAbout(pDatabase, _first, _second), RelationAbout(pDatabase, _second, _first)};
    for (CRelation* pRelation : apRelations)
    {
        // Ending this agreement leaves alone a record that links another one of the kind
        // between the pair, so the records keep showing what is still in force.
        if (pRelation != nullptr && (bActivate || LinkedFor(*pRelation, pSetter) == this))
            (pRelation->*pSetter)(pSelf);
    }
}

void CDiplomaticAgreement::RecomputeOverlords() const
{
    CCountryDatabase* pDatabase = GetCountryDatabase();
    if (pDatabase == nullptr)
        return;
    if (CCountry* pFirst = pDatabase->GetCountry(_first))
        pFirst->UpdateOverlord();
    if (CCountry* pSecond = pDatabase->GetCountry(_second))
        pSecond->UpdateOverlord();
}
