/*
 * Reads the keys of a mesh button type, fills its gaps from parent types and makes buttons from
 * the result. The steps depend on their order: HandleToken fills the fields, Resolve needs the
 * parents in the registry, and CreateWidget uses whatever the fields hold by then. An empty string
 * is the only mark of an unset key.
 */
#include "gui/3dbuttontype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/3dbutton.h"

namespace
{
    // The keys Resolve looks at. A key added here needs a case in both IsKeySet and CopyKey:
    // without them it would count as unset for good and nothing would be copied for it. The
    // texture file is not listed, so a type has only the one it read itself.
    const std::uint32_t INHERITABLE_KEYS[] = {_KEYWORD_BUTTONMESH_, _KEYWORD_PARENT_,     _KEYWORD_TOOLTIPTEXT_,
                                              _KEYWORD_POSITION_,   _KEYWORD_DELAYEDTOOLTIPTEXT_, _KEYWORD_TOOLTIP_,
                                              _KEYWORD_BUTTONTEXT_, _KEYWORD_BUTTONFONT_, _KEYWORD_3DPOSITION_};
}

C3dButtonType::C3dButtonType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _af3dPosition{0.0f, 0.0f, 0.0f}
{
}

C3dButtonType::~C3dButtonType() = default;

void C3dButtonType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TEXTUREFILE_: ReadTextureFile(reader, _sTextureFile); break;
    case _KEYWORD_POSITION_: reader.ReadObject(_Position); break;
    case _KEYWORD_PARENT_: reader.ReadString(_sParent); break;
    case _KEYWORD_TOOLTIP_: reader.ReadString(_sTooltip); break;
    case _KEYWORD_TOOLTIPTEXT_: reader.ReadString(_sTooltipText); break;
    case _KEYWORD_DELAYEDTOOLTIPTEXT_: reader.ReadString(_sDelayedTooltipText); break;
    case _KEYWORD_BUTTONMESH_: reader.ReadString(_sButtonMesh); break;
    case _KEYWORD_BUTTONTEXT_: reader.ReadString(_sButtonText); break;
    case _KEYWORD_BUTTONFONT_: reader.ReadString(_sButtonFont); break;
    case _KEYWORD_3DPOSITION_: reader.ReadFloat3(_af3dPosition); break;
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

// Nothing records whether a position was read, and zeros are a valid position, so both positions
// answer true and a parent's never replace them. A string given as empty in the file cannot be
// told from one left out, and is inherited.
bool C3dButtonType::IsKeySet(std::uint32_t iKey) const
{
    switch (iKey)
    {
    case _KEYWORD_POSITION_:
    case _KEYWORD_3DPOSITION_: return true;
    case _KEYWORD_TEXTUREFILE_: return !_sTextureFile.IsEmpty();
    case _KEYWORD_PARENT_: return !_sParent.IsEmpty();
    case _KEYWORD_TOOLTIP_: return !_sTooltip.IsEmpty();
    case _KEYWORD_TOOLTIPTEXT_: return !_sTooltipText.IsEmpty();
    case _KEYWORD_DELAYEDTOOLTIPTEXT_: return !_sDelayedTooltipText.IsEmpty();
    case _KEYWORD_BUTTONMESH_: return !_sButtonMesh.IsEmpty();
    case _KEYWORD_BUTTONTEXT_: return !_sButtonText.IsEmpty();
    case _KEYWORD_BUTTONFONT_: return !_sButtonFont.IsEmpty();
    default: return false;
    }
}

// Copies without asking whether the key is already set here; a caller that must keep its own
// values checks IsKeySet first.
void C3dButtonType::CopyKey(std::uint32_t iKey, const C3dButtonType& from)
{
    switch (iKey)
    {
    case _KEYWORD_BUTTONMESH_: _sButtonMesh = from._sButtonMesh; break;
    case _KEYWORD_PARENT_: _sParent = from._sParent; break;
    case _KEYWORD_TOOLTIPTEXT_: _sTooltipText = from._sTooltipText; break;
    case _KEYWORD_POSITION_: _Position = from._Position; break;
    case _KEYWORD_DELAYEDTOOLTIPTEXT_: _sDelayedTooltipText = from._sDelayedTooltipText; break;
    case _KEYWORD_TOOLTIP_: _sTooltip = from._sTooltip; break;
    case _KEYWORD_BUTTONTEXT_: _sButtonText = from._sButtonText; break;
    case _KEYWORD_BUTTONFONT_: _sButtonFont = from._sButtonFont; break;
    case _KEYWORD_3DPOSITION_:
        for (int i = 0; i < 3; ++i)
            _af3dPosition[i] = from._af3dPosition[i];
        break;
    default: break;
    }
}

void C3dButtonType::Resolve(const CGuiTypeMap& registry)
{
    // Leaving here also skips the placeholder texts below, so a type without a parent may keep an
    // empty tooltip.
    if (AreKeysSet(*this, INHERITABLE_KEYS) || _sParent.IsEmpty())
        return;
    const EWalkEnd eEnd = WalkParents<C3dButtonType>(
        registry, _sParent, [this](const C3dButtonType& from) { return CopyUnsetKeys(*this, from, INHERITABLE_KEYS); });
    // Placeholders are for a walk that ended with gaps. If the parent gives a tooltip but neither
    // text, the tooltip is the parent's and both texts become placeholders. Mesh, caption and font
    // get none and stay empty.
    if (eEnd == _WALK_COMPLETE_)
        return;
    if (_sTooltip.IsEmpty())
        _sTooltip = "NOTOOLTIP";
    if (_sTooltipText.IsEmpty())
        _sTooltipText = "Please add Text";
    if (_sDelayedTooltipText.IsEmpty())
        _sDelayedTooltipText = "Please add Text To the delayTooltip";
}

CString C3dButtonType::GetParent() const
{
    return _sParent;
}

// The object stands at the 3D position; the screen position is only handed on for the button to
// remember. The caption is localised once, so a button already made does not follow a later change
// of the type.
C3dButton* C3dButtonType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene)
{
    return new C3dButton(this, pGraphics, pManager, _sButtonMesh, pScene, _Position, _af3dPosition,
                         LocaliseText(_sButtonText, "3dbuttontype", 0), _sButtonFont);
}
