/*
 * Holds what all copies of one sprite share, a texture with its frames side by side and an
 * optional effect, and draws it. The texture is either loaded by name through the texture cache,
 * with one use per AddRef, or handed in ready made and left out of the counting. Draw asks
 * GetFrameIndex for the frame and BuildQuad for the corners, then sends the quad to the device.
 * Crops, quarter turns, colour and alpha are shared fields that apply to whichever draw comes
 * next, so each screen object has to write its own values first.
 */
#include "render/spritetype.h"

#include <algorithm>
#include <cmath>

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/devicetexture.h"
#include "render/effect.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/spritegroup.h"
#include "render/spritevertex.h"

CSpriteType::CSpriteType(CGraphics* pGraphics)
    : _pGraphics(pGraphics),
      _FrameCount(1),
      _AnimationTime(1.0f),
      _QuarterTurns(0.0f),
      _CropRight(0),
      _CropBottom(0),
      _CropTop(0),
      _CropLeft(0),
      _Colour(1.0f, 1.0f, 1.0f, 1.0f),
      _pTexture(nullptr),
      _TextureId(-1),
      _OwnTexture(true),
      _TransparencyCheck(false),
      _TransparencyCheckGiven(false),
      _Alpha(1.0f),
      _AlwaysTransparent(false)
{
}

CSpriteType::CSpriteType(CGraphics* pGraphics, const CString& sTextureFile) : CSpriteType(pGraphics)
{
    // Only the name is kept; the texture is loaded by the first AddRef, or by Load for a type that
    // does not count its uses.
    _TextureFile = sTextureFile;
}

CSpriteType::CSpriteType(CGraphics* pGraphics, CDeviceTexture* pTexture, std::uint32_t iFrameCount,
                         const CPoint16Value& size)
    : CSpriteType(pGraphics)
{
    _pTexture = pTexture;
    // Keeps AddRef, Release, Load and Unload away from the texture and the size given here.
    _OwnTexture = false;
    // The count divides sizes and wraps frame indices throughout, so it must not be 0.
    _FrameCount = std::max(1u, iFrameCount);
    _Size = CIntPair(size.x, size.y);
}

CSpriteType::~CSpriteType() { ReleaseTypeTexture(_pGraphics, _TextureId, _pTexture); }

void CSpriteType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TEXTUREFILE_:
        reader.ReadString(_TextureFile);
        break;
    case _KEYWORD_NOOFFRAMES_:
        CButtonEffect::ReadFrameCount(reader, _FrameCount);
        break;
    case _KEYWORD_DEFAULTANIMATIONTIME_:
        reader.ReadFloat(_AnimationTime);
        break;
    case _KEYWORD_EFFECTFILE_:
        reader.ReadString(_EffectFile);
        break;
    case _KEYWORD_CLICKSOUND_:
        reader.ReadString(_ClickSound);
        break;
    case _KEYWORD_TRANSPARENCECHECK_:
        // Only a value that was really read counts as given. SetTransparencyCheck then leaves it
        // alone, even when the entry said false.
        if (reader.ReadBool(_TransparencyCheck))
            _TransparencyCheckGiven = true;
        break;
    case _KEYWORD_ALLWAYSTRANSPARENT_:
        reader.ReadBool(_AlwaysTransparent);
        break;
    default:
        CObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CSpriteType::AcquireTexture(bool bTakeTexture)
{
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // Every call takes one more use in the cache and has to be matched by one ReleaseTexture; the
    // pointer and the size are fetched only when asked for. The graphics object must not be null.
    _TextureId = textures.LoadTexture(_TextureFile, true);
    if (!bTakeTexture)
        return;
    _pTexture = textures.GetTexture(_TextureId);
    _Size = textures.GetTextureSize(_TextureId);
}

void CSpriteType::ReleaseTexture()
{
    // The id, pointer and size stay as they are, because other uses may remain; the callers clear
    // them after the last one.
    if (_TextureId >= 0)
        _pGraphics->GetTextureHandler().ReleaseTexture(_TextureId);
}

void CSpriteType::Load(CGraphics* pGraphics)
{
    CObjectType::Load(pGraphics);
    if (!_EffectFile.IsEmpty())
        _Effect.Load(*_pGraphics, _EffectFile);
    // A type without counting ignores AddRef, so its single use is taken here. The test of the id
    // keeps a repeated Load from taking a second.
    if (_NoRefCount && _OwnTexture && _TextureId < 0)
        AcquireTexture(true);
}

void CSpriteType::Unload(CGraphics* pGraphics)
{
    CObjectType::Unload(pGraphics);
    if (!_NoRefCount || !_OwnTexture)
        return;
    // Has to run before the id is set to -1, which would make it release nothing.
    ReleaseTexture();
    _TextureId = -1;
    _pTexture = nullptr;
    _Size = CIntPair();
}

void CSpriteType::AddRef()
{
    if (_NoRefCount)
        return;
    // Runs before the count goes up, so that 0 still marks the first use, the one that fetches
    // pointer and size. Three AddRefs take three uses in the cache and three Releases give them
    // back.
    if (_OwnTexture)
        AcquireTexture(_RefCount == 0);
    ++_RefCount;
}

std::int32_t CSpriteType::Release()
{
    if (_NoRefCount)
        return _RefCount;
    // The use goes back while the id is still valid; the fields are cleared only when no use is
    // left, since the cache may then drop the texture.
    if (_OwnTexture)
        ReleaseTexture();
    const std::int32_t iLeft = CObjectType::Release();
    if (iLeft <= 0 && _OwnTexture)
    {
        _pTexture = nullptr;
        _TextureId = -1;
        _Size = CIntPair();
    }
    return iLeft;
}

bool CSpriteType::IsInside(const CVector2& point, const CVector2& origin, float fScale)
{
    // The area is one frame, scaled and with its edges included; crops and turns do not count. A
    // 256 x 64 image with 4 frames at scale 0.5 covers 32 x 32, so with its origin at 10 it takes
    // x from 10 to 42.
    const float fWidth = static_cast<float>(_Size.x) * fScale / static_cast<float>(_FrameCount);
    const float fHeight = static_cast<float>(_Size.y) * fScale;
    return origin.x <= point.x && point.x <= origin.x + fWidth && origin.y <= point.y && point.y <= origin.y + fHeight;
}

CPoint16Value CSpriteType::GetSize()
{
    // The whole image with all its frames, not one frame.
    return CPoint16Value{static_cast<std::uint16_t>(_Size.x), static_cast<std::uint16_t>(_Size.y)};
}

bool CSpriteType::IsTransparentAt(const CVector2& point, std::uint16_t iFrame)
{
    if (_AlwaysTransparent)
        return true;
    // Without the check, or without texels to read, the sprite counts as solid.
    if (!_TransparencyCheck || _pTexture == nullptr || _pTexture->GetTexels() == nullptr)
        return false;
    const std::uint32_t iTextureWidth = _pTexture->GetWidth();
    const std::uint32_t iTextureHeight = _pTexture->GetHeight();
    // The image's own size: a padded texture holds it in its top-left corner.
    const std::uint32_t iImageWidth = _Size.x > 0 ? std::min<std::uint32_t>(_Size.x, iTextureWidth) : iTextureWidth;
    const std::uint32_t iImageHeight = _Size.y > 0 ? std::min<std::uint32_t>(_Size.y, iTextureHeight) : iTextureHeight;
    const std::uint32_t iFrameWidth = iImageWidth / _FrameCount;
    if (iFrameWidth == 0 || iImageHeight == 0)
        return false;
    // Frames count from 1, 0 also means the first, and higher numbers wrap: frame 6 of 4 gives
    // index 1.
    const std::uint32_t iFrameIndex = (iFrame == 0 ? 0u : iFrame - 1u) % _FrameCount;
    // The hit test's edges are inclusive and a scaled object reaches past its frame: the
    // point is kept inside the frame.
    const float fX = std::clamp(point.x, 0.0f, static_cast<float>(iFrameWidth - 1));
    const float fY = std::clamp(point.y, 0.0f, static_cast<float>(iImageHeight - 1));
    const std::uint32_t iColumn = iFrameIndex * iFrameWidth + static_cast<std::uint32_t>(fX);
    const std::uint32_t iRow = static_cast<std::uint32_t>(fY);
    // Rows are as long as the texture, not the image. With frames 50 wide in a texture 256 wide,
    // point (10, 3) in index 2 is column 110 and texel 3 * 256 + 110 = 878.
    const std::uint32_t iTexel = _pTexture->GetTexels()[static_cast<std::size_t>(iRow) * iTextureWidth + iColumn];
    // The top 8 bits are the alpha, and only an alpha of exactly 0 is transparent; a faint texel
    // still takes the hit.
    return (iTexel >> 24) == 0;
}

std::int32_t CSpriteType::GetEffectId() { return _Effect.GetEffect() != nullptr ? _Effect.GetId() : -1; }

void CSpriteType::SetTransparencyCheck(bool bCheck)
{
    if (!_TransparencyCheckGiven)
        _TransparencyCheck = bCheck;
}

// The new object keeps a pointer to this type without owning it, so the type has to outlive it.
CGraphicsObject* CSpriteType::CreateInstance(const CPoint16Value& screenSize) { return new CSpriteGroup(screenSize, this); }

void CSpriteType::SetAlwaysTransparent() { _AlwaysTransparent = true; }

bool CSpriteType::BuildQuad(float fScale, std::uint32_t iIndex, CSpriteVertex aVertices[4]) const
{
    const float fW = static_cast<float>(_Size.x);
    const float fH = static_cast<float>(_Size.y);
    const std::int32_t iFrameWidth = _Size.x / static_cast<std::int32_t>(_FrameCount);
    const float fQuadWidth = static_cast<float>(iFrameWidth - _CropRight) * fScale;
    const float fQuadHeight = static_cast<float>(_Size.y - _CropTop) * fScale;
    // A padded texture holds the image in its top-left corner.
    const float fUScale = _pTexture != nullptr && _pTexture->GetWidth() > 0 ? fW / static_cast<float>(_pTexture->GetWidth()) : 1.0f;
    const float fVScale = _pTexture != nullptr && _pTexture->GetHeight() > 0 ? fH / static_cast<float>(_pTexture->GetHeight()) : 1.0f;
    const float fUStart = fW > 0.0f ? _CropLeft / fW : 0.0f;
    // The tests for a width or height above 0 avoid a division by zero while no size is known.
    const float fUSpan = fW > 0.0f ? ((fW - _CropRight) / fW - fUStart) / static_cast<float>(_FrameCount) : 0.0f;
    const float fVStart = fH > 0.0f ? _CropTop / fH : 0.0f;
    const float fVSpan = fH > 0.0f ? (fH - _CropBottom) / fH - fVStart : 0.0f;
    // An uncropped image 200 wide in a texture 256 wide, with 4 frames, gives a span of 0.25 and a
    // scale of 0.78125, so index 1 runs from about 0.195 to 0.391.
    const float fLeftU = (fUStart + static_cast<float>(iIndex) * fUSpan) * fUScale;
    const float fRightU = fLeftU + fUSpan * fUScale;
    const float fTopV = fVStart * fVScale;
    const float fBottomV = (fVStart + fVSpan) * fVScale;
    const float fBottom = static_cast<float>(_CropBottom);

    const CSpriteVertex aCorners[4] = {{0.0f, fBottom, 1.0f, fLeftU, fBottomV},
                                  {0.0f, fQuadHeight, 1.0f, fLeftU, fTopV},
                                  {fQuadWidth, fQuadHeight, 1.0f, fRightU, fTopV},
                                  {fQuadWidth, fBottom, 1.0f, fRightU, fBottomV}};
    for (int i = 0; i < 4; ++i)
        aVertices[i] = aCorners[i];
    const float fTurns = _QuarterTurns;
    // Only exactly 1, 2 or 3 turn the picture; any other value, such as 0.5 or 4, draws it
    // unturned.
    const int iShift = fTurns == 1.0f ? 1 : fTurns == 2.0f ? 2 : fTurns == 3.0f ? 3 : 0;
    if (iShift != 0)
    {
        // A turn moves the texture coordinates round the corners and leaves the positions, so the
        // quad keeps its width and height. With a shift of 1 the lower left corner shows the
        // image's top left. The copies are needed because the last corners read values of the
        // first.
        float afU[4];
        float afV[4];
        for (int i = 0; i < 4; ++i)
        {
            afU[i] = aVertices[(i + iShift) % 4].u;
            afV[i] = aVertices[(i + iShift) % 4].v;
        }
        for (int i = 0; i < 4; ++i)
        {
            aVertices[i].u = afU[i];
            aVertices[i].v = afV[i];
        }
    }
    for (int i = 0; i < 4; ++i)
    {
        // Direct3D 9 puts pixel centres on whole coordinates; the half pixel lines texels up with
        // pixels and keeps the picture sharp.
        aVertices[i].x -= 0.5f;
        aVertices[i].y -= 0.5f;
    }
    return fQuadHeight > 0.0f && fQuadWidth >= 0.0f && iFrameWidth != _CropLeft;
}

std::uint32_t CSpriteType::GetFrameIndex(float fTime, std::uint16_t iFrameOrState, std::int32_t iFrameOverride) const
{
    std::uint32_t iIndex = 0;
    // A frame or state other than 0 wins over the time and wraps at the frame count.
    if (iFrameOrState != 0)
        iIndex = (iFrameOrState - 1u) % _FrameCount;
    else if (_AnimationTime > 0.0f)
    {
        // The animation time covers one pass through all frames: time 2.6 with an animation time
        // of 2 and 4 frames gives 5.2 steps, so index 1. Negative times stay at the first frame.
        const float fSteps = fTime / _AnimationTime * static_cast<float>(_FrameCount);
        iIndex = fSteps > 0.0f ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(fSteps) % _FrameCount) : 0u;
    }
    // -1 means no override. With an effect the first frame is then drawn, whatever the state or
    // time.
    if (iFrameOverride == -1)
        return _Effect.GetEffect() != nullptr ? 0u : iIndex;
    if (iFrameOverride == 0)
        return 0;
    // Overrides count from 1 and are not wrapped, so the caller has to stay within the frame
    // count.
    if (iFrameOverride > 0)
        return static_cast<std::uint32_t>(iFrameOverride - 1);
    return iIndex;
}

void CSpriteType::Draw(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                       std::uint16_t iFrameOrState, CDeviceTexture* pTextureOverride, std::int32_t iFrameOverride)
{
    const std::uint32_t iIndex = GetFrameIndex(fTime, iFrameOrState, iFrameOverride);
    const bool bTint = !_Colour.IsWhite();
    if (bTint)
        pGraphics->SetTextureFactorBlend(_Colour.ToARGB(), true, true, false);
    // The override only replaces the picture; the corners are still worked out from the type's own
    // size and texture, so it needs the same layout.
    pDevice->SetTexture(0, pTextureOverride != nullptr ? pTextureOverride : _pTexture);

    CSpriteVertex aVertices[4];
    if (BuildQuad(pWorld->m[3][3], iIndex, aVertices))
    {
        pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 1);
        pDevice->SetRenderState(_RS_ALPHATESTENABLE_, 1);
        const bool bEffect = _Effect.GetEffect() != nullptr && iFrameOrState != 0;
        if (bEffect)
        {
            // The world matrix's (4, 4) carries the scale the geometry already has.
            CMatrix4 world = *pWorld;
            world.m[3][3] = 1.0f;
            _Effect.Begin(*pGraphics, world, iFrameOrState, _pTexture, _Alpha);
        }
        pDevice->SetFVF(CSpriteVertex::_FORMAT_);
        pDevice->DrawPrimitiveUP(_PT_TRIANGLEFAN_, 2, aVertices, sizeof(CSpriteVertex));
        if (bEffect)
            _Effect.End(true);
        pDevice->SetRenderState(_RS_ALPHABLENDENABLE_, 0);
        pDevice->SetRenderState(_RS_ALPHATESTENABLE_, 0);
    }
    // Stands outside the branch above, so that the tint is taken back even when there was nothing
    // to draw.
    if (bTint)
        pGraphics->ResetTextureStages();
}
