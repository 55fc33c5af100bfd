// CPrimitiveType: the "primitiveType" entry of the objectTypes block: a water surface of a
// texture, a size and a position, whose objects are water objects. The "size" and
// "position" keys take lists of numbers; a key given again appends its numbers to the
// earlier ones. A missing size or position number reads as 0. The type holds its texture
// in the cache by name from Load to Unload and is never drawn or picked itself.
#pragma once

#include <vector>

#include "foundation/string.h"
#include "render/3dobjecttype.h"
#include "render/namedtexture.h"

class CGraphics;

class CPrimitiveType : public C3DObjectType
{
public:
    explicit CPrimitiveType(CGraphics* pGraphics);
    ~CPrimitiveType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Load(CGraphics* pGraphics) override;
    void Unload(CGraphics* pGraphics) override;
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iValue) override;
    float Pick(float fOriginX, float fOriginY, float fOriginZ, float fDirectionX, float fDirectionY,
               float fDirectionZ, CVector3* pHit, std::int32_t iMode) override;
    float GetHeightAt(float fX, float fZ) override;
    // A new water object with the first two size and first three position numbers.
    CGraphicsObject* CreateInstance() override;

    const CString& GetTextureFile() const;
    const std::vector<float>& GetSizeValues() const;
    const std::vector<float>& GetPositionValues() const;

    // The numbers of a list value appended to the vector; a token that is no number is
    // reported and skipped.
    static void ReadNumberList(CPersistentReader& reader, std::vector<float>& aValues);

private:
    CString _TextureFile;
    CGraphics* _pGraphics;             // owner
    std::vector<float> _SizeValues;
    std::vector<float> _PositionValues;
    CNamedTexture _Texture;            // held from Load to Unload
};

inline const CString& CPrimitiveType::GetTextureFile() const { return _TextureFile; }
inline const std::vector<float>& CPrimitiveType::GetSizeValues() const { return _SizeValues; }
inline const std::vector<float>& CPrimitiveType::GetPositionValues() const { return _PositionValues; }
