/*
 * Lets one localised text stand inside another: the requested form is passed on to the nested
 * text, both to show it and to pick the variant whose form is reported back.
 */
#include "foundation/texttextargument.h"

#include "foundation/textentry.h"
#include "foundation/textpiece.h"
#include "foundation/textvariant.h"

#include <utility>

CTextTextArgument::CTextTextArgument(const CString& sName, const CText& value)
    : CTextArgument(sName), _Value(value)
{
}

CTextTextArgument::CTextTextArgument(const CString& sName, CText&& value)
    : CTextArgument(sName), _Value(std::move(value))
{
}

CTextArgument* CTextTextArgument::Clone() const
{
    return new CTextTextArgument(GetName(), _Value);
}

CTextForm CTextTextArgument::GetForm(const CTextForm& requested) const
{
    const CTextEntry* pEntry = _Value.GetEntry();
    if (!pEntry)
        return CTextForm();
    const CTextVariant& variant = pEntry->SelectVariant(requested);
    // "@Country|FEMININE@" parses to one piece, which gives its form; "the @Country|FEMININE@"
    // parses to two and gives the zero form. The test also rules out an empty variant before
    // GetPiece(0).
    if (variant.GetPieceCount() != 1)
        return CTextForm();
    return variant.GetPiece(0).GetForm();
}

CString CTextTextArgument::GetString(const CTextForm& requested) const
{
    return _Value.GetString(requested);
}

std::int32_t CTextTextArgument::GetInt() const
{
    return 0;
}
