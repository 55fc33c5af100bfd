// CLanguageSetting: the user's grammatical form for localised texts, kept in the settings
// file as one key, language, whose value is one of the keywords l_english ... l_swedish.
// Its language picks the column of the localisation files and is passed with every
// formatted text. English until a setting is read; a keyword that names no language leaves
// the language unchanged.
#pragma once

#include "foundation/persistent.h"
#include "foundation/textform.h"

#include <cstdint>

class CLanguageSetting : public CPersistent
{
public:
    CLanguageSetting();

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CTextForm& GetForm() const { return _Form; }
    int GetLanguage() const { return _Form.GetLanguage(); }
    void SetLanguage(int iLanguage) { _Form.SetLanguage(iLanguage); }

    // The keyword id of a language 1 to 7, else 0; and the language of a keyword id, else 0.
    static std::uint32_t LanguageToKeyword(int iLanguage);
    static int KeywordToLanguage(std::uint32_t iKeyword);

private:
    CTextForm _Form;    // language 1 after construction, the other values 0
};
