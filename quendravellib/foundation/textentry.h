// CTextEntry: the localised text of one key in the database, as one or more grammatical
// variants in the order they were added. A request picks one variant by its form.
#pragma once

#include "foundation/string.h"
#include "foundation/textform.h"

#include <vector>

class CText;
class CTextDatabase;
class CTextVariant;

class CTextEntry
{
public:
    // The database is not owned; an entry belongs to it and lives as long as it.
    CTextEntry(CTextDatabase* pDatabase, const CString& sKey);
    ~CTextEntry();
    CTextEntry(const CTextEntry&) = delete;
    CTextEntry& operator=(const CTextEntry&) = delete;

    // Cuts sText at every '~' outside '$'/'@' regions into variants; a '\xA3' outside
    // regions separates a variant's text from its form words. Every variant gets the
    // language iLanguage. Nothing for an empty text.
    void AddVariants(const CString& sText, int iLanguage);
    // Takes ownership of the variant.
    void AddVariant(CTextVariant* pVariant);

    // One variant: the only one; of several, the best by score against the form (first
    // wins ties); without variants, the database's default variant (empty text).
    const CTextVariant& SelectVariant(const CTextForm& form) const;
    // The selected variant formatted with the arguments of a text; empty without variants.
    CString Format(const CText& arguments, const CTextForm& form) const;

    // True when a variant of a real language (1 or more) was added.
    bool HasLanguageVariant() const;

    const CString& GetKey() const { return _sKey; }
    CTextDatabase* GetDatabase() const { return _pDatabase; }
    int GetVariantCount() const { return static_cast<int>(_aVariants.size()); }
    const CTextVariant& GetVariant(int iIndex) const { return *_aVariants[iIndex]; }

    // The score of a variant's form against a requested one.
    static int Score(const CTextForm& variant, const CTextForm& requested);

private:
    friend class CTextDatabase;

    CTextDatabase* _pDatabase;              // not owned
    CString _sKey;                          // exact, case matters
    std::vector<CTextVariant*> _aVariants;  // owned, in the order added
    CTextEntry* _pNext;                     // next in the database's bucket
};
