#include "country/loan.h"

#include "country/datestatement.h"
#include "database/countrydatabase.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/savevalue.h"

#include <limits>

namespace
{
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
    CIdObject::WriteMembers(writer);
    writer.WriteString(_KEYWORD_LENDER_, _lender.GetText());
    writer.WriteInt(_KEYWORD_INTEREST_, _iInterest);
    writer.WriteInt(_KEYWORD_AMOUNT_, _iAmount);
    WriteDateStatement(writer, _KEYWORD_EXPIRY_DATE_, _expiryDate);
}

void CLoan::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_AMOUNT_)
        // Nothing is lent below nothing: a negative sum would pay its borrower back.
        ReadSaveInt(reader, _iAmount, 0, std::numeric_limits<std::int32_t>::max());
    else if (iKey == _KEYWORD_INTEREST_)
    {
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            // A block where a number belongs: step over it so the reader stays in place.
            reader.ReportMalformed();
            reader.SkipValue();
            return;
        }
        // Nobody lends to be paid less than nothing.
        ReadSaveInt(reader, _iInterest, 0, std::numeric_limits<std::int32_t>::max());
    }
    else if (iKey == _KEYWORD_LENDER_)
    {
        CString sText;
        if (reader.ReadString(sText))
        {
            _lender = GetCountryDatabase()->FindTag(sText);
            // The bank ("---") or a country of the game.
            if (_lender.IsNull() && sText != CString("---"))
                LogSaveValueOutOfRange(reader, "the bank's loan");
        }
    }
    else if (iKey == _KEYWORD_EXPIRY_DATE_)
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
