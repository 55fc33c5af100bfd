/*
 * Starts a part unregistered and ignores material tags unless a subclass overrides that.
 */
#include "render/meshpart.h"

CMeshPart::CMeshPart() : _iIndex(-1) {}

CMeshPart::~CMeshPart() = default;

void CMeshPart::SetMaterialTag(std::int32_t) {}
