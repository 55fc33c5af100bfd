// The province manager's province objects: making them (the collision data of world
// creation), finding the province under the mouse, and drawing one province's highlight.
#include "maprender/provincemanager.h"

#include <cmath>

#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "map/map.h"
#include "map/mapcache.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "maprender/geometrybuffer.h"
#include "maprender/mapblock.h"
#include "maprender/mapcamera.h"
#include "maprender/provincegfx.h"
#include "maprender/provincemesh.h"
#include "maprender/provincetype.h"
#include "maprender/provincewaterobject.h"
#include "render/graphics.h"
#include "render/renderdevice.h"
#include "render/renderview.h"

namespace
{
// The screen point at a depth of the viewport, back through projection and view.
CVector3 Unproject(const CVector2& point, float fDepth, const SViewport& viewport, const CMatrix4& inverse)
{
    // Pixels become the -1 to 1 range of the projection: in a viewport 800 wide starting at 0, x =
    // 200 gives -0.5. Screen y grows downwards, so the next line flips it: 150 of 600 gives 0.5.
    const float fX = (point.x - static_cast<float>(viewport._iX)) / static_cast<float>(viewport._iWidth) * 2.0f - 1.0f;
    const float fY = 1.0f - (point.y - static_cast<float>(viewport._iY)) / static_cast<float>(viewport._iHeight) * 2.0f;
    // The depth is given in the viewport's own range and scaled to 0 to 1, so its two limits have
    // to differ.
    const float fZ = (fDepth - viewport._fMinZ) / (viewport._fMaxZ - viewport._fMinZ);
    return CVector3(fX, fY, fZ).TransformCoord(inverse);
}
}

void CProvinceManager::CreateCollisionMeshes()
{
    const CString sText = GetDatabaseText("CREATING_PROVINCE", __FILE__, __LINE__);
    ShowLoadingText(sText, false);
    const std::int32_t iCount = _map.GetNumProvinces();
    const std::vector<float>& aHeights = _pMapCache->GetHeights();
    // Heights belong to pixel corners, and a row of them has one entry more than the map has
    // pixels.
    const std::int32_t iRowLength = _map.GetWidth() + 1;
    try
    {
        // Ids start at 1. A land province without pixels gets neither a graphics object nor a
        // record, so code that looks up records by id must expect null.
        for (std::int32_t iId = 1; iId < iCount; ++iId)
        {
            CProvinceTemplate* pTemplate = _map.GetProvinceTemplate(iId);
            pTemplate->ComputeMarkerAnchors();
            CGraphicsObject* pObject = nullptr;
            if (!pTemplate->IsLand())
                pObject = CreateProvinceWaterObject(_graphics, "ProvinceWater", _apScenes[4], pTemplate->GetCentre(), iId);
            else if (!pTemplate->GetPixels().empty())
            {
                // The object stands on the centre pixel, so that what is placed on the province
                // stands on one of its pixels; its cells follow from the centroid-relative list.
                const CIntPoint shift = pTemplate->GetCentroid() - pTemplate->GetCentre();
                std::vector<CIntPoint> aCells;
                aCells.reserve(pTemplate->GetPixels().size());
                for (const CIntPoint& pixel : pTemplate->GetPixels())
                    aCells.push_back(pixel + shift);
                pObject = CreateProvinceObject(_graphics, "Provinces", _apScenes[4], aCells, pTemplate->GetCentre(),
                                               aHeights, iRowLength, iId, 0);
            }
            if (pObject != nullptr)
            {
                pObject->Show();
                pObject->SetInView(false);
                AddProvinceGfx(new CProvinceGfx(pTemplate, pObject));
            }
            if (iId % 100 == 0)
                ShowLoadingText(sText + CString(static_cast<int>(iId)), false);
        }
    }
    catch (...)
    {
        // Logs and passes the same exception on, so world creation does not continue with part of
        // the provinces.
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Fatal error while creating provinces!" << std::endl;
        throw;
    }
}

bool CProvinceManager::ScreenToGround(const CVector2& point, CRenderView* pView, float& fX, float& fZ) const
{
    if (_pMapCamera == nullptr || pView == nullptr || pView->GetCamera() == nullptr)
        return false;
    // The line between the near and the far plane met with y = 0.
    CCamera& camera = *pView->GetCamera();
    // View times projection takes a point from the world to the screen; its inverse leads back.
    // Invert works in place, and a matrix without an inverse ends the attempt.
    CMatrix4 inverse = *camera.GetViewMatrix() * *camera.GetProjectionMatrix();
    if (!inverse.Invert())
        return false;
    const SViewport viewport = pView->CopyViewRecord();
    // Unproject divides by both sizes.
    if (viewport._iWidth == 0 || viewport._iHeight == 0)
        return false;
    const CVector3 nearPoint = Unproject(point, 0.0f, viewport, inverse);
    const CVector3 farPoint = Unproject(point, 1.0f, viewport, inverse);
    const float fDY = farPoint.y - nearPoint.y;
    // A line parallel to the ground has no single meeting point, and the division below would be
    // by zero.
    if (fDY == 0.0f)
        return false;
    // The share of the way from near to far at which y is 0: from y = 10 to y = -90 it is 10 / 100
    // = 0.1. fX and fZ are written only after all the tests, so on false they keep the caller's
    // values.
    const float fT = -nearPoint.y / fDY;
    // The map renderers draw with the camera's map position at the origin.
    const CMapCamera::SPosition& position = _pMapCamera->GetPosition();
    fX = nearPoint.x + (farPoint.x - nearPoint.x) * fT + position.x;
    fZ = nearPoint.z + (farPoint.z - nearPoint.z) * fT + position.z;
    return true;
}

CProvinceGfx* CProvinceManager::PickProvince(const CVector2& point, CRenderView* pView, bool& bOverSea)
{
    if (_pMapCamera == nullptr || pView == nullptr)
        return nullptr;
    // The objects of the visible blocks are asked first, and the first hit in block order is
    // returned, without comparing distances. The ground point is worked out only when none is hit.
    for (std::int32_t iBlock : _aiVisibleBlocks)
        for (CProvinceGfx* pRecord : _apBlocks[static_cast<std::size_t>(iBlock)]->_apRecords)
            if (_graphics.PickInView(pRecord->GetProvinceObject(), point, pView) > 0.0f)
                return pRecord;

    float fHitX = 0.0f, fHitZ = 0.0f;
    if (!ScreenToGround(point, pView, fHitX, fHitZ))
        return nullptr;
    // The drawn quad of pixel x spans x - 0.5 .. x + 0.5: the nearest pixel is the one drawn.
    std::int32_t iX = static_cast<std::int32_t>(std::floor(fHitX + 0.5f));
    // Adding 0.5 before floor rounds to the nearest pixel for negative values too: 11.6 gives 12
    // and -0.7 gives -1.
    const std::int32_t iY = static_cast<std::int32_t>(std::floor(fHitZ + 0.5f));
    const std::int32_t iWidth = _map.GetWidth();
    // The map wraps round in x, so -1 becomes the last column. One width is added or taken off at
    // most, and a point further out fails the range test below. Rows do not wrap.
    if (iX < 0)
        iX += iWidth;
    else if (iX >= iWidth)
        iX -= iWidth;
    if (iX < 0 || iX >= iWidth || iY < 0 || iY >= _map.GetHeight())
        return nullptr;
    const CTerrain* pTerrain = _map.GetTerrainAt(CIntPoint(iX, iY));
    if (pTerrain == nullptr || (!pTerrain->GetColors().empty() && pTerrain->GetColors().front() == 255))
    {
        // Set to true here and never to false, so the caller has to clear it before the call.
        bOverSea = true;
        return nullptr;
    }
    const CProvinceTemplate* pTemplate = _map.GetProvinceTemplateAt(CIntPoint(iX, iY));
    return pTemplate != nullptr ? GetProvinceGfx(pTemplate->GetId()) : nullptr;
}

void CProvinceManager::RenderProvinceHighlight(std::int32_t iId, bool bSetStates)
{
    CRenderDevice& device = *_graphics.GetDevice();
    // With false the caller's render states apply, and neither the setup nor the reset at the end
    // is done.
    if (bSetStates)
    {
        device.SetRenderState(_RS_ALPHABLENDENABLE_, 1);
        // Source and target are added at full strength, and the colour comes from the texture
        // factor alone. 0x18 is 24, so each channel under the province rises by 24, such as 100 to
        // 124, up to the limit of 255.
        device.SetRenderState(_RS_SRCBLEND_, _BLEND_ONE_);
        device.SetRenderState(_RS_DESTBLEND_, _BLEND_ONE_);
        device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_SELECTARG2_);
        device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_TFACTOR_);
        device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_SELECTARG2_);
        device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_TFACTOR_);
        device.SetRenderState(_RS_TEXTUREFACTOR_, 0xFF181818);
    }
    for (std::int32_t iBlock : _aiVisibleBlocks)
    {
        CMapBlock& block = *_apBlocks[static_cast<std::size_t>(iBlock)];
        for (std::size_t k = 0; k < block._apRecords.size(); ++k)
        {
            if (block._apRecords[k]->GetProvinceId() != iId)
                continue;
            // A copy, so the lift does not build up in the block's own matrix. Without the 0.01
            // the highlight would lie at the same depth as the terrain it covers and could
            // flicker.
            CMatrix4 world = block._relativeMatrix;
            world.m[3][1] += 0.01f;
            device.SetTransform(_TS_WORLD_, world);
            // The index buffers run parallel to the block's records: entry k of one belongs to
            // entry k of the other, and all share the block's vertices.
            block._terrainVertices.DrawWithIndices(device, *block._apProvinceIndices[k]);
            // Leaves only this block's records. The outer loop goes on, because a province can
            // reach into several blocks and needs a draw in each.
            break;
        }
    }
    if (bSetStates)
    {
        // The states go to fixed values, not to ones read beforehand.
        device.SetRenderState(_RS_TEXTUREFACTOR_, 0xFFFFFFFF);
        device.SetTextureStageState(0, _TSS_COLOROP_, _TOP_MODULATE_);
        device.SetTextureStageState(0, _TSS_COLORARG2_, _TA_CURRENT_);
        device.SetTextureStageState(0, _TSS_ALPHAOP_, _TOP_MODULATE_);
        device.SetTextureStageState(0, _TSS_ALPHAARG2_, _TA_CURRENT_);
        device.SetRenderState(_RS_SRCBLEND_, _BLEND_SRCALPHA_);
        device.SetRenderState(_RS_DESTBLEND_, _BLEND_INVSRCALPHA_);
    }
}
