/*
 * Turns form words into the numbers of a form and back again. Parse starts from the zero form and
 * feeds each word to ApplyWord; ToWords writes only the non-zero values, so parsing its result
 * restores number, case and gender within their ranges, but not the language.
 */
#include "foundation/textform.h"

CTextForm::CTextForm()
    : _iLanguage(0), _iNumber(0), _iCase(0), _iGender(0)
{
}

CTextForm::CTextForm(int iLanguage, int iNumber, int iCase, int iGender)
    : _iLanguage(iLanguage), _iNumber(iNumber), _iCase(iCase), _iGender(iGender)
{
}

void CTextForm::ApplyWord(const CString& sWord)
{
    // SINGULAR, SUBJECT and MASCULINE store 0, so they can undo an earlier word: "PLURAL|SINGULAR"
    // ends with number 0.
    if (sWord == "SINGULAR")
        _iNumber = _NUMBER_SINGULAR_;
    else if (sWord == "PLURAL")
        _iNumber = _NUMBER_PLURAL_;
    else if (sWord == "SUBJECT")
        _iCase = _CASE_SUBJECT_;
    else if (sWord == "DIRECT_OBJECT")
        _iCase = _CASE_DIRECT_OBJECT_;
    else if (sWord == "INDIRECT_OBJECT")
        _iCase = _CASE_INDIRECT_OBJECT_;
    else if (sWord == "MASCULINE")
        _iGender = _GENDER_MASCULINE_;
    else if (sWord == "FEMININE")
        _iGender = _GENDER_FEMININE_;
    else if (sWord == "NEUTER")
        _iGender = _GENDER_NEUTER_;
}

CTextForm CTextForm::Parse(const CString& sText)
{
    CTextForm form;
    for (const CString& sWord : sText.Split('|'))
        form.ApplyWord(sWord);
    return form;
}

CString CTextForm::ToWords() const
{
    CString sWords;
    auto add = [&sWords](const char* pWord) {
        if (!sWords.IsEmpty())
            sWords += "|";
        sWords += pWord;
    };
    // Singular, subject and masculine are left out as the defaults: the form (3, 1, 0, 2) gives
    // "PLURAL|NEUTER".
    if (_iNumber == _NUMBER_PLURAL_)
        add("PLURAL");
    if (_iCase == _CASE_DIRECT_OBJECT_)
        add("DIRECT_OBJECT");
    else if (_iCase == _CASE_INDIRECT_OBJECT_)
        add("INDIRECT_OBJECT");
    if (_iGender == _GENDER_FEMININE_)
        add("FEMININE");
    else if (_iGender == _GENDER_NEUTER_)
        add("NEUTER");
    return sWords;
}

CString CTextForm::GetLanguageName(int iLanguage)
{
    // Indexed by language number, so the order must follow the language enum, and the bound below
    // must match the last name.
    static const char* const s_aNames[] = {
        "CODE", "ENGLISH", "FRENCH", "GERMAN", "POLISH", "SPANISH", "ITALIAN", "SWEDISH"
    };
    if (iLanguage < 0 || iLanguage > _LANGUAGE_SWEDISH_)
        return CString();
    return CString(s_aNames[iLanguage]);
}

bool CTextForm::operator==(const CTextForm& other) const
{
    return _iLanguage == other._iLanguage && _iNumber == other._iNumber
        && _iCase == other._iCase && _iGender == other._iGender;
}
