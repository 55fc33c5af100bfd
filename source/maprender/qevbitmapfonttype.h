// CQevBitmapFontType: the game's "bitmapfont", the engine's bitmap font with its two inline
// icons drawn: after "@" the three letters of a country tag show that country's flag from
// the flag atlas, 23 x 11 pixels with its top edge 3 pixels below the pen, and 0xA4 shows
// the gold coin "gfx/interface/icon_gold.tga", 15 x 15 pixels hanging below the pen. The
// -0.5 of the corners puts texels on pixels.
//
// A tag the country database does not know draws no icon (the atlas would show its first
// country's flag for it); the text routines still move the pen past it. Each icon binds its
// own texture and vertex format, which the text routines set again after it.
// Main thread only.
#pragma once

#include <cstdint>

#include "render/bitmapfonttype.h"
#include "render/spritevertex.h"

class CFlagAtlas;

class CQevBitmapFontType : public CBitmapFontType
{
public:
    static constexpr const char* _GOLD_ICON_ = "gfx/interface/icon_gold.tga";

    CQevBitmapFontType(CGraphics* pGraphics, const CFlagAtlas* pAtlas);
    ~CQevBitmapFontType() override;

    void DrawTagIcon(const char* pTag, std::int32_t x, std::int32_t y) override;
    void DrawCurrencyIcon(std::int32_t iUnused, std::int32_t x, std::int32_t y) override;

    // The flag's fan at the pen for the cell (u, v) to (u + 1 / columns, v + 1 / rows).
    static void BuildFlagIcon(std::int32_t x, std::int32_t y, float fU, float fV, float fUEnd, float fVEnd,
                              CSpriteVertex aVertices[4]);
    // The coin's fan at the pen.
    static void BuildGoldIcon(std::int32_t x, std::int32_t y, CSpriteVertex aVertices[4]);

    std::int32_t GetGoldTextureId() const;

private:
    CGraphics* _pQevGraphics;        // not owned
    const CFlagAtlas* _pAtlas;       // not owned
    std::int32_t _iGoldTexture;      // -1 none
};

inline std::int32_t CQevBitmapFontType::GetGoldTextureId() const { return _iGoldTexture; }
