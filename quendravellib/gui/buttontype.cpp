#include "gui/buttontype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

namespace
{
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
    switch (iKey)
    {
    case _KEYWORD_DELAYEDTOOLTIPTEXT_: return !_sDelayedTooltipText.IsEmpty();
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
    if (!AreKeysSet(*this, INHERITABLE_KEYS) && !_sParent.IsEmpty())
    {
        const EWalkEnd eEnd =
            WalkParents<CButtonType>(registry, _sParent, [this](const CButtonType& from) { return CopyUnsetKeys(*this, from, INHERITABLE_KEYS); });
        if (eEnd != _WALK_COMPLETE_)
        {
            if (_sTooltipText.IsEmpty())
                _sTooltipText = "Please add Text";
            if (_sDelayedTooltipText.IsEmpty())
                _sDelayedTooltipText = "Please add Text To the delayTooltip";
        }
    }
    _iOrientation = ReadOrientation(_sOrientation);
}

CString CButtonType::GetParent() const
{
    return _sParent;
}
