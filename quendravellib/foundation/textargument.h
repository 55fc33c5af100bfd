// CTextArgument: one named argument of a CText (an integer, a string or another text),
// owned by the text it belongs to. The value gives a text that depends on it its
// grammatical form (an integer 1 makes it singular, other integers plural).
#pragma once

#include "foundation/string.h"
#include "foundation/textform.h"

#include <cstdint>

class CText;

class CTextArgument
{
public:
    explicit CTextArgument(const CString& sName);
    virtual ~CTextArgument();
    // A new copy of the same class, belonging to no text yet.
    virtual CTextArgument* Clone() const = 0;
    // The form this value gives a text that depends on it; the zero form by default.
    virtual CTextForm GetForm(const CTextForm& requested) const;
    // The value as text.
    virtual CString GetString(const CTextForm& requested) const = 0;
    // The value as an integer.
    virtual std::int32_t GetInt() const = 0;

    const CString& GetName() const { return _sName; }
    CText* GetText() const { return _pText; }

private:
    friend class CText;

    CText* _pText;              // the text it belongs to, set when it is added
    CString _sName;             // the name its places use
};
