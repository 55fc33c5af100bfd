// The graphics object's pick pass: the pick records of areas, screen objects and world
// objects, the ray through a render view, the deferred deletions and the render-view list.
#include "render/graphics.h"

#include "render/camera.h"
#include "render/graphicsobject.h"
#include "render/renderview.h"

namespace
{
// All four edges count as inside: a view at x 0 with width 800 contains both 0 and 800. A point on
// the border shared by two adjoining views therefore lies in both.
bool ViewContains(CRenderView& view, float fX, float fY)
{
    const float fLeft = static_cast<float>(view.GetX());
    const float fTop = static_cast<float>(view.GetY());
    return fLeft <= fX && fX <= fLeft + static_cast<float>(view.GetWidth()) && fTop <= fY
        && fY <= fTop + static_cast<float>(view.GetHeight());
}

}

// Gives the direction in camera space at depth 1. The pixel is scaled to -1..1 and divided by the
// projection's scale on that axis: cursor.x 600 in a width of 800 gives 2 * 600 / 800 - 1 = 0.5,
// and with m[0][0] at 2 the result is 0.25. y is negated because it grows downwards on the screen
// and upwards in camera space.
CVector3 CGraphics::ViewRay(const CVector2& cursor, CRenderView& view)
{
    const CMatrix4& projection = *view.GetCamera()->GetProjectionMatrix();
    const float fWidth = static_cast<float>(view.GetWidth());
    const float fHeight = static_cast<float>(view.GetHeight());
    return CVector3((2.0f * cursor.x / fWidth - 1.0f) / projection.m[0][0],
                    -(2.0f * cursor.y / fHeight - 1.0f) / projection.m[1][1], 1.0f);
}

// Collects the records under the cursor from back to front: world objects, then areas, then screen
// objects. The returned list is the member itself, refilled by the next pick and emptied by the
// Clear methods, so callers must not keep it. Its entries point at records inside the registries
// and are not owned by it.
CList<SPickRecord*>& CGraphics::PickObjects(const CVector2& cursor)
{
    _PickResults.Clear();
    // Objects waiting for release die here, ahead of all hit tests of this pick. ForgetTimedObject
    // needs the pointer while the object still exists, so it comes before the delete.
    _ReleaseQueue.Walk([this](CList<CGraphicsObject*>::CNode* pNode) {
        ForgetTimedObject(pNode->GetValue());
        delete pNode->GetValue();
        _ReleaseQueue.Remove(pNode);
    });
    _ReleaseQueue.Clear();
    // FindScreenHits below takes no argument, so the new position has to be stored before it runs.
    // It is stored even when there is no render view.
    _PickX = cursor.x;
    _PickY = cursor.y;
    // Without a render view nothing is picked, areas and screen objects included, and no listener
    // is told of the mouse.
    if (_RenderViews.GetCount() == 0)
        return _PickResults;

    SPickRecord* pBest = nullptr;
    float fBestDistance = 100000.0f;
    for (CRenderView* pView : _RenderViews)
    {
        if (!ViewContains(*pView, cursor.x, cursor.y))
            continue;
        CCamera* pCamera = pView->GetCamera();
        if (!pCamera->IsVisible())
            continue;
        const CMatrix4 view = *pCamera->GetViewMatrix();
        const CVector3 ray = ViewRay(cursor, *pView);
        if (pView->IsActive())
        {
            for (SPickRecord& record : _WorldPickables)
            {
                CGraphicsObject* pObject = record._pObject;
                if (pObject == nullptr || !pObject->IsVisible() || !pObject->IsInView(pView))
                    continue;
                CVector3 hit;
                const float fDistance = pObject->HitTest(cursor.x, cursor.y, &view, ray.x, ray.y, 1.0f, &hit,
                                                         pView->IsOrthographic() ? 1 : 0);
                // Only distances strictly between 1 and the best so far count, which also drops
                // negative results. Distances of 40, 25 and 60 leave the record at 25; on a tie
                // the record registered earlier stays.
                if (1.0f < fDistance && fDistance < fBestDistance)
                {
                    fBestDistance = fDistance;
                    pBest = &record;
                }
            }
        }
        if (pBest != nullptr)
            _PickResults.AddTail(pBest);
    }
    // An area has no graphics object: its listener itself decides whether the point is inside.
    // Overlapping areas are all added, in the order of their registration.
    for (SPickRecord& record : _AreaPickables)
        if (record._pListener != nullptr && record._pListener->IsPickable() && record._pListener->ContainsPoint(cursor))
            _PickResults.AddTail(&record);
    // The last draw tested its objects at the cursor of the pick before: tested again here,
    // so that a press that comes with the pointer's move reaches what is under the pointer
    // now, not what lies beneath it (the map).
    FindScreenHits();
    for (CList<CGraphicsObject*>::CNode* pHit = _ScreenHits.GetTail(); pHit != nullptr; pHit = pHit->GetPrev())
    {
        // A removed node can still be linked while a walk is going on, so its object must not be
        // looked up.
        if (pHit->IsRemoved())
            continue;
        // One hit gives at most one result: the first record of that object whose listener is
        // pickable. A listener that is not pickable does not block a later record of the same
        // object.
        for (SPickRecord& record : _ScreenPickables)
            if (record._pObject == pHit->GetValue() && record._pListener != nullptr && record._pListener->IsPickable())
            {
                _PickResults.AddTail(&record);
                break;
            }
    }
    // Walked from the tail, so the listeners in front are told first: results of world, area 1,
    // area 2, screen are told as screen, area 2, area 1, world.
    for (CList<SPickRecord*>::CNode* pNode = _PickResults.GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
        pNode->GetValue()->_pListener->SetMouseOver();
    return _PickResults;
}

// Tests a single object with the same ray as PickObjects, but returns the distance as HitTest
// gives it: visibility and the limits of 1 and 100000 are not applied here. A null object or view
// gives -1.
float CGraphics::PickInView(CGraphicsObject* pObject, const CVector2& cursor, CRenderView* pView)
{
    if (pObject == nullptr || pView == nullptr)
        return -1.0f;
    const CMatrix4 view = *pView->GetCamera()->GetViewMatrix();
    const CVector3 ray = ViewRay(cursor, *pView);
    CVector3 hit;
    return pObject->HitTest(cursor.x, cursor.y, &view, ray.x, ray.y, 1.0f, &hit, pView->IsOrthographic() ? 1 : 0);
}

// Where views overlap or share an edge, the one earlier in the list wins. Returns null when the
// point is in no view.
CRenderView* CGraphics::FindViewAt(float fX, float fY)
{
    for (CRenderView* pView : _RenderViews)
        if (ViewContains(*pView, fX, fY))
            return pView;
    return nullptr;
}

// The record's object stays null; PickObjects works on the listener alone for areas.
void CGraphics::AddAreaPickable(CPickListener* pListener) { _AreaPickables.AddTail(SPickRecord{pListener, nullptr}); }

void CGraphics::RemoveAreaPickable(CPickListener* pListener)
{
    _AreaPickables.Remove(_AreaPickables.FindIf([&](const SPickRecord& record) { return record._pListener == pListener; }));
}

void CGraphics::AddScreenPickable(CGraphicsObject* pObject, CPickListener* pListener)
{
    _ScreenPickables.AddTail(SPickRecord{pListener, pObject});
}

// Object and listener together identify a record, so the same object registered for another
// listener stays. One call takes out one record.
void CGraphics::RemoveScreenPickable(CGraphicsObject* pObject, CPickListener* pListener)
{
    _ScreenPickables.Remove(_ScreenPickables.FindIf(
        [&](const SPickRecord& record) { return record._pObject == pObject && record._pListener == pListener; }));
}

void CGraphics::AddWorldPickable(CGraphicsObject* pObject, CPickListener* pListener)
{
    _WorldPickables.AddTail(SPickRecord{pListener, pObject});
}

void CGraphics::RemoveWorldPickable(CGraphicsObject* pObject, CPickListener* pListener)
{
    _WorldPickables.Remove(_WorldPickables.FindIf(
        [&](const SPickRecord& record) { return record._pObject == pObject && record._pListener == pListener; }));
}

void CGraphics::ClearScreenPickables()
{
    // The last results point into the registry. A walk going on keeps its nodes until it
    // ends; the registry is empty all the same.
    _PickResults.Clear();
    _ScreenPickables.Clear();
}

// The whole result list is emptied, area and screen results too, before the records go that some
// of its entries point to.
void CGraphics::ClearWorldPickables()
{
    _PickResults.Clear();
    _WorldPickables.Clear();
}

// Deletes the view only if it is in the list, so a second call with the same pointer finds nothing
// and deletes nothing. The node is taken out first, so that the list does not hold a deleted view.
void CGraphics::DropListedObject(CRenderView* pView)
{
    if (pView == nullptr)
        return;
    if (CList<CRenderView*>::CNode* pNode = _RenderViews.Find(pView))
    {
        _RenderViews.Remove(pNode);
        delete pView;
    }
}
