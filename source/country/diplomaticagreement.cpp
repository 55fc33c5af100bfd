#include "country/diplomaticagreement.h"

#include "country/country.h"
#include "country/countrykeywords.h"
#include "country/datestatement.h"
#include "country/relation.h"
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

void CDiplomaticAgreement::LinkBoth(CLinkSetter pSetter, bool bActivate)
{
    CCountryDatabase* pDatabase = GetCountryDatabase();
    std::shared_ptr<CDiplomaticAgreement> pSelf;
    if (bActivate)
        pSelf = weak_from_this().lock();
    CRelation* pFirstAboutSecond = pDatabase->GetCountry(_first)->GetRelation(_second.GetIndex());
    CRelation* pSecondAboutFirst = pDatabase->GetCountry(_second)->GetRelation(_first.GetIndex());
    if (pFirstAboutSecond)
        (pFirstAboutSecond->*pSetter)(pSelf);
    if (pSecondAboutFirst)
        (pSecondAboutFirst->*pSetter)(pSelf);
}

void CDiplomaticAgreement::RecomputeOverlords() const
{
    CCountryDatabase* pDatabase = GetCountryDatabase();
    pDatabase->GetCountry(_first)->UpdateOverlord();
    pDatabase->GetCountry(_second)->UpdateOverlord();
}
