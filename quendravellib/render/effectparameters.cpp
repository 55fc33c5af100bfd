/*
 * Keeps a table of named, typed values. Every setter goes through Slot, which finds or creates the
 * entry, sets its kind and counts the change; the setter then writes just the field of that kind,
 * so a reader must check the kind before picking a field.
 */
#include "render/effectparameters.h"

#include "render/devicetexture.h"

CEffectParameters::CEffectParameters() : _iVersion(0) {}

CEffectParameters::~CEffectParameters()
{
    for (auto& entry : _values)
        if (entry.second._pTexture != nullptr)
            entry.second._pTexture->Release();
}

CEffectParameters::SValue& CEffectParameters::Slot(const CString& sName, EKind eKind)
{
    SValue& value = _values[sName];
    // Without this, a name turned from a texture into a number would keep its texture alive until
    // the table is destroyed.
    if (value._eKind == _KIND_TEXTURE_ && eKind != _KIND_TEXTURE_ && value._pTexture != nullptr)
    {
        value._pTexture->Release();
        value._pTexture = nullptr;
    }
    value._eKind = eKind;
    // Rises even when the same value is stored again.
    ++_iVersion;
    return value;
}

void CEffectParameters::SetMatrix(const CString& sName, const CMatrix4& matrix)
{
    SValue& value = Slot(sName, _KIND_MATRIX_);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            value._afValues[i * 4 + j] = matrix.m[i][j];
}

void CEffectParameters::SetVector(const CString& sName, const CVector4& vector)
{
    SValue& value = Slot(sName, _KIND_VECTOR_);
    value._afValues[0] = vector.x;
    value._afValues[1] = vector.y;
    value._afValues[2] = vector.z;
    value._afValues[3] = vector.w;
}

void CEffectParameters::SetFloat(const CString& sName, float fValue) { Slot(sName, _KIND_FLOAT_)._afValues[0] = fValue; }

void CEffectParameters::SetInt(const CString& sName, std::int32_t iValue) { Slot(sName, _KIND_INT_)._iValue = iValue; }

void CEffectParameters::SetBool(const CString& sName, bool bValue) { Slot(sName, _KIND_BOOL_)._iValue = bValue ? 1 : 0; }

void CEffectParameters::SetTexture(const CString& sName, CDeviceTexture* pTexture)
{
    SValue& value = Slot(sName, _KIND_TEXTURE_);
    // The new reference comes first: if the same texture is set again, releasing first could
    // destroy it.
    if (pTexture != nullptr)
        pTexture->AddRef();
    if (value._pTexture != nullptr)
        value._pTexture->Release();
    value._pTexture = pTexture;
}

const CEffectParameters::SValue* CEffectParameters::Find(const CString& sName) const
{
    const auto it = _values.find(sName);
    return it != _values.end() ? &it->second : nullptr;
}
