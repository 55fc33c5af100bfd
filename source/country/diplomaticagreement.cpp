/*
 * Keeps the two parties, dates and cancel flag of an agreement, reads and writes them as keyed
 * values, and links the agreement into the relation records of both countries. Reading resolves
 * tags through the country database but links nothing by itself. Each pair has two records, one
 * held by each side, and the link helpers look up both and skip those that are not found. The kind
 * of agreement is passed in as a member function pointer of the relation, so the same code serves
 * several kinds.
 */
#include "country/diplomaticagreement.h"

#include "country/country.h"
#include "foundation/keywords.h"
#include "country/datestatement.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "database/countrydatabase.h"
#include "database/databasekey.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

// The dates need a value because a record may omit them: a cancelled agreement is written without
// its start date and reads back with 1.1.1.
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
    if (iKey == _KEYWORD_FIRST_ || iKey == _KEYWORD_SECOND_)
    {
        CString sText;
        reader.ReadString(sText);
        CCountryTag tag = GetCountryDatabase()->FindTag(sText);
        if (iKey == _KEYWORD_FIRST_)
            _first = tag;
        else
            _second = tag;
    }
    else if (iKey == _KEYWORD_START_DATE_ || iKey == _KEYWORD_END_DATE_)
    {
        reader.ReadDate(iKey == _KEYWORD_START_DATE_ ? _startDate : _endDate);
    }
    else if (iKey == _KEYWORD_CANCEL_)
        _bCancel = IsYesValue(reader);
    else
        reader.SkipValue();
}

void CDiplomaticAgreement::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_FIRST_, _first.GetText());
    writer.WriteString(_KEYWORD_SECOND_, _second.GetText());
    // The cancelled form ends here: both tags and the cancel flag, no start date.
    if (_bCancel)
    {
        writer.WriteKeyword(_KEYWORD_CANCEL_, _KEYWORD_YES_);
        return;
    }
    WriteDateStatement(writer, _KEYWORD_START_DATE_, _startDate);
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
        // A setter not tested above ends up here, so a new kind linked through LinkBoth needs its
        // own test; otherwise clearing would compare this agreement with the subsidies link.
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
    // When deactivating, the pointer stays null, and passing it to the setter is what clears the
    // link. When activating, a shared owner must already exist, or the lock yields null too.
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

// Unlike LinkBoth, this makes no comparison first: the unlinker gets the agreement itself and must
// find the slot that holds it.
void CDiplomaticAgreement::UnlinkBoth(CUnlinker pUnlinker)
{
    CCountryDatabase* pDatabase = GetCountryDatabase();
    for (CRelation* pRelation : {RelationAbout(pDatabase, _first, _second), RelationAbout(pDatabase, _second, _first)})
    {
        if (pRelation != nullptr)
            (pRelation->*pUnlinker)(this);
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
