/*
 * Translates between language numbers and keyword ids through one table, so that the setting is
 * stored as a keyword while _Form holds a number. WriteMembers and HandleToken are the two
 * directions, and 0 means no match in both.
 */
#include "foundation/languagesetting.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    // The language keywords by language number 1 to 7.
    const std::uint32_t LANGUAGE_KEYWORDS[8] = { 0, _KEYWORD_L_ENGLISH_, _KEYWORD_L_FRENCH_, _KEYWORD_L_GERMAN_,
                                                 _KEYWORD_L_POLISH_, _KEYWORD_L_SPANISH_, _KEYWORD_L_ITALIAN_,
                                                 _KEYWORD_L_SWEDISH_ };
}

CLanguageSetting::CLanguageSetting()
    : _Form(CTextForm::_LANGUAGE_ENGLISH_, 0, 0, 0)
{
}

std::uint32_t CLanguageSetting::LanguageToKeyword(int iLanguage)
{
    // Slot 0 is a filler, so language n sits at index n; a number such as 8 or -1 must be stopped
    // here before it indexes outside the array.
    if (iLanguage < CTextForm::_LANGUAGE_ENGLISH_ || iLanguage > CTextForm::_LANGUAGE_SWEDISH_)
        return 0;
    return LANGUAGE_KEYWORDS[iLanguage];
}

int CLanguageSetting::KeywordToLanguage(std::uint32_t iKeyword)
{
    for (int i = CTextForm::_LANGUAGE_ENGLISH_; i <= CTextForm::_LANGUAGE_SWEDISH_; ++i)
    {
        if (LANGUAGE_KEYWORDS[i] == iKeyword)
            return i;
    }
    return 0;
}

void CLanguageSetting::WriteMembers(CPersistentWriter& writer) const
{
    // A language outside 1 to 7 writes no key, so reading that output back leaves the reader's
    // language as it was.
    const std::uint32_t iKeyword = LanguageToKeyword(_Form.GetLanguage());
    if (iKeyword != 0)
        writer.WriteKeyword(_KEYWORD_LANGUAGE_, iKeyword);
}

void CLanguageSetting::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_LANGUAGE_)
    {
        CPersistent::HandleToken(reader, iKey);
        return;
    }
    const int iLanguage = KeywordToLanguage(reader.GetValue().GetKind());
    if (iLanguage != 0)
        _Form.SetLanguage(iLanguage);
    else
        reader.SkipValue();
}
