// CTextPiece: one piece of the parsed markup of a localised text (literal text, a form
// marker, an argument place, a formatted argument place, a reference to another key).
// Markup is parsed once when the database is loaded; formatting only walks the pieces and
// never fails: whatever is missing shows as a visible placeholder text.
#pragma once

#include "foundation/string.h"
#include "foundation/textform.h"

#include <vector>

class CText;

class CTextPiece
{
public:
    virtual ~CTextPiece();
    virtual CTextPiece* Clone() const = 0;
    // The piece's output for the arguments of the text being formatted and a requested form.
    virtual CString Format(const CText& arguments, const CTextForm& form) const = 0;
    // The grammatical form the piece gives its text; the zero form by default.
    virtual CTextForm GetForm() const;
    // The piece written back as markup.
    virtual CString ToSource() const = 0;
    // The names of the arguments the piece reads; none by default.
    virtual std::vector<CString> GetArgumentNames() const;
};
