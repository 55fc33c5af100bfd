// The province manager's name texts: one per province in the block of its record, a mesh
// streamed in for at most one text a frame while its block is in view, 300 of them at a time,
// each fading in over 1.5 seconds. A block's drawn texts are kept as one vertex list with
// each text's alpha in its vertices, so that the text pass draws a block at once.
#include "maprender/provincemanager.h"

#include <algorithm>
#include <cmath>

#include "map/map.h"
#include "map/mappoint.h"
#include "map/provincetemplate.h"
#include "maprender/mapblock.h"
#include "maprender/provincegfx.h"
#include "render/bitmapfonttype.h"

namespace
{
// A longer name is drawn as its first 49 characters.
constexpr std::size_t LONGEST_NAME = 50;
}

// Rebuilds every block's text list from its province records. Text slots point at the elements of
// these lists, so no text may hold a slot when this runs: clearing and growing a list would leave
// the slots pointing at old memory.
void CProvinceManager::CreateProvinceTexts()
{
    for (std::int32_t iBlock = 0; iBlock < GetBlockCount(); ++iBlock)
    {
        CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
        const CVector3 centre = block._matrix.GetTranslation();
        block._aTexts.clear();
        for (const CProvinceGfx* pRecord : block._apRecords)
        {
            const CProvinceTemplate& province = *pRecord->GetTemplate();
            SProvinceText text;
            text._sText = province.GetName();
            text._iProvinceId = static_cast<std::uint32_t>(province.GetId());
            text._bVisible = true;
            text._iSlot = -1;
            text._iBlock = iBlock;
            // The point's y is the world's z. Positions are kept relative to the block's centre: a
            // point at x 1000 in a block centred at 960 gets 40.
            const CMapPoint& point = province._textPosition;
            // The interpolated height of the point one up and left is the drawn ground's.
            text._position = CVector3(point.x - centre.x, GetInterpolatedHeight(point.x - 1.0f, point.y - 1.0f),
                                      point.y - centre.z);
            text._fAngle = province._fTextRotation;
            text._fSize = province._fTextScale;
            block._aTexts.push_back(text);
        }
        block._bTextMeshDirty = true;
    }
}

void CProvinceManager::CreateTextBuffers()
{
    for (STextSlot& slot : _aTextSlots)
        slot = STextSlot{false, 0, 0.0, nullptr};
}

// A text's slot number and the slot's text pointer mirror each other, so both sides are cleared
// together. Marking the blocks dirty keeps later draws from trusting the emptied vertex lists.
void CProvinceManager::ReleaseTextBuffers()
{
    for (STextSlot& slot : _aTextSlots)
        slot = STextSlot{false, 0, 0.0, nullptr};
    for (const std::unique_ptr<CMapBlock>& pBlock : _apBlocks)
    {
        for (SProvinceText& text : pBlock->_aTexts)
        {
            text._iSlot = -1;
            text._afVertices.clear();
        }
        pBlock->_aTextVertices.clear();
        pBlock->_bTextMeshDirty = true;
    }
}

// Frees one block's slots for texts elsewhere. The slot's old alpha may stay, since BuildTextMesh
// sets it anew; a text that returns is built and faded in again.
void CProvinceManager::ReleaseTextSlots(CMapBlock& block)
{
    for (SProvinceText& text : block._aTexts)
        if (text._iSlot != -1)
        {
            _aTextSlots[text._iSlot]._bInUse = false;
            _aTextSlots[text._iSlot]._pText = nullptr;
            text._iSlot = -1;
            text._afVertices.clear();
            block._bTextMeshDirty = true;
        }
}

void CProvinceManager::UpdateProvinceTexts()
{
    const double fNow = Now();
    for (STextSlot& slot : _aTextSlots)
        if (slot._bInUse && slot._iAlpha < 255)
        {
            // 170 steps a second: after 0.5 seconds the alpha is 85, and after 1.5 it reaches 255.
            // From then on the slot is skipped, and its block is no longer rebuilt for it.
            slot._iAlpha = std::min(255, static_cast<std::int32_t>((fNow - slot._fStart) * 170.0));
            if (slot._pText != nullptr)
                _apBlocks[static_cast<std::size_t>(slot._pText->_iBlock)]->_bTextMeshDirty = true;
        }
    for (std::int32_t iBlock : _aiVisibleBlocks)
        for (SProvinceText& text : _apBlocks[static_cast<std::size_t>(iBlock)]->_aTexts)
        {
            if (text._iSlot != -1 || !text._bVisible)
                continue;
            for (std::int32_t iSlot = 0; iSlot < _TEXT_SLOTS_; ++iSlot)
                if (!_aTextSlots[iSlot]._bInUse)
                {
                    BuildTextMesh(text, iSlot);
                    break;
                }
            // Leaves after the first waiting text, whether or not a slot was free. That limits the
            // work to one mesh a frame, and with all slots taken the text waits until one is
            // released.
            return;
        }
}

void CProvinceManager::BuildTextMesh(SProvinceText& text, std::int32_t iSlot)
{
    STextSlot& slot = _aTextSlots[iSlot];
    text._iSlot = iSlot;
    slot._bInUse = true;
    // Once any text has been moved, new meshes start opaque, so a name being repositioned does not
    // fade in again after each move.
    slot._iAlpha = _bTextsMoved ? 255 : 0;
    slot._fStart = Now();
    slot._pText = &text;
    _apBlocks[static_cast<std::size_t>(text._iBlock)]->_bTextMeshDirty = true;

    // The two axes lie flat on the ground at right angles. Angle 0 gives right along x and up
    // along z; a quarter turn gives right along z and up along negative x.
    const CVector3 up(-std::sin(text._fAngle), 0.0f, std::cos(text._fAngle));
    const CVector3 right(std::cos(text._fAngle), 0.0f, std::sin(text._fAngle));
    const CString sText = text._sText.Length() > LONGEST_NAME ? text._sText.SubString(0, LONGEST_NAME - 1) : text._sText;
    // Room for the largest mesh at five floats a vertex, cut down below to what was written.
    // Without a bitmap font, or on a negative count, the list ends empty while the text keeps its
    // slot.
    text._afVertices.assign(_TEXT_VERTICES_ * 5, 0.0f);
    std::int32_t iCount = 0;
    if (CBitmapFontType* pFont = dynamic_cast<CBitmapFontType*>(_pFont))
        iCount = pFont->BuildLabelVertices(text._afVertices.data(), sText, &text._position, &up, &right,
                                           text._fSize * 0.5f);
    text._afVertices.resize(static_cast<std::size_t>(std::max(0, iCount)) * 5);
}

void CProvinceManager::BuildBlockTextMesh(CMapBlock& block)
{
    block._aTextVertices.clear();
    block._bTextMeshDirty = false;
    for (const SProvinceText& text : block._aTexts)
    {
        if (!text._bVisible || text._iSlot == -1 || _aTextSlots[text._iSlot]._iAlpha == 0)
            continue;
        // The alpha fills the top byte over white, so 85 gives 0x55FFFFFF; the text pass
        // multiplies this into the font texture.
        const std::uint32_t iColor = static_cast<std::uint32_t>(_aTextSlots[text._iSlot]._iAlpha) << 24 | 0x00FFFFFFu;
        for (std::size_t i = 0; i + 4 < text._afVertices.size(); i += 5)
        {
            const float* p = &text._afVertices[i];
            block._aTextVertices.push_back(CMapBlock::STextVertex{p[0], p[1], p[2], iColor, p[3], p[4]});
        }
    }
}

void CProvinceManager::MoveProvinceText(std::int32_t iId, const CMapPoint& point, float fAngle, float fSize)
{
    // Stays set from here on and makes BuildTextMesh skip the fade.
    _bTextsMoved = true;
    for (const std::unique_ptr<CMapBlock>& pBlock : _apBlocks)
    {
        const CVector3 centre = pBlock->_matrix.GetTranslation();
        for (SProvinceText& text : pBlock->_aTexts)
        {
            if (text._iProvinceId != static_cast<std::uint32_t>(iId))
                continue;
            // Giving up the slot is what triggers the rebuild: UpdateProvinceTexts picks up the
            // text as one without a slot once its block is in view.
            if (text._iSlot != -1)
            {
                _aTextSlots[text._iSlot]._bInUse = false;
                _aTextSlots[text._iSlot]._pText = nullptr;
                text._iSlot = -1;
                text._afVertices.clear();
            }
            // The text stays in its block, placed from that block's centre.
            text._position = CVector3(point.x - centre.x, GetInterpolatedHeight(point.x - 1.0f, point.y - 1.0f),
                                      point.y - centre.z);
            text._fAngle = fAngle;
            text._fSize = fSize;
            pBlock->_bTextMeshDirty = true;
        }
    }
}
