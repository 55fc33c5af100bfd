// CTextIntArgument: an integer argument of a CText, shown in decimal; exactly 1 makes
// the texts that depend on it singular, every other value plural.
#pragma once

#include "foundation/textargument.h"

class CTextIntArgument : public CTextArgument
{
public:
    CTextIntArgument(const CString& sName, std::int32_t iValue);

    CTextArgument* Clone() const override;
    CTextForm GetForm(const CTextForm& requested) const override;
    CString GetString(const CTextForm& requested) const override;
    std::int32_t GetInt() const override;

private:
    std::int32_t _iValue;
};
