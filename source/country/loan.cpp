#include "country/loan.h"

#include "country/datestatement.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace
{
    struct SLoanKeywords
    {
        std::uint32_t _iLender, _iInterest, _iAmount, _iExpiryDate;
    };

    const SLoanKeywords& Keywords()
    {
        static const SLoanKeywords s_keywords = [] {
            EnsureKeywordIndexBuilt();
            SLoanKeywords k{};
            k._iLender = AddKeyword(CString("lender"));
            k._iInterest = AddKeyword(CString("interest"));
            k._iAmount = AddKeyword(CString("amount"));
            k._iExpiryDate = AddKeyword(CString("expiry_date"));
            return k;
        }();
        return s_keywords;
    }
}

CLoan::CLoan() : _iInterest(0), _iAmount(0) {}

CLoan::CLoan(const CCountryTag& lender, const CId& id, std::int32_t iInterest, std::int32_t iAmount, int iMonths)
    : CLoan(lender, id, iInterest, iAmount, iMonths, GetGameState().GetDate())
{
}

CLoan::CLoan(const CCountryTag& lender, const CId& id, std::int32_t iInterest, std::int32_t iAmount, int iMonths,
             const CDate& from)
    : _lender(lender), _iInterest(iInterest), _iAmount(iAmount), _expiryDate(from)
{
    _expiryDate.AddMonths(iMonths);
    Register(id, CString());
}

CLoan::~CLoan() = default;

bool CLoan::IsBankLoan() const
{
    return _lender.GetIndex() == 0 || _lender.IsXXX();
}

void CLoan::WriteMembers(CPersistentWriter& writer) const
{
    const SLoanKeywords& k = Keywords();
    CIdObject::WriteMembers(writer);
    writer.WriteString(k._iLender, _lender.GetText());
    writer.WriteInt(k._iInterest, _iInterest);
    writer.WriteInt(k._iAmount, _iAmount);
    WriteDateStatement(writer, k._iExpiryDate, _expiryDate);
}

void CLoan::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const SLoanKeywords& k = Keywords();
    if (iKey == k._iInterest || iKey == k._iAmount)
    {
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            // A block where a number belongs: step over it so the reader stays in place.
            reader.ReportMalformed();
            reader.SkipValue();
            return;
        }
        (iKey == k._iInterest ? _iInterest : _iAmount) = reader.GetValue().GetText().ToInt();
    }
    else if (iKey == k._iLender)
    {
        CString sText;
        if (reader.ReadString(sText))
            _lender = GetCountryDatabase()->FindTag(sText);
    }
    else if (iKey == k._iExpiryDate)
        ReadDateValue(reader, _expiryDate);
    else
    {
        CIdObject::HandleToken(reader, iKey);
        // Registered again only when the id is not already its own entry: a second pass over
        // the same id would report the loan as its own duplicate.
        if (FindIdObject(GetId()) != this)
            Register(GetId(), CString());
    }
}
