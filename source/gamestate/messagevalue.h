// CMessageValue: one named argument of a message text. The text is a localisation key,
// looked up when the message is shown, never finished text.
#pragma once

#include "foundation/string.h"

class CMessageValue
{
public:
    CMessageValue(const CString& sKey, const CString& sText);
    CMessageValue(const CMessageValue& other);
    CMessageValue& operator=(const CMessageValue& other);
    ~CMessageValue();

    const CString& GetKey() const { return _sKey; }
    const CString& GetText() const { return _sText; }

private:
    CString _sKey;      // the argument name, in capitals ("PROVINCE")
    CString _sText;     // the argument's localisation key
};
