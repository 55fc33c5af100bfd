#include "foundation/text.h"

#include "foundation/textargument.h"
#include "foundation/textentry.h"
#include "foundation/textintargument.h"
#include "foundation/textstringargument.h"
#include "foundation/texttextargument.h"

CText::CText()
    : _pEntry(nullptr), _iArgumentCount(0)
{
}

CText::CText(const CTextEntry* pEntry)
    : _pEntry(pEntry), _iArgumentCount(0)
{
}

CText::CText(const CText& other)
    : _pEntry(other._pEntry), _iArgumentCount(0)
{
    CopyArguments(other);
}

CText& CText::operator=(const CText& other)
{
    if (this != &other)
    {
        DeleteArguments();
        _pEntry = other._pEntry;
        CopyArguments(other);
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

const CTextArgument* CText::FindArgument(const CString& sName) const
{
    if (_iArgumentCount == 0)
        return nullptr;
    for (const CTextArgument* p = _aBuckets[sName.Hash() % BUCKET_COUNT]; p; p = p->_pNext)
    {
        if (p->GetName() == sName)
            return p;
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
    // Most texts never get an argument, and texts are made and copied in the daily loop: the
    // chains are made with the first argument.
    if (_aBuckets.empty())
        _aBuckets.assign(BUCKET_COUNT, nullptr);
    CTextArgument*& pHead = _aBuckets[pArgument->GetName().Hash() % BUCKET_COUNT];
    pArgument->_pText = this;
    pArgument->_pNext = pHead;
    pHead = pArgument;
    ++_iArgumentCount;
}

void CText::CopyArguments(const CText& other)
{
    if (other._iArgumentCount == 0)
        return;
    if (_aBuckets.empty())
        _aBuckets.assign(BUCKET_COUNT, nullptr);
    // Each chain is copied in its own order, so that a copy finds the same value for a
    // name that was set twice as the original does.
    for (std::uint32_t i = 0; i < BUCKET_COUNT; ++i)
    {
        CTextArgument** ppTail = &_aBuckets[i];
        for (const CTextArgument* p = other._aBuckets[i]; p; p = p->_pNext)
        {
            CTextArgument* pClone = p->Clone();
            pClone->_pText = this;
            pClone->_pNext = nullptr;
            *ppTail = pClone;
            ppTail = &pClone->_pNext;
            ++_iArgumentCount;
        }
    }
}

void CText::DeleteArguments()
{
    if (_iArgumentCount == 0)
        return;
    for (CTextArgument*& pHead : _aBuckets)
    {
        while (pHead)
        {
            CTextArgument* pNext = pHead->_pNext;
            delete pHead;
            pHead = pNext;
        }
    }
    _iArgumentCount = 0;
}
