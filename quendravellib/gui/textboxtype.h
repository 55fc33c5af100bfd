// CTextBoxType: the `textBoxType` element type, a text laid out once into a texture: its
// position, background texture, font, localised initial text, size limits, border, fixed
// size flag, orientation and alignment, and the extra text blocks of its `textblock` keys
// in file order. A text block that does not read is dropped with "Error reading textblock
// in file " and the file name; the blocks before it stay. The type owns its text blocks.
#pragma once

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/point16.h"
#include "gui/guitexttype.h"

#include <cstdint>

class CGraphicsObject;
class CMapTextInfo;
class CTextBox;

class CTextBoxType : public CGuiTextType
{
public:
    CTextBoxType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CTextBoxType() override;
    CTextBoxType(const CTextBoxType&) = delete;
    CTextBoxType& operator=(const CTextBoxType&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A text box of the type's values, placed in an area of the size under the parent
    // object (the screen root for null); not registered with the manager.
    CTextBox* CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                           std::int32_t iAreaWidth, std::int32_t iAreaHeight);

    const CPoint16& GetPosition() const { return _Position; }
    const CString& GetTextureFile() const { return _sTextureFile; }
    std::uint16_t GetMaxWidth() const { return _iMaxWidth; }
    std::uint16_t GetMaxHeight() const { return _iMaxHeight; }
    const CIntPair& GetBorderSize() const { return _BorderSize; }
    bool IsFixedSize() const { return _bFixedSize; }
    std::int32_t GetFormat() const { return _iFormat; }
    const CList<CMapTextInfo*>& GetTextBlocks() const { return _TextBlocks; }

private:
    CPoint16 _Position;
    CString _sTextureFile;          // background
    std::uint16_t _iMaxWidth;
    std::uint16_t _iMaxHeight;
    CIntPair _BorderSize;           // the widget takes it as 16-bit
    bool _bFixedSize;
    std::int32_t _iFormat;          // 0 left, 1 right, 2 centre
    CList<CMapTextInfo*> _TextBlocks;   // owned, in file order
};
