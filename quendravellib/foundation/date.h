// CDate: the game's date, a CGregorianDate with the dotted text form year.month.day in which
// dates stand in every script and save file ("1453.5.30"), the month also accepted as one of
// "jan" .. "dec", and localised forms for the screens.
//
// Promises:
// - the text form counts month and day from 1; parsing leaves the date unchanged unless the
//   text has exactly three parts and a month of 1..12 (by number or by its lower-case
//   abbreviation), so a month of 13 or more is refused rather than run past the calendar;
// - a day of 0 is the last day of the month before and a day past the month's end runs on
//   ("1453.2.31" is 3 March); the year is not range-checked;
// - ToString then SetFromText on a new default date gives back an equal date for every
//   midnight of a year at or after 0;
// - the localised forms use the language of the setting that start-up hands over (the game
//   settings' own), English while none is set; the foundation reads no settings itself.
#pragma once

#include <cstdint>

#include "foundation/gregoriandate.h"

class CLanguageSetting;

class CDate : public CGregorianDate
{
public:
    // 1 January of year 1, midnight.
    CDate();
    // Raw 0 and then the text parsed: a text that does not parse gives year 0.
    explicit CDate(const CString& sText);
    explicit CDate(const char* pText);
    // A stored value (bias included) from its two halves, unchanged.
    CDate(std::uint32_t iLow, std::uint32_t iHigh);
    ~CDate() override = default;

    // Midnight of a day count from raw 0, as GetTotalDays gives it.
    static CDate FromTotalDays(std::int64_t iDays);

    // Parses the dotted form; see the promises above.
    void SetFromText(const CString& sText) override;

    // "1453.5.30"; the first day of year -1 is "-1.1.1".
    CString ToString() const;
    // "1453_5_30", for file names.
    CString ToFileString() const;
    // "30 May, 1453" with the localised long month name.
    CString ToLocalizedString() const;
    // "1453 May 30" with the localised long month name.
    CString ToLocalizedYearFirst() const;

    // The index 0..11 of "jan" .. "dec" (exact, case-sensitive), or -1.
    static int MonthFromName(const CString& sName);

    // The language setting of the localised forms; not owned, null for English. Whoever
    // owns the setting sets it when the setting is made and clears it before it goes.
    static void SetLanguageSetting(const CLanguageSetting* pSetting);
};

// Every source file that includes this header gets its own three constants, ready for the
// static initialisers that follow the include.
static const CDate DATE_NEVER("9999.1.1");        // later than any game date
static const CDate DATE_BEGINNING("-1.1.1");      // earlier than any game date
static const CDate DATE_YEAR_TWO("2.1.1");        // where the history's first pass ends
