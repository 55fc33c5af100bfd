// CTextArgumentPiece: an argument place '$' name '$' of a localised text; shows the
// argument's value for the requested form. An argument the caller did not set shows as
// "NO_TEXT_FOR_KEY " and its name, and is logged.
#pragma once

#include "foundation/textpiece.h"

class CTextArgumentPiece : public CTextPiece
{
public:
    explicit CTextArgumentPiece(const CString& sName);

    CTextPiece* Clone() const override;
    CString Format(const CText& arguments, const CTextForm& form) const override;
    CString ToSource() const override;
    std::vector<CString> GetArgumentNames() const override;

    const CString& GetName() const { return _sName; }

    // What an argument place shows for an argument that was not set, after logging it.
    static CString MissingArgument(const CString& sName);

private:
    CString _sName;     // the argument's name
};
