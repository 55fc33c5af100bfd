// CInstantTextBoxType: the `instantTextBoxType` element type, a text drawn with its font
// every frame: font, localised initial text, size limits, position (a 32-bit pair, clamped
// to what the widget takes), border, fixed size flag, orientation and alignment. A
// `textureFile` key is accepted and changes nothing: the type has no texture.
#pragma once

#include "foundation/intpair.h"
#include "gui/guitexttype.h"

#include <cstdint>

class CGraphicsObject;
class CInstantTextBox;

class CInstantTextBoxType : public CGuiTextType
{
public:
    CInstantTextBoxType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CInstantTextBoxType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // An instant text box of the type's values under the parent object (the screen root for
    // null), its object keeping the area; not registered with the manager.
    CInstantTextBox* CreateWidget(CGuiManager* pManager, CGraphicsObject* pParent, const CIntPair& area);

    std::uint16_t GetMaxWidth() const { return _iMaxWidth; }
    std::uint16_t GetMaxHeight() const { return _iMaxHeight; }
    const CIntPair& GetPosition() const { return _Position; }
    const CIntPair& GetBorderSize() const { return _BorderSize; }
    bool IsFixedSize() const { return _bFixedSize; }
    std::int32_t GetFormat() const { return _iFormat; }

private:
    std::uint16_t _iMaxWidth;
    std::uint16_t _iMaxHeight;
    CIntPair _Position;
    CIntPair _BorderSize;
    bool _bFixedSize;
    std::int32_t _iFormat;          // 0 left, 1 right, 2 centre
};
