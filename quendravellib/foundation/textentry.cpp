/*
 * Cuts localised text into owned variants, each with its own form, and answers a request by
 * scoring those forms. AddVariants splits the text and hands each piece to AddVariant, which
 * stores it and raises the database's revision. Format goes through SelectVariant, which ranks
 * several variants with Score. AddVariant and SelectVariant both work with a null database.
 */
#include "foundation/textentry.h"

#include "foundation/textdatabase.h"
#include "foundation/textvariant.h"

namespace
{
    const char* const MARKUP_REGIONS = "$@";
    const char FORM_SEPARATOR = '\xA3';
}

CTextEntry::CTextEntry(CTextDatabase* pDatabase, const CString& sKey)
    : _pDatabase(pDatabase), _sKey(sKey), _pNext(nullptr)
{
}

CTextEntry::~CTextEntry()
{
    for (CTextVariant* pVariant : _aVariants)
        delete pVariant;
}

void CTextEntry::AddVariants(const CString& sText, int iLanguage)
{
    if (sText.IsEmpty())
        return;
    for (const CString& sPiece : sText.SplitOutside('~', MARKUP_REGIONS, MARKUP_REGIONS))
    {
        CString sMarkup = sPiece;
        CTextForm form;
        const int iSeparator = sPiece.FindOutside(FORM_SEPARATOR, 0, MARKUP_REGIONS, MARKUP_REGIONS);
        if (iSeparator >= 0)
        {
            sMarkup = sPiece.SubString(0, iSeparator);
            form = CTextForm::Parse(sPiece.SubString(iSeparator + 1, sPiece.Length()));
        }
        // Set after the form words are read, because Parse replaces the whole form and leaves
        // language 0.
        form.SetLanguage(iLanguage);
        CTextVariant* pVariant = new CTextVariant(form);
        pVariant->Parse(sMarkup, _pDatabase);
        AddVariant(pVariant);
    }
}

void CTextEntry::AddVariant(CTextVariant* pVariant)
{
    _aVariants.push_back(pVariant);
    if (_pDatabase != nullptr)
        ++_pDatabase->_iRevision;
}

int CTextEntry::Score(const CTextForm& variant, const CTextForm& requested)
{
    // The weights rank language over number, number over case, and case over gender. For a request
    // (2, 1, 0, 0), the same form scores 1112, the same words with language 0 score 1111, and with
    // language 3 only 112.
    int iScore = 0;
    if (variant.GetLanguage() == 0 || requested.GetLanguage() == 0)
        iScore += 999;
    if (variant.GetLanguage() == requested.GetLanguage())
        iScore += 1000;
    if (variant.GetNumber() == requested.GetNumber())
        iScore += 100;
    if (variant.GetCase() == requested.GetCase())
        iScore += 10;
    if (variant.GetGender() == requested.GetGender())
        iScore += 2;
    return iScore;
}

const CTextVariant& CTextEntry::SelectVariant(const CTextForm& form) const
{
    if (_aVariants.empty())
        return _pDatabase ? _pDatabase->GetDefaultVariant() : CTextDatabase::GetEmptyVariant();
    if (_aVariants.size() == 1)
        return *_aVariants.front();
    const CTextVariant* pBest = _aVariants.front();
    int iBest = 0;
    for (const CTextVariant* pVariant : _aVariants)
    {
        const int iScore = Score(pVariant->GetForm(), form);
        // Strictly greater, so the earliest of equal variants stays; the first one also stands
        // when every score is 0.
        if (iScore > iBest)
        {
            iBest = iScore;
            pBest = pVariant;
        }
    }
    return *pBest;
}

CString CTextEntry::Format(const CText& arguments, const CTextForm& form) const
{
    // Tested before SelectVariant, which would otherwise supply the database's default variant.
    if (_aVariants.empty())
        return CString();
    return SelectVariant(form).Format(arguments, form);
}

bool CTextEntry::HasLanguageVariant() const
{
    for (const CTextVariant* pVariant : _aVariants)
    {
        if (pVariant->GetForm().GetLanguage() >= 1)
            return true;
    }
    return false;
}
