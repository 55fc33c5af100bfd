// CPrimitiveBatch: collects the terrain primitives of the terrain set-up and counts the
// vertices and indices they will need, so that the buffers are sized before they are filled.
// Kinds below 4 are quads (4 vertices, 6 indices), kinds 4 and above triangles (3 and 3).
#pragma once

#include <cstdint>
#include <vector>

class CPrimitiveBatch
{
public:
    struct SPrimitive
    {
        std::int32_t x;
        std::int32_t y;
        std::int32_t iKind;
        std::int32_t iValue;
    };

    static constexpr std::int32_t _FIRST_TRIANGLE_KIND_ = 4;

    void Add(const SPrimitive& primitive);
    std::uint32_t GetVertexCount() const;
    std::uint32_t GetIndexCount() const;
    const std::vector<SPrimitive>& GetPrimitives() const;

private:
    std::uint32_t _iVertexCount = 0;
    std::uint32_t _iIndexCount = 0;
    std::vector<SPrimitive> _aPrimitives;
};

inline std::uint32_t CPrimitiveBatch::GetVertexCount() const { return _iVertexCount; }
inline std::uint32_t CPrimitiveBatch::GetIndexCount() const { return _iIndexCount; }
inline const std::vector<CPrimitiveBatch::SPrimitive>& CPrimitiveBatch::GetPrimitives() const { return _aPrimitives; }
