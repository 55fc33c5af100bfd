// CWaterObject: the object of a primitive type: a stand-alone water surface, one textured
// triangle with its own water effect ("gfx//fx//water.fx") and the ocean bump texture
// ("gfx/oceanBump.tga"), bound to the effect's tex1, the type's texture to its tex0 (each
// only when the effect declares it). The map draws its own water; this object draws
// nothing and is never hit by a pick ray. Its effect, its triangle and its reference on
// the bump texture go with it.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "render/3dobject.h"

class CEffect;
class CGraphics;
class CPrimitiveType;
class CRenderDevice;
class CTextureHandler;
struct CPrimitiveBuffer;

class CWaterObject : public C3DObject
{
public:
    CWaterObject(CPrimitiveType* pType, CGraphics* pGraphics, CRenderDevice* pDevice, CString sTextureFile,
                 CTextureHandler* pTextureHandler, float fSizeX, float fSizeY, float fX, float fY, float fZ);
    ~CWaterObject() override;

    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    void SetTime(float fTime) override;
    float GetTime() override;
    void Update() override;
    // The texture file.
    const CString& GetName() override;

    const CPrimitiveBuffer* GetPrimitive() const;
    CEffect* GetEffect() const;
    std::int32_t GetBumpTexture() const;
    float GetSizeX() const;
    float GetSizeY() const;
    const CVector3& GetPlace() const;

    // Whether a program of the effect declares a uniform of that name.
    static bool DeclaresParameter(const CEffect& effect, const CString& sName);

private:
    CPrimitiveBuffer* _pPrimitive;     // owned
    CGraphics* _pGraphics;             // not owned
    CTextureHandler* _pTextureHandler; // not owned
    float _Size[2];
    CVector3 _Place;                   // z is the depth of the triangle
    CString _TextureFile;
    CEffect* _pEffect;                 // owned; null when the file could not be made
    std::int32_t _BumpTexture;         // texture cache id
};

inline const CPrimitiveBuffer* CWaterObject::GetPrimitive() const { return _pPrimitive; }
inline CEffect* CWaterObject::GetEffect() const { return _pEffect; }
inline std::int32_t CWaterObject::GetBumpTexture() const { return _BumpTexture; }
inline float CWaterObject::GetSizeX() const { return _Size[0]; }
inline float CWaterObject::GetSizeY() const { return _Size[1]; }
inline const CVector3& CWaterObject::GetPlace() const { return _Place; }
