// CCamera: a transform object that owns a view matrix and a projection matrix. Every render
// view embeds one; the map camera derives from it. The view looks from the eye to the
// look-at point (both moved by the camera's world matrix) with the up vector as given, in
// the device's left-handed convention; the projection is a left-handed perspective or, as
// the screens were written against it, the right-handed orthographic projection. A camera
// never touches the device.
//
// Eye and look-at move relative to their base values: Translate and SetZoom place them
// from the base each time, so calls do not add up; Rotate turns the base direction.
#pragma once

#include "render/transformobject.h"

class CCamera : public CTransformObject
{
public:
    // Both matrices identity; the other values are set before use by the one who makes it.
    CCamera();
    // Projection from the values; eye (5, 0, 5), look-at the origin, up (0, 1, 0).
    CCamera(bool bOrthographic, float fFovOrWidth, float fAspectOrHeight, float fNear, float fFar);
    ~CCamera() override;
    // Copies every value and both matrices, the local and world matrices, then the view
    // is computed again.
    CCamera& operator=(const CCamera& other);
    CCamera(const CCamera& other);

    // Eye and look-at = their base values + the offset.
    void Translate(const CVector3& offset) override;
    virtual const CMatrix4* GetViewMatrix();
    virtual const CMatrix4* GetProjectionMatrix();
    // Perspective from the stored values (width and height ignored), or orthographic of
    // that width and height between the planes 40 and -40.
    virtual void SetProjection(bool bOrthographic, float fWidth, float fHeight);
    virtual void SetEye(const CVector3& eye);
    virtual void SetLookAt(const CVector3& lookAt);
    virtual void SetUp(const CVector3& up);
    // Stores the aspect; the projection keeps the old one until the next SetProjection.
    virtual void SetAspect(float fAspect);
    // Eye = base look-at - (base look-at - base eye) x t.
    virtual void SetZoom(float fFactor);
    // Look-at = eye + the base direction turned by yaw (angles.y) and pitch (angles.z).
    virtual void Rotate(const CVector3& angles);

    void SetViewMatrix(const CMatrix4& view);
    // The view from the eye and look-at moved by the world matrix, the up vector as it is.
    void UpdateViewMatrix();

    const CVector3& GetEye() const;
    const CVector3& GetLookAt() const;
    const CVector3& GetUp() const;
    bool IsOrthographic() const;

private:
    void CopyFrom(const CCamera& other);

    CVector3 _Eye;
    CVector3 _LookAt;
    CVector3 _Up;
    CVector3 _BaseEye;
    CVector3 _BaseLookAt;
    float _FovOrWidth;       // radians for a perspective
    float _AspectOrHeight;
    float _Near;
    float _Far;
    bool _Orthographic;
    CMatrix4 _Projection;
    CMatrix4 _View;
};

inline const CVector3& CCamera::GetEye() const { return _Eye; }
inline const CVector3& CCamera::GetLookAt() const { return _LookAt; }
inline const CVector3& CCamera::GetUp() const { return _Up; }
inline bool CCamera::IsOrthographic() const { return _Orthographic; }
