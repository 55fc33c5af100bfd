#include "maprender/mapblock.h"

CMapBlock::CMapBlock() : _terrainVertices(1, 0), _coastalIndices(1, 0), _skirt(1, 0), _bVisible(false) {}

CMapBlock::~CMapBlock() = default;
