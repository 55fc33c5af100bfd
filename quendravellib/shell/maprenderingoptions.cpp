/*
 * Keeps the drawing choices twice, as booleans for the settings and as bits for the renderer. The
 * setters change both together, whereas reading fills only the booleans and relies on PostRead to
 * bring the bits into line.
 */
#include "shell/maprenderingoptions.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CMapRenderingOptions::CMapRenderingOptions()
    : _bRenderTrees(true), _bShadows(false), _iLayers(0xFFFFu), _iLayerMask(0xFFFFu), _iMapMode(0), _bOnMap(true)
{
}

CMapRenderingOptions::~CMapRenderingOptions() = default;

void CMapRenderingOptions::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteBool(_KEYWORD_RENDERTREES_, _bRenderTrees);
    writer.WriteBool(_KEYWORD_ONMAP_, _bOnMap);
}

void CMapRenderingOptions::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_RENDERTREES_:
        reader.ReadBool(_bRenderTrees);
        break;
    case _KEYWORD_ONMAP_:
        reader.ReadBool(_bOnMap);
        break;
    default:
        reader.SkipValue();
        break;
    }
}

void CMapRenderingOptions::PostRead()
{
    // Has to run after the tokens are read, or the bits keep their earlier values. From 0xFFFF,
    // with trees and shadows off and on map true, the flags become 0xFFFA.
    SetLayerBit(_LAYER_TREES_, _bRenderTrees);
    SetLayerBit(_LAYER_SHADOWS_, _bShadows);
    SetLayerBit(_LAYER_ON_MAP_, _bOnMap);
}

void CMapRenderingOptions::SetLayerBit(std::uint32_t iBit, bool bValue)
{
    if (bValue)
        _iLayers |= iBit;
    else
        _iLayers &= ~iBit;
}

void CMapRenderingOptions::SetRenderTrees(bool bValue)
{
    _bRenderTrees = bValue;
    SetLayerBit(_LAYER_TREES_, bValue);
}

void CMapRenderingOptions::SetShadows(bool bValue)
{
    _bShadows = bValue;
    SetLayerBit(_LAYER_SHADOWS_, bValue);
}

void CMapRenderingOptions::SetOnMap(bool bValue)
{
    _bOnMap = bValue;
    SetLayerBit(_LAYER_ON_MAP_, bValue);
}

void CMapRenderingOptions::ToggleLayers(std::uint32_t iMask)
{
    // Toggling 0x1 turns 0xFFFF into 0xFFFE, and a second call restores it. The trees boolean is
    // then refreshed because WriteMembers saves it, not the bit.
    _iLayers ^= iMask;
    _bRenderTrees = (_iLayers & _LAYER_TREES_) != 0;
}
