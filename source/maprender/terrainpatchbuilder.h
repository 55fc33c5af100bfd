// CTerrainPatchBuilder: turns the cells of one map block, each with the heights of its four
// corners, into quads with fewer polygons. Cells whose corners have one height are merged
// greedily into squares and rectangles of up to 32 x 32 cells; every other cell keeps a quad
// of its own, and those come first. A merged quad takes each corner's height from the cell
// at that corner.
//
// The merge works on blocks of 2, 4, ... 32 cells aligned to the cells' bounding box: a
// block's last row or column that does not fill a whole block never starts one, so a flat
// 3 x 3 square gives one 2 x 2 quad and five single ones. Cells lie within one block of the
// map, inside (+-100000, +-10000) (asserted). Build runs once.
#pragma once

#include <cstdint>
#include <vector>

class CTerrainPatchBuilder
{
public:
    struct SCell
    {
        std::int32_t x;     // covers x - 0.5 .. x + 0.5
        std::int32_t y;     // covers y - 0.5 .. y + 0.5
        float h0;           // corner (x - 0.5, y - 0.5)
        float h1;           // corner (x - 0.5, y + 0.5)
        float h2;           // corner (x + 0.5, y + 0.5)
        float h3;           // corner (x + 0.5, y - 0.5)
    };

    struct SVertex
    {
        float x;
        float height;
        float y;
    };

    explicit CTerrainPatchBuilder(const std::vector<SCell>& aCells);

    void Build();
    // Four vertices and six indices (two triangles) per quad.
    const std::vector<SVertex>& GetVertices() const;
    const std::vector<std::uint32_t>& GetIndices() const;

private:
    void AddQuad(const SVertex& a, const SVertex& b, const SVertex& c, const SVertex& d);

    std::vector<SCell> _aCells;
    std::vector<SVertex> _aVertices;
    std::vector<std::uint32_t> _aIndices;
};

inline const std::vector<CTerrainPatchBuilder::SVertex>& CTerrainPatchBuilder::GetVertices() const { return _aVertices; }
inline const std::vector<std::uint32_t>& CTerrainPatchBuilder::GetIndices() const { return _aIndices; }
