/*
 * Turns river pixels of the map into textured ribbons and draws those near the camera. The
 * constructor does the heavy work once: TraceRiver follows each source into a list of points with
 * widths, BuildRiverVertices smooths the list with a spline into pairs of left and right vertices,
 * and the result is copied to a vertex buffer. Points, vertices, bounds and meshes sit in parallel
 * lists under the same index, which Render uses to cull by bounds. The rivers share one set of
 * visited pixels and one random generator, so the order of the sources affects the result.
 */
#include "maprender/riverrenderer.h"

#include <algorithm>
#include <cmath>

#include "foundation/random.h"
#include "map/map.h"
#include "map/terrain.h"
#include "maprender/geometrybuffer.h"
#include "maprender/mapcamera.h"
#include "render/camera.h"
#include "render/effect.h"
#include "render/effecthandler.h"
#include "render/graphics.h"
#include "render/matrix4.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/texturehandler.h"

namespace
{
enum EDirection
{
    _NONE_ = -1,
    _RIGHT_ = 0,
    _LEFT_ = 1,
    _DOWN_ = 2,
    _UP_ = 3
};

constexpr float TENSION_S = 0.7f;     // (1 - (-0.4)) / 2

// Packs a pixel into one sortable number, y in the upper half: (3, 2) gives 2 * 4294967296 + 3 =
// 8589934595. The unsigned cast matters for x = -1, whose sign bits would otherwise overwrite y.
std::int64_t Key(std::int32_t x, std::int32_t y) { return (static_cast<std::int64_t>(y) << 32) | static_cast<std::uint32_t>(x); }

// The value 1 is left out on purpose: TraceRiver handles it as a junction, by rules of its own.
bool IsRiverValue(std::uint8_t iValue) { return iValue >= 2 && iValue <= 12; }

// The terrain under a point, the point held on the map.
const CTerrain* TerrainAt(const CMapLogic& map, std::int32_t x, std::int32_t y)
{
    // The inner max keeps the upper bound from falling below 0 on an empty map, since std::clamp
    // is undefined for crossed bounds.
    x = std::clamp(x, 0, std::max(0, map.GetWidth() - 1));
    y = std::clamp(y, 0, std::max(0, map.GetHeight() - 1));
    return map.GetTerrainAt(CIntPoint(x, y));
}

bool IsWaterAt(const CMapLogic& map, std::int32_t x, std::int32_t y)
{
    const CTerrain* pTerrain = TerrainAt(map, x, y);
    return pTerrain != nullptr && pTerrain->IsWater();
}

struct SVec
{
    float x, z;
};

// A cardinal spline running from p1 at t = 0 to p2 at t = 1, with p0 and p3 only bending it. The
// four weights add up to 1 for every t; at t = 0.5 they are -0.0875, 0.5875, 0.5875 and -0.0875.
SVec Spline(const SVec& p0, const SVec& p1, const SVec& p2, const SVec& p3, float t)
{
    const float s = TENSION_S;
    const float t2 = t * t, t3 = t2 * t;
    const float b0 = -s * t + 2.0f * s * t2 - s * t3;
    const float b1 = 1.0f + (s - 3.0f) * t2 + (2.0f - s) * t3;
    const float b2 = s * t + (3.0f - 2.0f * s) * t2 + (s - 2.0f) * t3;
    const float b3 = -s * t2 + s * t3;
    return SVec{b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.z + b1 * p1.z + b2 * p2.z + b3 * p3.z};
}

// The same weights as Spline for a single number, so that the width changes in step with the
// curve; a change to one formula belongs in both.
float SplineValue(float w0, float w1, float w2, float w3, float t)
{
    const float s = TENSION_S;
    const float t2 = t * t, t3 = t2 * t;
    return (-s * t + 2.0f * s * t2 - s * t3) * w0 + (1.0f + (s - 3.0f) * t2 + (2.0f - s) * t3) * w1
         + (s * t + (3.0f - 2.0f * s) * t2 + (s - 2.0f) * t3) * w2 + (-s * t2 + s * t3) * w3;
}

// A zero vector stays zero instead of becoming NaN. The ribbon's two edges then fall together on
// its centre line.
SVec Normalized(const SVec& v)
{
    const float fLength = std::sqrt(v.x * v.x + v.z * v.z);
    return fLength > 0.0f ? SVec{v.x / fLength, v.z / fLength} : SVec{0.0f, 0.0f};
}
}

CRiverRenderer::CRiverRenderer(CGraphics& graphics, const CMapLogic& map, const std::vector<CIntPoint>& aSources,
                               FHeight height, FTexture borderTexture)
    : _graphics(graphics), _pRandom(std::make_unique<CRandom>()), _borderTexture(std::move(borderTexture)), _iEffect(-1),
      _iBodyTexture(-1), _iMovementTexture(-1), _iWaterTexture(-1), _iDrawn(0)
{
    // The fixed seed gives the same ragged banks on every run. The generator is shared, so a
    // change to one river's point count also shifts the jitter of the rivers after it.
    _pRandom->Seed(42);
    // Shared by all the traces: a junction pixel crossed by one river is not crossed again by a
    // later one.
    std::set<std::int64_t> visited;
    for (const CIntPoint& source : aSources)
        _aRivers.push_back(TraceRiver(map, source, visited));
    CRenderDevice* pDevice = graphics.GetDevice();
    for (const std::vector<SPoint>& aPoints : _aRivers)
    {
        CIntRect bounds;
        _aaVertices.push_back(BuildRiverVertices(map, aPoints, height, *_pRandom, bounds));
        _aBounds.push_back(bounds);
        const std::vector<SVertex>& aVertices = _aaVertices.back();
        std::unique_ptr<CGeometryBuffer> pMesh;
        // A river without vertices, or any river without a device, still adds a null mesh below,
        // which keeps the indices of the parallel lists aligned.
        if (!aVertices.empty() && pDevice != nullptr)
        {
            pMesh = std::make_unique<CGeometryBuffer>(1, 1);
            // The format is a position and two texture coordinate pairs, seven floats, in the
            // order BuildRiverVertices fills them.
            pMesh->CreateVertexBuffer(*pDevice, static_cast<std::uint32_t>(aVertices.size()), sizeof(SVertex),
                                      _FVF_XYZ_ | _FVF_TEX2_, 0, 0);
            if (void* pData = pMesh->LockVertices())
            {
                std::copy(aVertices.begin(), aVertices.end(), static_cast<SVertex*>(pData));
                pMesh->UnlockVertices();
            }
        }
        _apMeshes.push_back(std::move(pMesh));
    }
    CTextureHandler& textures = graphics.GetTextureHandler();
    _iBodyTexture = textures.LoadTexture(GetMapFilePath("/terrain/river_body.tga"), true);
    _iMovementTexture = textures.LoadTexture(GetMapFilePath("/terrain/river_movement.tga"), true);
    _iWaterTexture = textures.LoadTexture(GetMapFilePath("/terrain/colormap_water.dds"), true);
    _iEffect = graphics.GetEffectHandler().LoadEffect("gfx/FX/river.fx", "RiverShader", pDevice);
}

CRiverRenderer::~CRiverRenderer()
{
    CTextureHandler& textures = _graphics.GetTextureHandler();
    for (std::int32_t iId : {_iBodyTexture, _iMovementTexture, _iWaterTexture})
        if (iId >= 0)
            textures.ReleaseTexture(iId);
}

// Walks from the source pixel by pixel until it reaches water or finds no further river pixel,
// then tries to cross a junction. The points come back in walking order, the source first with
// width 1. Two sets guard the walk: walked belongs to this river and stops it from circling, while
// visited spans all rivers and is read only by the junction test.
std::vector<CRiverRenderer::SPoint> CRiverRenderer::TraceRiver(const CMapLogic& map, const CIntPoint& source,
                                                               std::set<std::int64_t>& visited)
{
    std::vector<SPoint> aRiver{SPoint{source.x, source.y, 1}};
    visited.insert(Key(source.x, source.y));
    // Every pixel this river stepped on, kept even where the staircase removal drops a point.
    std::set<std::int64_t> walked{Key(source.x, source.y)};
    std::int32_t x = source.x, y = source.y;
    std::int32_t iDirection = _NONE_;
    bool bLastHorizontal = false;
    const auto river = [&](std::int32_t iX, std::int32_t iY) { return map.GetRiverAt(CIntPoint(iX, iY)); };
    for (;;)
    {
        struct SStep
        {
            std::int32_t dx, dy, iDirection, iExcluded;
        };
        // The first match wins, so at a fork the order right, left, down, up decides. Each step
        // names the direction it may not follow, which rules out turning straight back.
        static constexpr SStep STEPS[4] = {{1, 0, _RIGHT_, _LEFT_}, {-1, 0, _LEFT_, _RIGHT_}, {0, 1, _DOWN_, _UP_},
                                           {0, -1, _UP_, _DOWN_}};
        const SStep* pStep = nullptr;
        for (const SStep& step : STEPS)
            if (iDirection != step.iExcluded && IsRiverValue(river(x + step.dx, y + step.dy))
                && walked.count(Key(x + step.dx, y + step.dy)) == 0)
            {
                pStep = &step;
                break;
            }
        if (pStep == nullptr)
            break;
        const std::int32_t nx = x + pStep->dx, ny = y + pStep->dy;
        const bool bWater = IsWaterAt(map, nx, ny);
        const bool bHorizontal = pStep->dy == 0;
        // Cuts the corner when a vertical step follows a horizontal one on land: (5, 5), (6, 5),
        // (6, 6) becomes (5, 5), (6, 6), a diagonal instead of a stair. The size test keeps the
        // source in the list.
        if (!bHorizontal && bLastHorizontal && !bWater && aRiver.size() > 1)
            aRiver.pop_back();
        // River values 2 to 12 become widths 0 to 10.
        aRiver.push_back(SPoint{nx, ny, river(nx, ny) - 2});
        x = nx;
        y = ny;
        visited.insert(Key(x, y));
        walked.insert(Key(x, y));
        bLastHorizontal = bHorizontal;
        iDirection = pStep->iDirection;
        // At water the river gets one more point in the same direction, so that the ribbon runs
        // out past the shore, and the trace ends without looking for a junction.
        if (bWater)
        {
            const SPoint& last = aRiver.back();
            aRiver.push_back(SPoint{last.x + pStep->dx, last.y + pStep->dy, last.w});
            return aRiver;
        }
    }

    // The walk ran out of river pixels: a junction beside it carries it across.
    const auto junction = [&](std::int32_t iX, std::int32_t iY) {
        // Only unvisited pixels of value 1 count. Crossing one adds two points at the last width,
        // the junction itself and the pixel beyond it, so the ribbon reaches into the river it
        // joins.
        return river(iX, iY) == 1 && visited.count(Key(iX, iY)) == 0;
    };
    if (junction(x + 1, y))
    {
        const std::int32_t w = aRiver.back().w;
        aRiver.push_back(SPoint{x + 1, y, w});
        aRiver.push_back(SPoint{x + 2, y, w});
        visited.insert(Key(x + 1, y));
        iDirection = _NONE_;
    }
    if (junction(x - 1, y))
    {
        const std::int32_t w = aRiver.back().w;
        aRiver.push_back(SPoint{x - 1, y, w});
        aRiver.push_back(SPoint{x - 2, y, w});
        visited.insert(Key(x - 1, y));
        iDirection = _NONE_;
        // The tests for the pixels below and above now look from the junction just crossed.
        x -= 1;
    }
    if (junction(x, y + 1))
    {
        const std::int32_t w = aRiver.back().w;
        aRiver.push_back(SPoint{x, y + 1, w});
        aRiver.push_back(SPoint{x, y + 2, w});
        visited.insert(Key(x, y + 1));
        iDirection = _NONE_;
        y += 1;
    }
    if (junction(x, y - 1))
    {
        const std::int32_t w = aRiver.back().w;
        aRiver.push_back(SPoint{x, y - 1, w});
        aRiver.push_back(SPoint{x, y - 2, w});
        visited.insert(Key(x, y - 1));
        return aRiver;
    }
    // Reached with a direction only if no junction was crossed: the river is then drawn one pixel
    // further the way it was going. The two tables are indexed by EDirection, so their order has
    // to match its values. A lone source has no direction and stays a single point.
    if (iDirection != _NONE_)
    {
        static constexpr std::int32_t DX[4] = {1, -1, 0, 0};
        static constexpr std::int32_t DY[4] = {0, 0, 1, -1};
        const SPoint last = aRiver.back();
        aRiver.push_back(SPoint{last.x + DX[iDirection], last.y + DY[iDirection], last.w});
    }
    return aRiver;
}

// Builds the ribbon segment by segment, each from point j - 1 to point j, as seven rows of one
// left and one right vertex. Later steps read earlier vertices by their distance from the end of
// the list, so the strict left, right order has to hold. Fewer than two points give no vertices,
// and with no points at all bounds is left as it came in.
std::vector<CRiverRenderer::SVertex> CRiverRenderer::BuildRiverVertices(const CMapLogic& map,
                                                                        const std::vector<SPoint>& aPoints,
                                                                        const FHeight& height, CRandom& random,
                                                                        CIntRect& bounds)
{
    std::vector<SVertex> aVertices;
    if (aPoints.empty())
        return aVertices;
    bounds = CIntRect(CIntPair(aPoints[0].x, aPoints[0].y), CIntPair(1, 1));
    const std::size_t m = aPoints.size();
    if (m < 2)
        return aVertices;
    const auto P = [&](std::size_t j) { return SVec{static_cast<float>(aPoints[j].x), static_cast<float>(aPoints[j].y)}; };
    const auto Wd = [&](std::size_t j) { return static_cast<float>(aPoints[j].w); };
    const float fHeightMapW = static_cast<float>(map.GetWidth());
    const float fHeightMapH = static_cast<float>(map.GetHeight());
    const auto heightAt = [&](float fX, float fY) {
        // Clamped because edge points and the samples one pixel before them can lie outside the
        // map; without a height function the ground is flat at 0.
        return height ? height(std::clamp(fX, 0.0f, fHeightMapW - 1.0f), std::clamp(fY, 0.0f, fHeightMapH - 1.0f)) : 0.0f;
    };
    bool bLeftWater = false, bRightWater = false;
    // Seven rows of two vertices for each segment.
    aVertices.reserve(14 * (m - 1));
    for (std::size_t j = 1; j < m; ++j)
    {
        const SPoint& point = aPoints[j];
        CIntPair& position = bounds.position;
        CIntPair& size = bounds.size;
        // Moving the near edge also widens the box, so the far edge stays put: from x = 10 with
        // size 1, a point at x = 8 gives x = 8 with size 3.
        if (point.x < position.x)
        {
            size.x += position.x - point.x;
            position.x = point.x;
        }
        if (point.x > position.x + size.x)
            size.x = point.x - position.x;
        if (point.y < position.y)
        {
            size.y += position.y - point.y;
            position.y = point.y;
        }
        if (point.y > position.y + size.y)
            size.y = point.y - position.y;

        const SVec A = P(j - 1), B = P(j);
        const float wA = Wd(j - 1), wB = Wd(j);
        SVec prev;
        float wPrev;
        if (j == 1)
        {
            // The first segment has no point before it, so B is mirrored through A: A = (5, 5) and
            // B = (6, 5) give (4, 5), and the river starts out straight.
            prev = SVec{2.0f * A.x - B.x, 2.0f * A.z - B.z};
            wPrev = 1.0f;
        }
        else
        {
            prev = P(j - 2);
            wPrev = Wd(j - 2);
        }
        SVec next;
        float wNext;
        if (j + 1 < m)
        {
            next = P(j + 1);
            wNext = Wd(j + 1);
        }
        else
        {
            next = SVec{2.0f * B.x - A.x, 2.0f * B.z - A.z};
            // Carries the width's trend past the end: widths 3 and 4 give 5.
            wNext = 2.0f * wB - wA;
        }
        for (int k = 0; k <= 6; ++k)
        {
            const float t = static_cast<float>(k) / 6.0f;
            const SVec C = Spline(prev, A, B, next, t);
            // The direction comes from a point a sixth further along the curve. In the last row
            // that is t = 7 / 6, where the spline formula simply runs on beyond B.
            const SVec later = Spline(prev, A, B, next, t + 1.0f / 6.0f);
            const SVec D = Normalized(SVec{later.x - C.x, later.z - C.z});
            const SVec N = Normalized(SVec{-D.z, D.x});
            // The full width of the ribbon, half of it going to each side: a width value of 4
            // gives 0.4 + 0.2 = 0.6 before the jitter. The random number is drawn for copied rows
            // too, so moving this line below the copy would change the banks of every later row.
            const float r = SplineValue(wPrev, wA, wB, wNext, t) * 0.1f + 0.2f + 0.1f * random.NextFloat() - 0.05f;
            // A segment starts where the last one ended, and its first row repeats those two
            // positions; computing them afresh would use another random width and open a crack.
            // The second texture pair is copied as well so that it runs on without a jump.
            if (k == 0 && aVertices.size() > 2)
            {
                const SVertex left = aVertices[aVertices.size() - 2];
                const SVertex right = aVertices[aVertices.size() - 1];
                aVertices.push_back(SVertex{left.x, left.y, left.z, 1.0f, 0.5f, left.u1, left.v1});
                aVertices.push_back(SVertex{right.x, right.y, right.z, 0.0f, 0.5f, right.u1, right.v1});
                continue;
            }
            const SVec L{C.x + N.x * r / 2.0f, C.z + N.z * r / 2.0f};
            const SVec R{C.x - N.x * r / 2.0f, C.z - N.z * r / 2.0f};
            float hL = heightAt(L.x - 1.0f, L.z - 1.0f) + 0.2f;
            const float hC = heightAt(C.x - 1.0f, C.z - 1.0f) + 0.2f;
            float hR = heightAt(R.x - 1.0f, R.z - 1.0f) + 0.2f;
            const CTerrain* pLeft = TerrainAt(map, static_cast<std::int32_t>(L.x + 0.5f), static_cast<std::int32_t>(L.z + 0.5f));
            const CTerrain* pRight = TerrainAt(map, static_cast<std::int32_t>(R.x + 0.5f), static_cast<std::int32_t>(R.z + 0.5f));
            const bool bLeftWet = pLeft == nullptr || pLeft->IsWater();
            const bool bRightWet = pRight == nullptr || pRight->IsWater();
            if (bLeftWater || bLeftWet || hL < 0.15f)
                hL = 0.15f;
            if (bRightWater || bRightWet || hR < 0.15f)
                hR = 0.15f;
            // On land both edges are raised to at least the centre's height, so the ribbon does
            // not sink into a slope: a centre at 1.2 lifts an edge at 0.9 to 1.2. The flags still
            // describe the earlier rows here, so the first row with both sides wet is raised too,
            // and only the rows after it lie at 0.15.
            if (!(bLeftWater && bRightWater))
            {
                hL = std::max(hL, hC);
                hR = std::max(hR, hC);
            }
            // Once a side has touched water it counts as wet for the rest of the river, even if a
            // later row is over land again.
            bLeftWater = bLeftWater || bLeftWet;
            bRightWater = bRightWater || bRightWet;
            const bool bFirst = j == 1;
            // Within the first segment v0 climbs from 0 to 6 / 14, about 0.43; from the second
            // segment on it is constant at 0.5.
            const float v0 = bFirst ? static_cast<float>(k) / 14.0f : 0.5f;
            // The running vertex count drives the second v coordinate, so it grows by 2 / 7 per
            // row and the right vertex is 1 / 7 ahead of its left one.
            SVertex left{L.x, hL, L.z, 1.0f, v0, 1.0f, static_cast<float>(aVertices.size()) / 7.0f};
            // When this side was already down at water level in the previous row, the vertex
            // reuses that row's position. Repeated row after row, this pins the side to the first
            // such place, and with both sides pinned the remaining triangles have no area, so no
            // ribbon is drawn over the water. The limit 0.151 leaves room for rounding around
            // 0.15.
            if (aVertices.size() >= 2 && aVertices[aVertices.size() - 2].y <= 0.151f && hL <= 0.151f)
            {
                left.x = aVertices[aVertices.size() - 2].x;
                left.y = aVertices[aVertices.size() - 2].y;
                left.z = aVertices[aVertices.size() - 2].z;
            }
            aVertices.push_back(left);
            SVertex right{R.x, hR, R.z, 0.0f, v0, 0.0f, static_cast<float>(aVertices.size()) / 7.0f};
            // The left vertex of this row is already in the list, so the second from the end is
            // now the previous right one; hence also the minimum of 3.
            if (aVertices.size() >= 3 && aVertices[aVertices.size() - 2].y <= 0.151f && hR <= 0.151f)
            {
                right.x = aVertices[aVertices.size() - 2].x;
                right.y = aVertices[aVertices.size() - 2].y;
                right.z = aVertices[aVertices.size() - 2].z;
            }
            aVertices.push_back(right);
        }
    }
    return aVertices;
}

// Draws the rivers whose bounds touch the visible part of the map and leaves their number in
// _iDrawn, which stays 0 when the device, effect or technique is missing.
void CRiverRenderer::Render(CMapCamera& mapCamera, CRenderView& view, float fTime)
{
    _iDrawn = 0;
    CRenderDevice* pDevice = _graphics.GetDevice();
    CEffect* pEffect = _graphics.GetEffectHandler().GetEffect(_iEffect);
    if (pDevice == nullptr || pEffect == nullptr)
        return;
    const std::int32_t iTechnique = pEffect->GetTechniqueByName("RiverShader");
    if (iTechnique < 0 || !pEffect->SetTechnique(iTechnique))
        return;
    // Set only after the early returns, which therefore have no state to restore. The ribbons then
    // leave no trace in the depth buffer for later drawing.
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 0);
    const CMapCamera::SPosition& p = mapCamera.GetPosition();
    std::uint32_t iPasses = 0;
    if (pEffect->Begin(&iPasses, 0) == _DEVICE_OK_)
    {
        pEffect->Pass(0);
        CCamera& camera = *view.GetCamera();
        // The vertices are in map coordinates, so the world is shifted to put the camera's map
        // position at the origin.
        pEffect->SetMatrix("WorldMatrix", CMatrix4::Translation(-p.x, 0.0f, -p.z));
        pEffect->SetMatrix("ViewMatrix", *camera.GetViewMatrix());
        pEffect->SetMatrix("ProjectionMatrix", *camera.GetProjectionMatrix());
        CTextureHandler& textures = _graphics.GetTextureHandler();
        const auto texture = [&](std::int32_t iId) { return iId >= 0 ? textures.GetTexture(iId) : nullptr; };
        pEffect->SetTexture("tex0", texture(_iBodyTexture));
        pEffect->SetTexture("tex1", texture(_iMovementTexture));
        pEffect->SetTexture("tex2", _borderTexture ? _borderTexture() : nullptr);
        pEffect->SetTexture("tex3", texture(_iWaterTexture));
        pEffect->SetMatrix("AbsoluteWorldMatrix", CMatrix4());
        pEffect->SetFloat("vTime", fTime);
        const std::int32_t iVisibleWidth = mapCamera.GetVisibleWidth();
        const std::int32_t iVisibleHeight = mapCamera.GetVisibleHeight();
        // The visible rectangle is centred on the camera: position 100 with a visible width of 60
        // covers 70 to 130, in the same map pixels as the bounds.
        const CIntRect visible(CIntPair(static_cast<std::int32_t>(p.x - static_cast<float>(iVisibleWidth / 2)),
                                        static_cast<std::int32_t>(p.z - static_cast<float>(iVisibleHeight / 2))),
                               CIntPair(iVisibleWidth, iVisibleHeight));
        for (std::size_t i = 0; i < _apMeshes.size(); ++i)
            if (_apMeshes[i] && visible.Touches(_aBounds[i]))
            {
                _apMeshes[i]->Draw(*pDevice);
                ++_iDrawn;
            }
        pEffect->End();
    }
    // Runs even when Begin failed, so that depth writing does not stay switched off for whatever
    // is drawn next.
    pDevice->SetRenderState(_RS_ZENABLE_, 1);
    pDevice->SetRenderState(_RS_ZWRITEENABLE_, 1);
}
