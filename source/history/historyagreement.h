// CHistoryAgreement: one agreement between two countries as history reads and writes it
// (first, second, start_date, end_date, cancel) with its kind's keyword, until the country
// agreements take its place. Held through shared pointers by the entries made for it and by
// the diplomacy that has it in effect, so dropping it from either never leaves the other
// holding a deleted object.
#pragma once

#include <cstdint>

#include "foundation/date.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

class CHistoryAgreement : public CPersistent
{
public:
    explicit CHistoryAgreement(std::uint32_t iType);
    ~CHistoryAgreement() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    std::uint32_t GetType() const { return _iType; }
    const CString& GetFirst() const { return _sFirst; }
    const CString& GetSecond() const { return _sSecond; }
    CDate GetStartDate() const { return _startDate; }
    CDate GetEndDate() const { return _endDate; }
    bool IsCancelled() const { return _bCancel; }
    void SetCancelled(bool bCancel) { _bCancel = bCancel; }

private:
    std::uint32_t _iType;
    CString _sFirst = "---";
    CString _sSecond = "---";
    CDate _startDate;
    CDate _endDate;
    bool _bCancel = false;
};
