/*
 * Reads the settings of an arrow from keyed text, holds its textures and effect, and makes map
 * overlay objects from it. Load takes texture references and Unload gives them back. A texture id
 * below 0 means that none is held, so a repeated Unload, such as the destructor's after an
 * explicit one, releases nothing twice.
 */
#include "render/arrowtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/effecthandler.h"
#include "render/graphics.h"
#include "render/mapoverlayobject.h"
#include "render/texturehandler.h"

// These values stand when the text leaves out a key: size 0, end at 1, heading 0.2.
CArrowType::CArrowType(CGraphics* pGraphics)
    : _Size(0.0f),
      _EndAt(1.0f),
      _TextureId(-1),
      _pGraphics(pGraphics),
      _pDevice(nullptr),
      _Height(0.0f),
      _ArrowKind(0),
      _Heading(0.2f),
      _BodyTextureId(-1),
      _pEffect(nullptr)
{
}

// Releases textures still held from Load, so a non-null _pGraphics has to outlive this type.
CArrowType::~CArrowType() { CArrowType::Unload(_pGraphics); }

void CArrowType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_HEIGHT_:
        reader.ReadFloat(_Height);
        break;
    case _KEYWORD_TEXTUREFILE_:
        reader.ReadString(_TextureFile);
        break;
    case _KEYWORD_SIZE_:
        reader.ReadFloat(_Size);
        break;
    case _KEYWORD_COLOR_:
        reader.ReadObject(_Colour);
        break;
    case _KEYWORD_ENDAT_:
        reader.ReadFloat(_EndAt);
        break;
    case _KEYWORD_EFFECT_:
        reader.ReadString(_EffectFile);
        break;
    case _KEYWORD_HEADING_:
        reader.ReadFloat(_Heading);
        break;
    case _KEYWORD_TYPE_:
        reader.ReadInt(_ArrowKind);
        break;
    case _KEYWORD_BODYTEXTURE_:
        reader.ReadString(_BodyTextureFile);
        break;
    case _KEYWORD_COLORTWO_:
        reader.ReadObject(_ColourTwo);
        break;
    default:
        C3DObjectType::HandleToken(reader, iKey);
        break;
    }
}

// The textures and the effect come from _pGraphics, which must not be null here; the argument goes
// to the base class only.
void CArrowType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    _pDevice = _pGraphics->GetDevice();
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    _pTextureHandler = &textures;
    // A second Load without Unload would take the references twice.
    if (_TextureId < 0 && !_TextureFile.IsEmpty())
        _TextureId = textures.LoadTexture(_TextureFile, true);
    if (_BodyTextureId < 0 && !_BodyTextureFile.IsEmpty())
        _BodyTextureId = textures.LoadTexture(_BodyTextureFile, true);
    if (!_EffectFile.IsEmpty())
    {
        CEffectHandler& effects = _pGraphics->GetEffectHandler();
        _pEffect = effects.GetEffect(effects.LoadEffect(_EffectFile, "ArrowEffect", _pDevice));
    }
}

void CArrowType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    // Without graphics there is no handler to give textures back to; the base class has been
    // unloaded by then.
    if (_pGraphics == nullptr)
        return;
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    if (_BodyTextureId >= 0)
        textures.ReleaseTexture(_BodyTextureId);
    if (_TextureId >= 0)
        textures.ReleaseTexture(_TextureId);
    _BodyTextureId = -1;
    _TextureId = -1;
}

void CArrowType::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t) {}

// Gives -1 whatever the input and leaves the vector untouched.
float CArrowType::Pick(float, float, float, float, float, float, CVector3*, std::int32_t) { return -1.0f; }

float CArrowType::GetHeightAt(float, float) { return -1.0f; }

// A null argument falls back to _pGraphics, so one of the two must be set. The texture is passed
// by file name, not by the id that Load took.
CGraphicsObject* CArrowType::CreateArrowObject(CGraphics* pGraphics, const CMatrix4& start, const CMatrix4& end)
{
    CGraphics* pOwner = pGraphics != nullptr ? pGraphics : _pGraphics;
    return new CMapOverlayObject(this, pOwner, start, end, _Size, _TextureFile, _EndAt, &pOwner->GetTextureHandler(),
                                 _Height, _ArrowKind, _Heading);
}
