// The texts the national history is told in: one localised sentence with its named
// arguments, the plain text of a key, and the numbered variants of a phrase ("bg_da_1_" and
// 3 name "bg_da_1_3"). Everything is looked up in the language of the game settings; a key
// the texts lack reads as its own key (the text database adds it).
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "foundation/text.h"

class CCountry;
class CRandom;

class CNarrativeSentence
{
public:
    explicit CNarrativeSentence(const CString& sKey);

    CNarrativeSentence& Set(const char* pName, const CString& sValue);
    CNarrativeSentence& Set(const char* pName, std::int32_t iValue);
    // The argument gets the plain text of the numbered key.
    CNarrativeSentence& SetNumbered(const char* pName, const char* pPrefix, int iNumber);

    CString GetString() const;

private:
    CText _Text;
};

// The text of a key without arguments.
CString GetNarrativeText(const CString& sKey);
// The text of the key made of the prefix and the number.
CString GetNumberedText(const char* pPrefix, int iNumber);
// The draw modulo the count, plus 1: the number of a variant.
int DrawVariant(CRandom& random, int iCount);
// The game state's player country, or null.
const CCountry* GetNarratedCountry();
// A province's name; empty for an id that names none.
CString GetProvinceName(int iProvince);
