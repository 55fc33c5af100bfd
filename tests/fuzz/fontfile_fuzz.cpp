// Fuzz target of the bitmap font's descriptor reader (gfx/fonts/*.fnt, which mods supply),
// and of every text routine of the font on the input taken as a text, with a fixture font of
// a few glyphs, a blank, a kerning pair and a colour code, over the null render device.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/logtarget.h"
#include "foundation/nulllogtarget.h"
#include "render/bitmapfonttype.h"
#include "render/devicetexture.h"
#include "render/graphics.h"
#include "render/nullrenderdevice.h"
#include "render/rendersystem.h"
#include "render/vector3.h"
#include "shell/graphicssettings.h"
#include "shell/nullsystemfactory.h"

namespace
{
// Values are chosen for awkward layouts. Character 32 has an empty cell but still advances 3, and
// 255 has a negative offset and a negative advance, so a line can get narrower as it grows. The
// last kerning pair has a line feed, which has no glyph here, as its second character.
const char* const FIXTURE_FNT =
    "info face=\"Fixture\" size=8 bold=0 italic=0 charset=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=10 base=8 scaleW=8 scaleH=8 pages=1\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0\n"
    "char id=97 x=0 y=0 width=2 height=4 xoffset=0 yoffset=1 xadvance=5 page=0\n"
    "char id=98 x=2 y=0 width=2 height=4 xoffset=1 yoffset=1 xadvance=6 page=0\n"
    "char id=87 x=4 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=20 page=0\n"
    "char id=64 x=6 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=9 page=0\n"
    "char id=167 x=6 y=4 width=2 height=4 xoffset=0 yoffset=1 xadvance=9 page=0\n"
    "char id=255 x=6 y=4 width=2 height=4 xoffset=-3 yoffset=1 xadvance=-4 page=0\n"
    "kerning first=97 second=98 amount=-1\n"
    "kerning first=98 second=10 amount=-7\n";
}

// The same bytes are used twice, first as a descriptor, then as a text whose leading bytes also
// serve as layout parameters. Most results are dropped, since those calls only have to return; the
// two size checks trap when broken.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    // Built on the first input and kept for the whole process. The settings are static because the
    // graphics object receives their address and outlives this lambda.
    static CGraphics& graphics = *[] {
        InstallSystemFactory(new CNullSystemFactory());
        SetLogTarget(new CNullLogTarget());
        static CGraphicsSettings s_settings;
        s_settings.SetResolution(CIntPair(640, 480));
        return new CGraphics(nullptr, &s_settings, new CNullRenderSystem());
    }();
    // Needs the graphics object above, so the order of these two statics matters.
    static CBitmapFontType& font = *[] {
        auto* pFont = new CBitmapFontType(&graphics);
        const std::string sFixture(FIXTURE_FNT);
        CBitmapFontType::ReadDescriptor(sFixture.data(), sFixture.size(), pFont->GetGlyphs());
        CBitmapFontType::ClearColorCodes();
        return pFont;
    }();

    // The device's recording would grow over the whole run.
    static_cast<CNullRenderDevice*>(graphics.GetDevice())->ClearCalls();

    // The reader.
    {
        // A table of its own, so that the input never alters the fixture font and a failing text
        // reproduces without earlier inputs.
        CBitmapGlyphTable glyphs;
        CBitmapFontType::ReadDescriptor(reinterpret_cast<const char*>(pData), iSize, glyphs);
    }

    // The text routines; the first bytes choose widths, borders and placements.
    const auto Byte = [&](std::size_t i) { return i < iSize ? static_cast<std::int32_t>(pData[i]) : 0; };
    // The length is passed because the input has no terminating zero.
    const CString sText(reinterpret_cast<const char*>(pData), iSize);
    // Ranges from -16 to 239, so zero and negative widths are tried too; an empty input gives -16.
    const std::int32_t iWidth = Byte(0) - 16;
    // Each border lies between -4 and 11: a byte of 31 gives 15, then 11.
    const CIntPair border(Byte(1) % 16 - 4, Byte(2) % 16 - 4);
    font.GetTextWidth(sText);
    CPoint16Value size;
    font.MeasureTextBlock(sText, iWidth, 0, border, size);
    CString sFitted;
    font.FitText(sText, sFitted, iWidth, Byte(3), border);
    if (sFitted.Length() > sText.Length())
        __builtin_trap();
    StripColorCodes(sText);
    CIntPair area;
    font.DrawScreenText(sText, Byte(4) % 4, Byte(5) % 8, CIntPair(Byte(6), Byte(7)), CIntPair(iWidth, 0), border.x,
                        border.y, area);
    CIntPair textureSize;
    CIntPair box(Byte(8), Byte(9));
    CDeviceTexture* pTexture = font.CreateTextTexture(nullptr, textureSize, box, sText, nullptr, iWidth % 300,
                                                      Byte(10) % 64, border, Byte(11) % 3, (Byte(12) & 1) != 0, 0, false);
    // The texture may be null; otherwise this call owns a reference, which would pile up over the
    // run if not released.
    if (pTexture != nullptr)
        pTexture->Release();
    const CVector3 position(1.0f, 2.0f, 3.0f);
    const CVector3 up(0.0f, 1.0f, 0.0f);
    const CVector3 right(1.0f, 0.0f, 0.0f);
    font.DrawText3D(sText, Byte(13) % 3, iWidth, &position, &up, &right, 1.0f, 0.5f);
    // Room for six vertices of five floats per input byte: 3 bytes give 18 vertices, 90 floats.
    // The extra float keeps the buffer non-empty for an empty input.
    std::vector<float> afVertices(iSize * 6 * 5 + 1);
    if (font.BuildLabelVertices(afVertices.data(), sText, &position, &up, &right, 1.0f) > static_cast<std::int32_t>(iSize * 6))
        __builtin_trap();
    return 0;
}
