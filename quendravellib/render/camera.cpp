/*
 * Holds an eye point, a target and an up vector and derives the view matrix from them, with a
 * projection matrix kept beside it. The base eye and target are the resting position; moving and
 * zooming start from them, so repeated calls do not add up. The setters that touch the view end in
 * UpdateViewMatrix, which also applies the world matrix of the base class.
 */
#include "render/camera.h"

CCamera::CCamera()
    : _FovOrWidth(0.0f), _AspectOrHeight(1.0f), _Near(0.0f), _Far(1.0f), _Orthographic(false)
{
}

CCamera::CCamera(bool bOrthographic, float fFovOrWidth, float fAspectOrHeight, float fNear, float fFar)
    : _Up(0.0f, 1.0f, 0.0f),
      _BaseEye(5.0f, 0.0f, 5.0f),
      _BaseLookAt(0.0f, 0.0f, 0.0f),
      _FovOrWidth(fFovOrWidth),
      _AspectOrHeight(fAspectOrHeight),
      _Near(fNear),
      _Far(fFar),
      _Orthographic(bOrthographic)
{
    _Eye = _BaseEye;
    _LookAt = _BaseLookAt;
    _Projection = bOrthographic ? CMatrix4::OrthoRH(fFovOrWidth, fAspectOrHeight, fNear, fFar)
                                : CMatrix4::PerspectiveFovLH(fFovOrWidth, fAspectOrHeight, fNear, fFar);
    // Fills the view matrix with a zero offset. The qualified name makes it plain that no override
    // runs during construction.
    CCamera::Translate(CVector3(0.0f, 0.0f, 0.0f));
}

// The base part is default-constructed, and CopyFrom then brings over its matrices through the
// setters.
CCamera::CCamera(const CCamera& other) : CTransformObject() { CopyFrom(other); }

CCamera::~CCamera() = default;

CCamera& CCamera::operator=(const CCamera& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void CCamera::CopyFrom(const CCamera& other)
{
    _Eye = other._Eye;
    _LookAt = other._LookAt;
    _Up = other._Up;
    _BaseEye = other._BaseEye;
    _BaseLookAt = other._BaseLookAt;
    _FovOrWidth = other._FovOrWidth;
    _AspectOrHeight = other._AspectOrHeight;
    _Near = other._Near;
    _Far = other._Far;
    _Orthographic = other._Orthographic;
    _Projection = other._Projection;
    _View = other._View;
    // The matrix getters are not const, hence the cast; the source is only read from.
    CCamera& source = const_cast<CCamera&>(other);
    SetLocalMatrix(*source.GetLocalMatrix());
    SetWorldMatrix(*source.GetWorldMatrix());
    UpdateViewMatrix();
}

void CCamera::Translate(const CVector3& offset)
{
    _Eye = _BaseEye + offset;
    _LookAt = _BaseLookAt + offset;
    UpdateViewMatrix();
}

// Hands out the stored matrix without recalculating it; the pointer leads to the member, so later
// changes show through it.
const CMatrix4* CCamera::GetViewMatrix() { return &_View; }

const CMatrix4* CCamera::GetProjectionMatrix() { return &_Projection; }

// The orthographic form uses the given size and a fixed depth range of 40 to -40. The perspective
// form ignores both size arguments and uses the stored field of view, aspect, near and far values.
void CCamera::SetProjection(bool bOrthographic, float fWidth, float fHeight)
{
    _Orthographic = bOrthographic;
    _Projection = bOrthographic ? CMatrix4::OrthoRH(fWidth, fHeight, 40.0f, -40.0f)
                                : CMatrix4::PerspectiveFovLH(_FovOrWidth, _AspectOrHeight, _Near, _Far);
}

// Sets the base as well as the current point, so later moves and zooms start from the new eye.
void CCamera::SetEye(const CVector3& eye)
{
    _BaseEye = eye;
    _Eye = eye;
    UpdateViewMatrix();
}

void CCamera::SetLookAt(const CVector3& lookAt)
{
    _BaseLookAt = lookAt;
    _LookAt = lookAt;
    UpdateViewMatrix();
}

void CCamera::SetUp(const CVector3& up)
{
    _Up = up;
    UpdateViewMatrix();
}

void CCamera::SetAspect(float fAspect)
{
    _AspectOrHeight = fAspect;
    UpdateViewMatrix();
}

// Scales the distance from the base target: with the eye at (5, 0, 5), the target at the origin
// and a factor of 2, the eye goes to (10, 0, 10). A factor of 1 gives the base eye again.
void CCamera::SetZoom(float fFactor)
{
    _Eye = _BaseLookAt - (_BaseLookAt - _BaseEye) * fFactor;
    UpdateViewMatrix();
}

void CCamera::Rotate(const CVector3& angles)
{
    // The direction comes from the base points, so the angles are measured from the resting view
    // and not from the last rotation.
    const CVector3 direction = _BaseLookAt - _BaseEye;
    const CMatrix4 m = CMatrix4::RotationYawPitchRoll(angles.y, angles.z, 0.0f);
    // The rows of the rotation, that is its transpose applied to the direction.
    const CVector3 turned(m.m[0][0] * direction.x + m.m[0][1] * direction.y + m.m[0][2] * direction.z + m.m[0][3],
                          m.m[1][0] * direction.x + m.m[1][1] * direction.y + m.m[1][2] * direction.z + m.m[1][3],
                          m.m[2][0] * direction.x + m.m[2][1] * direction.y + m.m[2][2] * direction.z + m.m[2][3]);
    // The target is placed from the current eye, so the eye stays where a move or zoom put it.
    _LookAt = _Eye + turned;
    UpdateViewMatrix();
}

// The given matrix lasts until the next call that runs UpdateViewMatrix, which overwrites it.
void CCamera::SetViewMatrix(const CMatrix4& view) { _View = view; }

void CCamera::UpdateViewMatrix()
{
    const CMatrix4& world = *GetWorldMatrix();
    // Eye and target go through the world matrix, while the up vector is used as it stands.
    _View = CMatrix4::LookAtLH(_Eye.TransformCoord(world), _LookAt.TransformCoord(world), _Up);
}
