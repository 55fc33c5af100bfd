/*
 * Holds one argument of a message text and sets it on that text, either as finished text or looked
 * up by key.
 */
#include "gamestate/messagevalue.h"

#include "foundation/text.h"
#include "foundation/textrequest.h"

CMessageValue::CMessageValue(const CString& sKey, const CString& sText) : _sKey(sKey), _sText(sText) {}

CMessageValue::CMessageValue(const CMessageValue& other) = default;

CMessageValue& CMessageValue::operator=(const CMessageValue& other) = default;

CMessageValue::~CMessageValue() = default;

CMessageValue CMessageValue::Plain(const CString& sKey, const CString& sText)
{
    CMessageValue value(sKey, sText);
    value._bPlain = true;
    return value;
}

void CMessageValue::ApplyTo(CText& text) const
{
    // The looked-up argument is passed on as a whole text, not a string, so no language is chosen
    // here.
    if (_bPlain)
        text.SetArgument(_sKey, _sText);
    else
        text.SetArgument(_sKey, CTextRequest(__FILE__, __LINE__).GetText(_sText));
}
