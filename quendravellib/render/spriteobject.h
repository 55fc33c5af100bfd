// CSpriteObject: the screen object of a "textSpriteType" entry: a text that a font renders
// into a texture over an optional background texture, shown as a sprite. The image may hold
// several frames side by side (the frame follows the state handed to each draw), or be drawn
// through the type's button effect, whose technique follows the state (1 up, 2 down, 3 over,
// 4 disable; 0 draws the plain image without the effect).
//
// The text image is a device resource: it is given up when the object is hidden or the
// device is lost and rendered again from the kept text, font name, box, offset, alignment and
// fit when the object is shown again or the device is back. While hidden, a new text is only
// kept. The background is held (one reference in the texture cache) only while the object is
// shown. A text is rendered only through a font of the graphics object; without one the
// object shows nothing and says so once.
//
// Names of the interface: SetTextEx builds the text image, SetTextParameters sets the whole
// text box, SetVariant the screen point (x in the low 16 bits, y in the high), HitTest is
// strict on all four sides, GetTextureFile answers the type's click sound.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/buttoneffect.h"
#include "render/containerobject.h"
#include "render/deviceresource.h"

class CDeviceTexture;
class CTextSpriteType;
struct CSpriteVertex;

class CSpriteObject : public CContainerObject, public CDeviceResource
{
public:
    CSpriteObject(const CPoint16Value& referenceSize, CTextSpriteType* pType);
    ~CSpriteObject() override;

    // Renders the text first when there is no image (left aligned, fitted), then draws.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iState, std::int32_t iUnused) override;
    // Shown again after a Hide: the background is loaded and the text rendered again.
    void Show() override;
    // The background and the image are given up.
    void Hide() override;
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    void SetTime(float fTime) override;
    float GetTime() override;
    void SetFrame(std::uint16_t iFrame) override;
    std::uint16_t GetFrame() override;
    // One frame of the image.
    CPoint16Value GetSize() override;
    void SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom) override;
    void SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop) override;
    // Keeps the font's name and renders the text with the kept box and offset, fitted.
    void SetText(CGraphics* pGraphics, const CString& sText, CMaterialInfo* pFont, std::int32_t iAlignment) override;
    void SetTextEx(CGraphics* pGraphics, const CString& sText, const CString& sFontName, const CString& sTextureName,
                   std::int16_t iWidth, std::int16_t iHeight, std::int32_t iOffsetX, std::int32_t iOffsetY,
                   std::int32_t iAlignment, bool bFit) override;
    // Text, font, background, width, height, offset x and y, alignment, fit (non-zero).
    void SetTextParameters(const CString& sText, const CString& sFontName, const CString& sTextureName,
                           std::int32_t iWidth, std::int32_t iHeight, std::int32_t iOffsetX, std::int32_t iOffsetY,
                           std::int32_t iAlignment, std::int32_t iFit) override;
    void SetVariant(std::int32_t iScreenPoint) override;
    const CString& GetTextureFile() override;
    CSpriteTypeBase* GetType() override;

    void OnLostDevice() override;
    void OnResetDevice() override;

    CTextSpriteType* GetSpriteType() const;
    // The four corners of the fan drawn for a state; false when nothing is drawn.
    bool BuildQuad(std::uint16_t iState, CSpriteVertex aVertices[4]) const;

    CDeviceTexture* GetImage() const;
    const CIntPair& GetImageSize() const;
    const CIntPair& GetImageTextureSize() const;
    CDeviceTexture* GetBackground() const;
    const CString& GetBackgroundName() const;
    const CIntPair& GetBackgroundSize() const;
    const CString& GetText() const;
    const CString& GetFontName() const;
    std::int16_t GetScreenPointX() const;
    std::int16_t GetScreenPointY() const;

private:
    void ReleaseBackground();
    void ReleaseImage();
    // The text image rendered again from the kept values.
    void Rebuild(const CString& sBackgroundName);

    CTextSpriteType* _pType;         // not owned
    float _Time;                     // SetTime
    std::uint16_t _Frame;            // SetFrame; 1 at first
    std::uint16_t _MarginA[2];       // crop right and bottom of the frame
    std::uint16_t _MarginB[2];       // crop left and top
    bool _RebuildOnShow;             // the image was given up and is rendered when shown
    CString _BackgroundName;         // the type's texture file at first
    CDeviceTexture* _pBackground;    // the cache's, while held
    std::int32_t _BackgroundId;      // -1 none held
    CIntPair _BackgroundSize;        // or the box size when there is no background
    std::uint16_t _BoxWidth;
    std::uint16_t _BoxHeight;
    CIntPair _TextOffset;            // of the text in the box: the font's margins
    std::int16_t _ScreenPoint[2];    // SetVariant; -1, -1 at first
    CString _Text;
    CString _FontName;               // of a font of the graphics object
    CGraphics* _pGraphics;           // fonts, textures, effects; not owned
    CDeviceTexture* _pImage;         // owned
    CIntPair _ImageSize;             // pixels used, all frames
    CIntPair _ImageTextureSize;      // the image texture's sides
    std::int32_t _FrameCount;        // frames side by side in the image
    std::int32_t _Alignment;         // handed to the font
    bool _Fit;                       // the text is cut to fit the box
    CButtonEffect _Effect;           // the type's, when it has one
    bool _HadImage;                  // an image was given up for a device reset
    bool _FontMissingLogged;
};

inline CTextSpriteType* CSpriteObject::GetSpriteType() const { return _pType; }
inline CDeviceTexture* CSpriteObject::GetImage() const { return _pImage; }
inline const CIntPair& CSpriteObject::GetImageSize() const { return _ImageSize; }
inline const CIntPair& CSpriteObject::GetImageTextureSize() const { return _ImageTextureSize; }
inline CDeviceTexture* CSpriteObject::GetBackground() const { return _pBackground; }
inline const CString& CSpriteObject::GetBackgroundName() const { return _BackgroundName; }
inline const CIntPair& CSpriteObject::GetBackgroundSize() const { return _BackgroundSize; }
inline const CString& CSpriteObject::GetText() const { return _Text; }
inline const CString& CSpriteObject::GetFontName() const { return _FontName; }
inline std::int16_t CSpriteObject::GetScreenPointX() const { return _ScreenPoint[0]; }
inline std::int16_t CSpriteObject::GetScreenPointY() const { return _ScreenPoint[1]; }
