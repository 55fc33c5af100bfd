// CAnimatedObject: one placed copy of an animated type: its place, its phase (the type's
// next random value x 5 seconds, so copies do not move in step), its textures (the plain
// one, or a base texture with a colour mask and three colours) and the effects attached at
// the animation's locators. Once per graphics frame it takes its time from the clock plus
// its phase (a time set by SetTime lasts until the next frame), tells the type its time and
// world matrix, moves the attached objects onto their locators and restarts them on the
// animation's effect start frame. A play-once object hides and leaves its scene on the last
// frame and is then finished (its owner deletes it).
//
// An attached object belongs to this object from then on: it leaves its scene's objects
// (keeping its scene, which still queues it) and is destroyed with this object. The object
// holds a reference on its plain texture only between Show and Hide; SetName gives that one
// back and takes none for the new name, which is loaded at the next Show.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "render/3dobject.h"

class CAnimatedType;
class CDeviceTexture;
class CTextureHandler;

class CAnimatedObject : public C3DObject
{
public:
    CAnimatedObject(CGraphics* pGraphics, CAnimatedType* pType, CTextureHandler* pTextureHandler);
    ~CAnimatedObject() override;

    // Animate, then the type draws the plain or the coloured way.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // The shadow and effect passes: Animate, then the type's plain triangles.
    void Prepare(CGraphics* pGraphics, std::int32_t iValue) override;
    void Show() override;
    void Hide() override;
    void SetTime(float fTime) override;
    float GetTime() override;
    // The plain texture by name; false (and nothing changed) for an empty name.
    bool SetName(const CString& sName) override;

    void Animate();
    void SetPlayOnce();
    std::uint16_t GetEffectStartFrame() const;
    // Red, green and blue of each, alpha 1, drawn through the colour mask; answers the third.
    CColor SetColors(const CColor& color1, const CColor& color2, const CColor& color3);
    bool HasLocator(const CString& sName) const;
    // The first object attached at that locator; null for none.
    CGraphicsObject* GetAttached(const CString& sName) const;
    // Nothing when the animation has no such locator. Kinds 0, 1, 4 and 5 start a flare's
    // emission of mode 1, 2, 6 and 5 with 72, 72, 3 and 48 particles.
    void AttachAtLocator(const CString& sName, CGraphicsObject* pObject, std::int32_t iKind);

    float GetPhase() const;
    bool IsColored() const;
    const CString& GetTextureName() const;
    CDeviceTexture* GetTexture() const;
    CDeviceTexture* GetBaseTexture() const;
    CDeviceTexture* GetMaskTexture() const;
    std::int32_t GetMaskTextureId() const;
    const CVector4& GetColor1() const;
    const CVector4& GetColor2() const;
    const CVector4& GetColor3() const;
    CAnimatedType* GetAnimatedType() const;

    // Animated objects that exist now.
    static std::int32_t GetLiveCount();
    // The name of the colour mask of a texture: every ".tga" becomes "_col", then "or.tga".
    static CString MaskName(const CString& sTextureName);

private:
    void LoadTextures();
    void UnloadTextures();

    CAnimatedType* _pAnimatedType;                              // not owned
    std::vector<std::pair<CString, CGraphicsObject*>> _aAttachments;   // the objects owned
    CGraphics* _pGraphics;                                      // not owned
    float _fPhase;
    float _fTime;
    CTextureHandler* _pTextureHandler;                          // not owned
    bool _bPlayOnce;
    std::uint32_t _iLastFrameNumber;
    CDeviceTexture* _pTexture;                                  // the handler's
    std::int32_t _iTextureId;                                   // held between Show and Hide; -1 none
    CString _sTextureName;
    CVector4 _aColors[3];
    bool _bColored;
    std::int32_t _iBaseTextureId;
    CDeviceTexture* _pBaseTexture;
    std::int32_t _iMaskTextureId;
    CDeviceTexture* _pMaskTexture;

    static std::int32_t s_iLiveCount;
};

inline float CAnimatedObject::GetPhase() const { return _fPhase; }
inline bool CAnimatedObject::IsColored() const { return _bColored; }
inline const CString& CAnimatedObject::GetTextureName() const { return _sTextureName; }
inline CDeviceTexture* CAnimatedObject::GetTexture() const { return _pTexture; }
inline CDeviceTexture* CAnimatedObject::GetBaseTexture() const { return _pBaseTexture; }
inline CDeviceTexture* CAnimatedObject::GetMaskTexture() const { return _pMaskTexture; }
inline std::int32_t CAnimatedObject::GetMaskTextureId() const { return _iMaskTextureId; }
inline const CVector4& CAnimatedObject::GetColor1() const { return _aColors[0]; }
inline const CVector4& CAnimatedObject::GetColor2() const { return _aColors[1]; }
inline const CVector4& CAnimatedObject::GetColor3() const { return _aColors[2]; }
inline CAnimatedType* CAnimatedObject::GetAnimatedType() const { return _pAnimatedType; }
inline std::int32_t CAnimatedObject::GetLiveCount() { return s_iLiveCount; }
