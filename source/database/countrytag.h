// CCountryTag: a country's identity as scripts, saves and commands name it, three letters
// and the country's index in the country database. Passed by value everywhere; "---" with
// index 0 is the null tag that every failed look-up returns.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <cstring>

class CCountryTag
{
public:
    // The null tag "---", index 0.
    CCountryTag();
    // The first three characters of the text (shorter texts are padded with '-').
    CCountryTag(const CString& sLetters, int iIndex);
    CCountryTag(const char* pLetters, int iIndex);

    CString GetText() const { return CString(_acLetters); }
    const char* GetLetters() const { return _acLetters; }
    int GetIndex() const { return _iIndex; }
    void SetIndex(int iIndex) { _iIndex = iIndex; }

    // Exactly "XXX" in capitals; asked for every province on every day.
    bool IsXXX() const { return IsLetters("XXX"); }
    // The rebels, the pirates and the natives: exactly "REB", "PIR", "NAT" in capitals.
    bool IsRebels() const { return IsLetters("REB"); }
    bool IsPirates() const { return IsLetters("PIR"); }
    bool IsNatives() const { return IsLetters("NAT"); }
    bool IsNull() const { return _iIndex == 0; }
    // The tag names a country: its index is not 0 and it is not "XXX".
    bool NamesCountry() const { return _iIndex != 0 && !IsXXX(); }

    // The localised name and adjective cached by the country database loader.
    CString GetName() const;
    CString GetAdjective() const;

    // Same letters (as stored) and same index. Equal bytes are equal letters; only unequal
    // bytes (a zero inside the letters may hide them) need the text compared.
    bool operator==(const CCountryTag& other) const
    {
        std::uint32_t iMine;
        std::uint32_t iOther;
        std::memcpy(&iMine, _acLetters, sizeof iMine);
        std::memcpy(&iOther, other._acLetters, sizeof iOther);
        return _iIndex == other._iIndex && (iMine == iOther || SameText(other));
    }
    bool operator!=(const CCountryTag& other) const { return !(*this == other); }

private:
    bool SameText(const CCountryTag& other) const;
    void SetLetters(const char* pText, std::size_t iLength);
    bool IsLetters(const char* pThree) const
    {
        return _acLetters[0] == pThree[0] && _acLetters[1] == pThree[1] && _acLetters[2] == pThree[2] && _acLetters[3] == '\0';
    }

    char _acLetters[4];     // three letters and a terminating zero
    int _iIndex;            // index in the country database; 0 for "---" and "XXX"
};
