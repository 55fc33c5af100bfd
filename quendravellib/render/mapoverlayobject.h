// CMapOverlayObject: the arched arrow drawn over the map from one point to another, the
// object of an arrow type. A flat ribbon rises from the start in a parabola of the type's
// height, carries a decoration in its middle (style 0 a wave, 1 a thick band, 2 a bulge;
// any other style leaves the middle out), and ends in a triangular head that comes down to
// the end point: one triangle strip, drawn with the body texture ("gfx/white.tga" at first,
// a "tex0" parameter names another) and tinted by the object's colour unless that is plain
// white. A small bar above the middle of the arch is a triangle list with the type's
// texture. The geometry is built once, in the ribbon's own space (x along the arrow, y up,
// z across) turned by the yaw towards the end; moving an end needs a new arrow. An arrow
// shorter than 0.02 across the ground (fewer than two segments), or too long for one strip
// (over 655 units), builds and draws nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "render/3dobject.h"
#include "render/vector2.h"
#include "render/vector3.h"

class CArrowType;
class CGraphics;
class CTextureHandler;
struct CPrimitiveBuffer;
struct CVertexStrip;

class CMapOverlayObject : public C3DObject
{
public:
    // The most segments a strip of 65535 vertices holds.
    static constexpr std::int32_t _MAX_SEGMENTS_ = 65535 - 9;

    // The geometry of one arrow, in the ribbon's space.
    struct SGeometry
    {
        std::int32_t _iSegments = 0;          // n
        float _fArchStep = 0.0f;              // k
        float _fYaw = 0.0f;                   // theta, radians
        std::vector<CVector3> _aPositions;    // the strip: ribbon and head
        std::vector<CVector2> _aTexCoords;
        std::vector<CVector3> _aBarPositions; // the bar: two triangles
        std::vector<std::vector<float>> _aBarTexCoords;
    };

    // Start and end are world matrices; their translation rows are the two points. Takes a
    // reference on "gfx/white.tga" and one on "gfx/striped.tga" for the object's life.
    CMapOverlayObject(CArrowType* pType, CGraphics* pGraphics, const CMatrix4& start, const CMatrix4& end, float fSize,
                      CString sTextureFile, float fEndAt, CTextureHandler* pTextureHandler, float fHeight,
                      std::int32_t iStyle, float fHeading);
    ~CMapOverlayObject() override;

    // The ribbon, tinted (texture and colour both) unless the colour is plain white, then the bar.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void SetTime(float fTime) override;
    float GetTime() override;
    void Update() override;
    // "tex0" as a text becomes the body texture (one reference taken, given back with the
    // arrow); "transparent" as a boolean sets the translucency. Both names are added to the
    // list when missing.
    void ApplyMaterial(CMaterialParameters& parameters) override;
    // The orientation rows times the yaw first, so that any local matrix keeps the heading.
    void SetLocalMatrix(const CMatrix4& matrix) override;
    void SetWorldMatrix(const CMatrix4& matrix) override;
    // Yaw x matrix.
    CMatrix4 AdjustMatrix(const CMatrix4& matrix) override;

    const CString& GetBodyTexture() const;
    const CVertexStrip* GetBody() const;
    const CPrimitiveBuffer* GetBar() const;
    float GetYaw() const;

    // The geometry from A to B for half-width w, arch height h, end e, head length g, style s.
    static SGeometry BuildGeometry(const CVector3& start, const CVector3& end, float fHalfWidth, float fHeight,
                                   float fEndAt, float fHeadLength, std::int32_t iStyle);
    // The rotation about the vertical axis that turns +x towards the yaw.
    static CMatrix4 YawRotation(float fYaw);

private:
    CGraphics* _pGraphics;                 // not owned
    CTextureHandler* _pTextureHandler;     // not owned
    float _Yaw;
    CPrimitiveBuffer* _pBar;               // owned; null when nothing was built
    CVertexStrip* _pBody;                  // owned; null when nothing was built
    CString _BodyTexture;
    std::int32_t _WhiteTextureId;
    std::int32_t _StripedTextureId;
    std::vector<std::int32_t> _aNamedTextureIds;   // taken by tex0
};

inline const CString& CMapOverlayObject::GetBodyTexture() const { return _BodyTexture; }
inline const CVertexStrip* CMapOverlayObject::GetBody() const { return _pBody; }
inline const CPrimitiveBuffer* CMapOverlayObject::GetBar() const { return _pBar; }
inline float CMapOverlayObject::GetYaw() const { return _Yaw; }
