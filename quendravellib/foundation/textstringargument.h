// CTextStringArgument: a string argument of a CText, shown as it is; as an integer it is
// the decimal number it starts with (0 when none).
#pragma once

#include "foundation/textargument.h"

class CTextStringArgument : public CTextArgument
{
public:
    CTextStringArgument(const CString& sName, const CString& sValue);

    CTextArgument* Clone() const override;
    CString GetString(const CTextForm& requested) const override;
    std::int32_t GetInt() const override;

private:
    CString _sValue;
};
