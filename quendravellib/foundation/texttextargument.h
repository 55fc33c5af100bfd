// CTextTextArgument: another localised text as an argument of a CText, held as its own
// copy. It shows the nested text in the requested form and gives dependent texts the form
// of the nested text's chosen variant when that variant is a single piece (a form marker
// such as "@Country|FEMININE@"), else the zero form. As an integer it is 0.
#pragma once

#include "foundation/text.h"
#include "foundation/textargument.h"

class CTextTextArgument : public CTextArgument
{
public:
    CTextTextArgument(const CString& sName, const CText& value);
    CTextTextArgument(const CString& sName, CText&& value);

    CTextArgument* Clone() const override;
    CTextForm GetForm(const CTextForm& requested) const override;
    CString GetString(const CTextForm& requested) const override;
    std::int32_t GetInt() const override;

    const CText& GetValue() const { return _Value; }

private:
    CText _Value;   // its own copy
};
