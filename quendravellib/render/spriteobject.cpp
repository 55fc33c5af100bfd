/*
 * Shows a text as a sprite: a font renders it into an image this object owns, and the image is
 * drawn as one quad. The text setters all end in SetTextEx, which only stores the values while the
 * object is hidden and otherwise also loads the background and builds the image. BuildQuad turns
 * the image's sizes, the crops and the state into the corners that Render sends to the device.
 * Hide and OnLostDevice give the image up, and Show, OnResetDevice or a Render that finds no image
 * build it again from the stored values.
 */
#include "render/spriteobject.h"

#include <algorithm>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "render/devicetexture.h"
#include "render/graphics.h"
#include "render/materialinfo.h"
#include "render/renderdevice.h"
#include "render/spritevertex.h"
#include "render/textspritetype.h"

namespace
{
std::int32_t PowerOfTwo(std::int32_t iValue)
{
    // Zero and negative sizes are raised to 1 before the conversion to unsigned, which would turn
    // -1 into 4294967295.
    return static_cast<std::int32_t>(NextPowerOfTwo(static_cast<std::uint32_t>(std::max(1, iValue))));
}
}

// The type may be null: the background name then starts empty and the graphics object is
// g_pGraphics, which also stands in when the type has no graphics object of its own.
CSpriteObject::CSpriteObject(const CPoint16Value& referenceSize, CTextSpriteType* pType)
    : CContainerObject(referenceSize),
      _pType(pType),
      _Time(0.0f),
      _Frame(1),
      _MarginA{0, 0},
      _MarginB{0, 0},
      _RebuildOnShow(false),
      _BackgroundName(pType != nullptr ? pType->GetTextureFile() : CString()),
      _pBackground(nullptr),
      _BackgroundId(-1),
      _BoxWidth(0),
      _BoxHeight(0),
      _ScreenPoint{-1, -1},
      _pGraphics(pType != nullptr && pType->GetGraphics() != nullptr ? pType->GetGraphics() : g_pGraphics),
      _pImage(nullptr),
      _FrameCount(1),
      _Alignment(0),
      _Fit(false),
      _HadImage(false),
      _FontMissingLogged(false)
{
    if (_pGraphics == nullptr)
        return;
    // Registration brings the OnLostDevice and OnResetDevice calls; the destructor has to undo it,
    // or the graphics object would keep a pointer to a dead object.
    _pGraphics->RegisterDeviceResource(this);
    if (_pType != nullptr && _pType->GetEffectId() > 0)
        _Effect.Use(*_pGraphics, _pType->GetEffectId());
}

CSpriteObject::~CSpriteObject()
{
    if (_pGraphics != nullptr)
        _pGraphics->UnregisterDeviceResource(this);
    ReleaseImage();
    ReleaseBackground();
}

void CSpriteObject::ReleaseBackground()
{
    // Gives back the one use that LoadTexture took in SetTextEx. The id of -1 set below makes a
    // second call release nothing and makes the next SetTextEx of a visible object load again.
    if (_BackgroundId >= 0 && _pGraphics != nullptr)
        _pGraphics->GetTextureHandler().ReleaseTexture(_BackgroundId);
    _BackgroundId = -1;
    _pBackground = nullptr;
}

void CSpriteObject::ReleaseImage()
{
    if (_pImage != nullptr)
        _pImage->Release();
    // A null image is also the sign by which Render knows that the text has to be rendered again.
    _pImage = nullptr;
}

void CSpriteObject::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float,
                           std::uint16_t iState, std::int32_t)
{
    // This path goes through SetText, so it replaces the kept alignment with 0 and the kept fit
    // with true. If the font is not found, null is passed and the kept font name stays, so the
    // next draw tries again.
    if (_pImage == nullptr && pGraphics != nullptr)
        SetText(pGraphics, _Text, pGraphics->GetFont(_FontName), 0);
    Update();
    if (_pImage == nullptr)
    {
        // Without an image the box stands in for it, so GetSize and HitTest still have an area to
        // work with.
        _ImageSize = CIntPair(_BoxWidth, _BoxHeight);
        return;
    }
    pDevice->SetTexture(0, _pImage);
    CSpriteVertex aVertices[4];
    if (!BuildQuad(iState, aVertices))
        return;
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
    pDevice->SetRenderState(_RS_ALPHATESTENABLE_, 1);
    // State 0 draws the plain image even when the type has an effect.
    const bool bEffect = _Effect.GetEffect() != nullptr && iState != 0 && _pGraphics != nullptr;
    if (bEffect)
        _Effect.Begin(*_pGraphics, *pWorld, iState, _pImage, 1.0f);
    pDevice->SetFVF(CSpriteVertex::_FORMAT_);
    pDevice->DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aVertices, sizeof(CSpriteVertex));
    if (bEffect)
        _Effect.End(true);
    pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
}

bool CSpriteObject::BuildQuad(std::uint16_t iState, CSpriteVertex aVertices[4]) const
{
    // At least 1, because the count is a divisor below.
    const std::int32_t F = std::max(1, _FrameCount);
    std::int32_t iIndex = 0;
    // Without an effect the state picks the frame, counted from 1 and held at the last one: state
    // 6 with 4 frames gives index 3. With an effect the index stays 0, as the state selects the
    // technique instead.
    if (iState != 0 && _Effect.GetEffect() == nullptr)
        iIndex = std::min<std::int32_t>(iState, F) - 1;
    const std::int32_t W = _ImageSize.x;
    const std::int32_t H = _ImageSize.y;
    const float TW = static_cast<float>(std::max(1, _ImageTextureSize.x));
    const float TH = static_cast<float>(std::max(1, _ImageTextureSize.y));
    const std::int32_t a1 = _MarginA[0];
    const std::int32_t a2 = _MarginA[1];
    const std::int32_t b1 = _MarginB[0];
    const std::int32_t b2 = _MarginB[1];
    // Texture coordinates are parts of the texture's sides, not of the image's, because the image
    // may fill only a corner of it: one uncropped frame 300 wide in a texture 512 wide spans 300 /
    // 512, about 0.586.
    const float eu = static_cast<float>(W - a1 - b1) / (TW * static_cast<float>(F));
    const float ev = static_cast<float>(H - a2 - b2) / TH;
    const float uo = static_cast<float>(b1) / TW + static_cast<float>(iIndex) * eu;
    const float vo = static_cast<float>(b2) / TH;
    const std::int32_t iFrameWidth = W / F;
    const float fLeft = static_cast<float>(b1);
    const float fRight = static_cast<float>(iFrameWidth - a1 - 1);
    const float fBottom = static_cast<float>(a2);
    const float fTop = static_cast<float>(H - b2 - 1);
    // The corners run round the quad as a triangle fan needs them. The y axis points up while v
    // runs down the image, so the low corners take vo + ev. An uncropped image 256 wide with 4
    // frames in a texture 256 wide gives, for index 2, x from 0 to 63 and u from 0.5 to 0.75.
    aVertices[0] = {fLeft, fBottom, 1.0f, uo, vo + ev};
    aVertices[1] = {fLeft, fTop, 1.0f, uo, vo};
    aVertices[2] = {fRight, fTop, 1.0f, uo + eu, vo};
    aVertices[3] = {fRight, fBottom, 1.0f, uo + eu, vo + ev};
    // The corners are filled in either way; a left or right crop as wide as the frame, or a top
    // crop as high as the image, gives false.
    return iFrameWidth - a1 > 0 && H - b2 > 0 && iFrameWidth - b1 > 0;
}

void CSpriteObject::Show()
{
    // Read before the base call, so that a Show of an object already on screen does not render the
    // text a second time.
    const bool bWasVisible = _Visible;
    // Comes before the rebuild, because SetTextEx renders only while _Visible is set.
    CContainerObject::Show();
    if (_RebuildOnShow && !bWasVisible)
    {
        // The field is cleared so that the background is loaded again.
        const CString sBackground = _BackgroundName;
        _BackgroundName = CString();
        Rebuild(sBackground);
    }
}

void CSpriteObject::Hide()
{
    CContainerObject::Hide();
    ReleaseBackground();
    if (_pImage != nullptr)
    {
        // Set only when there was an image to lose; a text given while hidden sets the flag in
        // SetTextEx.
        _RebuildOnShow = true;
        ReleaseImage();
    }
}

float CSpriteObject::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    const std::int32_t x = static_cast<std::int32_t>(fX);
    const std::int32_t y = static_cast<std::int32_t>(fY);
    const CVector2 position = GetPosition();
    const std::int32_t sx = static_cast<std::int32_t>(position.x);
    const std::int32_t sy = static_cast<std::int32_t>(position.y);
    const std::int32_t iFrameWidth = _ImageSize.x / std::max(1, _FrameCount);
    // Crops do not count here. A frame 64 wide at x 100 is hit from 101 to 163, while 100 and 164
    // miss.
    const bool bHit = sx < x && x < sx + iFrameWidth && sy < y && y < sy + _ImageSize.y;
    return bHit ? 1.0f : 0.0f;
}

void CSpriteObject::SetTime(float fTime) { _Time = fTime; }

float CSpriteObject::GetTime() { return _Time; }

void CSpriteObject::SetFrame(std::uint16_t iFrame) { _Frame = iFrame; }

std::uint16_t CSpriteObject::GetFrame() { return _Frame; }

CPoint16Value CSpriteObject::GetSize()
{
    const std::int32_t iFrames = _pType != nullptr ? static_cast<std::int32_t>(_pType->GetFrameCount()) : 1;
    // An image of 256 x 32 with four frames answers 64 x 32.
    return CPoint16Value{static_cast<std::uint16_t>(_ImageSize.x / std::max(1, iFrames)),
                         static_cast<std::uint16_t>(_ImageSize.y)};
}

void CSpriteObject::SetCropRightBottom(std::int16_t iRight, std::int16_t iBottom)
{
    _MarginA[0] = static_cast<std::uint16_t>(iRight);
    _MarginA[1] = static_cast<std::uint16_t>(iBottom);
}

void CSpriteObject::SetCropLeftTop(std::int16_t iLeft, std::int16_t iTop)
{
    _MarginB[0] = static_cast<std::uint16_t>(iLeft);
    _MarginB[1] = static_cast<std::uint16_t>(iTop);
}

void CSpriteObject::SetText(CGraphics* pGraphics, const CString& sText, CMaterialInfo* pFont, std::int32_t iAlignment)
{
    _pGraphics = pGraphics;
    _Text = sText;
    // A null font leaves the earlier font name in place.
    if (pFont != nullptr)
        _FontName = pFont->GetName();
    // The box sides pass through a signed type and back without loss: 40000 becomes -25536 here
    // and 40000 again when SetTextEx stores it. The fit is always on for this call, whatever was
    // kept.
    SetTextEx(pGraphics, _Text, _FontName, _BackgroundName, static_cast<std::int16_t>(_BoxWidth),
              static_cast<std::int16_t>(_BoxHeight), _TextOffset.x, _TextOffset.y, iAlignment, true);
}

void CSpriteObject::Rebuild(const CString& sBackgroundName)
{
    // Unlike SetText, this hands on the kept alignment and fit, so the image comes back as it was
    // last asked for.
    SetTextEx(_pGraphics, _Text, _FontName, sBackgroundName, static_cast<std::int16_t>(_BoxWidth),
              static_cast<std::int16_t>(_BoxHeight), _TextOffset.x, _TextOffset.y, _Alignment, _Fit);
}

void CSpriteObject::SetTextEx(CGraphics* pGraphics, const CString& sText, const CString& sFontName,
                              const CString& sTextureName, std::int16_t iWidth, std::int16_t iHeight,
                              std::int32_t iOffsetX, std::int32_t iOffsetY, std::int32_t iAlignment, bool bFit)
{
    // Nothing clears this flag again, so after the first text each change from hidden to shown
    // renders anew.
    _RebuildOnShow = true;
    // Copies first: the arguments may be the object's own fields.
    const CString sNewText = sText;
    const CString sNewFont = sFontName;
    // An empty name stands for the type's own texture file, so passing one does not take away a
    // background that the type names.
    const CString sWanted = sTextureName.IsEmpty() && _pType != nullptr ? _pType->GetTextureFile() : sTextureName;
    if (pGraphics != nullptr)
        _pGraphics = pGraphics;
    _Text = sNewText;
    _FontName = sNewFont;
    _Alignment = iAlignment;
    _Fit = bFit;
    const std::int32_t iTypeFrames = _pType != nullptr ? static_cast<std::int32_t>(_pType->GetFrameCount()) : 1;
    // A hidden object takes the new values but holds neither background nor image; Show does the
    // loading and rendering.
    if (!_Visible)
    {
        _BoxWidth = static_cast<std::uint16_t>(iWidth);
        _BoxHeight = static_cast<std::uint16_t>(iHeight);
        _TextOffset = CIntPair(iOffsetX, iOffsetY);
        _FrameCount = iTypeFrames;
        ReleaseBackground();
        _BackgroundName = sWanted;
        return;
    }
    if (_pGraphics == nullptr)
        return;

    bool bLoaded = false;
    // A new text over the same background keeps the use already held. An id below 0 means that
    // none is held, so a load that gave no valid id is tried again here.
    if (sWanted != _BackgroundName || _BackgroundId < 0)
    {
        ReleaseBackground();
        _BackgroundName = sWanted;
        if (!_BackgroundName.IsEmpty())
        {
            CTextureHandler& textures = _pGraphics->GetTextureHandler();
            _BackgroundId = textures.LoadTexture(_BackgroundName, true);
            _pBackground = textures.GetTexture(_BackgroundId);
            _BackgroundSize = textures.GetTextureSize(_BackgroundId);
            bLoaded = true;
        }
    }
    if (_BackgroundName.IsEmpty())
        _BackgroundSize = CIntPair(_BoxWidth, _BoxHeight);
    _TextOffset = CIntPair(iOffsetX, iOffsetY);
    _FrameCount = iTypeFrames;
    _BoxWidth = static_cast<std::uint16_t>(iWidth);
    _BoxHeight = static_cast<std::uint16_t>(iHeight);

    CMaterialInfo* pFont = _pGraphics->GetFont(_FontName);
    if (pFont == nullptr)
    {
        // Render comes back here on each draw while there is no image, so without the flag the log
        // would get a line per frame.
        if (!_FontMissingLogged)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Text sprite: no font named \"" << _FontName << "\"; its text is not shown." << std::endl;
        _FontMissingLogged = true;
        return;
    }
    CIntPair textureSize(64, 64);
    CIntPair size = _BackgroundSize;
    if (_FrameCount > 1)
    {
        // One frame is a quarter of the background, whatever the count.
        const std::int32_t iFrameWidth = _BackgroundSize.x / 4;
        const std::int32_t iFrameHeight = _BackgroundSize.y;
        _pImage = pFont->CreateTextTexture(_pImage, textureSize, size, _Text, _pBackground, iFrameWidth, iFrameHeight,
                                           _TextOffset, _Alignment, true, _FrameCount, false);
        // With a background of 256 x 32 and three frames, each frame is 64 x 32, the image 192 x
        // 32 and the texture 256 wide.
        _ImageSize = CIntPair(iFrameWidth * _FrameCount, iFrameHeight);
        _ImageTextureSize = CIntPair(PowerOfTwo(_ImageSize.x), PowerOfTwo(_ImageSize.y));
    }
    else
    {
        std::int32_t iBoxWidth = _BoxWidth;
        std::int32_t iBoxHeight = _BoxHeight;
        CString sShown = _Text;
        if (_Fit)
        {
            if (!_BackgroundName.IsEmpty())
            {
                // With fit on, a box side of 0 means the rest of the background past the offset:
                // 200 wide with an offset of 10 leaves 190.
                if (iBoxHeight == 0)
                    iBoxHeight = _BackgroundSize.y - _TextOffset.y;
                if (iBoxWidth == 0)
                    iBoxWidth = _BackgroundSize.x - _TextOffset.x;
            }
            // Without a height there is nothing to fit to, and sShown stays the full text.
            if (iBoxHeight != 0)
                pFont->FitText(_Text, sShown, iBoxWidth, iBoxHeight, _TextOffset);
        }
        _pImage = pFont->CreateTextTexture(_pImage, textureSize, size, sShown, _pBackground, iBoxWidth, iBoxHeight,
                                           _TextOffset, _Alignment, _Fit, 1, !_Fit);
        _ImageSize = size;
        _ImageTextureSize = textureSize;
    }
    // Layout that depends on the size follows the new background.
    if (bLoaded)
        CContainerObject::SetPosition(CIntPair(static_cast<std::int32_t>(_PositionX), static_cast<std::int32_t>(_PositionY)));
}

void CSpriteObject::SetTextParameters(const CString& sText, const CString& sFontName, const CString& sTextureName,
                                      std::int32_t iWidth, std::int32_t iHeight, std::int32_t iOffsetX,
                                      std::int32_t iOffsetY, std::int32_t iAlignment, std::int32_t iFit)
{
    // The sides are cut to 16 bits, so a width of 70000 would arrive as 4464.
    SetTextEx(_pGraphics, sText, sFontName, sTextureName, static_cast<std::int16_t>(iWidth),
              static_cast<std::int16_t>(iHeight), iOffsetX, iOffsetY, iAlignment, iFit != 0);
}

void CSpriteObject::SetVariant(std::int32_t iScreenPoint)
{
    // 0x00200010 gives x 16 and y 32; -1 gives -1 for both, the starting value.
    _ScreenPoint[0] = static_cast<std::int16_t>(iScreenPoint & 0xFFFF);
    _ScreenPoint[1] = static_cast<std::int16_t>((static_cast<std::uint32_t>(iScreenPoint) >> 16) & 0xFFFF);
}

const CString& CSpriteObject::GetTextureFile()
{
    // The method returns a reference, so the empty answer has to outlive the call.
    static const CString s_sNone;
    return _pType != nullptr ? _pType->GetClickSound() : s_sNone;
}

CSpriteTypeBase* CSpriteObject::GetType() { return _pType; }

void CSpriteObject::OnLostDevice()
{
    _HadImage = _pImage != nullptr;
    ReleaseImage();
}

void CSpriteObject::OnResetDevice()
{
    if (!_HadImage)
        return;
    // Cleared first, so that a second reset without a loss in between does not render again.
    _HadImage = false;
    // The name is the current one, so SetTextEx keeps a background that is still held and only
    // renders the text.
    Rebuild(_BackgroundName);
}
