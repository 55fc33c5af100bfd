// CMaskedShield: one shield of a CMaskedShieldType on the screen, a sprite group that shows
// its country's flag through the type's mask, with the frame over it. The country is set by
// its index (SetOwner, which the interface calls with a country index; GetOwner answers it)
// and its tag comes from the country database; an index the database does not know gives
// the null tag, which the atlas shows as its first cell. Depth tests and writes are off while
// it draws and come back as they were. Main thread only.
#pragma once

#include "database/countrytag.h"
#include "foundation/intpair.h"
#include "render/spritegroup.h"
#include "render/vector4.h"

class CFlagAtlas;
class CMaskedShieldType;

class CMaskedShield : public CSpriteGroup
{
public:
    CMaskedShield(CGraphics* pGraphics, const CCountryTag& country, CMaskedShieldType* pType, const CFlagAtlas* pAtlas,
                  const CPoint16Value& referenceSize);
    // The shield of "SWE".
    CMaskedShield(CGraphics* pGraphics, CMaskedShieldType* pType, const CFlagAtlas* pAtlas,
                  const CPoint16Value& referenceSize);
    ~CMaskedShield() override;

    // The frame argument is the button state that picks the effect's technique.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    void SetOwner(std::int32_t iCountryIndex) override;
    std::int32_t GetOwner() override;

    const CCountryTag& GetCountry() const;
    CMaskedShieldType* GetShieldType() const;
    // (columns, rows, u, v) of the country's cell of the atlas.
    CVector4 GetFlagCoords() const;

    // The frame's fan of the size, the texture's share gu, gv of the image.
    static void BuildFrameQuad(const CIntPair& frameSize, struct CSpriteVertex aVertices[4]);

private:
    CMaskedShieldType* _pShieldType;   // not owned
    CCountryTag _Country;
    const CFlagAtlas* _pAtlas;         // not owned
    std::int32_t _iCountryIndex;
};

inline const CCountryTag& CMaskedShield::GetCountry() const { return _Country; }
inline CMaskedShieldType* CMaskedShield::GetShieldType() const { return _pShieldType; }
