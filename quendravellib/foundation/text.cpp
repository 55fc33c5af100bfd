/*
 * Pairs a text entry with an owned list of arguments and hands both to the entry when a string is
 * asked for. The SetArgument overloads wrap their value in a new argument object and end in Add,
 * which takes ownership. Copying clones the arguments, moving takes them over, and in both cases
 * each argument's back pointer must end up at the text that now holds it.
 */
#include "foundation/text.h"

#include "foundation/textargument.h"
#include "foundation/textentry.h"
#include "foundation/textintargument.h"
#include "foundation/textstringargument.h"
#include "foundation/texttextargument.h"

#include <utility>

CText::CText()
    : _pEntry(nullptr)
{
}

CText::CText(const CTextEntry* pEntry)
    : _pEntry(pEntry)
{
}

CText::CText(const CText& other)
    : _pEntry(other._pEntry)
{
    CopyArguments(other);
}

CText::CText(CText&& other) noexcept
    : _pEntry(other._pEntry), _apArguments(std::move(other._apArguments))
{
    other._apArguments.clear();
    // The arguments still point at the text they came from, which may be a temporary about to die.
    for (CTextArgument* pArgument : _apArguments)
        pArgument->_pText = this;
}

CText& CText::operator=(const CText& other)
{
    // Without this test, assigning a text to itself would delete the arguments it is about to
    // copy.
    if (this != &other)
    {
        DeleteArguments();
        _pEntry = other._pEntry;
        CopyArguments(other);
    }
    return *this;
}

CText& CText::operator=(CText&& other) noexcept
{
    if (this != &other)
    {
        DeleteArguments();
        _pEntry = other._pEntry;
        // The list is empty by now, so the swap leaves the other text without arguments and each
        // one keeps a single owner.
        _apArguments.swap(other._apArguments);
        for (CTextArgument* pArgument : _apArguments)
            pArgument->_pText = this;
    }
    return *this;
}

CText::~CText()
{
    DeleteArguments();
}

void CText::SetArgument(const CString& sName, const CString& sValue)
{
    Add(new CTextStringArgument(sName, sValue));
}

void CText::SetArgument(const CString& sName, const char* pValue)
{
    Add(new CTextStringArgument(sName, CString(pValue)));
}

void CText::SetArgument(const CString& sName, std::int32_t iValue)
{
    Add(new CTextIntArgument(sName, iValue));
}

void CText::SetArgument(const CString& sName, const CText& value)
{
    Add(new CTextTextArgument(sName, value));
}

void CText::SetArgument(const CString& sName, CText&& value)
{
    Add(new CTextTextArgument(sName, std::move(value)));
}

const CTextArgument* CText::FindArgument(const CString& sName) const
{
    // Searched from the back: after "N" is set to 1 and then to 2, the 2 is found.
    for (auto it = _apArguments.rbegin(); it != _apArguments.rend(); ++it)
    {
        if ((*it)->GetName() == sName)
            return *it;
    }
    return nullptr;
}

CString CText::GetString(const CTextForm& form) const
{
    if (!_pEntry)
        return CString();
    CString sResult = _pEntry->Format(*this, form);
    if (sResult == "*")
        return CString();
    return sResult;
}

void CText::Add(CTextArgument* pArgument)
{
    pArgument->_pText = this;
    _apArguments.push_back(pArgument);
}

void CText::CopyArguments(const CText& other)
{
    // In the same order, so that a copy finds the same value for a name that was set
    // twice as the original does.
    _apArguments.reserve(other._apArguments.size());
    for (const CTextArgument* pArgument : other._apArguments)
    {
        CTextArgument* pClone = pArgument->Clone();
        pClone->_pText = this;
        _apArguments.push_back(pClone);
    }
}

void CText::DeleteArguments()
{
    for (CTextArgument* pArgument : _apArguments)
        delete pArgument;
    // Both assignments fill the list again afterwards, so no deleted pointer may stay in it.
    _apArguments.clear();
}
