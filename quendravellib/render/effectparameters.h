// CEffectParameters: the values an effect's programs read, looked up by name (compared
// with case): matrices, vectors, floats, integers, flags and textures. One table shared by
// several effects stands where they share their parameters; an effect made without a
// shared table has its own. A texture parameter holds a reference on its texture.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/string.h"
#include "render/matrix4.h"

class CDeviceTexture;

class CEffectParameters
{
public:
    enum EKind
    {
        _KIND_MATRIX_ = 0,
        _KIND_VECTOR_,
        _KIND_FLOAT_,
        _KIND_INT_,
        _KIND_BOOL_,
        _KIND_TEXTURE_
    };

    struct SValue
    {
        EKind _eKind = _KIND_FLOAT_;
        float _afValues[16] = {};          // a matrix row by row, a vector, a float
        std::int32_t _iValue = 0;          // an integer or a flag
        CDeviceTexture* _pTexture = nullptr;
    };

    CEffectParameters();
    CEffectParameters(const CEffectParameters&) = delete;
    CEffectParameters& operator=(const CEffectParameters&) = delete;
    ~CEffectParameters();

    void SetMatrix(const CString& sName, const CMatrix4& matrix);
    void SetVector(const CString& sName, const CVector4& vector);
    void SetFloat(const CString& sName, float fValue);
    void SetInt(const CString& sName, std::int32_t iValue);
    void SetBool(const CString& sName, bool bValue);
    // Null clears the texture.
    void SetTexture(const CString& sName, CDeviceTexture* pTexture);

    // Null when nothing was set under the name.
    const SValue* Find(const CString& sName) const;
    const std::map<CString, SValue>& GetValues() const;
    // Counts every change, so that a reader knows when to look again.
    std::uint64_t GetVersion() const;

private:
    SValue& Slot(const CString& sName, EKind eKind);

    std::map<CString, SValue> _values;
    std::uint64_t _iVersion;
};

inline const std::map<CString, CEffectParameters::SValue>& CEffectParameters::GetValues() const { return _values; }
inline std::uint64_t CEffectParameters::GetVersion() const { return _iVersion; }
