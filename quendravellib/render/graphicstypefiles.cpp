// The graphics object's interface description files (*.gfx): the five top-level blocks, the
// block loop and the type factory with its table of keywords.
#include "render/graphics.h"

#include <algorithm>
#include <type_traits>

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/token.h"
#include "foundation/tokenhandler.h"
#include "render/animatedmaptexttype.h"
#include "render/animatedmeshtype.h"
#include "render/animatedtype.h"
#include "render/arrowtype.h"
#include "render/bitmapfonttype.h"
#include "render/corneredtilespritetype.h"
#include "render/flaretype.h"
#include "render/fonttype.h"
#include "render/lighttype.h"
#include "render/maptexttype.h"
#include "render/materialinfo.h"
#include "render/meshtype.h"
#include "render/objecttype.h"
#include "render/paneltype.h"
#include "render/particletype.h"
#include "render/primitivetype.h"
#include "render/progressbar3dtype.h"
#include "render/progressbartype.h"
#include "render/resizeablespritetype.h"
#include "render/spritetype.h"
#include "render/textspritetype.h"

// Lets the reader create objects through the graphics object: the reader calls a token handler,
// and this one passes the keyword on to CreateType. It keeps only a reference, so it must not
// outlive the graphics object; ReadObjectList holds it on the stack.
class CGraphics::CTypeFactory : public CTokenHandler
{
public:
    explicit CTypeFactory(CGraphics& graphics) : _graphics(graphics) {}
    CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
    {
        return _graphics.CreateType(reader, iKey);
    }

private:
    CGraphics& _graphics;
};

namespace
{
template <typename T>
const CString& NameOf(const T& object)
{
    return object.GetName();
}

// The makers share one signature so that they fit the keyword table; those whose type needs no
// graphics object ignore the argument. Each call makes a new object that belongs to the caller.
CPersistent* NewSpriteType(CGraphics& graphics) { return new CSpriteType(&graphics); }
CPersistent* NewTextSpriteType(CGraphics& graphics) { return new CTextSpriteType(&graphics); }
CPersistent* NewResizeableSpriteType(CGraphics& graphics) { return new CResizeableSpriteType(&graphics); }
CPersistent* NewCorneredTileSpriteType(CGraphics& graphics) { return new CCorneredTileSpriteType(&graphics); }
CPersistent* NewLightType(CGraphics&) { return new CLightType(); }
CPersistent* NewBitmapFontType(CGraphics& graphics) { return new CBitmapFontType(&graphics); }
CPersistent* NewFontType(CGraphics& graphics) { return new CFontType(&graphics); }
CPersistent* NewArrowType(CGraphics& graphics) { return new CArrowType(&graphics); }
CPersistent* NewPrimitiveType(CGraphics& graphics) { return new CPrimitiveType(&graphics); }
CPersistent* NewPanelType(CGraphics& graphics) { return new CPanelType(&graphics); }
CPersistent* NewMapTextType(CGraphics& graphics) { return new CMapTextType(&graphics); }
CPersistent* NewAnimatedMapTextType(CGraphics& graphics) { return new CAnimatedMapTextType(&graphics); }
CPersistent* NewProgressBarType(CGraphics& graphics) { return new CProgressBarType(&graphics); }
CPersistent* NewProgressBar3dType(CGraphics& graphics) { return new CProgressBar3dType(&graphics); }
CPersistent* NewAnimatedMeshType(CGraphics&) { return new CAnimatedMeshType(); }
CPersistent* NewMeshType(CGraphics&) { return new CMeshType(); }
CPersistent* NewAnimatedType(CGraphics& graphics) { return new CAnimatedType(&graphics); }
CPersistent* NewFlareType(CGraphics& graphics) { return new CFlareType(&graphics); }
CPersistent* NewParticleType(CGraphics& graphics) { return new CParticleType(&graphics); }
}

// Must run before a description file is read, as CreateType knows only the keywords in the table.
// It goes through AddTypeMaker, so it also replaces a maker set earlier for one of these keywords.
void CGraphics::AddOwnTypeMakers()
{
    AddTypeMaker(_KEYWORD_SPRITETYPE_, &NewSpriteType);
    AddTypeMaker(_KEYWORD_TEXTSPRITETYPE_, &NewTextSpriteType);
    AddTypeMaker(_KEYWORD_RESIZEABLESPRITETYPE_, &NewResizeableSpriteType);
    AddTypeMaker(_KEYWORD_CORNEREDTILESPRITETYPE_, &NewCorneredTileSpriteType);
    AddTypeMaker(_KEYWORD_LIGHTTYPE_, &NewLightType);
    AddTypeMaker(_KEYWORD_BITMAPFONT_, &NewBitmapFontType);
    AddTypeMaker(_KEYWORD_FONT_, &NewFontType);
    AddTypeMaker(_KEYWORD_ARROWTYPE_, &NewArrowType);
    AddTypeMaker(_KEYWORD_PRIMITIVETYPE_, &NewPrimitiveType);
    AddTypeMaker(_KEYWORD_PANELTYPE_, &NewPanelType);
    AddTypeMaker(_KEYWORD_MAPTEXTTYPE_, &NewMapTextType);
    AddTypeMaker(_KEYWORD_ANIMATEDMAPTEXT_, &NewAnimatedMapTextType);
    AddTypeMaker(_KEYWORD_PROGRESSBARTYPE_, &NewProgressBarType);
    AddTypeMaker(_KEYWORD_PROGRESSBAR3DTYPE_, &NewProgressBar3dType);
    AddTypeMaker(_KEYWORD_ANIMATEDMESHTYPE_, &NewAnimatedMeshType);
    AddTypeMaker(_KEYWORD_MESHTYPE_, &NewMeshType);
    AddTypeMaker(_KEYWORD_ANIMATEDTYPE_, &NewAnimatedType);
    AddTypeMaker(_KEYWORD_FLARETYPE_, &NewFlareType);
    // A second keyword for the same class: both entries create a CFlareType.
    AddTypeMaker(_KEYWORD_GUNSMOKE_, &NewFlareType);
    AddTypeMaker(_KEYWORD_PARTICLETYPE_, &NewParticleType);
}

// Keeps one entry for each keyword: a later maker replaces the earlier one in place. A null maker
// is accepted and switches the keyword off, since CreateType passes over it.
void CGraphics::AddTypeMaker(std::uint32_t iKeyword, FTypeMaker pMaker)
{
    const auto it = std::find_if(_TypeMakers.begin(), _TypeMakers.end(),
                                 [&](const auto& entry) { return entry.first == iKeyword; });
    if (it != _TypeMakers.end())
        it->second = pMaker;
    else
        _TypeMakers.emplace_back(iKeyword, pMaker);
}

// A keyword without a maker goes to the plain token handler, the same way as one the table does
// not know. The caller owns a created object.
CPersistent* CGraphics::CreateType(CPersistentReader& reader, std::uint32_t iKeyword)
{
    for (const auto& entry : _TypeMakers)
        if (entry.first == iKeyword && entry.second != nullptr)
            return entry.second(*this);
    return CTokenHandler().HandleToken(reader, iKeyword);
}

// Reads entries up to the end of the block and appends them in file order. Names are not compared,
// so two entries of the same name both stay in the registry. An object of the wrong kind is
// reported and deleted, and reading goes on with the next entry.
template <typename T>
void CGraphics::ReadObjectList(CPersistentReader& reader, CRegistry<T>& registry)
{
    CTypeFactory factory(*this);
    while (!reader.AtBlockEnd())
    {
        // Set to null for each entry, so that one which creates nothing cannot be taken for the
        // object before it.
        CPersistent* pObject = nullptr;
        reader.ReadCreatedObject(pObject, factory);
        if (pObject == nullptr)
            continue;
        // Checks the kind of the created object, since the factory makes any type in any block: a
        // font inside the light types gives null here. A CLightType would pass this cast for
        // CObjectType, so the next test sorts it out.
        T* pTyped = dynamic_cast<T*>(pObject);
        // Light types are object types too, but only the light registry takes them.
        if constexpr (std::is_same_v<T, CObjectType>)
            if (dynamic_cast<CLightType*>(pObject) != nullptr)
                pTyped = nullptr;
        if (pTyped == nullptr)
        {
            // A light among the sprite types, say: it has no place in this registry.
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << reader.GetFileName() << "(" << reader.GetLineNumber() << "): a \"" << reader.GetKey().GetText()
                << "\" entry does not belong in this block and is dropped" << std::endl;
            // The object is in no registry yet, so this is the last pointer to it. Deleting pTyped
            // instead would do nothing, as it is null here.
            delete pObject;
            continue;
        }
        registry.emplace_back(NameOf(*pTyped), pTyped);
    }
    // The loop stops on the token that ends the block; stepping past it lets the caller go on with
    // what follows.
    reader.NextToken();
}

// The template's body is in this source file, so other source files can link only against the
// instantiations listed here. A registry of a further type used elsewhere needs its own line.
template void CGraphics::ReadObjectList<CObjectType>(CPersistentReader&, CRegistry<CObjectType>&);
template void CGraphics::ReadObjectList<CLightType>(CPersistentReader&, CRegistry<CLightType>&);
template void CGraphics::ReadObjectList<CMaterialInfo>(CPersistentReader&, CRegistry<CMaterialInfo>&);

// Works in two steps: the first switch lets only the five block keywords through and checks their
// value, the second picks the registry. A new block must be added to both: missing in the first it
// goes to the base class, missing in the second its entries land in the bitmap fonts.
void CGraphics::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const bool bBlock = reader.GetValue().Is(_TOKEN_OPEN_BRACE_);
    switch (iKey)
    {
    case _KEYWORD_SPRITETYPES_:
    case _KEYWORD_OBJECTTYPES_:
    case _KEYWORD_LIGHTTYPES_:
    case _KEYWORD_FONTS_:
    case _KEYWORD_BITMAPFONTS_:
        if (!bBlock)
        {
            // A block keyword whose value is not an opening brace is reported and its value
            // skipped, so that reading can go on at the next key. No registry is touched.
            reader.ReportMalformed();
            reader.SkipValue();
            return;
        }
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        return;
    }
    switch (iKey)
    {
    case _KEYWORD_SPRITETYPES_:
        ReadObjectList(reader, _SpriteTypes);
        break;
    case _KEYWORD_OBJECTTYPES_:
        ReadObjectList(reader, _ObjectTypes);
        break;
    case _KEYWORD_LIGHTTYPES_:
        ReadObjectList(reader, _LightTypes);
        break;
    case _KEYWORD_FONTS_:
        ReadObjectList(reader, _Fonts);
        break;
    // Only _KEYWORD_BITMAPFONTS_ can arrive here, as the first switch has returned for all other
    // keys.
    default:
        ReadObjectList(reader, _BitmapFonts);
        break;
    }
}
