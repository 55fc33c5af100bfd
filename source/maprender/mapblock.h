// CMapBlock: one block of 50 x 50 map pixels of the 3D map. World creation fills it with the
// records of the provinces whose object stands in it and with the terrain of those provinces
// (all their pixels, also those that reach past the block), its peaks of the void (PTI), its
// map objects, its province name texts and its trees, all stored relative to the block's
// centre; the update pass gives it a matrix relative to the camera each time the view moves.
// A plain holder: the province manager fills and reads its fields.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/string.h"
#include "maprender/geometrybuffer.h"
#include "render/matrix4.h"
#include "render/vector3.h"

class CProvinceGfx;

// One province's name lying on the terrain of the block that holds its record.
struct SProvinceText
{
    CString _sText;                 // the template's name
    std::uint32_t _iProvinceId;
    bool _bVisible;                 // the local player has discovered the province
    std::int32_t _iSlot;            // of the manager's text slots; -1 while it has no mesh
    std::int32_t _iBlock;           // the block that holds it
    CVector3 _position;             // relative to the block centre, on the terrain
    float _fAngle;                  // radians
    float _fSize;
    std::vector<float> _afVertices; // its mesh while it has a slot: x, y, z, u, v a vertex
};

// A map object placed on a pixel of the block.
struct SMapObjectInstance
{
    std::int32_t _iModel;           // index of the manager's map-object models
    CMatrix4 _matrix;               // relative to the block centre
};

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

    // One vertex of the map objects of a block, placed: the models' vertex moved by its matrix.
    struct SObjectVertex
    {
        float x, y, z;
        float nx, ny, nz;
        float u, v;
    };

    // One vertex of the drawn name texts: the text's alpha in the colour.
    struct STextVertex
    {
        float x, y, z;
        std::uint32_t iColor;
        float u, v;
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
    static constexpr std::uint32_t _OBJECT_FORMAT_ = _FVF_XYZ_ | _FVF_NORMAL_ | _FVF_TEX1_;
    static constexpr std::uint32_t _TEXT_FORMAT_ = _FVF_XYZ_ | _FVF_DIFFUSE_ | _FVF_TEX1_;

    CMapBlock();
    ~CMapBlock();
    CMapBlock(const CMapBlock&) = delete;
    CMapBlock& operator=(const CMapBlock&) = delete;

    std::vector<CProvinceGfx*> _apRecords;                          // in province id order; not owned
    std::vector<std::unique_ptr<CGeometryBuffer>> _apProvinceIndices;   // per record; empty without land pixels here
    std::vector<std::uint32_t> _aiProvinceIds;                      // per record: its id once its indices exist, else 0
    CMatrix4 _matrix;                                               // translation to the centre
    std::vector<std::unique_ptr<CGeometryBuffer>> _apTerrainIndices;    // per terrain ordinal, 32-bit indices
    // Per terrain ordinal, what a far camera draws: inland 2 x 2 pixels as one quad, the rest
    // as near. A far view shows a map pixel a few screen pixels wide, and a software
    // rasteriser shades whole 4 x 4 tiles for every such sliver of a triangle.
    std::vector<std::unique_ptr<CGeometryBuffer>> _apFarTerrainIndices;
    CGeometryBuffer _terrainVertices;                               // four vertices per quad, the far quads last
    CGeometryBuffer _coastalIndices;                                // the quads of coastal pixels
    CGeometryBuffer _skirt;                                         // its own vertices and indices
    CMatrix4 _relativeMatrix;                                       // centre minus camera, wrapped east-west
    CMatrix4 _inverseRelativeMatrix;
    CMatrix4 _worldViewProjection;                                  // relative x view x projection
    bool _bVisible;                                                 // in the update pass's window

    CGeometryBuffer _pti;                                           // the void's peaks, 16-bit indices
    std::vector<SMapObjectInstance> _aMapObjects;                   // in placement order
    CGeometryBuffer _mapObjects;                                    // every instance placed, one draw

    std::vector<SProvinceText> _aTexts;                             // in record order
    std::vector<STextVertex> _aTextVertices;                        // the texts drawn, in one list
    bool _bTextMeshDirty;                                           // rebuilt before the next draw

    // Trees: per tree kind, per local province (numbered as they first get a tree here).
    std::vector<std::int32_t> _aiTreeProvinces;                     // local index -> province id
    std::vector<std::vector<std::vector<CVector3>>> _aaaTreePositions;   // [kind][local]
    std::vector<std::vector<std::vector<std::int32_t>>> _aaaTreeRanks;   // colour position 0..3
    std::int32_t _iTreeCount;
};
