// CScene: one set of 3D graphics objects a screen draws. The scene owns the objects added
// to it and hangs them all under one root transform, propagates the transforms down the
// object trees once per frame, keeps the lights that illuminate it (not owned) and a
// render queue (any of its objects, in queue order) that the scene pass draws.
//
// An object belongs to one scene at most; callers detach or remove an object before they
// add it again. Removing an object neither deletes it nor clears its scene pointer.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "render/transformobject.h"

class CRenderDevice;

class CScene
{
public:
    CScene();
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;
    // Detaches and deletes every object still in the scene.
    virtual ~CScene();

    // Detaches and deletes every object, in map order; empties the queue.
    virtual void DeleteAllObjects();
    // Forgets every object without touching it; empties the queue.
    virtual void RemoveAllObjects();
    // World = local x parent's world for every object, depth first from the root.
    virtual void UpdateTransforms();
    virtual void AddObject(CGraphicsObject* pObject);
    // Detaches it and takes it out of the map and (its first place) out of the queue.
    virtual void RemoveObject(CGraphicsObject* pObject);
    virtual const std::map<CGraphicsObject*, CGraphicsObject*>& GetObjects() const;
    virtual void ClearRenderQueue();
    virtual void QueueObject(CGraphicsObject* pObject);
    virtual const std::deque<CGraphicsObject*>& GetRenderQueue() const;
    // The visible lights from index 0 on, hidden ones switched off at their place; indices
    // up to 7 that no visible light took are switched off. Answers the lights enabled.
    virtual std::int32_t ApplyLights(CRenderDevice& device);
    virtual void AddLight(CGraphicsObject* pLight);
    virtual void ClearLights();
    // A copy, so that callers may hold it while the scene changes.
    virtual std::vector<CGraphicsObject*> GetLights() const;

    // Empties the queue, then queues every object in the order it was added (not the map's
    // order of addresses, which differs from run to run, and with it what a frame shows where
    // objects share a depth).
    void QueueAllObjects();
    CTransformObject& GetRoot();

private:
    std::map<CGraphicsObject*, CGraphicsObject*> _objects;   // owned
    std::vector<CGraphicsObject*> _added;                   // the same objects, in the order added
    std::deque<CGraphicsObject*> _renderQueue;
    CTransformObject _root;                                 // parent of every object added
    std::vector<CGraphicsObject*> _lights;                  // not owned
};

inline CTransformObject& CScene::GetRoot() { return _root; }
