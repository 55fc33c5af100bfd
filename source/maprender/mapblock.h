// CMapBlock: one block of 50 x 50 map pixels of the 3D map. World creation fills it with the
// records of the provinces whose object stands in it and with the terrain of those provinces
// (all their pixels, also those that reach past the block), stored relative to the block's
// centre; the update pass gives it a matrix relative to the camera each time the view moves.
// A plain holder: the province manager fills and reads its fields.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "maprender/geometrybuffer.h"
#include "render/matrix4.h"

class CProvinceGfx;

class CMapBlock
{
public:
    // One vertex of the terrain: a pixel's corner.
    struct STerrainVertex
    {
        float x, y, z;       // relative to the block centre; y the corner height
        float nx, ny, nz;
        float u0, v0;        // the corner of the pixel's cell in the terrain alpha atlas
        float u1, v1;        // the province's texel of the colour layer
    };

    // One vertex of the skirt that slopes from a coast down under the sea.
    struct SSkirtVertex
    {
        float x, y, z;
        float nx, ny, nz;
        float u, v;          // the province's texel
    };

    static constexpr std::uint32_t _TERRAIN_FORMAT_ = _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_TEX2_;
    static constexpr std::uint32_t _SKIRT_FORMAT_ = _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_TEX1_;

    CMapBlock();
    ~CMapBlock();
    CMapBlock(const CMapBlock&) = delete;
    CMapBlock& operator=(const CMapBlock&) = delete;

    std::vector<CProvinceGfx*> _apRecords;                          // in province id order; not owned
    std::vector<std::unique_ptr<CGeometryBuffer>> _apProvinceIndices;   // per record; empty without land pixels here
    std::vector<std::uint32_t> _aiProvinceIds;                      // per record: its id once its indices exist, else 0
    CMatrix4 _matrix;                                               // translation to the centre
    std::vector<std::unique_ptr<CGeometryBuffer>> _apTerrainIndices;    // per terrain ordinal, 32-bit indices
    CGeometryBuffer _terrainVertices;                               // four vertices per quad
    CGeometryBuffer _coastalIndices;                                // the quads of coastal pixels
    CGeometryBuffer _skirt;                                         // its own vertices and indices
    CMatrix4 _relativeMatrix;                                       // centre minus camera, wrapped east-west
    CMatrix4 _inverseRelativeMatrix;
    CMatrix4 _worldViewProjection;                                  // relative x view x projection
    bool _bVisible;                                                 // in the update pass's window
};
