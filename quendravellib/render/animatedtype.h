// CAnimatedType: the "animatedType" of the "objectTypes" block: one vertex-morph animation
// (key xFile, a .zyva file) that many animated objects on the map share. The type owns the
// animation, one vertex buffer with every frame one after the other, frame 0's index
// buffer, the effect "gfx\FX\specular.fx" (techniques "spec" and "spec_color") and a light
// of the light type "MapSetLight"; before each draw an object hands it its time and world
// matrix, and the type draws the frame the time selects.
//
// Loading reads the cache beside the text file (its name with "b" appended; below the user
// folder for a relative name) and otherwise parses the text and writes the cache; a cache
// that is refused or older than its text is parsed again and rewritten; a file named by an
// absolute path or one with a ".." component is parsed and never cached. The buffers exist
// while at least one object is shown (AddRef to Release), and after a device reset only
// then. A drawable vertex is (-x, y, z, -nx, ny, nz, u, 1 - v) of the file's nine values.
// The bounds only grow, from (10000, 10000, 1000) .. (-10000, -10000, -1000).
// Without the effect the frame is drawn fixed-function; the coloured drawing then draws
// nothing. The generator of the objects' phases is the type's own, seeded with 42.
#pragma once

#include <cstdint>

#include "foundation/random.h"
#include "render/3dobjecttype.h"
#include "render/animationdata.h"
#include "render/devicetypes.h"
#include "render/matrix4.h"

class CDeviceBuffer;
class CDeviceTexture;
class CEffect;
class CLight;

class CAnimatedType : public C3DObjectType
{
public:
    static constexpr std::uint32_t _VERTEX_FORMAT_ = _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_TEX1_;
    static constexpr std::uint32_t _VERTEX_SIZE_ = 32;

    explicit CAnimatedType(CGraphics* pGraphics);
    ~CAnimatedType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The entry, then Load: the type is ready when the factory has read it.
    void Read(CPersistentReader& reader) override;
    // The animation (LoadAnimation), then the effect when there is a file.
    void Load(CGraphics* pGraphics) override;
    // The animation is cleared; the effect, the light and the buffers stay.
    void Unload(CGraphics* pGraphics) override;
    // The current frame, untextured.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;
    // The shadow and effect passes: the current frame's triangles with the states as they are.
    void UpdateType(float fTime, std::int32_t iValue) override;
    void AddRef() override;
    std::int32_t Release() override;
    void OnLostDevice() override;
    void OnResetDevice() override;
    // A new CAnimatedObject.
    CGraphicsObject* CreateInstance() override;
    // 1 when the ray meets the bounds box (also from inside it), else -1.
    float Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
               float fDirectionZ, CVector3* pHit, std::int32_t iMode) override;
    // Frame selection: speed x time (0 below 0); frame 0 below 1, else its whole part modulo
    // the frame count of the buffers (frame 0 while there are none).
    void SetAnimationTime(float fTime) override;

    // The current frame with the render matrix, the texture on stage 0.
    void RenderInstance(CRenderDevice* pDevice, CDeviceTexture* pTexture);
    // The same through "spec_color": the base texture, the colour mask and its three colours.
    void RenderInstanceColored(const CVector4& color1, const CVector4& color2, const CVector4& color3,
                               CDeviceTexture* pTexture0, CDeviceTexture* pTexture1);
    void SetRenderMatrix(const CMatrix4& matrix);

    // Reads the cache or the text into the animation (the first step of Load).
    void LoadAnimation(CGraphics* pGraphics);
    // The cache of the animation beside the text file.
    void WriteZyvabFile();
    CString GetCacheFile() const;

    // The next value from 0 to 1 of the type's own generator.
    float GetRandomValue();
    CString GetTextureFile() const;
    std::int32_t GetCurrentFrame() const;
    bool IsLastFrame() const;
    bool HasLocator(const CString& sName) const;
    // The current frame's matrix of that name; the type's identity matrix for an unknown one.
    const CMatrix4& GetLocatorMatrix(const CString& sName) const;
    std::uint16_t GetEffectStartFrame() const;
    bool GetTypeFlag() const;
    void SetTypeFlag(bool bFlag);

    const CString& GetXFile() const;
    const CAnimationData& GetAnimation() const;
    CEffect* GetEffect() const;
    CLight* GetLight() const;
    CDeviceBuffer* GetVertexBuffer() const;
    CDeviceBuffer* GetIndexBuffer() const;
    std::int32_t GetFrameCount() const;
    float GetAnimationTime() const;

private:
    void CreateBuffers();
    void ReleaseBuffers();
    // Stream, format and indices of the current frame; false without buffers.
    bool BindCurrentFrame(CRenderDevice& device);
    void DrawTriangles(CRenderDevice& device);
    // Everything both effect techniques set; the camera's matrices from the current view.
    void SetEffectParameters(CRenderDevice& device);
    // Every pass of the technique, alpha blending off while they draw.
    void DrawWithEffect(CRenderDevice& device, const char* pTechnique);

    CMatrix4 _defaultLocator;
    CGraphics* _pGraphics;          // not owned
    CRenderDevice* _pDevice;        // not owned; set by Load
    bool _bTypeFlag;
    CAnimationData _animation;
    CString _sXFile;
    CDeviceBuffer* _pVertexBuffer;  // a reference
    CDeviceBuffer* _pIndexBuffer;   // a reference
    float _fAnimationTime;
    std::int32_t _iCurrentFrame;
    float _fTriangleCount;
    float _fVertexCount;
    std::int32_t _iFrameCount;
    CEffect* _pEffect;              // the effect handler's
    CMatrix4 _renderMatrix;
    CLight* _pLight;                // the graphics object's
    CRandom _random;
};

inline void CAnimatedType::SetRenderMatrix(const CMatrix4& matrix) { _renderMatrix = matrix; }
inline CString CAnimatedType::GetTextureFile() const { return _animation.GetTextureFile(); }
inline std::int32_t CAnimatedType::GetCurrentFrame() const { return _iCurrentFrame; }
inline bool CAnimatedType::IsLastFrame() const { return _iCurrentFrame == _iFrameCount - 1; }
inline std::uint16_t CAnimatedType::GetEffectStartFrame() const { return _animation.GetEffectStartFrame(); }
inline bool CAnimatedType::GetTypeFlag() const { return _bTypeFlag; }
inline void CAnimatedType::SetTypeFlag(bool bFlag) { _bTypeFlag = bFlag; }
inline const CString& CAnimatedType::GetXFile() const { return _sXFile; }
inline const CAnimationData& CAnimatedType::GetAnimation() const { return _animation; }
inline CEffect* CAnimatedType::GetEffect() const { return _pEffect; }
inline CLight* CAnimatedType::GetLight() const { return _pLight; }
inline CDeviceBuffer* CAnimatedType::GetVertexBuffer() const { return _pVertexBuffer; }
inline CDeviceBuffer* CAnimatedType::GetIndexBuffer() const { return _pIndexBuffer; }
inline std::int32_t CAnimatedType::GetFrameCount() const { return _iFrameCount; }
inline float CAnimatedType::GetAnimationTime() const { return _fAnimationTime; }
