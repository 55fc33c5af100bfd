/*
 * Starts each block hidden, without trees and with its text mesh due for building.
 */
#include "maprender/mapblock.h"

CMapBlock::CMapBlock()
    : _terrainVertices(1, 0),
      _coastalIndices(1, 0),
      _skirt(1, 0),
      _bVisible(false),
      _pti(1, 0),
      _mapObjects(1, 0),
      _bTextMeshDirty(true),
      _iTreeCount(0)
{
}

CMapBlock::~CMapBlock() = default;
