#include "maprender/bordermanager.h"

CBorderManager::CBorderManager(CRenderDevice*, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

CBorderManager::~CBorderManager() = default;

void CBorderManager::Update() {}

void CBorderManager::Draw(CMapCamera&, CRenderView&) {}
