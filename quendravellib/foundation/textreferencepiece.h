// CTextReferencePiece: a reference '$' key '#' name '$' to another key of the database,
// shown in the grammatical form of the named argument ("$UNIT#N$" shows "unit" or "units"
// by the number N). A key the database lacks is added without variants and shows empty;
// an argument that was not set shows the missing-argument placeholder. References that
// loop back on themselves through the data stop at a fixed depth and show nothing more.
#pragma once

#include "foundation/textpiece.h"

class CTextDatabase;

class CTextReferencePiece : public CTextPiece
{
public:
    // The database is not owned; its entries outlive every piece of it.
    CTextReferencePiece(CTextDatabase* pDatabase, const CString& sKey, const CString& sName);

    CTextPiece* Clone() const override;
    CString Format(const CText& arguments, const CTextForm& form) const override;
    CString ToSource() const override;
    std::vector<CString> GetArgumentNames() const override;

    const CString& GetKey() const { return _sKey; }
    const CString& GetName() const { return _sName; }

    // How many references may nest inside one another while a text is formatted.
    static constexpr int MAX_DEPTH = 16;

private:
    CTextDatabase* _pDatabase;  // not owned
    CString _sKey;              // the key whose text is shown
    CString _sName;             // the argument that gives the form
};
