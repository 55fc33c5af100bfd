/*
 * Fills a tag's fixed letter buffer from any text and passes questions for its name and adjective
 * on to the country database's cached texts.
 */
#include "database/countrytag.h"

#include "database/countrydatabase.h"

#include <cstring>

CCountryTag::CCountryTag()
    : _iIndex(0)
{
    SetLetters("---", 3);
}

CCountryTag::CCountryTag(const CString& sLetters, int iIndex)
    : _iIndex(iIndex)
{
    SetLetters(sLetters.CStr(), sLetters.Length());
}

CCountryTag::CCountryTag(const char* pLetters, int iIndex)
    : _iIndex(iIndex)
{
    SetLetters(pLetters, pLetters ? std::strlen(pLetters) : 0);
}

void CCountryTag::SetLetters(const char* pText, std::size_t iLength)
{
    // Always writes three characters: "SW" becomes "SW-" and "SWED" becomes "SWE". A null pointer
    // arrives here with length 0 and gives "---".
    for (std::size_t i = 0; i < 3; ++i)
        _acLetters[i] = i < iLength ? pText[i] : '-';
    _acLetters[3] = '\0';
}

CString CCountryTag::GetName() const
{
    return GetCountryNameText(GetText());
}

CString CCountryTag::GetAdjective() const
{
    return GetCountryAdjectiveText(*this);
}

bool CCountryTag::SameText(const CCountryTag& other) const
{
    // The comparison stops at the first zero, so letters behind an embedded zero do not count.
    return std::strcmp(_acLetters, other._acLetters) == 0;
}
