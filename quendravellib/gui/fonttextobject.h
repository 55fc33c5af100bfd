// CFontTextObject: a node of the interface's screen tree that draws one string with a font
// of the graphics object inside a box, every frame (no texture is made for it). The instant
// text box shows its text with it.
//
// The position is in pixels from the parent's corner: the parent's offset (its world
// translation, truncated) is added when the object is drawn, and the font places the text
// in the box by the orientation and alignment. A box side of 0 given at construction is
// 200. With wrapping on, every new text is fitted into the box by the font. Without a font
// (an unknown name) nothing is drawn and the size is the box's.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/containerobject.h"

class CGraphics;
class CMaterialInfo;

class CFontTextObject : public CContainerObject
{
public:
    static constexpr std::int32_t _DEFAULT_BOX_ = 200;

    CFontTextObject(CGraphics* pGraphics, const CString& sFontName, const CIntPair& position, std::int32_t iBoxWidth,
                    std::int32_t iBoxHeight, const CString& sText, const CIntPair& textOffset, std::int32_t iFormat,
                    std::int32_t iOrientation, const CIntPair& area, bool bWrap);
    ~CFontTextObject() override;

    // The text in the box at the parent's offset, in the object's colour when one is set.
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    // 1.0 strictly inside the box where it was last drawn, else 0.0.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    // Kept as given; the local matrix stays the identity.
    void SetPosition(const CIntPair& position) override;
    CVector2 GetPosition() override;
    // The text's measured block, but at least the box, per side.
    CPoint16Value GetSize() override;
    // A font replaces the font; the format is kept; then the text as SetString.
    void SetText(CGraphics* pGraphics, const CString& sText, CMaterialInfo* pFont, std::int32_t iFormat) override;
    CSpriteTypeBase* GetType() override;

    void SetString(const CString& sText);
    const CString& GetString() const { return _sText; }
    void SetWidth(std::int32_t iWidth) { _iBoxWidth = iWidth; }
    void SetHeight(std::int32_t iHeight) { _iBoxHeight = iHeight; }
    std::int32_t GetWidth() const { return _iBoxWidth; }
    std::int32_t GetHeight() const { return _iBoxHeight; }
    std::int32_t GetFormat() const { return _iFormat; }
    std::int32_t GetOrientation() const { return _iOrientation; }
    const CIntPair& GetArea() const { return _Area; }
    CMaterialInfo* GetFont() const { return _pFont; }

private:
    CGraphics* _pGraphics;          // not owned
    CString _sText;
    CIntPair _Position;             // from the parent's corner
    CIntPair _TextOffset;           // the border handed to the font
    std::int32_t _iBoxWidth;
    std::int32_t _iBoxHeight;
    std::int32_t _iOrientation;
    std::int32_t _iFormat;          // 0 left, 1 right, 2 centre
    CIntPair _Area;                 // the area the owner places it in; kept only
    bool _bWrap;
    CMaterialInfo* _pFont;          // not owned; may be null
    CIntPair _DrawPosition;         // where it was last drawn, the parent's offset added
};
