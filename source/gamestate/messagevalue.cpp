#include "gamestate/messagevalue.h"

CMessageValue::CMessageValue(const CString& sKey, const CString& sText) : _sKey(sKey), _sText(sText) {}

CMessageValue::CMessageValue(const CMessageValue& other) = default;

CMessageValue& CMessageValue::operator=(const CMessageValue& other) = default;

CMessageValue::~CMessageValue() = default;
