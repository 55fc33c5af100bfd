/*
 * Keeps one record of map objects for each construction, keyed by the construction's address. An
 * update makes or remakes the model and bar when the province or the model name changes, sets the
 * bar's frame, and for a colony construction makes a walker once and moves it. The walker's place
 * comes from the rounded percent of elapsed days, turned into a span of the stored route and a
 * share of that span, then into a map point between two provinces' unit positions. Everything made
 * here is placed through PlaceAt, relative to a province's centre. A construction has to be
 * forgotten when it goes, since its address is the key to its record.
 */
#include "maprender/mapworkgraphics.h"

#include <cmath>

#include "country/countrypathaccess.h"
#include "database/countrydatabase.h"
#include "gamestate/gamestate.h"
#include "map/map.h"
#include "map/pathsearch.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "maprender/animatedunitmodel.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "province/colonyconstruction.h"
#include "province/construction.h"
#include "province/province.h"
#include "render/graphics.h"
#include "render/scene.h"

namespace
{
    constexpr float PI = 3.14159265f;

    // Reads the province's unit position in map coordinates. Province 0 is refused along with
    // negative and too large ids, and on false the two outputs keep what they held, so callers
    // must test the result before using them.
    bool UnitPoint(std::int32_t iProvince, float& fX, float& fY)
    {
        const CMapLogic* pMap = GetMapLogic();
        const CProvinceTemplate* pTemplate =
            pMap != nullptr && iProvince > 0 && iProvince < pMap->GetNumProvinces() ? pMap->GetProvinceTemplate(iProvince) : nullptr;
        if (pTemplate == nullptr)
            return false;
        fX = static_cast<float>(pTemplate->_unitPosition.x);
        fY = static_cast<float>(pTemplate->_unitPosition.y);
        return true;
    }

    // The percent of the construction's time gone by today, rounded.
    std::int32_t RoundedPercent(const CConstruction& construction)
    {
        // Without a game state or a positive duration the work counts as done, which also keeps
        // the division below from dividing by zero.
        const CGameState* pState = PeekGameState();
        if (pState == nullptr || construction.GetDuration() <= 0)
            return 100;
        const double fElapsed =
            static_cast<double>(pState->GetDate().GetTotalDays() - construction.GetStartDate().GetTotalDays());
        // Adding 0.5 before the cast rounds to the nearest percent: 60 days of 90 give 66.67, so
        // 67. The result is not capped, so 95 days of 90 give 106, and WalkStep has to cope with
        // values above 100.
        return static_cast<std::int32_t>(fElapsed / static_cast<double>(construction.GetDuration()) * 100.0 + 0.5);
    }
}

CMapWorkGraphics::CMapWorkGraphics(CGraphicalMap& map) : _map(map) {}

// The objects belong to the map's scenes, which delete them.
CMapWorkGraphics::~CMapWorkGraphics() = default;

// Span and share are both input and output: they only ever grow, or the share starts again at 0 on
// a new span. With 3 provinces a span is 33 percent wide, so 37 percent gives span 1 and a share
// of 4/33, about 0.12.
void CMapWorkGraphics::WalkStep(std::int32_t iPercent, std::int32_t iRouteLength, std::int32_t& iSpan, float& fShare)
{
    // An empty route would otherwise divide by zero in the width below.
    if (iRouteLength <= 0)
    {
        iSpan = 0;
        fShare = 0.0f;
        return;
    }
    // A route of more than a hundred provinces walks a span a percent.
    const std::int32_t iWidth = std::max(1, 100 / iRouteLength);
    // The division can give a span past the last one, because the width is rounded down: with 3
    // provinces 99 / 33 is 3, while the last span is 2. Such a value is not taken over.
    const std::int32_t iWanted = iPercent / iWidth;
    if (iWanted > iSpan && iWanted < iRouteLength)
    {
        iSpan = iWanted;
        fShare = 0.0f;
    }
    // Either the percent lies behind the span already reached or it lies past the last one. In
    // both cases the figure keeps its span and share, so for 3 provinces it holds the place it had
    // at 98 percent.
    if (iWanted != iSpan)
        return;
    // With a width of 1 the remainder is 0 every time, so on a route of more than 50 provinces the
    // figure steps from province to province without points between.
    const float fNow = static_cast<float>(iPercent % iWidth) / static_cast<float>(iWidth);
    if (fNow > fShare)
        fShare = fNow;
}

void CMapWorkGraphics::PlaceAt(CGraphicsObject* pObject, std::int32_t iProvince, float fX, float fY, float fHeading,
                               float fScale, bool bSetHeight)
{
    CProvinceGfx* pRecord = _map.GetProvinceGfx(iProvince);
    if (pRecord == nullptr || pObject == nullptr)
        return;
    // The matrix is relative to the province's centre, so the centre is taken off the map point.
    // The map's y becomes the scene's z. The order matters: the object is scaled and turned about
    // its own origin first and moved last.
    const CIntPoint& centre = pRecord->GetTemplate()->GetCentre();
    const CMatrix4 local = CMatrix4::Scaling(fScale, fScale, fScale) * CMatrix4::RotationY(fHeading)
                           * CMatrix4::Translation(fX - static_cast<float>(centre.x), 0.0f, fY - static_cast<float>(centre.y));
    pObject->SetLocalMatrix(local);
    _map.PlaceAtProvinceGfx(*pRecord, pObject, bSetHeight);
}

void CMapWorkGraphics::DestroyObjects(SWork& work)
{
    // The casts give the three pointers one common type for the loop. Clearing them afterwards
    // lets the record be used again and makes a second call do nothing.
    CGraphics& graphics = _map.GetGraphics();
    for (CGraphicsObject* pObject : {static_cast<CGraphicsObject*>(work._pModel), work._pBar,
                                     static_cast<CGraphicsObject*>(work._pWalker)})
        if (pObject != nullptr)
        {
            pObject->Hide();
            graphics.DestroyObject(pObject, &_map.GetScene(0));
        }
    work._pModel = nullptr;
    work._pBar = nullptr;
    work._pWalker = nullptr;
}

// Expects the record's name to be set already and its old model and bar to be gone, as
// UpdateConstruction arranges. Without a unit position neither object is made.
void CMapWorkGraphics::MakeModel(CConstruction& construction, SWork& work)
{
    CGraphics& graphics = _map.GetGraphics();
    CScene& scene = _map.GetScene(0);
    const std::int32_t iProvince = construction.GetProvince()->GetId();
    float fX = 0.0f, fY = 0.0f;
    if (!UnitPoint(iProvince, fX, fY))
        return;
    work._pModel = new CAnimatedUnitModelBase(work._sName, &graphics, &scene, 0);
    scene.AddObject(work._pModel);
    work._pModel->SetAnimation("idle", 0);
    work._pModel->Show();
    PlaceAt(work._pModel, iProvince, fX, fY, 0.0f, 1.0f, true);
    work._pBar = graphics.CreateObject(CString("construction_bar"), &scene);
    if (work._pBar != nullptr)
    {
        // With the model at map point (100, 200) the bar goes to (103, 199).
        PlaceAt(work._pBar, iProvince, fX + _BAR_OFFSET_[0], fY + _BAR_OFFSET_[2], 0.0f, 1.0f, true);
        // The bar's height is taken from the placed model and not from the ground under the bar,
        // so that it floats 0.5 above the model's height even on a slope. This therefore has to
        // come after both have been placed.
        CMatrix4 raised = *work._pBar->GetLocalMatrix();
        raised.m[3][1] = work._pModel->GetLocalMatrix()->m[3][1] + _BAR_OFFSET_[1];
        work._pBar->SetLocalMatrix(raised);
        work._pBar->Show();
    }
}

// Can be called as often as wished: the objects are remade only when the province or the model
// name differs from the record.
void CMapWorkGraphics::UpdateConstruction(CConstruction& construction)
{
    CProvince* pProvince = construction.GetProvince();
    if (pProvince == nullptr || _map.GetProvinceGfx(pProvince->GetId()) == nullptr)
        return;
    // The record is created here on the first call, after the checks above, so a construction
    // without a province on the map gets none. Its province of -1 then forces the first making
    // below.
    SWork& work = _works[&construction];
    const CString sName = construction.GetModelName();
    if (work._iProvince != pProvince->GetId() || work._sName != sName)
    {
        // The walker is taken out of the record while the rest is destroyed, so that a new model
        // does not send the colonist back to the start of the route.
        CAnimatedUnitModel2* pWalker = work._pWalker;
        work._pWalker = nullptr;
        DestroyObjects(work);
        work._pWalker = pWalker;
        work._sName = sName;
        work._iProvince = pProvince->GetId();
        // A construction without a model name gets no model and no bar, yet a colonist among them
        // still gets its walker.
        if (!sName.IsEmpty())
            MakeModel(construction, work);
    }
    if (work._pBar != nullptr)
        work._pBar->SetFrame(static_cast<std::uint16_t>(construction.GetProgress()));
    if (auto* pColonist = dynamic_cast<CColonyConstruction*>(&construction))
    {
        if (work._pWalker == nullptr)
            MakeWalker(*pColonist, work);
        Walk(*pColonist, work);
    }
}

void CMapWorkGraphics::MakeWalker(CColonyConstruction& colonist, SWork& work)
{
    // Without an origin the colonist starts in the target province, which leaves the route empty
    // and the figure standing there.
    const CProvince* pOrigin = colonist.GetOrigin() != nullptr ? colonist.GetOrigin() : colonist.GetProvince();
    work._iOrigin = pOrigin->GetId();
    work._pWalker = CreateAnimatedUnitModel2(_map.GetGraphics(), &colonist, CString("colonist"), &_map.GetScene(0),
                                             &_map.GetScene(1));
    // The pointer stays null, so the next update tries again.
    if (work._pWalker == nullptr)
        return;
    _map.GetScene(0).AddObject(work._pWalker);
    work._pWalker->SetAnimation("idle", 0);
    work._pWalker->SetAnimation("walk", 0);
    work._pWalker->Show();
    work._aiRoute.clear();
    CPathSearch search;
    const CCountryPathAccess access(colonist.GetCountryTag());
    std::vector<std::int32_t> aiRoute;
    // The route is the country's own; without the country there is none.
    const CCountryTag& tag = colonist.GetCountryTag();
    // The order of the tests matters: the tag's index is checked against the database before the
    // country is looked up by it, and the search runs last. If any of them fails the route stays
    // empty.
    if (pOrigin != colonist.GetProvince() && tag.NamesCountry() && PeekCountryDatabase() != nullptr
        && tag.GetIndex() < PeekCountryDatabase()->GetCount() && PeekCountry(tag) != nullptr
        && search.SearchForCountry(access, work._iOrigin, colonist.GetProvince()->GetId(), aiRoute))
        work._aiRoute = aiRoute;
    // The search may hand the start back as the route's first step.
    if (!work._aiRoute.empty() && work._aiRoute.front() == work._iOrigin)
        work._aiRoute.erase(work._aiRoute.begin());
    // A last percent of -1 differs from 0, so the first Walk places the figure even on the day the
    // work starts. With origin 12 and a found route of 12, 15, 18 the stored route is 15, 18,
    // which makes two spans.
    work._iLastPercent = -1;
    work._iSpan = 0;
    work._fShare = 0.0f;
}

// Needs the origin and route that MakeWalker stored, and does nothing until the rounded percent
// changes.
void CMapWorkGraphics::Walk(CColonyConstruction& colonist, SWork& work)
{
    if (work._pWalker == nullptr)
        return;
    const std::int32_t iPercent = RoundedPercent(colonist);
    if (iPercent == work._iLastPercent)
        return;
    work._iLastPercent = std::max(work._iLastPercent, iPercent);
    const std::int32_t iCount = static_cast<std::int32_t>(work._aiRoute.size());
    WalkStep(iPercent, iCount, work._iSpan, work._fShare);
    // Span 0 leads from the origin to the first route province, span k from route province k - 1
    // to k. WalkStep keeps the span below the route's length, so both indices are in range. With
    // an empty route both ends are the origin.
    const std::int32_t iFrom =
        iCount == 0 ? work._iOrigin : work._iSpan == 0 ? work._iOrigin : work._aiRoute[static_cast<std::size_t>(work._iSpan - 1)];
    const std::int32_t iTo = iCount == 0 ? work._iOrigin : work._aiRoute[static_cast<std::size_t>(work._iSpan)];
    float fX0 = 0.0f, fY0 = 0.0f, fX1 = 0.0f, fY1 = 0.0f;
    if (!UnitPoint(iFrom, fX0, fY0) || !UnitPoint(iTo, fX1, fY1))
        return;
    const float fX = fX0 + (fX1 - fX0) * work._fShare;
    const float fY = fY0 + (fY1 - fY0) * work._fShare;
    // The y difference is reversed against the x difference and half a turn is taken off: a walk
    // towards greater x gives -PI. When both ends are the same there is no direction, and the
    // heading is 0.
    const float fHeading = iFrom != iTo ? std::atan2(fY0 - fY1, fX1 - fX0) - PI : 0.0f;
    const CMapLogic* pMap = GetMapLogic();
    // The terrain is looked up at the figure's own point rounded to whole map units, not at its
    // province, so the animation can change in the middle of a span.
    const CTerrain* pTerrain =
        pMap != nullptr ? pMap->GetTerrainAt(CIntPoint(static_cast<std::int32_t>(std::lround(fX)),
                                                       static_cast<std::int32_t>(std::lround(fY))))
                        : nullptr;
    work._pWalker->SetAnimation(pTerrain != nullptr && pTerrain->IsWater() ? "idle" : "walk", 0);
    // The figure hangs under the province it is leaving for the whole span, even close to the next
    // one.
    PlaceAt(work._pWalker, iFrom, fX, fY, fHeading, _WALKER_SCALE_, true);
    work._iWalkerProvince = iFrom;
    work._fWalkerX = fX;
    work._fWalkerY = fY;
}

void CMapWorkGraphics::ForgetConstruction(CConstruction& construction)
{
    // The construction serves only as a key here. The record must go with the objects, or a later
    // construction at the same address would find the old one's.
    const auto it = _works.find(&construction);
    if (it == _works.end())
        return;
    DestroyObjects(it->second);
    _works.erase(it);
}

CAnimatedUnitModelBase* CMapWorkGraphics::GetModel(const CConstruction* pConstruction) const
{
    // The map's key is a pointer to non-const, so the const is cast away for the lookup alone.
    const auto it = _works.find(const_cast<CConstruction*>(pConstruction));
    return it != _works.end() ? it->second._pModel : nullptr;
}

CGraphicsObject* CMapWorkGraphics::GetBar(const CConstruction* pConstruction) const
{
    const auto it = _works.find(const_cast<CConstruction*>(pConstruction));
    return it != _works.end() ? it->second._pBar : nullptr;
}

CAnimatedUnitModel2* CMapWorkGraphics::GetWalker(const CConstruction* pConstruction) const
{
    const auto it = _works.find(const_cast<CConstruction*>(pConstruction));
    return it != _works.end() ? it->second._pWalker : nullptr;
}

std::int32_t CMapWorkGraphics::GetWalkerProvince(const CConstruction* pConstruction) const
{
    const auto it = _works.find(const_cast<CConstruction*>(pConstruction));
    return it != _works.end() && it->second._pWalker != nullptr ? it->second._iWalkerProvince : -1;
}

bool CMapWorkGraphics::GetWalkerPoint(const CConstruction* pConstruction, float& fX, float& fY) const
{
    const auto it = _works.find(const_cast<CConstruction*>(pConstruction));
    // The province is -1 until Walk has placed the figure once, so a walker that was made but
    // never placed has no point.
    if (it == _works.end() || it->second._pWalker == nullptr || it->second._iWalkerProvince < 0)
        return false;
    fX = it->second._fWalkerX;
    fY = it->second._fWalkerY;
    return true;
}

CConstruction* CMapWorkGraphics::FindConstructionOfModel(const CProvince& province, const CGraphicsObject* pObject) const
{
    // Only models are compared, so a bar or a walker finds no construction.
    for (CConstruction* pConstruction : province.GetConstructions())
        if (GetModel(pConstruction) == pObject)
            return pConstruction;
    return nullptr;
}
