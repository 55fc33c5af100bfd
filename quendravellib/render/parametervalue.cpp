/*
 * Stores a value in the member for its kind and records that kind in the tag. The converting
 * constructors first delegate to the default one, which clears the numbers and the tag, and then
 * assign.
 */
#include "render/parametervalue.h"

CParameterValue::CParameterValue() : _BoolValue(0), _IntValue(0), _FloatValue(0.0f), _Tag(_NONE_) {}

CParameterValue::CParameterValue(bool bValue) : CParameterValue() { *this = bValue; }

CParameterValue::CParameterValue(std::int32_t iValue) : CParameterValue() { *this = iValue; }

CParameterValue::CParameterValue(float fValue) : CParameterValue() { *this = fValue; }

CParameterValue::CParameterValue(const CString& sValue) : CParameterValue() { *this = sValue; }

CParameterValue::CParameterValue(const char* pValue) : CParameterValue() { *this = pValue; }

CParameterValue& CParameterValue::operator=(bool bValue)
{
    _BoolValue = bValue ? 1 : 0;
    _Tag = _BOOL_;
    return *this;
}

CParameterValue& CParameterValue::operator=(std::int32_t iValue)
{
    _IntValue = iValue;
    _Tag = _INT_;
    return *this;
}

CParameterValue& CParameterValue::operator=(float fValue)
{
    _FloatValue = fValue;
    _Tag = _FLOAT_;
    return *this;
}

CParameterValue& CParameterValue::operator=(const CString& sValue)
{
    _StringValue = sValue;
    _Tag = _STRING_;
    return *this;
}

// Without an overload for const char*, a text literal would pick the bool one, since pointer to
// bool is a standard conversion and beats one through CString. Null becomes an empty text.
CParameterValue& CParameterValue::operator=(const char* pValue)
{
    _StringValue = CString(pValue != nullptr ? pValue : "");
    _Tag = _STRING_;
    return *this;
}
