// The records that saves carry inside a war and a country, for the reader fuzz targets: a
// battle result (in a history file's form, its losses in percent, or a save's) and a country
// ledger are read from the input, written, read back from what was written without an error
// and written again alike. The ledger's last year's totals always agree with its tables.
#pragma once

#include "fuzzobject.h"

#include "country/countryledger.h"
#include "history/battleresult.h"

#include <cstdint>
#include <string>

namespace Fuzz
{
    // First bytes of an input that selects a record; the record's block follows.
    constexpr std::uint8_t BATTLE_RESULT_INPUT = 0x02;
    constexpr std::uint8_t LEDGER_INPUT = 0x03;

    inline void CheckLedgerTotals(const CCountryLedger& ledger)
    {
        CFixedPoint fIncome;
        CFixedPoint fExpense;
        for (int i = 0; i < CCountryLedger::_INCOME_COUNT_; ++i)
            fIncome += ledger.GetLastYearIncome(i);
        for (int i = 0; i < CCountryLedger::_EXPENSE_COUNT_; ++i)
            fExpense += ledger.GetLastYearExpense(i);
        if (fIncome != ledger.GetLastYearIncomeTotal() || fExpense != ledger.GetLastYearExpenseTotal())
            Fail();
    }

    // read (buffer, object) reads the object and answers whether the reader recorded no error;
    // write (object) gives its written form. False when the input selects no record.
    template <typename TRead, typename TWrite>
    bool CheckRecord(const std::uint8_t* pData, std::size_t iSize, TRead read, TWrite write)
    {
        if (iSize < 1 || (pData[0] != BATTLE_RESULT_INPUT && pData[0] != LEDGER_INPUT))
            return false;
        CByteBuffer input;
        if (iSize > 1)
            input.Append(pData + 1, static_cast<std::uint32_t>(iSize - 1));
        std::string sFirst;
        if (pData[0] == BATTLE_RESULT_INPUT)
        {
            // The history form converts its losses once; what is written is a save's form.
            CBattleResult first(iSize > 1 && (pData[1] & 1) != 0);
            read(input, first);
            sFirst = write(first);
            CByteBuffer written;
            written.Append(sFirst.data(), static_cast<std::uint32_t>(sFirst.size()));
            CBattleResult second(false);
            if (!read(written, second) || write(second) != sFirst)
                Fail();
            return true;
        }
        CCountryLedger first;
        read(input, first);
        CheckLedgerTotals(first);
        sFirst = write(first);
        CByteBuffer written;
        written.Append(sFirst.data(), static_cast<std::uint32_t>(sFirst.size()));
        CCountryLedger second;
        if (!read(written, second) || write(second) != sFirst)
            Fail();
        CheckLedgerTotals(second);
        return true;
    }
}
