/*
 * Builds and combines 4 x 4 transforms for row vectors, where in a product A * B the effect of A
 * comes first. The static builders start from the identity or the zero matrix and fill in only the
 * elements that differ. Products, transposes and builders return new matrices, while the row,
 * translation and 3 x 3 methods and Invert change the object itself. Angles are in radians, as
 * std::sin and std::cos take them.
 */
#include "render/matrix4.h"

#include <cmath>

CMatrix4::CMatrix4() : CMatrix4(1.0f) {}

CMatrix4::CMatrix4(float fDiagonal)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = i == j ? fDiagonal : 0.0f;
}

// Exact comparison without a tolerance: two matrices reached by different calculations may differ
// in the last bit, and one that holds a NaN is not even equal to itself.
bool CMatrix4::operator==(const CMatrix4& other) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != other.m[i][j])
                return false;
    return true;
}

bool CMatrix4::operator!=(const CMatrix4& other) const { return !(*this == other); }

CMatrix4 CMatrix4::operator*(const CMatrix4& other) const
{
    // The product is collected in a separate matrix, so an assignment such as a = a * b reads only
    // old values.
    CMatrix4 result(0.0f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            result.m[i][j] = m[i][0] * other.m[0][j] + m[i][1] * other.m[1][j] + m[i][2] * other.m[2][j]
                           + m[i][3] * other.m[3][j];
    return result;
}

void CMatrix4::FromRows(const CVector4& row0, const CVector4& row1, const CVector4& row2, const CVector4& row3)
{
    SetRow(0, row0);
    SetRow(1, row1);
    SetRow(2, row2);
    SetRow(3, row3);
}

CVector4 CMatrix4::GetRow(int iRow) const { return CVector4(m[iRow][0], m[iRow][1], m[iRow][2], m[iRow][3]); }

void CMatrix4::SetRow(int iRow, const CVector4& row)
{
    m[iRow][0] = row.x;
    m[iRow][1] = row.y;
    m[iRow][2] = row.z;
    m[iRow][3] = row.w;
}

// This is the opposite side from the row vector convention: the fourth row, which holds the
// translation, goes into the w of the result. Translation(1, 2, 3) times the column (x, y, z, w)
// leaves x, y and z alone and gives x + 2y + 3z + w as the new w.
CVector4 CMatrix4::MultiplyColumn(const CVector4& column) const
{
    const float a[4] = {column.x, column.y, column.z, column.w};
    float result[4];
    for (int i = 0; i < 4; ++i)
        result[i] = m[i][0] * a[0] + m[i][1] * a[1] + m[i][2] * a[2] + m[i][3] * a[3];
    return CVector4(result[0], result[1], result[2], result[3]);
}

// Each row of the product depends on that row alone, so the rows can be replaced one after
// another.
void CMatrix4::MultiplyUpper3x3(const float* pMatrix3x3)
{
    for (int iRow = 0; iRow < 3; ++iRow)
        MultiplyRow3x3(iRow, pMatrix3x3);
}

void CMatrix4::MultiplyRow3x3(int iRow, const float* pMatrix3x3)
{
    // The old x, y and z are copied first because each of the three results needs all of them.
    const float a[3] = {m[iRow][0], m[iRow][1], m[iRow][2]};
    for (int j = 0; j < 3; ++j)
        m[iRow][j] = a[0] * pMatrix3x3[j] + a[1] * pMatrix3x3[3 + j] + a[2] * pMatrix3x3[6 + j];
}

CVector3 CMatrix4::GetTranslation() const { return CVector3(m[3][0], m[3][1], m[3][2]); }

void CMatrix4::SetTranslation(const CVector3& position)
{
    m[3][0] = position.x;
    m[3][1] = position.y;
    m[3][2] = position.z;
}

bool CMatrix4::Invert()
{
    // Cofactors of the 4 x 4 matrix, flattened row by row.
    const float* a = &m[0][0];
    // The cofactors go into their own array since a points into this matrix: writing in place
    // would spoil terms still to be read, and a failed inversion could not leave the matrix
    // unchanged.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14]
           + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14]
           - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13]
           + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13]
            - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14]
           - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14]
           + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13]
           - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13]
            + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14]
           + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14]
           - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13]
            + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13]
            - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10]
           - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10]
           + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9]
            - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9]
            + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expansion along the first row. The array already holds the cofactors transposed, so those of
    // row 0 sit at 0, 4, 8 and 12. For Scaling(2, 4, 5), inv[0] is 4 * 5 * 1 = 20 and the
    // determinant 2 * 20 = 40, which makes the first element of the inverse 20 / 40 = 0.5.
    const float fDeterminant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact zero, an infinity or a NaN counts as having no inverse; a tiny determinant
    // passes and gives very large elements.
    if (fDeterminant == 0.0f || !std::isfinite(fDeterminant))
        return false;
    const float fInverse = 1.0f / fDeterminant;
    for (int i = 0; i < 16; ++i)
        (&m[0][0])[i] = inv[i] * fInverse;
    return true;
}

CMatrix4 CMatrix4::Transposed() const
{
    CMatrix4 result(0.0f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            result.m[i][j] = m[j][i];
    return result;
}

CMatrix4 CMatrix4::Translation(float fX, float fY, float fZ)
{
    CMatrix4 result;
    result.m[3][0] = fX;
    result.m[3][1] = fY;
    result.m[3][2] = fZ;
    return result;
}

CMatrix4 CMatrix4::Scaling(float fX, float fY, float fZ)
{
    CMatrix4 result;
    result.m[0][0] = fX;
    result.m[1][1] = fY;
    result.m[2][2] = fZ;
    return result;
}

// A positive angle turns y toward z: at a quarter turn row 1 becomes (0, 0, 1), the image of the y
// axis.
CMatrix4 CMatrix4::RotationX(float fAngle)
{
    const float c = std::cos(fAngle);
    const float s = std::sin(fAngle);
    CMatrix4 result;
    result.m[1][1] = c;
    result.m[1][2] = s;
    result.m[2][1] = -s;
    result.m[2][2] = c;
    return result;
}

// The signs are swapped against the other two rotations because the cycle here runs from z to x: a
// quarter turn takes the z axis to x.
CMatrix4 CMatrix4::RotationY(float fAngle)
{
    const float c = std::cos(fAngle);
    const float s = std::sin(fAngle);
    CMatrix4 result;
    result.m[0][0] = c;
    result.m[0][2] = -s;
    result.m[2][0] = s;
    result.m[2][2] = c;
    return result;
}

// A positive angle turns x toward y.
CMatrix4 CMatrix4::RotationZ(float fAngle)
{
    const float c = std::cos(fAngle);
    const float s = std::sin(fAngle);
    CMatrix4 result;
    result.m[0][0] = c;
    result.m[0][1] = s;
    result.m[1][0] = -s;
    result.m[1][1] = c;
    return result;
}

CMatrix4 CMatrix4::RotationYawPitchRoll(float fYaw, float fPitch, float fRoll)
{
    // The leftmost factor acts first on a row vector, so the order of these factors is what makes
    // it roll, pitch, yaw; swapping them gives another orientation.
    return RotationZ(fRoll) * RotationX(fPitch) * RotationY(fYaw);
}

CMatrix4 CMatrix4::LookAtLH(const CVector3& eye, const CVector3& at, const CVector3& up)
{
    // The direction from the eye to the target becomes the view's positive z. The two points must
    // differ, and up must not be parallel to that direction, or there is no axis to normalize.
    const CVector3 zAxis = (at - eye).Normalized();
    const CVector3 xAxis = up.Cross(zAxis).Normalized();
    const CVector3 yAxis = zAxis.Cross(xAxis);
    CMatrix4 result;
    // The axes go into the columns, which is the inverse of the camera's rotation, so that a
    // point's product with each column is its coordinate along that axis.
    result.m[0][0] = xAxis.x;
    result.m[0][1] = yAxis.x;
    result.m[0][2] = zAxis.x;
    result.m[1][0] = xAxis.y;
    result.m[1][1] = yAxis.y;
    result.m[1][2] = zAxis.y;
    result.m[2][0] = xAxis.z;
    result.m[2][1] = yAxis.z;
    result.m[2][2] = zAxis.z;
    // Moves the eye to the origin, measured along the view's axes. With the eye at (0, 0, -5)
    // looking at the origin with y up, this row ends with 5, so the origin lies 5 in front of the
    // camera.
    result.m[3][0] = -xAxis.Dot(eye);
    result.m[3][1] = -yAxis.Dot(eye);
    result.m[3][2] = -zAxis.Dot(eye);
    return result;
}

CMatrix4 CMatrix4::PerspectiveFovLH(float fFieldOfView, float fAspect, float fNear, float fFar)
{
    const float fYScale = 1.0f / std::tan(fFieldOfView / 2.0f);
    const float fXScale = fYScale / fAspect;
    CMatrix4 result(0.0f);
    result.m[0][0] = fXScale;
    result.m[1][1] = fYScale;
    // With near 1 and far 101 this is 1.01 and the element in the last row is -1.01: z = 1 gives
    // 0, and z = 101 gives 101, which the division by w = 101 turns into 1.
    result.m[2][2] = fFar / (fFar - fNear);
    // Copies the view z into w for the perspective division; m[3][3] stays 0 from the zero matrix.
    result.m[2][3] = 1.0f;
    result.m[3][2] = -fNear * fFar / (fFar - fNear);
    return result;
}

CMatrix4 CMatrix4::OrthoRH(float fWidth, float fHeight, float fNear, float fFar)
{
    CMatrix4 result;
    result.m[0][0] = 2.0f / fWidth;
    result.m[1][1] = 2.0f / fHeight;
    // The view looks along negative z: with near 1 and far 101 both depth elements are -0.01, so z
    // = -1 gives depth 0 and z = -101 gives depth 1.
    result.m[2][2] = 1.0f / (fNear - fFar);
    result.m[3][2] = fNear / (fNear - fFar);
    return result;
}

CMatrix4 CMatrix4::OrthoOffCenterLH(float fLeft, float fRight, float fBottom, float fTop, float fNear, float fFar)
{
    CMatrix4 result;
    // Left 0, right 800, bottom 600 and top 0 give a y scale of -2 / 600 and offsets of -1 and 1,
    // so (0, 0) lands at (-1, 1) and (800, 600) at (1, -1): y runs downward.
    result.m[0][0] = 2.0f / (fRight - fLeft);
    result.m[1][1] = 2.0f / (fTop - fBottom);
    result.m[2][2] = 1.0f / (fFar - fNear);
    result.m[3][0] = (fLeft + fRight) / (fLeft - fRight);
    result.m[3][1] = (fTop + fBottom) / (fBottom - fTop);
    result.m[3][2] = fNear / (fNear - fFar);
    return result;
}

CMatrix4 CMatrix4::OrthoLH(float fWidth, float fHeight, float fNear, float fFar)
{
    CMatrix4 result;
    result.m[0][0] = 2.0f / fWidth;
    result.m[1][1] = 2.0f / fHeight;
    // The sign is opposite to OrthoRH, so depth grows along positive z, from 0 at near to 1 at
    // far.
    result.m[2][2] = 1.0f / (fFar - fNear);
    result.m[3][2] = fNear / (fNear - fFar);
    return result;
}
