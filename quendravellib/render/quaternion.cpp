/*
 * Turns rotation matrices into unit quaternions and back, blends two rotations, and splits a
 * matrix into scale, rotation and translation or joins these again. DecomposeMatrix first divides
 * the scale out of the rows, because FromRotationMatrix reads the 3 x 3 part as a pure rotation;
 * ComposeMatrix goes the other way through ToMatrix. Results that rounding could pull off unit
 * length pass through Normalized, which also turns unusable values into the identity.
 */
#include "render/quaternion.h"

#include <cmath>

CQuaternion::CQuaternion() : w(1.0f), x(0.0f), y(0.0f), z(0.0f) {}

CQuaternion::CQuaternion(float fW, float fX, float fY, float fZ) : w(fW), x(fX), y(fY), z(fZ) {}

CQuaternion CQuaternion::FromRotationMatrix(const CMatrix4& matrix)
{
    const float (&m)[4][4] = matrix.m;
    const float fTrace = m[0][0] + m[1][1] + m[2][2];
    CQuaternion q;
    // The trace is 4w² - 1, so a positive one means that w is large enough to divide by. Otherwise
    // the largest diagonal element picks the largest of x, y and z, which keeps s away from zero.
    // A half turn about z has the diagonal (-1, -1, 1) and trace -1: the last branch gets s = 4, z
    // = 1 and w = 0.
    if (fTrace > 0.0f)
    {
        const float s = std::sqrt(fTrace + 1.0f) * 2.0f;
        q = CQuaternion(0.25f * s, (m[1][2] - m[2][1]) / s, (m[2][0] - m[0][2]) / s, (m[0][1] - m[1][0]) / s);
    }
    else if (m[0][0] > m[1][1] && m[0][0] > m[2][2])
    {
        const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        q = CQuaternion((m[1][2] - m[2][1]) / s, 0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s);
    }
    else if (m[1][1] > m[2][2])
    {
        const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        q = CQuaternion((m[2][0] - m[0][2]) / s, (m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s);
    }
    else
    {
        const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
        q = CQuaternion((m[0][1] - m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s);
    }
    return q.Normalized();
}

CMatrix4 CQuaternion::ToMatrix() const
{
    CMatrix4 matrix;
    matrix.m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    matrix.m[0][1] = 2.0f * (x * y + z * w);
    matrix.m[0][2] = 2.0f * (x * z - y * w);
    // The signs opposite to those of m[0][1] make this the row-vector form: a quarter turn about z
    // (w = z = 0.7071) gives m[0][1] = 1 and m[1][0] = -1.
    matrix.m[1][0] = 2.0f * (x * y - z * w);
    matrix.m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    matrix.m[1][2] = 2.0f * (y * z + x * w);
    matrix.m[2][0] = 2.0f * (x * z + y * w);
    matrix.m[2][1] = 2.0f * (y * z - x * w);
    matrix.m[2][2] = 1.0f - 2.0f * (x * x + y * y);
    return matrix;
}

float CQuaternion::Dot(const CQuaternion& other) const { return w * other.w + x * other.x + y * other.y + z * other.z; }

CQuaternion CQuaternion::Normalized() const
{
    const float fLength = std::sqrt(Dot(*this));
    // NaN passes the first test, so the second is needed; it also catches squares that overflow to
    // infinity.
    if (fLength <= 0.0f || !std::isfinite(fLength))
        return CQuaternion();
    return CQuaternion(w / fLength, x / fLength, y / fLength, z / fLength);
}

CQuaternion CQuaternion::Slerp(const CQuaternion& a, const CQuaternion& b, float fT)
{
    float fCos = a.Dot(b);
    CQuaternion target = b;
    // q and -q are the same rotation; a negative dot product means b lies on the far side, so its
    // negative is nearer.
    if (fCos < 0.0f)
    {
        fCos = -fCos;
        target = CQuaternion(-b.w, -b.x, -b.y, -b.z);
    }
    float fFrom = 1.0f - fT;
    float fTo = fT;
    // Close rotations: the straight line is as good and has no division by a tiny sine.
    if (fCos < 0.9995f)
    {
        const float fAngle = std::acos(fCos);
        const float fSin = std::sin(fAngle);
        fFrom = std::sin((1.0f - fT) * fAngle) / fSin;
        fTo = std::sin(fT * fAngle) / fSin;
    }
    // The straight-line weights cut inside the unit sphere, so the length has to be restored.
    return CQuaternion(a.w * fFrom + target.w * fTo, a.x * fFrom + target.x * fTo, a.y * fFrom + target.y * fTo,
                       a.z * fFrom + target.z * fTo)
        .Normalized();
}

void DecomposeMatrix(const CMatrix4& matrix, CVector3& scale, CQuaternion& rotation, CVector3& translation)
{
    CVector3 aRows[3];
    float afScale[3];
    for (int i = 0; i < 3; ++i)
    {
        aRows[i] = CVector3(matrix.m[i][0], matrix.m[i][1], matrix.m[i][2]);
        afScale[i] = aRows[i].Length();
    }
    // A mirrored matrix keeps its mirror in the scale.
    if (aRows[0].Cross(aRows[1]).Dot(aRows[2]) < 0.0f)
        afScale[0] = -afScale[0];
    scale = CVector3(afScale[0], afScale[1], afScale[2]);
    CMatrix4 pure;
    for (int i = 0; i < 3; ++i)
    {
        // Dividing by the signed scale turns the first row of a mirrored matrix round, leaving a
        // proper rotation: rows (-2, 0, 0), (0, 3, 0), (0, 0, 1) give scale (-2, 3, 1) and the
        // identity. A row of length zero is not divided.
        const CVector3 row = afScale[i] != 0.0f ? aRows[i] * (1.0f / afScale[i]) : CVector3();
        pure.m[i][0] = row.x;
        pure.m[i][1] = row.y;
        pure.m[i][2] = row.z;
    }
    rotation = CQuaternion::FromRotationMatrix(pure);
    translation = matrix.GetTranslation();
}

CMatrix4 ComposeMatrix(const CVector3& scale, const CQuaternion& rotation, const CVector3& translation)
{
    // With S on the left, each scale factor multiplies a whole row of R. The translation is set
    // afterwards and stays unscaled.
    CMatrix4 matrix = rotation.ToMatrix();
    const float afScale[3] = {scale.x, scale.y, scale.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            matrix.m[i][j] *= afScale[i];
    matrix.SetTranslation(translation);
    return matrix;
}
