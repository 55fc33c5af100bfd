/*
 * Reads a water surface's description and turns it into water objects. Reading only collects the
 * texture name and the raw numbers; Load then takes the texture from the cache, and CreateInstance
 * picks the numbers out by index. The name must stay the same between Load and Unload, because the
 * texture is given back under it.
 */
#include "render/primitivetype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/token.h"
#include "render/graphics.h"
#include "render/texturehandler.h"
#include "render/waterobject.h"

namespace
{
// Lets a short list stand in for a full one: a size of just 4 yields 4 and then 0, with no read
// past the end.
float ValueAt(const std::vector<float>& aValues, std::size_t iIndex)
{
    return iIndex < aValues.size() ? aValues[iIndex] : 0.0f;
}
}

CPrimitiveType::CPrimitiveType(CGraphics* pGraphics) : _pGraphics(pGraphics) {}

CPrimitiveType::~CPrimitiveType() = default;

// Nothing is cleared first, and CreateInstance reads from the front, so with "1 2" followed by a
// second "3 4" the size stays 1 by 2.
void CPrimitiveType::ReadNumberList(CPersistentReader& reader, std::vector<float>& aValues)
{
    reader.ReadBareTokens([&](const CToken& token) {
        float fValue = 0.0f;
        if (token.GetFloat(fValue))
            aValues.push_back(fValue);
        else
            reader.ReportMalformed();
    });
}

void CPrimitiveType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TEXTUREFILE_:
        reader.ReadString(_TextureFile);
        break;
    case _KEYWORD_SIZE_:
        ReadNumberList(reader, _SizeValues);
        break;
    case _KEYWORD_POSITION_:
        ReadNumberList(reader, _PositionValues);
        break;
    default:
        C3DObjectType::HandleToken(reader, iKey);
        break;
    }
}

void CPrimitiveType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    // The cache comes from the stored graphics object, not the argument, so that Unload gives the
    // texture back to the one it was taken from.
    _Texture.Take(_pGraphics->GetTextureHandler(), _TextureFile);
}

void CPrimitiveType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    _Texture.Give(_pGraphics->GetTextureHandler(), _TextureFile);
}

void CPrimitiveType::Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t) {}

float CPrimitiveType::Pick(float, float, float, float, float, float, CVector3*, std::int32_t) { return -1.0f; }

float CPrimitiveType::GetHeightAt(float, float) { return -1.0f; }

CGraphicsObject* CPrimitiveType::CreateInstance()
{
    return new CWaterObject(this, _pGraphics, _pGraphics->GetDevice(), _TextureFile, &_pGraphics->GetTextureHandler(),
                            ValueAt(_SizeValues, 0), ValueAt(_SizeValues, 1), ValueAt(_PositionValues, 0),
                            ValueAt(_PositionValues, 1), ValueAt(_PositionValues, 2));
}
