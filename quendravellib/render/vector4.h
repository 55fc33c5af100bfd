// CVector4: four floats x, y, z, w, laid out as the device expects a four-component vector.
// Products with a matrix are row-vector products: result[j] = sum over i of v[i] * M[i][j].
#pragma once

class CMatrix4;

class CVector4
{
public:
    // Zero.
    CVector4();
    CVector4(float fX, float fY, float fZ, float fW);
    CVector4(const CVector4& other) = default;
    CVector4& operator=(const CVector4& other) = default;

    bool operator==(const CVector4& other) const;

    // v = v x M.
    void Transform(const CMatrix4& matrix);
    // The product v x M into a separate result.
    CVector4 Transformed(const CMatrix4& matrix) const;
    // The vector times a scalar into a separate result.
    CVector4 Scaled(float fFactor) const;

    float x;
    float y;
    float z;
    float w;
};
