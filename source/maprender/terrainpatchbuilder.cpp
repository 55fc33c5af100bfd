/*
 * Build marks flat neighbours as joined in a grid over the cells' bounding box, level by level
 * from 2 x 2 blocks upwards, and then turns the marks into quads through AddQuad. The grid entries
 * point into the builder's own copy of the cells, which must stay unchanged while Build runs.
 * Rough cells bypass the grid and are written first. The buffers are appended to and not cleared,
 * so a second Build would add every quad again.
 */
#include "maprender/terrainpatchbuilder.h"

#include <algorithm>
#include <cassert>

namespace
{
    // One position of the cells' bounding box while the flat cells are merged.
    struct SMergeEntry
    {
        // While quads are written, null also means that the position is already covered by an
        // earlier quad.
        const CTerrainPatchBuilder::SCell* pCell = nullptr;    // a flat cell, or none
        bool bContinuesRight = false;
        bool bJoinedFromLeft = false;
        bool bJoinedFromAbove = false;
        bool bContinuesDown = false;
        // The levels matter at the top-left entry of a block. Both equal to L means a full square
        // of 2^L cells a side, the only shape that can grow further; a pair joined in one
        // direction has unequal levels and stays a rectangle.
        std::int32_t iHorizontalLevel = 0;      // doublings in width of the block starting here
        std::int32_t iVerticalLevel = 0;        // doublings in height
    };

    constexpr std::int32_t LEVELS = 5;          // blocks of 2, 4, 8, 16, 32 cells

    // The comparison is exact, so the smallest difference between two corners makes a cell rough
    // and keeps it out of the merge.
    bool IsFlat(const CTerrainPatchBuilder::SCell& cell)
    {
        return cell.h1 == cell.h0 && cell.h2 == cell.h0 && cell.h3 == cell.h0;
    }
}

CTerrainPatchBuilder::CTerrainPatchBuilder(const std::vector<SCell>& aCells) : _aCells(aCells)
{
}

void CTerrainPatchBuilder::AddQuad(const SVertex& a, const SVertex& b, const SVertex& c, const SVertex& d)
{
    // The base is taken before the insertion, so it is the index of a. The third quad has base 8
    // and gets the indices 8, 9, 10 and 10, 11, 8, split along the diagonal from a to c. Quads
    // share no vertices, even where they touch.
    const std::uint32_t iBase = static_cast<std::uint32_t>(_aVertices.size());
    _aVertices.insert(_aVertices.end(), {a, b, c, d});
    _aIndices.insert(_aIndices.end(), {iBase, iBase + 1, iBase + 2, iBase + 2, iBase + 3, iBase});
}

void CTerrainPatchBuilder::Build()
{
    // The start values lie just outside the asserted range, so the first cell replaces all four.
    std::int32_t iMinX = 100000, iMinY = 10000, iMaxX = -100000, iMaxY = -10000;
    for (const SCell& cell : _aCells)
    {
        assert(cell.x > -100000 && cell.x < 100000 && cell.y > -10000 && cell.y < 10000);
        iMinX = std::min(iMinX, cell.x);
        iMinY = std::min(iMinY, cell.y);
        iMaxX = std::max(iMaxX, cell.x);
        iMaxY = std::max(iMaxY, cell.y);
    }
    // Without cells the limits are still inverted and W and H would come out negative, so this has
    // to precede the sizes.
    if (_aCells.empty())
        return;
    const std::int32_t W = iMaxX - iMinX + 1;
    const std::int32_t H = iMaxY - iMinY + 1;
    // The grid covers the whole bounding box however few cells there are: two cells at opposite
    // corners of a 1000 x 1000 box take a million entries. The factors are widened first so that
    // the product is not formed in 32 bits.
    std::vector<SMergeEntry> aGrid(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    const auto At = [&](std::int32_t iRow, std::int32_t iColumn) -> SMergeEntry& {
        return aGrid[static_cast<std::size_t>(iRow) * static_cast<std::size_t>(W) + static_cast<std::size_t>(iColumn)];
    };
    std::vector<const SCell*> apRough;
    for (const SCell& cell : _aCells)
    {
        // If two flat cells share a position the later one replaces the earlier; rough cells are
        // kept one by one.
        if (IsFlat(cell))
            At(cell.y - iMinY, cell.x - iMinX).pCell = &cell;
        else
            apRough.push_back(&cell);
    }

    for (std::int32_t L = 0; L < LEVELS; ++L)
    {
        // Four blocks of h x h cells, at E, R, D and DR, may become one of s x s. At L = 1 these
        // are 4 and 2, so only entries on even rows and columns are looked at.
        const std::int32_t s = 2 << L;
        const std::int32_t h = s / 2;
        const auto AtLevel = [L](const SMergeEntry& entry) {
            return entry.pCell != nullptr && entry.iHorizontalLevel == L && entry.iVerticalLevel == L;
        };
        // The bounds keep the whole s x s block inside the grid. A flat area 4 wide and 2 high
        // thus ends as two 2 x 2 quads, since a block of side 4 does not fit its height.
        for (std::int32_t r = 0; r < H - s + 1; r += s)
            for (std::int32_t c = 0; c < W - s + 1; c += s)
            {
                SMergeEntry& E = At(r, c);
                SMergeEntry& R = At(r, c + h);
                SMergeEntry& D = At(r + h, c);
                SMergeEntry& DR = At(r + h, c + h);
                // Horizontal pairs are tried before vertical ones. With E, R and D full and DR
                // empty, E joins R and D stays alone.
                if (AtLevel(E) && AtLevel(R))
                {
                    E.iHorizontalLevel = R.iHorizontalLevel = L + 1;
                    // The mark goes on the last column of the left half, where the later walk to
                    // the right must cross the seam. In a 4 x 4 block, level 0 marks columns 0 and
                    // 2 of the first row and level 1 marks column 1, which links columns 0 to 3.
                    At(r, c + h - 1).bContinuesRight = true;
                    R.bJoinedFromLeft = true;
                }
                if (AtLevel(D) && AtLevel(DR))
                {
                    D.iHorizontalLevel = DR.iHorizontalLevel = L + 1;
                    At(r + h, c + h - 1).bContinuesRight = true;
                    DR.bJoinedFromLeft = true;
                }
                // Both halves were just paired horizontally, so the upper and lower rectangles
                // join into a full square. E then has both levels at L + 1 and can take part in
                // the next round.
                if (E.pCell != nullptr && D.pCell != nullptr && E.iHorizontalLevel == L + 1 && D.iHorizontalLevel == L + 1
                    && E.iVerticalLevel == L && D.iVerticalLevel == L)
                {
                    E.iVerticalLevel = L + 1;
                    for (std::int32_t k = 0; k < s; ++k)
                    {
                        At(r + h - 1, c + k).bContinuesDown = true;
                        SMergeEntry& below = At(r + h, c + k);
                        below.bJoinedFromAbove = true;
                        ++below.iVerticalLevel;
                    }
                }
                // This is reached only by blocks that found no horizontal partner, because AtLevel
                // fails once a width has been doubled.
                if (AtLevel(E) && AtLevel(D))
                {
                    E.iVerticalLevel = L + 1;
                    At(r + h - 1, c).bContinuesDown = true;
                    D.bJoinedFromAbove = true;
                }
                if (AtLevel(R) && AtLevel(DR))
                {
                    R.iVerticalLevel = L + 1;
                    At(r + h - 1, c + h).bContinuesDown = true;
                    DR.bJoinedFromAbove = true;
                }
            }
    }

    for (const SCell* pCell : apRough)
    {
        const SCell& cell = *pCell;
        const float fX = static_cast<float>(cell.x);
        const float fY = static_cast<float>(cell.y);
        AddQuad({fX - 0.5f, cell.h0, fY - 0.5f}, {fX - 0.5f, cell.h1, fY + 0.5f}, {fX + 0.5f, cell.h2, fY + 0.5f},
                {fX + 0.5f, cell.h3, fY - 0.5f});
    }
    // Row by row from the top left, the first entry still holding a cell is the top-left corner of
    // its block, so the walks down and right from it measure the whole block.
    for (std::int32_t iRow = 0; iRow < H; ++iRow)
        for (std::int32_t iColumn = 0; iColumn < W; ++iColumn)
        {
            if (At(iRow, iColumn).pCell == nullptr)
                continue;
            std::int32_t iBottom = iRow;
            while (iBottom + 1 < H && At(iBottom, iColumn).bContinuesDown)
                ++iBottom;
            std::int32_t iRight = iColumn;
            while (iRight + 1 < W && At(iRow, iRight).bContinuesRight)
                ++iRight;
            const SCell* pTopLeft = At(iRow, iColumn).pCell;
            const SCell* pBottomLeft = At(iBottom, iColumn).pCell;
            const SCell* pBottomRight = At(iBottom, iRight).pCell;
            const SCell* pTopRight = At(iRow, iRight).pCell;
            // Merged blocks are whole, so their corners have cells.
            assert(pBottomLeft != nullptr && pBottomRight != nullptr && pTopRight != nullptr);
            // With asserts compiled out, a missing corner falls back to a quad for the single cell
            // instead of a null access.
            if (pBottomLeft == nullptr || pBottomRight == nullptr || pTopRight == nullptr)
            {
                iBottom = iRow;
                iRight = iColumn;
                pBottomLeft = pBottomRight = pTopRight = pTopLeft;
            }
            AddQuad({static_cast<float>(pTopLeft->x) - 0.5f, pTopLeft->h0, static_cast<float>(pTopLeft->y) - 0.5f},
                    {static_cast<float>(pBottomLeft->x) - 0.5f, pBottomLeft->h1, static_cast<float>(pBottomLeft->y) + 0.5f},
                    {static_cast<float>(pBottomRight->x) + 0.5f, pBottomRight->h2, static_cast<float>(pBottomRight->y) + 0.5f},
                    {static_cast<float>(pTopRight->x) + 0.5f, pTopRight->h3, static_cast<float>(pTopRight->y) - 0.5f});
            // Clearing the covered entries stops the scan from starting further quads inside this
            // block.
            for (std::int32_t iY = iRow; iY <= iBottom; ++iY)
                for (std::int32_t iX = iColumn; iX <= iRight; ++iX)
                    At(iY, iX).pCell = nullptr;
        }
}
