// CTextForm: the grammatical form of a localised text or of a request for one: language,
// number, case and gender. The zero form (all four 0) is the default and, in the language,
// stands for "any language". Form words ("PLURAL", "FEMININE", ...) set one value each;
// every other word is ignored, so data can never put a form out of its ranges by a word.
#pragma once

#include "foundation/string.h"

class CTextForm
{
public:
    enum
    {
        _LANGUAGE_ANY_ = 0,         // also the key column of a localisation file
        _LANGUAGE_ENGLISH_ = 1,
        _LANGUAGE_FRENCH_ = 2,
        _LANGUAGE_GERMAN_ = 3,
        _LANGUAGE_POLISH_ = 4,
        _LANGUAGE_SPANISH_ = 5,
        _LANGUAGE_ITALIAN_ = 6,
        _LANGUAGE_SWEDISH_ = 7
    };
    enum { _NUMBER_SINGULAR_ = 0, _NUMBER_PLURAL_ = 1 };
    enum { _CASE_SUBJECT_ = 0, _CASE_DIRECT_OBJECT_ = 1, _CASE_INDIRECT_OBJECT_ = 2 };
    enum { _GENDER_MASCULINE_ = 0, _GENDER_FEMININE_ = 1, _GENDER_NEUTER_ = 2 };

    CTextForm();
    CTextForm(int iLanguage, int iNumber, int iCase, int iGender);

    // Applies one form word (upper case, exact); any other word changes nothing.
    void ApplyWord(const CString& sWord);
    // The zero form with the words of a '|'-separated text applied left to right, so a
    // later word of the same kind wins.
    static CTextForm Parse(const CString& sText);
    // The words that give this form from the zero form, '|'-separated; empty for the zero
    // form. The language has no word.
    CString ToWords() const;

    // The log name of a language ("ENGLISH", "CODE" for 0); empty for any other number.
    static CString GetLanguageName(int iLanguage);

    int GetLanguage() const { return _iLanguage; }
    int GetNumber() const { return _iNumber; }
    int GetCase() const { return _iCase; }
    int GetGender() const { return _iGender; }
    void SetLanguage(int iLanguage) { _iLanguage = iLanguage; }
    void SetNumber(int iNumber) { _iNumber = iNumber; }
    void SetCase(int iCase) { _iCase = iCase; }
    void SetGender(int iGender) { _iGender = iGender; }

    bool operator==(const CTextForm& other) const;
    bool operator!=(const CTextForm& other) const { return !(*this == other); }

private:
    int _iLanguage;     // 0 to 7, the column of the localisation files
    int _iNumber;       // 0 singular, 1 plural
    int _iCase;         // 0 subject, 1 direct object, 2 indirect object
    int _iGender;       // 0 masculine, 1 feminine, 2 neuter
};
