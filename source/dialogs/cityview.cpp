/*
 * Builds and draws the 3D town of the city view and turns clicks on its buildings into camera
 * flights. LoadCityScene reads a scene file into a map from name to matrix for one culture and
 * makes an object for each usable name; later methods find objects and camera frames by those
 * names. _iCulture selects the scene and map they use: loading leaves it alone, SetCulture sets
 * it. HandleMouse starts a flight through FlyTo, Update moves the camera along it, and Render
 * takes the fog range from the same clock. The water planes sit in a scene of their own that
 * serves whichever culture is selected.
 */
#include "dialogs/cityview.h"

#include <algorithm>
#include <cmath>

#include "country/country.h"
#include "database/gamelogchannel.h"
#include "database/graphicalculturetype.h"
#include "database/graphicalculturetypedatabase.h"
#include "dialogs/cityobject.h"
#include "foundation/logstream.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "render/3dobjecttype.h"
#include "render/camera.h"
#include "render/devicetypes.h"
#include "render/graphics.h"
#include "render/light.h"
#include "render/meshtype.h"
#include "render/renderdevice.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "render/xfile.h"
#include "shell/inputevent.h"
#include "shell/mouse.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"

namespace
{
constexpr const char* INVALID = "INVALID";
// Eye and target differ by one unit of z (-820 to -819), so the first view looks straight along +z
// until SetCamera is called.
const CVector3 MAIN_EYE(47.4f, 180.997f, -820.0f);
const CVector3 MAIN_TARGET(47.4f, 180.997f, -819.0f);

CString Lower(CString s)
{
    s.ToLower();
    return s;
}

// The name up to its last underscore; the whole name without one.
CString Kind(const CString& sName)
{
    // Cuts at the last underscore, so a kind may hold underscores itself: "fine_arts_academy_0"
    // gives "fine_arts_academy".
    const std::size_t i = sName.ReverseFind('_');
    return i == CString::npos ? sName : sName.SubString(0, i);
}

bool Contains(const CString& sName, const char* pPart) { return sName.Find(CString(pPart)) != CString::npos; }

double Now() { return GetSystemFactory()->GetTime(); }

// The kinds whose buildings share the university's view.
bool SharesUniversityView(const CString& sName)
{
    // These names have no camera frame of their own looked up: FlyTo asks for "camera_university"
    // and "target_university" instead, while the sound and _sCameraTarget keep the building's own
    // name.
    for (const char* p : {"refinery", "warf", "weapons", "textile", "fine_arts_academy", "university"})
        if (sName == CString(p))
            return true;
    return false;
}

// The objects hang right below their scene's root, whose matrix is the identity: the place
// is their local matrix as well, which the scene's propagation keeps.
void Place(CGraphicsObject& object, const CMatrix4& matrix)
{
    object.SetLocalMatrix(matrix);
    object.SetWorldMatrix(matrix);
}

void PlaySound(const CString& sName)
{
    CSoundSystem* pSound = GetSoundSystem();
    const std::int32_t iId = pSound->GetSoundId(sName, true);
    // A negative id means there is no such sound; a building without one stays silent.
    if (iId >= 0)
        pSound->Play(iId);
}
}

// A null pGraphics is allowed: the view then has no light, no water planes and no town objects,
// but placements can still be read and the camera still works.
CCityView::CCityView(CGraphics* pGraphics)
    : _pGraphics(pGraphics),
      _pView(nullptr),
      _pLight(nullptr),
      _iCulture(0),
      _pOwner(nullptr),
      _pHovered(nullptr),
      _bClickLatch(false),
      _pMouse(nullptr),
      _pWaterPlane1(nullptr),
      _pWaterPlane2(nullptr),
      _pWaterScene(std::make_unique<CScene>()),
      _bFlying(false),
      _fFlightStart(0.0),
      _bVisible(false)
{
    _pView = new CRenderView(CPoint16(10, 10), CPoint16(480, 320), MAIN_EYE, MAIN_TARGET, CVector3(0.0f, 1.0f, 0.0f),
                             false, 0.61f, 1.5f, 100.0f, 5000.0f, true);
    _pView->SetViewport(10, 10, 480, 320, 0.0f, 1.0f);
    if (_pGraphics != nullptr)
        _pLight = _pGraphics->CreateLight("CityLight");
    if (_pLight != nullptr)
        _pLight->Show();
    const CGraphicalCultureTypeDatabase* pCultures = GetGraphicalCultureTypeDatabase();
    const std::int32_t iCultures = pCultures != nullptr ? pCultures->GetCount() : 1;
    // Runs at least once, so culture 0 has a scene even without a culture database.
    // _apCultureScenes and _aCultureObjects grow together and share one index, the culture id.
    for (std::int32_t i = 0; i < std::max(1, iCultures); ++i)
    {
        _apCultureScenes.push_back(new CScene());
        if (_pLight != nullptr)
            _apCultureScenes.back()->AddLight(_pLight);
        _aCultureObjects.emplace_back();
    }
    _pView->GetCamera()->Show();
    if (_pGraphics != nullptr)
    {
        _pWaterPlane1 = _pGraphics->CreateObject("WaterPlane", _pWaterScene.get());
        _pWaterPlane2 = _pGraphics->CreateObject("WaterPlane2", _pWaterScene.get());
    }
    for (CGraphicsObject* pPlane : {_pWaterPlane1, _pWaterPlane2})
        if (pPlane != nullptr)
        {
            // Hidden until ShowWater has a place for them; before that they have no position from
            // a scene file.
            pPlane->Hide();
            pPlane->SetTranslucent(true);
        }
    if (_pLight != nullptr)
        _pWaterScene->AddLight(_pLight);
}

// The order matters: each scene drops the shared light and deletes its objects first, and the
// object types go last, because every town object was built on one of them. A culture whose scene
// failed to load has a null slot here.
CCityView::~CCityView()
{
    for (CScene*& pScene : _apCultureScenes)
    {
        if (pScene != nullptr)
        {
            pScene->ClearLights();
            pScene->DeleteAllObjects();
        }
        delete pScene;
        pScene = nullptr;
    }
    _pWaterScene->ClearLights();
    _pWaterScene->DeleteAllObjects();
    delete _pView;
    _pView = nullptr;
    if (_pGraphics != nullptr)
        _pGraphics->RemoveObjectTypes(_asRegisteredTypeNames);
}

void CCityView::Init()
{
    CGameState& state = GetGameState();
    const CCountryTag player = state.GetPlayerTag();
    // Index 0 counts as no country. Without a valid country or a graphical culture nothing is
    // loaded, and the scenes stay empty but present.
    const CCountry* pCountry = player.GetIndex() > 0 && player.GetIndex() < state.GetCountryCount()
                                   ? state.GetCountry(player.GetIndex())
                                   : nullptr;
    const CGraphicalCultureType* pCulture = pCountry != nullptr ? pCountry->GetGraphicalCulture() : nullptr;
    if (pCulture == nullptr)
        return;
    LoadCityScene(_DIRECTORY_, pCulture->GetTag(), pCulture->GetId());
}

// Works in three steps: read the names and matrices, register the mesh types, then make the
// objects. Names already in the culture's map are not listed again by ReadFrame, so a second load
// of the same culture finds no new names and returns before making duplicates.
void CCityView::LoadCityScene(const CString& sDirectory, const CString& sCulture, std::int32_t iCulture)
{
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Loading cityscene " << sCulture << std::endl;
    _asPlacementNames.clear();
    if (sDirectory.IsEmpty() || iCulture < 0 || iCulture >= static_cast<std::int32_t>(_apCultureScenes.size()))
        return;
    // One map for each scene slot, made on the first load. FindPlacement checks the size of this
    // list, so it answers false before any load.
    while (_aFrameMaps.size() < _apCultureScenes.size())
        _aFrameMaps.push_back(std::make_unique<CNameTree>());
    const std::size_t iIndex = static_cast<std::size_t>(iCulture);
    if (!ReadSceneFile(sDirectory + "scenes\\" + sCulture + "\\" + "positions.x", iCulture))
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to find city for " << sCulture << std::endl;
        if (_apCultureScenes[iIndex] != nullptr)
        {
            _apCultureScenes[iIndex]->ClearLights();
            _apCultureScenes[iIndex]->DeleteAllObjects();
        }
        // The null slot is the mark of a culture without a town: GetScene returns null, HasScene
        // false, and Render and SetLight do nothing for it.
        delete _apCultureScenes[iIndex];
        _apCultureScenes[iIndex] = nullptr;
        return;
    }
    if (_asPlacementNames.empty())
        return;

    // The type pass: one mesh type per kind, a common kind once for every culture.
    std::vector<CString> asTypeNames;
    // Holds the types registered by this call. With "house_0" and "house_1" in the file, the
    // second finds the type here and is not registered twice.
    std::vector<CString> asMadeNow;
    for (const CString& sName : _asPlacementNames)
    {
        if (sName.ReverseFind('_') == CString::npos)
        {
            // A placeholder keeps asTypeNames in step with _asPlacementNames; the object pass
            // reads both with the same index and skips these.
            asTypeNames.emplace_back(INVALID);
            continue;
        }
        const CString sObject = Kind(sName);
        const CString sOwn = sDirectory + "objects\\" + sCulture + "\\" + sObject + ".x";
        const CString sCommon = sDirectory + "objects\\common\\" + sObject + ".x";
        CString sFile;
        CString sType;
        bool bCommon = false;
        // The culture's own mesh wins over the common one. Its type name carries the culture as a
        // prefix, so the same kind can have a different mesh in each culture; a common mesh goes
        // by the bare kind and is shared.
        if (GetSystemFactory()->FileExists(sOwn))
        {
            sFile = sOwn;
            sType = sCulture + sObject;
        }
        else if (GetSystemFactory()->FileExists(sCommon))
        {
            sFile = sCommon;
            sType = sObject;
            bCommon = true;
        }
        else
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Building " << sObject << " not found for citytype " << sCulture << std::endl;
            asTypeNames.emplace_back(INVALID);
            continue;
        }
        asTypeNames.push_back(sType);
        // The two lists differ in lifetime: _asCommonTypeNames outlives the call, so a later
        // culture reuses a common type already registered, while asMadeNow covers repeats within
        // this file.
        if (std::find(_asCommonTypeNames.begin(), _asCommonTypeNames.end(), sType) != _asCommonTypeNames.end()
            || std::find(asMadeNow.begin(), asMadeNow.end(), sType) != asMadeNow.end())
            continue;
        asMadeNow.push_back(sType);
        if (_pGraphics != nullptr)
            _pGraphics->RegisterObjectType(sType, new CMeshType(sFile, _EFFECT_FILE_, 0, &_pGraphics->GetEffectHandler()));
        // Remembered for the destructor, which hands this list to RemoveObjectTypes.
        _asRegisteredTypeNames.push_back(sType);
        if (bCommon)
            _asCommonTypeNames.push_back(sType);
    }

    // The object pass, in file order.
    CScene* pScene = _apCultureScenes[iIndex];
    // Scene file order decides the order of _aCultureObjects, and with it which object FindFirst
    // returns, which one wins a tie under the cursor and which house a random index means.
    for (std::size_t i = 0; i < _asPlacementNames.size(); ++i)
    {
        CString sName = _asPlacementNames[i];
        CMatrix4 placement;
        if (asTypeNames[i] == CString(INVALID) || sName.ReverseFind('_') == CString::npos
            || !FindPlacement(sName, placement, iCulture))
            continue;
        const CString sObject = Kind(sName);
        // Null when the type is not there or is not a 3D type; the placement is then skipped and
        // leaves no entry.
        auto* pType = _pGraphics != nullptr ? dynamic_cast<C3DObjectType*>(_pGraphics->GetObjectType(asTypeNames[i]))
                                            : nullptr;
        if (pType == nullptr)
            continue;
        // The sky is the one object drawn unlit, told by its name as the file writes it.
        const bool bSky = sObject == CString("skybox");
        // Both techniques are the same for the sky, so highlighting would not change how it is
        // drawn. For everything else the empty strings select the defaults of CCityObject.
        CCityObject* pObject = new CCityObject(pType, bSky ? CString("NoLighting") : CString(),
                                               bSky ? CString("NoLighting") : CString());
        pScene->AddObject(pObject);
        // Lowered only now, because the file and placement lookups above use the spelling of the
        // scene file. From here on the name is a key for FindFirst, and ShowBuilding and
        // HideBuilding lower their argument to match it.
        sName.ToLower();
        _aCultureObjects[iIndex].push_back(SEntry{pObject, sName});
        Place(*pObject, placement);
        pObject->Show();
        if (Contains(sName, "generichouse"))
            _apHouses.push_back(pObject);
        if (Contains(sName, "fort"))
        {
            _apForts.push_back(pObject);
            _asFortNames.push_back(sName);
        }
    }
}

bool CCityView::IsPlacement(const CString& sName)
{
    // Must come first: "antiwater_0" contains "water_0" and would otherwise be turned away by the
    // list below.
    if (Contains(sName, "antiwater_0"))
        return true;
    // Matches any part of a name, so a building whose name merely contains "top" or "side" gets no
    // object. Rejected names still keep their matrix in the map, which is how ShowWater finds
    // "water_0".
    for (const char* p : {"SCENE_ROOT", "groundPlane_transform", "persp", "top", "front", "side", "water_0"})
        if (Contains(sName, p))
            return false;
    return true;
}

bool CCityView::ReadSceneFile(const CString& sPath, std::int32_t iCulture)
{
    CXFile file;
    CString sError;
    // A missing file, a failed load and a file without frames all count as no town. Text is logged
    // here when the loader gave a reason; LoadCityScene logs the failure itself.
    if (!GetSystemFactory()->FileExists(sPath) || !file.Load(sPath, sError) || file.GetFrames().empty())
    {
        if (!sError.IsEmpty())
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sPath << ": " << sError << std::endl;
        return false;
    }
    for (const auto& pFrame : file.GetFrames())
    {
        // Starts empty for each top-level frame, so a name left over in one tree cannot claim a
        // matrix in the next.
        CString sCurrentName;
        ReadFrame(*pFrame, sCurrentName, iCulture);
    }
    return true;
}

// Walks the tree depth first, with sCurrentName passed by reference so that a name found in one
// frame can be used by a matrix further down or in a later sibling. Matrices are stored as written
// and not multiplied by those of their parents.
void CCityView::ReadFrame(const SXFrame& frame, CString& sCurrentName, std::int32_t iCulture)
{
    if (!frame._sName.IsEmpty())
        sCurrentName = frame._sName;
    // A frame's own matrix belongs to the name read last; meshes hold no placement.
    if (frame._bHasTransform && !sCurrentName.IsEmpty())
    {
        CNameTree& map = *_aFrameMaps[static_cast<std::size_t>(iCulture)];
        // The first matrix under a name wins; a later duplicate is ignored but still uses up the
        // name.
        if (map.Find(sCurrentName) == nullptr)
        {
            // _apMatrices owns the matrix and the map holds a bare pointer. Each matrix has its
            // own allocation, so the pointers stay valid when the vector grows.
            _apMatrices.push_back(std::make_unique<CMatrix4>(frame._transform));
            map.Insert(sCurrentName, _apMatrices.back().get());
            if (IsPlacement(sCurrentName))
                _asPlacementNames.push_back(sCurrentName);
        }
        // One name takes one matrix. Without the reset, a nameless matrix deeper in the tree would
        // be read as another placement of this name.
        sCurrentName = CString();
    }
    for (const auto& pChild : frame._aChildren)
        ReadFrame(*pChild, sCurrentName, iCulture);
}

// Returns a mirrored copy and leaves the stored matrix as the file has it, so repeated calls give
// the same result. On failure the caller's matrix is left untouched.
bool CCityView::FindPlacement(const CString& sName, CMatrix4& matrix, std::int32_t iCulture) const
{
    if (iCulture < 0 || static_cast<std::size_t>(iCulture) >= _aFrameMaps.size())
        return false;
    const auto* pFound = static_cast<const CMatrix4*>(_aFrameMaps[static_cast<std::size_t>(iCulture)]->Find(sName));
    if (pFound == nullptr)
        return false;
    matrix = *pFound;
    // Mirrors z, for placements turned about the vertical axis only.
    matrix.m[0][2] = -matrix.m[0][2];
    // A turn about the vertical leaves m[1][2] and m[2][1] at zero, so these entries are the ones
    // a z mirror changes: a place at z 120 comes out at z -120, turned the opposite way.
    matrix.m[2][0] = -matrix.m[2][0];
    matrix.m[3][2] = -matrix.m[3][2];
    return true;
}

const std::vector<CCityView::SEntry>& CCityView::GetObjects(std::int32_t iCulture) const
{
    // Gives callers an empty list to refer to when the culture id is out of range, so they can
    // loop without a check.
    static const std::vector<SEntry> none;
    if (iCulture < 0 || static_cast<std::size_t>(iCulture) >= _aCultureObjects.size())
        return none;
    return _aCultureObjects[static_cast<std::size_t>(iCulture)];
}

CScene* CCityView::GetScene(std::int32_t iCulture) const
{
    if (iCulture < 0 || static_cast<std::size_t>(iCulture) >= _apCultureScenes.size())
        return nullptr;
    return _apCultureScenes[static_cast<std::size_t>(iCulture)];
}

bool CCityView::HasScene(std::int32_t iCulture) const { return GetScene(iCulture) != nullptr; }

void CCityView::Show()
{
    if (_bVisible)
        return;
    // The mouse is gated by _bVisible and drawing by the camera's own flag, so Show and Hide must
    // move both together.
    _bVisible = true;
    _pView->GetCamera()->Show();
    CSoundSystem* pSound = GetSoundSystem();
    const std::int32_t iId = pSound->GetSoundId("cityambience", true);
    // Hide stops the sound by the same name; asking IsPlaying first keeps a second copy from
    // starting over one already running.
    if (iId >= 0 && !pSound->IsPlaying(iId))
        pSound->Play(iId, 1);
}

void CCityView::Hide()
{
    _bVisible = false;
    _pView->GetCamera()->Hide();
    CSoundSystem* pSound = GetSoundSystem();
    const std::int32_t iId = pSound->GetSoundId("cityambience", false);
    if (iId >= 0 && pSound->IsPlaying(iId))
        pSound->Stop(iId);
}

void CCityView::SetViewportPosition(const CIntPair& position)
{
    // Negative positions are clamped before the cast; -5 as an unsigned number would become
    // 4294967291. Size and depth range are kept.
    _pView->SetViewport(static_cast<std::uint32_t>(std::max(0, position.x)),
                        static_cast<std::uint32_t>(std::max(0, position.y)), _pView->GetWidth(), _pView->GetHeight(),
                        _pView->GetMinZ(), _pView->GetMaxZ());
}

void CCityView::SetViewportRect(const CIntPair& position, const CIntPair& size)
{
    // An empty size would divide by zero in the aspect below, so it moves the view and keeps the
    // old size.
    if (size.x <= 0 || size.y <= 0)
    {
        SetViewportPosition(position);
        return;
    }
    _pView->SetViewport(static_cast<std::uint32_t>(std::max(0, position.x)),
                        static_cast<std::uint32_t>(std::max(0, position.y)), static_cast<std::uint32_t>(size.x),
                        static_cast<std::uint32_t>(size.y), _pView->GetMinZ(), _pView->GetMaxZ());
    // The aspect must follow the new size or the town would look stretched: 960 by 640 gives 1.5.
    _pView->GetCamera()->SetAspect(static_cast<float>(size.x) / static_cast<float>(size.y));
    _pView->SetProjection(false, static_cast<float>(size.x), static_cast<float>(size.y));
}

void CCityView::SetCulture(const CGraphicalCultureType& culture) { _iCulture = culture.GetId(); }

void CCityView::SetLight(CGraphicsObject* pLight)
{
    CScene* pScene = GetScene(_iCulture);
    if (pScene == nullptr || pLight == nullptr)
        return;
    // Replaces the light of the selected culture's scene; other cultures and the water scene keep
    // theirs.
    pScene->ClearLights();
    pScene->AddLight(pLight);
}

CCityObject* CCityView::FindFirst(const CString& sName) const
{
    for (const SEntry& entry : GetObjects(_iCulture))
        if (entry._sName == sName)
            return entry._pObject;
    return nullptr;
}

void CCityView::ShowBuilding(const CString& sBuilding)
{
    // Addresses the copy numbered 0 of a building: "Bank" becomes "bank_0". An unknown name does
    // nothing.
    if (CCityObject* pObject = FindFirst(Lower(sBuilding + "_0")))
        pObject->Show();
}

void CCityView::HideBuilding(const CString& sBuilding)
{
    if (CCityObject* pObject = FindFirst(Lower(sBuilding + "_0")))
        pObject->Hide();
}

void CCityView::ShowWater()
{
    // The dry ground piece and the water take each other's place, so it is hidden before the
    // planes appear.
    if (CCityObject* pDry = FindFirst("antiwater_0"))
        pDry->Hide();
    CMatrix4 placement;
    if (!FindPlacement("water_0", placement, _iCulture))
        return;
    // Half a turn first, by the float 3.14 as the scenes were made with.
    const CMatrix4 world = CMatrix4::RotationY(3.14f) * placement;
    if (_pWaterPlane1 != nullptr)
    {
        // Placing from the file again also drops whatever drift Update has added to the plane
        // since the last call.
        Place(*_pWaterPlane1, world);
        _pWaterPlane1->Show();
    }
    if (_pWaterPlane2 != nullptr)
    {
        CMatrix4 raised = world;
        // m[3][1] is the height in the matrix's translation row, so the second plane lies 5 units
        // above the first.
        raised.m[3][1] += 5.0f;
        Place(*_pWaterPlane2, raised);
        _pWaterPlane2->Show();
    }
}

void CCityView::HideWater()
{
    if (CCityObject* pDry = FindFirst("antiwater_0"))
        pDry->Show();
}

void CCityView::SetCitySize(float fFraction, std::int32_t iSeed)
{
    // Hiding them first is part of the method: below, a visible house is one already drawn, so
    // leftovers from an earlier call would be passed over without counting.
    for (CCityObject* pHouse : _apHouses)
        pHouse->Hide();
    const std::int32_t n = static_cast<std::int32_t>(_apHouses.size());
    if (n == 0)
        return;
    // At least five houses show at a fraction of 0, and all of them at 1. With 25 houses and 0.5
    // it is 20 * 0.5 + 5 = 15; with 3 houses the minimum caps the result at 3.
    const std::int32_t k = std::min(n, static_cast<std::int32_t>(static_cast<float>(n - 5) * fFraction) + 5);
    // The view's own generator: the game's shared one is never drawn for what only shows.
    CRandom random;
    // The same seed, fraction and house list give the same houses each time.
    random.Seed(static_cast<std::uint32_t>(iSeed));
    std::int32_t iShown = 0;
    // Every house index is reachable within the generator's period; the bound only guards.
    for (std::int64_t iDraw = 0; iShown < k && iDraw < 4000000; ++iDraw)
    {
        const float r = random.NextFloat() * static_cast<float>(n);
        // Rounding may bring the product up to n itself, which would index past the end.
        if (r >= static_cast<float>(n))
            continue;
        CCityObject* pHouse = _apHouses[static_cast<std::size_t>(r)];
        if (pHouse->IsVisible())
            continue;
        pHouse->Show();
        ++iShown;
    }
}

void CCityView::SetFortLevel(std::int32_t iLevel)
{
    if (iLevel < 1)
    {
        for (CCityObject* pFort : _apForts)
            pFort->Hide();
        return;
    }
    // Turns the level into a height factor: level 1 gives about 0.67, level 3 gives 1.0 and level
    // 6 gives 1.5.
    const float s = static_cast<float>(iLevel) * 0.16666667f + 0.5f;
    for (std::size_t i = 0; i < _apForts.size(); ++i)
    {
        CMatrix4 placement;
        if (!FindPlacement(_asFortNames[i], placement, _iCulture))
            continue;
        const CVector3 translation = placement.GetTranslation();
        // The translation is taken out before scaling and put back after, so the fort grows in
        // place. Scaled along with it, a fort at height 40 would move to 60 at level 6.
        placement.SetTranslation(CVector3(0.0f, 0.0f, 0.0f));
        CMatrix4 world = placement * CMatrix4::Scaling(1.0f, s, 1.0f);
        world.SetTranslation(translation);
        Place(*_apForts[i], world);
        _apForts[i]->Show();
    }
}

void CCityView::SetCamera(const CVector3& eye, const CVector3& target)
{
    CCamera* pCamera = _pView->GetCamera();
    // The view matrix is rebuilt last, from the eye and target just set; HandleMouse reads it for
    // picking.
    pCamera->SetEye(eye);
    pCamera->SetLookAt(target);
    pCamera->UpdateViewMatrix();
}

void CCityView::ResetCamera()
{
    if (!HasCurrentScene())
        return;
    _sCameraTarget = CString();
    CMatrix4 eye;
    CMatrix4 target;
    const CVector3 origin(0.0f, 0.0f, 0.0f);
    // Start and end are set alike, so the next FlyTo departs from here. A missing frame falls back
    // to the origin.
    _startEye = _endEye = FindPlacement("camera_main", eye, _iCulture) ? eye.GetTranslation() : origin;
    _startTarget = _endTarget = FindPlacement("target_main", target, _iCulture) ? target.GetTranslation() : origin;
    SetCamera(_endEye, _endTarget);
}

void CCityView::FlyTo(const CString& sName)
{
    // A running flight is not redirected; the request is dropped, sound included.
    if (_bFlying)
        return;
    const CString sFrame = SharesUniversityView(sName) ? CString("university") : sName;
    const CString sCameraFrame = "camera_" + sFrame;
    CMatrix4 camera;
    if (!FindPlacement(sCameraFrame, camera, _iCulture))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to find camera " << sCameraFrame << std::endl;
    else
    {
        // A flight starts where the last one ended, which is where Update or ResetCamera left the
        // camera.
        _startEye = _endEye;
        _startTarget = _endTarget;
        // Empty means the main view. HandleMouse reads it to choose between flying in and flying
        // home, Render to choose the direction of the fog.
        _sCameraTarget = sName == CString("main") ? CString() : sName;
        _endEye = camera.GetTranslation();
        CMatrix4 target;
        _endTarget = FindPlacement("target_" + sFrame, target, _iCulture) ? target.GetTranslation()
                                                                           : CVector3(0.0f, 0.0f, 0.0f);
        _bFlying = true;
        _fFlightStart = Now();
    }
    // The sound below plays even when the camera frame was missing; returning to the main view is
    // silent.
    if (sName == CString("main"))
        return;
    if (sName == CString("temple"))
    {
        const CGraphicalCultureTypeDatabase* pCultures = GetGraphicalCultureTypeDatabase();
        const CString sCulture = pCultures != nullptr && _iCulture >= 0 && _iCulture < pCultures->GetCount()
                                     ? pCultures->Get(_iCulture)->GetTag()
                                     : CString();
        // Temples have a sound for each culture, named by the culture's tag.
        PlaySound("temple_" + sCulture);
    }
    else
        PlaySound(sName);
}

void CCityView::NotifyListeners(const CString& sName)
{
    // Iterates over a copy, so a listener may add or remove listeners while being called without
    // breaking the loop.
    const std::vector<CCityViewListener*> apListeners = _apListeners;
    for (CCityViewListener* pListener : apListeners)
        pListener->OnBuildingClicked(sName);
}

void CCityView::HandleMouse(CInputEvent& event, CMouse* pMouse)
{
    // Kept before the checks, because Update needs the mouse to release the click latch and to
    // notice the cursor leaving.
    _pMouse = pMouse;
    if (!HasCurrentScene() || event.GetKind() != CInputEvent::_KIND_DEVICE_ || !_bVisible || pMouse == nullptr
        || _pOwner == nullptr)
        return;
    const CIntPair cursor = pMouse->GetPosition();
    const float X = static_cast<float>(_pView->GetX());
    const float Y = static_cast<float>(_pView->GetY());
    const float W = static_cast<float>(_pView->GetWidth());
    const float H = static_cast<float>(_pView->GetHeight());
    const float x = static_cast<float>(cursor.x);
    const float y = static_cast<float>(cursor.y);
    if (!(x > X && x < X + W && y > Y && y < Y + H))
        return;

    CCamera* pCamera = _pView->GetCamera();
    const CMatrix4& projection = *pCamera->GetProjectionMatrix();
    const CMatrix4* pViewMatrix = pCamera->GetViewMatrix();
    // Maps the cursor to -1..1 across the view and divides by the projection's scale to get a
    // view-space ray with z 1. With X 10 and W 480, a cursor at 250 gives 0, the middle. The y
    // line is negated because screen y grows downwards.
    const float fDirectionX = (2.0f * (x - X) / W - 1.0f) / projection.m[0][0];
    const float fDirectionY = -(2.0f * (y - Y) / H - 1.0f) / projection.m[1][1];
    const std::int32_t iProjection = _pView->IsOrthographic() ? 1 : 0;
    // Also the reach of the pick: hits at 10000 or beyond are ignored, as are those at 1 or less.
    float fBest = 10000.0f;
    CString sBest;
    CCityObject* pBest = nullptr;
    for (const SEntry& entry : GetObjects(_iCulture))
    {
        if (!entry._pObject->IsVisible())
            continue;
        const float fDistance =
            entry._pObject->HitTest(x, y, pViewMatrix, fDirectionX, fDirectionY, 1.0f, nullptr, iProjection);
        // Ties keep the object made first.
        if (fDistance > 1.0f && _pOwner->IsCityBuilding(Kind(entry._sName)) && fDistance < fBest)
        {
            fBest = fDistance;
            sBest = entry._sName;
            pBest = entry._pObject;
        }
    }
    // From here on sBest is a kind, as the owner and FlyTo expect: "bank_0" becomes "bank".
    if (!sBest.IsEmpty())
        sBest = Kind(sBest);
    // The old highlight is cleared before the new one is set; the other way round, staying on one
    // building would switch its highlight off.
    if (_pHovered != nullptr)
        _pHovered->SetHighlighted(false);
    const bool bBuilding = pBest != nullptr && pBest->IsVisible() && _pOwner->IsCityBuilding(sBest);
    if (bBuilding)
    {
        _pOwner->SetHoverBuilding(sBest);
        // Highlights appear in the main view; at a building the owner still learns what is under
        // the cursor.
        if (_sCameraTarget.IsEmpty())
            pBest->SetHighlighted(true);
        _pHovered = pBest;
    }
    else
        _pOwner->ClearHoverBuilding();

    // The latch makes one press count once, however many events arrive while the button is held.
    if (pMouse->IsLeftDown() && bBuilding && !_bClickLatch)
    {
        NotifyListeners(sBest);
        _bClickLatch = true;
        _pOwner->ShowBuildingInfo(sBest);
        if (_sCameraTarget.IsEmpty())
            FlyTo(sBest);
        else
        {
            // Away from the main view, a click on any building leads home, not to that building.
            FlyTo("main");
            _pOwner->ShowOverview();
        }
    }
}

void CCityView::Update(float fTime)
{
    if (!HasCurrentScene())
        return;
    if (_bFlying)
    {
        const double e = Now() - _fFlightStart;
        // A flight lasts 1.0 on the clock of GetTime. The final step sets the exact end point, so
        // no rounding from the blend remains.
        if (e >= 1.0)
        {
            _bFlying = false;
            _startEye = _endEye;
            _startTarget = _endTarget;
            SetCamera(_startEye, _startTarget);
        }
        else
        {
            const float f = static_cast<float>(e);
            // A straight, even blend of eye and target: after 0.25, an eye going from z -820 to
            // -420 is at -720.
            SetCamera(_startEye + (_endEye - _startEye) * f, _startTarget + (_endTarget - _startTarget) * f);
        }
    }
    else if (_pMouse != nullptr)
    {
        // Not reached while flying, so a click that started a flight stays latched until the
        // flight is over and the button is up.
        if (!_pMouse->IsLeftDown())
            _bClickLatch = false;
        const CIntPair cursor = _pMouse->GetPosition();
        // Signed 64-bit values keep the comparison signed, so a cursor left of the screen counts
        // as outside.
        const std::int64_t X = _pView->GetX();
        const std::int64_t Y = _pView->GetY();
        const bool bInside = cursor.x > X && cursor.x < X + _pView->GetWidth() && cursor.y > Y
                             && cursor.y < Y + _pView->GetHeight();
        // HandleMouse returns early for a cursor outside the view, so the hover is cleared here.
        if (!bInside && _pOwner != nullptr)
            _pOwner->ClearHoverBuilding();
    }
    // The water drifts; the offsets add up from update to update.
    if (_pWaterPlane1 != nullptr)
        Place(*_pWaterPlane1, *_pWaterPlane1->GetWorldMatrix()
                                  * CMatrix4::Translation(0.5f * std::cos(fTime / 3.0f), 0.0f, 0.74f * std::cos(fTime)));
    if (_pWaterPlane2 != nullptr)
        Place(*_pWaterPlane2, *_pWaterPlane2->GetWorldMatrix()
                                  * CMatrix4::Translation(0.5f * std::sin(fTime), 0.0f, 0.3f * std::cos(fTime / 2.0f)));
}

void CCityView::Render()
{
    CScene* pScene = GetScene(_iCulture);
    if (pScene == nullptr || _pGraphics == nullptr || _pGraphics->GetDevice() == nullptr
        || !_pView->GetCamera()->IsVisible())
        return;
    CRenderDevice& device = *_pGraphics->GetDevice();
    // Set before Clear, which is given no rectangles and so covers the viewport, leaving the rest
    // of the screen as it is.
    device.SetViewport(_pView->CopyViewRecord());
    device.Clear(0, nullptr, _CLEAR_TARGET_ | _CLEAR_ZBUFFER_, 0xFF000000u, 1.0f, 0);
    device.SetRenderState(_RS_FOGCOLOR_, 0x00DDEEFFu);
    device.SetRenderState(_RS_FOGVERTEXMODE_, _FOG_LINEAR_);
    device.SetRenderState(_RS_FOGENABLE_, 0);
    device.SetRenderState(_RS_ZENABLE_, 1);
    device.SetRenderState(_RS_ZWRITEENABLE_, 1);
    // Stays 1 when no flight runs, giving the final range: 2500 to 8000 in the main view, 400 to
    // 4000 at a building.
    float t = 1.0f;
    if (_bFlying)
        t = static_cast<float>(std::min(1.0, Now() - _fFlightStart));
    // From the building's range to the main one when flying home, the other way when away.
    const float fStart = _sCameraTarget.IsEmpty() ? 400.0f + 2100.0f * t : 2500.0f - 2100.0f * t;
    const float fEnd = _sCameraTarget.IsEmpty() ? 4000.0f + 4000.0f * t : 8000.0f - 4000.0f * t;
    // Render states are integers, so the distances are passed as the bit pattern of the float.
    device.SetRenderState(_RS_FOGSTART_, FloatToStateBits(fStart));
    device.SetRenderState(_RS_FOGEND_, FloatToStateBits(fEnd));
    for (CScene* pDrawn : {pScene, _pWaterScene.get()})
    {
        pDrawn->UpdateTransforms();
        pDrawn->QueueAllObjects();
    }
    _pGraphics->Render(_pView, pScene, false);
    // The translucent water is drawn after the town so that it blends over what is already there.
    _pGraphics->Render(_pView, _pWaterScene.get(), false);
    device.SetRenderState(_RS_FOGENABLE_, 0);
    // The device is shared with the drawing of the screen, so its states are restored before
    // returning.
    _pGraphics->SetScreenRenderStates();
}
