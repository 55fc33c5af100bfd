/*
 * Reads and writes the fields of one agreement and touches its change mark, so that history roots
 * which claimed the mark know their recorded bytes are out of date. The end date is read but not
 * written, and a cancelled agreement writes cancel = yes in place of its start date.
 */
#include "history/historyagreement.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CHistoryAgreement::CHistoryAgreement(std::uint32_t iType) : _iType(iType) {}

CHistoryAgreement::CHistoryAgreement(std::uint32_t iType, const CString& sFirst, const CString& sSecond, const CDate& startDate)
    : _iType(iType), _sFirst(sFirst), _sSecond(sSecond), _startDate(startDate)
{
}
CHistoryAgreement::~CHistoryAgreement() = default;

void CHistoryAgreement::WriteMembers(CPersistentWriter& writer) const
{
    WriteMembers(writer, _bCancel);
}

void CHistoryAgreement::WriteMembers(CPersistentWriter& writer, bool bCancel) const
{
    writer.WriteString(_KEYWORD_FIRST_, _sFirst);
    writer.WriteString(_KEYWORD_SECOND_, _sSecond);
    if (bCancel)
        writer.WriteKeyword(_KEYWORD_CANCEL_, _KEYWORD_YES_);
    else
        writer.WriteString(_KEYWORD_START_DATE_, _startDate.ToString());
}

void CHistoryAgreement::SetCancelled(bool bCancel)
{
    // Setting the same value leaves the mark alone, so roots can go on replaying the bytes they
    // recorded.
    if (bCancel == _bCancel)
        return;
    _bCancel = bCancel;
    _mark.Touch();
}

void CHistoryAgreement::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    _mark.Touch();
    const CString& sValue = reader.GetValue().GetText();
    switch (iKey)
    {
    case _KEYWORD_FIRST_:
    case _KEYWORD_SECOND_:
    {
        // Tags are kept in capitals: fra in the file is stored as FRA.
        CString sTag = sValue.Copy();
        sTag.ToUpper();
        (iKey == _KEYWORD_FIRST_ ? _sFirst : _sSecond) = sTag;
        break;
    }
    case _KEYWORD_START_DATE_:
        _startDate.SetFromText(sValue);
        break;
    case _KEYWORD_END_DATE_:
        _endDate.SetFromText(sValue);
        break;
    case _KEYWORD_CANCEL_:
        // A value other than yes clears the flag.
        _bCancel = reader.GetValue().Is(_KEYWORD_YES_);
        break;
    default:
        reader.ReportUnexpected();
        break;
    }
}
