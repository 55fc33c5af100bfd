// CTextVariant: one grammatical variant of a localised text: its form and its markup,
// parsed once into pieces. Markup errors (an unclosed '@' or '$') are logged once, here,
// on the "Text warnings" channel; the unclosed rest still shows as plain text.
#pragma once

#include "foundation/string.h"
#include "foundation/textform.h"

#include <vector>

class CText;
class CTextDatabase;
class CTextPiece;

class CTextVariant
{
public:
    explicit CTextVariant(const CTextForm& form);
    ~CTextVariant();
    CTextVariant(const CTextVariant&) = delete;
    CTextVariant& operator=(const CTextVariant&) = delete;

    // Parses markup and appends its pieces; reference pieces look their keys up in
    // pDatabase (not owned).
    void Parse(const CString& sMarkup, CTextDatabase* pDatabase);
    // Takes ownership of the piece.
    void AddPiece(CTextPiece* pPiece);

    // The concatenation of the pieces' outputs.
    CString Format(const CText& arguments, const CTextForm& form) const;
    // The pieces written back as markup.
    CString ToSource() const;

    const CTextForm& GetForm() const { return _Form; }
    int GetPieceCount() const { return static_cast<int>(_aPieces.size()); }
    const CTextPiece& GetPiece(int iIndex) const { return *_aPieces[iIndex]; }

private:
    CTextForm _Form;                    // the form the variant answers to
    std::vector<CTextPiece*> _aPieces;  // owned, in text order
};
