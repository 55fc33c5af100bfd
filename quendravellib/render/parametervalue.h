// CParameterValue: one named parameter of a renderable (a texture name, a transparency flag,
// a number): a boolean, an integer, a float or a text, with a tag that says which. Only the
// member the tag names is meaningful; setting one kind leaves the others as they were, and
// every getter answers its own member whatever the tag.
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CParameterValue
{
public:
    enum ETag : std::int32_t
    {
        _NONE_ = 0,
        _BOOL_ = 1,
        _STRING_ = 2,
        _INT_ = 3,
        _FLOAT_ = 4
    };

    CParameterValue();
    CParameterValue(bool bValue);
    CParameterValue(std::int32_t iValue);
    CParameterValue(float fValue);
    CParameterValue(const CString& sValue);
    CParameterValue(const char* pValue);

    CParameterValue& operator=(bool bValue);
    CParameterValue& operator=(std::int32_t iValue);
    CParameterValue& operator=(float fValue);
    CParameterValue& operator=(const CString& sValue);
    CParameterValue& operator=(const char* pValue);

    bool IsNone() const;
    bool IsBool() const;
    bool IsString() const;
    bool IsInt() const;
    bool IsFloat() const;
    bool GetBool() const;
    std::int32_t GetInt() const;
    float GetFloat() const;
    CString GetString() const;
    std::int32_t GetTag() const;

private:
    std::uint8_t _BoolValue;
    std::int32_t _IntValue;
    float _FloatValue;
    CString _StringValue;
    std::int32_t _Tag;
};

inline bool CParameterValue::IsNone() const { return _Tag == _NONE_; }
inline bool CParameterValue::IsBool() const { return _Tag == _BOOL_; }
inline bool CParameterValue::IsString() const { return _Tag == _STRING_; }
inline bool CParameterValue::IsInt() const { return _Tag == _INT_; }
inline bool CParameterValue::IsFloat() const { return _Tag == _FLOAT_; }
inline bool CParameterValue::GetBool() const { return _BoolValue != 0; }
inline std::int32_t CParameterValue::GetInt() const { return _IntValue; }
inline float CParameterValue::GetFloat() const { return _FloatValue; }
inline CString CParameterValue::GetString() const { return _StringValue; }
inline std::int32_t CParameterValue::GetTag() const { return _Tag; }
