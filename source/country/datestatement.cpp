#include "country/datestatement.h"

#include "foundation/date.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace
{
    // The texts of the dates written last, by their raw value: the text is a function of
    // the raw value alone, so a kept one is the one ToString would make.
    struct SDateTextEntry
    {
        std::int64_t _iRaw = 0;
        bool _bSet = false;
        std::size_t _iLength = 0;
        char _acText[36] = {};      // three numbers of at most eleven characters, two dots
    };
    constexpr int DATE_TEXT_BITS = 10;
    constexpr std::size_t DATE_TEXT_ENTRIES = std::size_t{1} << DATE_TEXT_BITS;
    thread_local SDateTextEntry t_aDateTexts[DATE_TEXT_ENTRIES];
}

namespace
{
    SDateTextEntry& DateTextEntry(std::int64_t iRaw)
    {
        const std::uint64_t iMixed = static_cast<std::uint64_t>(iRaw) * 0x9e3779b97f4a7c15ull;
        return t_aDateTexts[iMixed >> (64 - DATE_TEXT_BITS)];
    }
}

void PrefetchDateText(const CDate& date)
{
    __builtin_prefetch(&DateTextEntry(date.GetRaw()));
}

SDateText GetDateText(const CDate& date)
{
    const std::int64_t iRaw = date.GetRaw();
    SDateTextEntry& entry = DateTextEntry(iRaw);
    if (!entry._bSet || entry._iRaw != iRaw)
    {
        // ToString's numbers, formatted in place: a miss makes no string.
        int iYear = 0, iMonth = 0, iDay = 0;
        date.GetYearMonthDay(iYear, iMonth, iDay);
        char* const pEnd = entry._acText + sizeof(entry._acText);
        char* p = std::to_chars(entry._acText, pEnd, iYear).ptr;
        *p++ = '.';
        p = std::to_chars(p, pEnd, iMonth + 1).ptr;
        *p++ = '.';
        p = std::to_chars(p, pEnd, iDay + 1).ptr;
        entry._iLength = static_cast<std::size_t>(p - entry._acText);
        entry._iRaw = iRaw;
        entry._bSet = true;
    }
    return SDateText{entry._acText, entry._iLength};
}

void WriteDateStatement(CPersistentWriter& writer, std::uint32_t iKey, const CDate& date)
{
    const SDateText text = GetDateText(date);
    writer.WriteWordStatement(iKey, text._pText, text._iLength);
}

void WriteDateWord(CPersistentWriter& writer, const CDate& date)
{
    const SDateText text = GetDateText(date);
    writer.WriteWordValue(text._pText, text._iLength);
}

void ReadDateValue(CPersistentReader& reader, CDate& date) { reader.ReadDate(date); }
