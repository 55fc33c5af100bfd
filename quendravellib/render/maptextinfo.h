// CMapTextInfo: one floating text as the interface files describe it in a `textblock`
// block: colour, font name, text, placement rectangle and alignment. Only read and copied,
// never saved: Write gives an empty block.
//
// Reading `position` keeps the far corner in place (the size shrinks or grows by the move),
// reading `size` sets the size alone, so the two keys' order matters. `format` takes the
// keywords `centre`, `right` and `left`; any other value leaves it. Keys it does not know
// are skipped without a message.
#pragma once

#include "foundation/intpair.h"
#include "foundation/intrect.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "render/color.h"

#include <cstdint>

class CMapTextInfo : public CPersistent
{
public:
    // White, no font and no text, an empty rectangle at 0, 0, left aligned.
    CMapTextInfo();
    CMapTextInfo(const CString& sText, const CIntRect& rect, const CString& sFont, const CColor& color,
                 std::int32_t iFormat);
    ~CMapTextInfo() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CColor& GetColor() const { return _Color; }
    const CString& GetFont() const { return _sFont; }
    const CString& GetText() const { return _sText; }
    const CIntPair& GetPosition() const { return _Position; }
    const CIntPair& GetSize() const { return _Size; }
    CIntRect GetRect() const { return CIntRect(_Position, _Size); }
    void SetText(const CString& sText) { _sText = sText; }
    // 0 left, 1 right, 2 centre.
    std::int32_t GetFormat() const { return _iFormat; }

private:
    CColor _Color;          // key color
    CString _sFont;         // the font the consumer draws with
    CString _sText;
    CIntPair _Position;     // top-left corner
    CIntPair _Size;         // extent from the position
    std::int32_t _iFormat;  // alignment
};
