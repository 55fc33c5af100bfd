// CButtonType: one button definition, read for the keywords `guiButtonType` and, nested in a
// window type, `multiSpriteButtonType` and `checkboxType`. It names the sprites of the
// button's states, the caption (localised when read) and its font (`origo` writes the same
// field as `buttonFont`), the tooltip box type and the two tooltip texts (kept as keys until
// a widget is made), the sounds, the shortcut, position, size, orientation and alignment
// (centred unless `format` says otherwise).
//
// Resolve inherits, from the `parent` chain, the tooltip texts and the quad texture sprite
// that are still empty (position is never inherited); when the chain ends before both
// texts are set, an empty one becomes "Please add Text" or "Please add Text To the
// delayTooltip". A type without a parent inherits nothing and gets no fallback text.
#pragma once

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "gui/guitype.h"

#include <cstdint>

class CButton;
class CCheckBox;
class CGraphicsObject;
class CMultiSpriteButton;
class CPlainButton;
class CPressButton;
class CSpriteListButton;

// What a button type hands to the widgets it makes: its values, the tooltip texts looked up
// in the GUI settings' language when the widget is made.
struct SButtonValues
{
    CString sSprite;                // quadTextureSprite
    CString sTooltip;               // the tooltip box's type
    CString sTooltipText;
    CString sDelayedTooltipText;
    CString sCaption;               // buttonText
    CString sFont;                  // buttonFont
    CPoint16 position;
    CPoint16 size;
    std::int32_t iOrientation = 0;
    std::int32_t iFormat = 2;
    CString sOverSound;
    CString sUpSound;
    CString sDownSound;
    CString sClickSound;
    CString sShortcut;              // a key name
};

class CButtonType : public CGuiType
{
public:
    CButtonType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CButtonType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    const CString& GetUpSprite() const { return _sUpSprite; }
    const CString& GetDownSprite() const { return _sDownSprite; }
    const CString& GetButtonFont() const { return _sButtonFont; }
    const CString& GetOverSprite() const { return _sOverSprite; }
    const CString& GetDisableSprite() const { return _sDissableSprite; }
    const CString& GetQuadTextureSprite() const { return _sQuadTextureSprite; }
    const CString& GetTooltip() const { return _sTooltip; }
    const CString& GetOverSound() const { return _sOverSound; }
    const CString& GetClickSound() const { return _sClickSound; }
    const CString& GetDownSound() const { return _sDownSound; }
    const CString& GetUpSound() const { return _sUpSound; }
    const CString& GetShortcut() const { return _sShortcut; }
    const CString& GetButtonText() const { return _sButtonText; }
    const CString& GetTooltipText() const { return _sTooltipText; }
    const CString& GetDelayedTooltipText() const { return _sDelayedTooltipText; }
    const CPoint16& GetPosition() const { return _Position; }
    const CString& GetOrientationKeyword() const { return _sOrientation; }
    std::int32_t GetOrientation() const { return _iOrientation; }
    const CIntPair& GetSize() const { return _Size; }
    std::int32_t GetFormat() const { return _iFormat; }

    // The values for a widget, the tooltip texts localised now.
    SButtonValues GetWidgetValues() const;
    // The widgets of the type under a parent graphics object (the screen root for null),
    // placed in an area of the size where they take an orientation; not registered.
    CButton* CreateButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent);
    CCheckBox* CreateCheckBox(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                              std::int32_t iAreaWidth, std::int32_t iAreaHeight);
    CMultiSpriteButton* CreateMultiSpriteButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                                                std::int32_t iAreaWidth, std::int32_t iAreaHeight);
    CSpriteListButton* CreateSpriteListButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                                              std::int32_t iAreaWidth, std::int32_t iAreaHeight);
    CPlainButton* CreatePlainButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent);
    CPressButton* CreatePressButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent);

    // Whether an inheritable key counts as set, and its value copied from another type.
    bool IsKeySet(std::uint32_t iKey) const;
    void CopyKey(std::uint32_t iKey, const CButtonType& from);

private:

    CString _sUpSprite;
    CString _sDownSprite;
    CString _sButtonFont;           // also key origo
    CString _sOverSprite;
    CString _sDissableSprite;
    CString _sQuadTextureSprite;    // one frame per state
    CString _sTooltip;              // the tooltip box's type; "NOTOOLTIP" or empty: none
    CString _sParent;
    CString _sOverSound;
    CString _sClickSound;
    CString _sDownSound;
    CString _sUpSound;
    CString _sShortcut;
    CString _sButtonText;           // localised when read
    CString _sTooltipText;          // a localisation key
    CString _sDelayedTooltipText;   // a localisation key
    CPoint16 _Position;
    CString _sOrientation;          // "UPPER_LEFT" unless read
    std::int32_t _iOrientation;     // set by Resolve
    CIntPair _Size;
    std::int32_t _iFormat;          // 2: centre
};
