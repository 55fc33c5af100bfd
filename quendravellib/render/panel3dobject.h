// CPanel3dObject: the object of a panel type: a unit square in its own x-y plane (normal
// (0, 0, -1)) that always turns its face to the camera. It is drawn twice: as a plain strip
// with "gfx/white.tga" (which it holds for its life), tinted by its colour unless that is
// plain white, then as a textured triangle list with the type's texture. The turn comes
// from the view of the last draw: a world matrix set later is that turn x the given one.
#pragma once

#include <vector>

#include "foundation/string.h"
#include "render/3dobject.h"

class CGraphics;
class CPanelType;
class CTextureHandler;
struct CPrimitiveBuffer;
struct CVertexStrip;

class CPanel3dObject : public C3DObject
{
public:
    CPanel3dObject(CPanelType* pType, CGraphics* pGraphics, CString sTextureFile, CTextureHandler* pTextureHandler);
    ~CPanel3dObject() override;

    // Takes the facing from the device's view, then draws the strip and the square.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // The distance along the view-space ray to the square's nearer triangle hit, -1 for none.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    // World = facing x matrix.
    void SetWorldMatrix(const CMatrix4& matrix) override;

    const CMatrix4& GetFacing() const;
    const CVertexStrip* GetStrip() const;
    const CPrimitiveBuffer* GetQuad() const;

    // The view's rotation undone: the view transposed, its translation column cleared.
    static CMatrix4 FacingOf(const CMatrix4& view);
    // The ray's distance to the triangle (in units of the direction's length), -1 for a miss.
    static float IntersectTriangle(const CVector3& origin, const CVector3& direction, const CVector3& a,
                                   const CVector3& b, const CVector3& c);

private:
    CGraphics* _pGraphics;               // not owned
    std::vector<CVector3> _aCorners;     // the list's six vertices, for picking
    CTextureHandler* _pTextureHandler;   // not owned
    CPrimitiveBuffer* _pQuad;            // owned
    CVertexStrip* _pStrip;               // owned
    CMatrix4 _Facing;
    std::int32_t _WhiteTextureId;
};

inline const CMatrix4& CPanel3dObject::GetFacing() const { return _Facing; }
inline const CVertexStrip* CPanel3dObject::GetStrip() const { return _pStrip; }
inline const CPrimitiveBuffer* CPanel3dObject::GetQuad() const { return _pQuad; }
