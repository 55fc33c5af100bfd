/*
 * Converts numbers to Roman numerals and back, and picks the ordinal suffix key for a number. Both
 * numeral directions agree on the long forms from 90 up: 94 becomes LXLIV and reads back as 94.
 */
#include "country/numberwords.h"

namespace
{
    // Zero marks a character that is no numeral, which ends the reading in FromRoman.
    std::int32_t RomanValue(char c)
    {
        switch (c)
        {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        default: return 0;
        }
    }
}

CString ToRoman(std::int32_t iValue)
{
    CString sResult;
    while (iValue > 0)
    {
        if (iValue >= 50) { sResult += "L"; iValue -= 50; }
        else if (iValue >= 40) { sResult += "XL"; iValue -= 40; }
        else if (iValue >= 10) { sResult += "X"; iValue -= 10; }
        else if (iValue == 9) { sResult += "IX"; break; }
        else if (iValue >= 5) { sResult += "V"; iValue -= 5; }
        else if (iValue == 4) { sResult += "IV"; break; }
        else { sResult += "I"; iValue -= 1; }
    }
    return sResult;
}

// XIV adds 10, then 1, then 5 - 2 for the V, which gives 14; whatever follows the numeral is
// ignored.
std::int32_t FromRoman(const CString& sText)
{
    std::int32_t iTotal = 0;
    std::int32_t iPrevious = 0;
    for (std::size_t i = 0; i < sText.Length(); ++i)
    {
        const std::int32_t iCurrent = RomanValue(sText.GetAt(i));
        if (iCurrent == 0)
            break;
        // A smaller letter before a larger one was added once already: take it back twice.
        if (iCurrent > iPrevious && iPrevious != 0)
            iTotal += iCurrent - 2 * iPrevious;
        else
            iTotal += iCurrent;
        iPrevious = iCurrent;
    }
    return iTotal;
}

const char* GetOrdinalSuffixKey(std::int32_t iValue)
{
    // A digit of 0 falls to the default, so 12 gives TH while 22 gives ND.
    int iDigit = iValue % 10;
    if (iValue == 11 || iValue == 12 || iValue == 13)
        iDigit = 0;
    switch (iDigit)
    {
    case 1: return "ST";
    case 2: return "ND";
    case 3: return "RD";
    default: return "TH";
    }
}
