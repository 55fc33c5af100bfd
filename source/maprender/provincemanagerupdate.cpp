// The province manager's update pass: the blocks in view and the province objects placed
// around the camera, once per frame before the map is drawn.
#include "maprender/provincemanager.h"

#include <algorithm>

#include "map/map.h"
#include "map/provincetemplate.h"
#include "maprender/bordermanager.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapblock.h"
#include "maprender/mapcamera.h"
#include "maprender/mapcolorlayers.h"
#include "maprender/provincegfx.h"
#include "maprender/shorerenderer.h"
#include "render/color.h"
#include "render/renderview.h"
#include "render/scene.h"

namespace
{
// Blocks are tested with their centre this far down the map from the camera's point.
constexpr std::int32_t VIEW_OFFSET = 30;
// Province objects are wrapped into a window this wide around the camera.
constexpr std::int32_t OBJECT_WINDOW = 800;
}

// Block visibility is worked out again only when the camera has moved; borders, colour layers and
// province records are updated on each call. Objects are placed when the camera moved or the
// caller forces it. Visibility must come first, because trees and shores use the list of visible
// blocks.
void CProvinceManager::UpdateMap(CMapCamera& mapCamera, CRenderView& view, bool bForce)
{
    const CMapCamera::SPosition position = mapCamera.GetPosition();
    const float fHeight = mapCamera.GetHeight();
    const bool bRecompute = position.x != _fLastX || position.z != _fLastZ || fHeight != _fLastHeight;
    const std::int32_t iMapWidth = _map.GetWidth();
    if (bRecompute)
    {
        const std::int32_t iHalfWidth = mapCamera.GetVisibleWidth() / 2;
        const std::int32_t iHalfHeight = mapCamera.GetVisibleHeight() / 2;
        std::vector<std::int32_t> aiVisible;
        for (std::int32_t i = 0; i < GetBlockCount(); ++i)
        {
            CMapBlock& block = *_apBlocks[static_cast<std::size_t>(i)];
            const bool bWasVisible = block._bVisible;
            block._bVisible = false;
            const CVector3 centre = block._matrix.GetTranslation();
            float fDX = centre.x - position.x;
            const float fDZ = centre.z - position.z;
            bool bInView = false;
            // Columns wrap, so a block across the seam is moved by one map width. With width 5000
            // and half width 400, a camera at 4900 sees a block at 100 as -4800, which is below
            // -4600 and becomes 200.
            if (fDX > static_cast<float>(-iHalfWidth) && fDX < static_cast<float>(iHalfWidth))
                bInView = true;
            else if (fDX > static_cast<float>(iMapWidth - iHalfWidth))
            {
                fDX -= static_cast<float>(iMapWidth);
                bInView = true;
            }
            else if (fDX < static_cast<float>(-(iMapWidth - iHalfWidth)))
            {
                fDX += static_cast<float>(iMapWidth);
                bInView = true;
            }
            bInView = bInView && fDZ > static_cast<float>(VIEW_OFFSET - iHalfHeight)
                   && fDZ < static_cast<float>(VIEW_OFFSET + iHalfHeight);
            if (bInView)
            {
                block._bVisible = true;
                aiVisible.push_back(i);
            }
            for (CProvinceGfx* pRecord : block._apRecords)
                pRecord->GetProvinceObject()->SetInView(block._bVisible);
            // Uses the wrapped x distance, so a block beyond the seam is drawn next to its
            // neighbours. As a pure translation, it is inverted by changing the signs.
            block._relativeMatrix = CMatrix4::Translation(fDX, 0.0f, fDZ);
            block._inverseRelativeMatrix = CMatrix4::Translation(-fDX, 0.0f, -fDZ);
            // Only a block that has just left the view gives its text slots back, and only while
            // the camera is more than 30 below its greatest height.
            if (block._bVisible != bWasVisible && fHeight < static_cast<float>(mapCamera.GetMaxHeight() - 30)
                && !block._bVisible)
                ReleaseTextSlots(block);
        }
        _aiVisibleBlocks = std::move(aiVisible);
        CCamera& camera = *view.GetCamera();
        // Vectors multiply from the left, so the order is world, view, projection; the product of
        // the last two is the same for all blocks and computed once.
        const CMatrix4 viewProjection = *camera.GetViewMatrix() * *camera.GetProjectionMatrix();
        for (std::int32_t i : _aiVisibleBlocks)
        {
            CMapBlock& block = *_apBlocks[static_cast<std::size_t>(i)];
            block._worldViewProjection = block._relativeMatrix * viewProjection;
        }
    }
    if (_pBorderManager)
        _pBorderManager->UpdatePendingRedraw();
    _pColorLayers->Update();
    // From the far height on, trees, texts and shores are left as they are.
    if (fHeight < _FAR_HEIGHT_)
    {
        UpdateTreeBatches();
        UpdateProvinceTexts();
        if (_pShoreRenderer)
            _pShoreRenderer->UpdateBatches(_aiVisibleBlocks);
    }
    // Stored on each call, after the comparison above, so the next call measures movement against
    // this one.
    _fLastX = position.x;
    _fLastZ = position.z;
    _fLastHeight = fHeight;

    const bool bFar = fHeight >= _FAR_HEIGHT_;
    if (_pGraphicalMap != nullptr)
        for (CProvinceGfx* pRecord : _apRecords)
            if (pRecord != nullptr && pRecord->GetTemplate()->GetVisibility() != CProvinceTemplate::_VISIBILITY_UNDISCOVERED_)
                pRecord->Update(_graphics, _pMapLight, *_pGraphicalMap, bFar);

    if (!bRecompute && !bForce)
        return;
    // Comes before the loop, in which PlaceObjectRelative queues the objects in view anew.
    if (_pGraphicalMap != nullptr)
        _pGraphicalMap->FlushScenes();
    // The height is 0 because only x and z are made relative to the camera; objects keep their own
    // y.
    const CVector3 cameraPosition(position.x, 0.0f, position.z);
    for (std::size_t iId = 1; iId < _apRecords.size(); ++iId)
    {
        CProvinceGfx* pRecord = _apRecords[iId];
        if (pRecord == nullptr)
            continue;
        const std::int32_t iVisibility = pRecord->GetTemplate()->GetVisibility();
        // The mode is a bit mask tested against each child's order: 0 matches no child, 1 matches
        // odd orders only, and -1 has all bits set and matches any order but 0.
        const std::int32_t iMode = iVisibility == CProvinceTemplate::_VISIBILITY_UNDISCOVERED_ ? 0
                                 : iVisibility == CProvinceTemplate::_VISIBILITY_FOG_          ? 1
                                                                                               : -1;
        PlaceObjectRelative(view, pRecord->GetProvinceObject(), cameraPosition, iMapWidth, OBJECT_WINDOW, iMode);
    }
}

// Sets the object's world matrix relative to the camera, then tests and queues it. The mode
// affects only the children; the object itself is queued whenever it is rendered and in view.
void CProvinceManager::PlaceObjectRelative(CRenderView& view, CGraphicsObject* pObject, const CVector3& cameraPosition,
                                           std::int32_t iMapWidth, std::int32_t iWindowWidth, std::int32_t iMode)
{
    CMatrix4 matrix = *pObject->GetLocalMatrix();
    matrix.m[3][0] -= cameraPosition.x;
    matrix.m[3][1] -= cameraPosition.y;
    matrix.m[3][2] -= cameraPosition.z;
    // A map narrower than the window wraps within its own width; else every object of it
    // would end up west of the window, out of view.
    const float fHalfWindow = static_cast<float>(std::min(iWindowWidth, iMapWidth) / 2);
    // With a width of 0 the loops below would never end.
    if (iMapWidth > 0)
    {
        // Brings x into the range from minus half the window to the map width less that half. With
        // width 5000 and half window 400, 4700 becomes -300 and -500 becomes 4500.
        while (matrix.m[3][0] > static_cast<float>(iMapWidth) - fHalfWindow)
            matrix.m[3][0] -= static_cast<float>(iMapWidth);
        while (matrix.m[3][0] < -fHalfWindow)
            matrix.m[3][0] += static_cast<float>(iMapWidth);
    }
    pObject->SetWorldMatrix(matrix);
    bool bVisible = pObject->IsRendered();
    // The test must follow SetWorldMatrix, since a province mesh places its bounding sphere with
    // that matrix.
    if (bVisible)
        bVisible = pObject->IsInView(&view);
    pObject->SetInView(bVisible);
    if (bVisible && pObject->GetScene() != nullptr)
        pObject->GetScene()->QueueObject(pObject);
    // Children are placed even when the parent is out of view, so their matrices and view flags do
    // not go stale.
    if (CGraphicsObject* pChild = pObject->GetFirstChild())
        PlaceChildren(*pObject->GetWorldMatrix(), pChild, bVisible, iMode);
}

void CProvinceManager::PlaceChildren(const CMatrix4& parent, CGraphicsObject* pFirst, bool bVisible, std::int32_t iMode)
{
    for (CGraphicsObject* pChild = pFirst; pChild != nullptr; pChild = pChild->GetNextSibling())
    {
        pChild->SetWorldMatrix(*pChild->GetLocalMatrix() * parent);
        pChild->SetInView(bVisible);
        // In fog (mode 1) a child of order 3 passes, as 3 & 1 is 1, while one of order 2 is left
        // out.
        if (bVisible && (iMode & pChild->GetOrder()) != 0)
        {
            // Full brightness is set explicitly too, so a child darkened by fog recovers once its
            // province is seen again.
            const float fShade = iMode == 1 ? 0.6f : 1.0f;
            pChild->SetColor(CColor(fShade, fShade, fShade, 1.0f), true);
            if (pChild->GetScene() != nullptr)
                pChild->GetScene()->QueueObject(pChild);
        }
        // Descends even if this child was not queued, because each grandchild has its own order to
        // test.
        if (CGraphicsObject* pGrandChild = pChild->GetFirstChild())
            PlaceChildren(*pChild->GetWorldMatrix(), pGrandChild, bVisible, iMode);
    }
}
