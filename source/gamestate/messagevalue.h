// CMessageValue: one named argument of a message text. The text is a localisation key,
// looked up when the message is shown, unless the value was made plain (Plain): then it is
// finished text (joined names, a number) and stands as it is.
#pragma once

#include "foundation/string.h"

class CText;

class CMessageValue
{
public:
    CMessageValue(const CString& sKey, const CString& sText);
    CMessageValue(const CMessageValue& other);
    CMessageValue& operator=(const CMessageValue& other);
    ~CMessageValue();
    // A value whose text is shown as it is, not looked up.
    static CMessageValue Plain(const CString& sKey, const CString& sText);

    // The text's argument of that name: looked up, or as it is when plain.
    void ApplyTo(CText& text) const;

    const CString& GetKey() const { return _sKey; }
    const CString& GetText() const { return _sText; }

private:
    CString _sKey;      // the argument name, in capitals ("PROVINCE")
    CString _sText;     // the argument's localisation key, or its text when plain
    bool _bPlain = false;
};
