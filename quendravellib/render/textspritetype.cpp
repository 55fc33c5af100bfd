/*
 * Reads a text sprite's entry key by key, loads what the entry names and creates the screen
 * objects, which are handed this type. HandleToken has to fill the fields before Load runs, since
 * Load acts only on file names that are already set. _TextureId shows whether the type holds a
 * texture reference of its own: Load, Unload and the destructor all go by it, and a negative id
 * means there is nothing to give back.
 */
#include "render/textspritetype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/buttoneffect.h"
#include "render/graphics.h"
#include "render/spriteobject.h"

CTextSpriteType::CTextSpriteType(CGraphics* pGraphics)
    : _TextureId(-1), _FrameCount(1), _pGraphics(pGraphics), _AnimationTime(1.0f), _EffectId(0)
{
}

CTextSpriteType::CTextSpriteType(CGraphics* pGraphics, std::int32_t iWidth, std::int32_t iHeight)
    : CTextSpriteType(pGraphics)
{
    _Size = CIntPair(iWidth, iHeight);
}

CTextSpriteType::CTextSpriteType(const CTextSpriteType& other)
    : CSpriteTypeBase(other),
      _TextureFile(other._TextureFile),
      _TextureId(-1),
      _FrameCount(other._FrameCount),
      _pGraphics(other._pGraphics),
      _AnimationTime(other._AnimationTime),
      _Size(other._Size),
      _EffectFile(other._EffectFile),
      _EffectId(other._EffectId),
      _ClickSound(other._ClickSound)
{
    // The copy holds no texture of its own: a reference is taken only by Load.
    _Loaded = false;
}

CTextSpriteType::~CTextSpriteType()
{
    if (_TextureId >= 0 && _pGraphics != nullptr)
        _pGraphics->GetTextureHandler().ReleaseTexture(_TextureId);
}

void CTextSpriteType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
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
    default:
        CObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CTextSpriteType::Load(CGraphics* pGraphics)
{
    CObjectType::Load(pGraphics);
    // The loading below uses the graphics object given at construction; the argument goes only to
    // the base class.
    if (_pGraphics == nullptr)
        return;
    if (!_EffectFile.IsEmpty())
        _EffectId = _pGraphics->GetEffectHandler().LoadEffect(_EffectFile, CButtonEffect::_KEY_, _pGraphics->GetDevice());
    // The test for a negative id keeps a repeated Load from taking a second reference, which the
    // single release in Unload would not balance.
    if (_NoRefCount && !_TextureFile.IsEmpty() && _TextureId < 0)
        _TextureId = _pGraphics->GetTextureHandler().LoadTexture(_TextureFile, true);
}

void CTextSpriteType::Unload(CGraphics* pGraphics)
{
    CObjectType::Unload(pGraphics);
    if (!_NoRefCount || _TextureId < 0 || _pGraphics == nullptr)
        return;
    _pGraphics->GetTextureHandler().ReleaseTexture(_TextureId);
    // Without this reset the destructor would release the same reference again, and a later Load
    // would not take a new one.
    _TextureId = -1;
}

std::int32_t CTextSpriteType::GetEffectId() { return _EffectId; }

CGraphicsObject* CTextSpriteType::CreateInstance(const CPoint16Value& screenSize)
{
    return new CSpriteObject(screenSize, this);
}
