// CText: a localised text as a caller holds it: the database entry of its key and the
// named arguments the caller fills (integers, strings, other texts), formatted on request
// in a grammatical form. Obtain one from CTextRequest::GetText.
//
// Promises: formatting never fails; an argument place whose argument was not set shows
// "NO_TEXT_FOR_KEY " and the name. Setting a name twice keeps both values and the later
// one is found, in the text and in every copy of it alike. A text whose whole result is
// "*" gives the empty string. The entry is not owned: entries live as long as their
// database, which lives until shutdown.
#pragma once

#include "foundation/string.h"
#include "foundation/textform.h"

#include <cstdint>
#include <vector>

class CTextArgument;
class CTextEntry;

class CText
{
public:
    // A text without an entry formats as the empty string.
    CText();
    explicit CText(const CTextEntry* pEntry);
    CText(const CText& other);
    CText(CText&& other) noexcept;
    CText& operator=(const CText& other);
    CText& operator=(CText&& other) noexcept;
    ~CText();

    void SetArgument(const CString& sName, const CString& sValue);
    void SetArgument(const CString& sName, const char* pValue);
    void SetArgument(const CString& sName, std::int32_t iValue);
    void SetArgument(const CString& sName, const CText& value);
    // The same, taking the text's arguments over rather than copying them.
    void SetArgument(const CString& sName, CText&& value);

    // The argument of that name set last, or null.
    const CTextArgument* FindArgument(const CString& sName) const;

    // The text formatted for a form (callers pass the language setting's form); a result
    // of exactly "*" is returned as the empty string.
    CString GetString(const CTextForm& form) const;

    const CTextEntry* GetEntry() const { return _pEntry; }
    std::uint32_t GetArgumentCount() const { return static_cast<std::uint32_t>(_apArguments.size()); }

private:
    void Add(CTextArgument* pArgument);
    void CopyArguments(const CText& other);
    void DeleteArguments();

    const CTextEntry* _pEntry;                  // not owned
    // In the order they were set, so the last of a name is the one found. A text holds a
    // handful at most: a walk finds one sooner than a table would, and an empty text (most
    // nested ones) allocates nothing.
    std::vector<CTextArgument*> _apArguments;   // owned
};
