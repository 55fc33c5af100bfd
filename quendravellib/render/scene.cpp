/*
 * Keeps its objects twice, in a map for lookup and in a list for the order they were added, and
 * changes both together. Transforms, render queue and lights are separate steps that the caller
 * runs; the queue is filled here and read through GetRenderQueue. The lights are a list of their
 * own, which adding, removing or deleting objects does not touch.
 */
#include "render/scene.h"

#include <algorithm>

#include "render/light.h"
#include "render/renderdevice.h"

CScene::CScene() = default;

CScene::~CScene()
{
    for (auto& entry : _objects)
    {
        // Detached first, so that the root is not left with a deleted child.
        entry.second->Detach();
        delete entry.second;
    }
    _objects.clear();
}

void CScene::DeleteAllObjects()
{
    for (auto& entry : _objects)
    {
        entry.second->Detach();
        delete entry.second;
    }
    _objects.clear();
    _added.clear();
    _renderQueue.clear();
}

void CScene::RemoveAllObjects()
{
    _objects.clear();
    _added.clear();
    _renderQueue.clear();
}

void CScene::UpdateTransforms() { CBasicGraphicsObject::PropagateWorldMatrices(&_root, CMatrix4()); }

void CScene::AddObject(CGraphicsObject* pObject)
{
    pObject->AttachTo(&_root);
    pObject->SetScene(this);
    // Adding the same object twice leaves _added as it is, so its entries stay unique.
    if (_objects.emplace(pObject, pObject).second)
        _added.push_back(pObject);
}

void CScene::RemoveObject(CGraphicsObject* pObject)
{
    pObject->Detach();
    // Erasing at the end iterator is undefined, so the search runs just for an object the map
    // held, which _added then holds too.
    if (_objects.erase(pObject) != 0)
        _added.erase(std::find(_added.begin(), _added.end(), pObject));
    const auto it = std::find(_renderQueue.begin(), _renderQueue.end(), pObject);
    if (it != _renderQueue.end())
        _renderQueue.erase(it);
}

const std::map<CGraphicsObject*, CGraphicsObject*>& CScene::GetObjects() const { return _objects; }

void CScene::ClearRenderQueue() { _renderQueue.clear(); }

void CScene::QueueObject(CGraphicsObject* pObject) { _renderQueue.push_back(pObject); }

const std::deque<CGraphicsObject*>& CScene::GetRenderQueue() const { return _renderQueue; }

std::int32_t CScene::ApplyLights(CRenderDevice& device)
{
    std::uint32_t iIndex = 0;
    for (CGraphicsObject* pObject : _lights)
    {
        // For a visible, a hidden and a visible light, the hidden one switches index 1 off, the
        // third then takes index 1, and the result is 2.
        if (pObject->IsVisible())
        {
            SLight light;
            if (const CLight* pLight = dynamic_cast<const CLight*>(pObject))
                pLight->GetLight(&light);
            device.SetLight(iIndex, light);
            device.LightEnable(iIndex, true);
            ++iIndex;
        }
        else
            device.LightEnable(iIndex, false);
    }
    // Switches off what an earlier call with more lights left enabled.
    for (std::uint32_t i = iIndex; i <= 7; ++i)
        device.LightEnable(i, false);
    return static_cast<std::int32_t>(iIndex);
}

void CScene::AddLight(CGraphicsObject* pLight) { _lights.push_back(pLight); }

void CScene::ClearLights() { _lights.clear(); }

std::vector<CGraphicsObject*> CScene::GetLights() const { return _lights; }

void CScene::QueueAllObjects()
{
    _renderQueue.assign(_added.begin(), _added.end());
}
