// CSpriteListButton: the multi-sprite button that windows make for their
// `multiSpriteButtonType` children. On top of its display object it can carry further
// sprites, named in the "sprites" entry of a property list (type names split at ';'), laid
// out in columns inside the button and switched to the button's state frame with it.
//
// Layout for n sprites of size (w, h) in a button of (W, H): k = H / h sprites a column (at
// least 1: a sprite taller than the button makes one row); sprite i stands in column i / k
// at x = s (i / k), s = (W - w) / (n / k) when n / k is at least 1, else 0, and in row
// k - i mod k counted from 1 at the top, so each column fills from its last row up. A sprite
// of no size, or of an unknown type, is not kept. Main thread only.
#pragma once

#include <vector>

#include "gui/multispritebutton.h"

class CSpriteListButton : public CMultiSpriteButton
{
public:
    CSpriteListButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager, const SButtonValues& values,
                      CGraphicsObject* pParent, std::int32_t iAreaWidth, std::int32_t iAreaHeight, bool bFlag);

    // The extra sprites of the list's "sprites" entry, which is added empty when missing.
    void ApplyProperties(CPropertyList& properties) override;
    // The extra sprites with the display object.
    void Show() override;
    void Hide() override;
    void ShowNormal() override;
    void ShowPressed() override;
    void ShowHover() override;
    void ShowDisabled() override;

    const std::vector<CGraphicsObject*>& GetExtraSprites() const { return _apSprites; }
    bool GetFlag() const { return _bFlag; }

protected:
    ~CSpriteListButton() override;

private:
    void ShowExtraFrame(std::uint16_t iFrame);

    bool _bFlag;                            // given at construction; kept only
    std::vector<CGraphicsObject*> _apSprites;   // the graphics object's, under the display object
};
