// CTextFormatPiece: a formatted argument place '$' name ':' format '$' of a localised text,
// the format printf-like ("%d", "%s").
//
// The format comes from data files and mods, so it never reaches a printf: only a format of
// exactly one conversion, 'd' or 's' right after its '%', followed by plain text in which
// '%' appears only doubled ("%%"), is accepted, and it is formatted here. Every other format
// (a width, a second conversion, "%n", ...) shows "Unknown format: " and the format. Results
// are not cut to any length.
#pragma once

#include "foundation/textpiece.h"

class CTextFormatPiece : public CTextPiece
{
public:
    CTextFormatPiece(const CString& sName, const CString& sFormat);

    CTextPiece* Clone() const override;
    CString Format(const CText& arguments, const CTextForm& form) const override;
    CString ToSource() const override;
    std::vector<CString> GetArgumentNames() const override;

    const CString& GetName() const { return _sName; }
    const CString& GetFormat() const { return _sFormat; }

    // The conversion character of an acceptable format ('d' or 's'), else 0; sTail receives
    // the text after the conversion with "%%" made '%'.
    static char CheckFormat(const CString& sFormat, CString& sTail);

private:
    CString _sName;     // the argument's name
    CString _sFormat;     // as written, beginning with '%'
};
