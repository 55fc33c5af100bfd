/*
 * Turns a button definition into values and makes widgets from them. HandleToken stores what the
 * reader delivers, one key at a time; Resolve then fills the gaps from the parent types and
 * converts the orientation keyword to its number. The Create methods come last: they hand the
 * finished values to a new widget, so one made before Resolve would get the orientation 0 and miss
 * the inherited texts and sprite.
 */
#include "gui/buttontype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/multispritebutton.h"
#include "gui/plainbutton.h"
#include "gui/pressbutton.h"
#include "gui/spritelistbutton.h"

namespace
{
    // The keys Resolve asks about. Each needs a case in both IsKeySet and CopyKey: without the
    // first it counts as unset for good, without the second nothing is copied for it.
    const std::uint32_t INHERITABLE_KEYS[] = {_KEYWORD_DELAYEDTOOLTIPTEXT_, _KEYWORD_POSITION_, _KEYWORD_TOOLTIPTEXT_,
                                              _KEYWORD_PARENT_, _KEYWORD_QUADTEXTURESPRITE_};
}

CButtonType::CButtonType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _sOrientation("UPPER_LEFT"), _iOrientation(0), _iFormat(2)
{
}

CButtonType::~CButtonType() = default;

void CButtonType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UPSPRITE_: reader.ReadString(_sUpSprite); break;
    case _KEYWORD_DOWNSPRITE_: reader.ReadString(_sDownSprite); break;
    case _KEYWORD_BUTTONFONT_:
    // Both keys fill one field, so when a definition writes both, the one read last stands.
    case _KEYWORD_ORIGO_: reader.ReadString(_sButtonFont); break;
    case _KEYWORD_OVERSPRITE_: reader.ReadString(_sOverSprite); break;
    case _KEYWORD_DISSABLESPRITE_: reader.ReadString(_sDissableSprite); break;
    case _KEYWORD_QUADTEXTURESPRITE_: reader.ReadString(_sQuadTextureSprite); break;
    case _KEYWORD_TOOLTIP_: reader.ReadString(_sTooltip); break;
    case _KEYWORD_PARENT_: reader.ReadString(_sParent); break;
    case _KEYWORD_OVERSOUND_: reader.ReadString(_sOverSound); break;
    case _KEYWORD_CLICKSOUND_: reader.ReadString(_sClickSound); break;
    case _KEYWORD_DOWNSOUND_: reader.ReadString(_sDownSound); break;
    case _KEYWORD_UPSOUND_: reader.ReadString(_sUpSound); break;
    case _KEYWORD_SHORTCUT_: reader.ReadString(_sShortcut); break;
    // Localised here, while the tooltip texts are localised in GetWidgetValues: a language change
    // after loading reaches the tooltips of new widgets but not their captions.
    case _KEYWORD_BUTTONTEXT_: ReadLocalisedText(reader, "buttontype", _sButtonText); break;
    case _KEYWORD_TOOLTIPTEXT_: reader.ReadString(_sTooltipText); break;
    case _KEYWORD_DELAYEDTOOLTIPTEXT_: reader.ReadString(_sDelayedTooltipText); break;
    case _KEYWORD_POSITION_: reader.ReadObject(_Position); break;
    case _KEYWORD_ORIENTATION_: reader.ReadString(_sOrientation); break;
    case _KEYWORD_SIZE_: ReadPair16(reader, _Size); break;
    case _KEYWORD_FORMAT_: ReadFormat(reader, _iFormat); break;
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

bool CButtonType::IsKeySet(std::uint32_t iKey) const
{
    // For the strings, set means not empty, so a definition that writes an empty text still
    // inherits one.
    switch (iKey)
    {
    case _KEYWORD_DELAYEDTOOLTIPTEXT_: return !_sDelayedTooltipText.IsEmpty();
    // Nothing records whether a position was read, and it has no empty value to test as the
    // strings have, so it counts as set even when the definition leaves it out.
    case _KEYWORD_POSITION_: return true;
    case _KEYWORD_TOOLTIPTEXT_: return !_sTooltipText.IsEmpty();
    case _KEYWORD_PARENT_: return !_sParent.IsEmpty();
    case _KEYWORD_QUADTEXTURESPRITE_: return !_sQuadTextureSprite.IsEmpty();
    default: return false;
    }
}

void CButtonType::CopyKey(std::uint32_t iKey, const CButtonType& from)
{
    switch (iKey)
    {
    case _KEYWORD_DELAYEDTOOLTIPTEXT_: _sDelayedTooltipText = from._sDelayedTooltipText; break;
    case _KEYWORD_POSITION_: _Position = from._Position; break;
    case _KEYWORD_TOOLTIPTEXT_: _sTooltipText = from._sTooltipText; break;
    case _KEYWORD_PARENT_: _sParent = from._sParent; break;
    case _KEYWORD_QUADTEXTURESPRITE_: _sQuadTextureSprite = from._sQuadTextureSprite; break;
    default: break;
    }
}

void CButtonType::Resolve(const CGuiTypeMap& registry)
{
    // Skipped when nothing is missing or there is no parent to ask. The parent key itself is not
    // empty past this test and so counts as set. Example: a type with its own tooltip text but no
    // delayed text keeps the first and takes only the second from its parent.
    if (!AreKeysSet(*this, INHERITABLE_KEYS) && !_sParent.IsEmpty())
    {
        const EWalkEnd eEnd =
            WalkParents<CButtonType>(registry, _sParent, [this](const CButtonType& from) { return CopyUnsetKeys(*this, from, INHERITABLE_KEYS); });
        if (eEnd != _WALK_COMPLETE_)
        {
            // Each text is tested on its own, because the walk also looks for the sprite and can
            // fall short on that alone. A missing sprite gets no fallback and stays empty.
            if (_sTooltipText.IsEmpty())
                _sTooltipText = "Please add Text";
            if (_sDelayedTooltipText.IsEmpty())
                _sDelayedTooltipText = "Please add Text To the delayTooltip";
        }
    }
    // Outside the parent test, since a type without a parent needs its orientation number too.
    _iOrientation = ReadOrientation(_sOrientation);
}

CString CButtonType::GetParent() const
{
    return _sParent;
}

SButtonValues CButtonType::GetWidgetValues() const
{
    SButtonValues values;
    values.sSprite = _sQuadTextureSprite;
    values.sTooltip = _sTooltip;
    values.sTooltipText = LocaliseText(_sTooltipText, "buttontype", 0);
    values.sDelayedTooltipText = LocaliseText(_sDelayedTooltipText, "buttontype", 0);
    values.sCaption = _sButtonText;
    values.sFont = _sButtonFont;
    values.position = _Position;
    // The casts keep the low 16 bits: -1 becomes 65535, which is -1 again for code that reads the
    // side as signed.
    values.size = CPoint16(static_cast<std::uint16_t>(_Size.x), static_cast<std::uint16_t>(_Size.y));
    values.iOrientation = _iOrientation;
    values.iFormat = _iFormat;
    values.sOverSound = _sOverSound;
    values.sUpSound = _sUpSound;
    values.sDownSound = _sDownSound;
    values.sClickSound = _sClickSound;
    values.sShortcut = _sShortcut;
    return values;
}

// Takes the sprite, tooltip box type and position straight from the fields rather than through
// GetWidgetValues, so no text is localised for it. The destructor of CButton is protected, so the
// caller cannot delete the result directly.
CButton* CButtonType::CreateButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent)
{
    return new CButton(this, pGraphics, pManager, _sQuadTextureSprite, _sTooltip, _Position, pParent);
}

CCheckBox* CButtonType::CreateCheckBox(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent,
                                       std::int32_t iAreaWidth, std::int32_t iAreaHeight)
{
    return new CCheckBox(this, pGraphics, pManager, GetWidgetValues(), pParent, iAreaWidth, iAreaHeight);
}

CMultiSpriteButton* CButtonType::CreateMultiSpriteButton(CGraphics* pGraphics, CGuiManager* pManager,
                                                         CGraphicsObject* pParent, std::int32_t iAreaWidth,
                                                         std::int32_t iAreaHeight)
{
    return new CMultiSpriteButton(this, pGraphics, pManager, GetWidgetValues(), pParent, iAreaWidth, iAreaHeight);
}

CSpriteListButton* CButtonType::CreateSpriteListButton(CGraphics* pGraphics, CGuiManager* pManager,
                                                       CGraphicsObject* pParent, std::int32_t iAreaWidth,
                                                       std::int32_t iAreaHeight)
{
    return new CSpriteListButton(this, pGraphics, pManager, GetWidgetValues(), pParent, iAreaWidth, iAreaHeight, false);
}

// This widget and the press button are given no area size, unlike the three above, though the
// values still carry the orientation.
CPlainButton* CButtonType::CreatePlainButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent)
{
    return new CPlainButton(this, pGraphics, pManager, GetWidgetValues(), pParent);
}

CPressButton* CButtonType::CreatePressButton(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent)
{
    return new CPressButton(this, pGraphics, pManager, GetWidgetValues(), pParent);
}
