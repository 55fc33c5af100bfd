#include "foundation/languagesetting.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    const std::uint32_t KEYWORD_LANGUAGE = 184;

    // Keyword ids of l_english, l_french, l_german, l_polish, l_spanish, l_italian and
    // l_swedish, by language number 1 to 7.
    const std::uint32_t LANGUAGE_KEYWORDS[8] = { 0, 185, 186, 187, 300, 299, 298, 188 };
}

CLanguageSetting::CLanguageSetting()
    : _Form(CTextForm::_LANGUAGE_ENGLISH_, 0, 0, 0)
{
}

std::uint32_t CLanguageSetting::LanguageToKeyword(int iLanguage)
{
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
    const std::uint32_t iKeyword = LanguageToKeyword(_Form.GetLanguage());
    if (iKeyword != 0)
        writer.WriteKeyword(KEYWORD_LANGUAGE, iKeyword);
}

void CLanguageSetting::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != KEYWORD_LANGUAGE)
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
