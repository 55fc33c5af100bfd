// CCityView: the small 3D town of the province window. Each graphical culture has one town,
// read once by Init from gfx/cityview/ (scenes/<culture>/positions.x places the objects,
// objects/<culture>/ and objects/common/ hold one mesh per kind); the province window then
// shows or hides its buildings, houses, walls and water to match the province it shows
// (ShowBuilding .. SetFortLevel), lights it, and forwards the mouse: the building under the
// pointer is highlighted and reported to the owner, and a click flies the camera there in
// one second, with the building's sound, and back to the main view point on the next click.
// The ambience sound "cityambience" loops while the view is shown.
//
// Promises:
// - presentation only: it never posts a command and reads no game state after Init; the
//   houses a province shows come from a generator of its own seeded with the province id,
//   never from the game's shared generator, so the same province always shows the same town;
// - a culture whose positions.x is missing or unreadable has no scene (HasScene false):
//   drawing, updates, the mouse, lights and the camera do nothing for it; a missing mesh,
//   camera or target is logged and the rest goes on; the scene files are outside input and
//   read by the bounded X-file reader;
// - the object types it registered are removed from the graphics object when it is deleted.
// The owner must be set before mouse events or updates reach the view. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "country/nametree.h"
#include "dialogs/cityviewsubject.h"
#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/matrix4.h"
#include "render/vector3.h"

class CCityObject;
class CGraphics;
class CGraphicalCultureType;
class CGraphicsObject;
class CInputEvent;
class CLight;
class CMouse;
class CRenderView;
class CScene;
struct SXFrame;

class CCityView : public CCityViewSubject
{
public:
    static constexpr const char* _DIRECTORY_ = "gfx\\cityview\\";
    static constexpr const char* _EFFECT_FILE_ = "gfx\\FX\\highlight.fx";

    // One entry of a culture's object list: the object and its frame name in lower case.
    struct SEntry
    {
        CCityObject* _pObject;   // owned by the culture's scene
        CString _sName;
    };

    // The view, its light "CityLight", one empty scene per graphical culture (the null one
    // included) and the two water planes.
    explicit CCityView(CGraphics* pGraphics);
    ~CCityView() override;
    CCityView(const CCityView&) = delete;
    CCityView& operator=(const CCityView&) = delete;

    // The town of the local player's graphical culture.
    void Init();
    // The town of a culture from the folder (ending in a separator); only this culture's.
    void LoadCityScene(const CString& sDirectory, const CString& sCulture, std::int32_t iCulture);

    void Show();
    void Hide();
    bool IsVisible() const { return _bVisible; }
    void SetOwner(CCityViewOwner* pOwner) { _pOwner = pOwner; }
    // The viewport's top-left corner; its size stays.
    void SetViewportPosition(const CIntPair& position);
    // The viewport on the rectangle, the camera's aspect its width over its height, so the
    // town keeps its proportions in any frame and picking follows what is drawn. A size
    // without area moves the viewport only.
    void SetViewportRect(const CIntPair& position, const CIntPair& size);
    void SetCulture(const CGraphicalCultureType& culture);
    void SetCultureIndex(std::int32_t iCulture) { _iCulture = iCulture; }
    std::int32_t GetCultureIndex() const { return _iCulture; }
    bool HasScene(std::int32_t iCulture) const;
    // The current culture's only light from now on.
    void SetLight(CGraphicsObject* pLight);

    // The appearance of a province, for the current culture.
    void ShowBuilding(const CString& sBuilding);
    void HideBuilding(const CString& sBuilding);
    void ShowWater();
    void HideWater();
    // min(1, city size x 0.000025), and the province id as the seed of the houses.
    void SetCitySize(float fFraction, std::int32_t iSeed);
    void SetFortLevel(std::int32_t iLevel);

    // Straight to the main view point, no flight.
    void ResetCamera();
    // A flight of one second to the building's camera ("main": back to the main view).
    void FlyTo(const CString& sName);
    void HandleMouse(CInputEvent& event, CMouse* pMouse);
    // The flight, the hover test, the water's drift; t in seconds.
    void Update(float fTime);
    void Render();

    // The placement of the frame (case ignored) with its z mirrored; false, the matrix
    // left alone, for a frame the current culture's scene does not have.
    bool FindPlacement(const CString& sName, CMatrix4& matrix, std::int32_t iCulture) const;

    // What the tests and the window look at.
    const std::vector<SEntry>& GetObjects(std::int32_t iCulture) const;
    const std::vector<CCityObject*>& GetHouses() const { return _apHouses; }
    const std::vector<CCityObject*>& GetForts() const { return _apForts; }
    const CString& GetCameraTarget() const { return _sCameraTarget; }
    bool IsFlying() const { return _bFlying; }
    CRenderView* GetView() const { return _pView; }
    CGraphicsObject* GetWaterPlane(int i) const { return i == 0 ? _pWaterPlane1 : _pWaterPlane2; }
    CGraphicsObject* GetLight() const { return _pLight; }
    CScene* GetScene(std::int32_t iCulture) const;
    const std::vector<CString>& GetRegisteredTypeNames() const { return _asRegisteredTypeNames; }
    // A frame name that places an object.
    static bool IsPlacement(const CString& sName);

private:
    bool ReadSceneFile(const CString& sPath, std::int32_t iCulture);
    void ReadFrame(const SXFrame& frame, CString& sCurrentName, std::int32_t iCulture);
    void NotifyListeners(const CString& sName);
    CCityObject* FindFirst(const CString& sName) const;
    void SetCamera(const CVector3& eye, const CVector3& target);
    bool HasCurrentScene() const { return HasScene(_iCulture); }

    CGraphics* _pGraphics;                                   // not owned
    CRenderView* _pView;                                     // owned
    std::vector<std::vector<SEntry>> _aCultureObjects;       // by culture index
    std::vector<CScene*> _apCultureScenes;                   // owned; null: no town
    std::vector<std::unique_ptr<CNameTree>> _aFrameMaps;     // by culture; the matrices owned below
    std::vector<std::unique_ptr<CMatrix4>> _apMatrices;      // what the frame maps point to
    std::vector<CString> _asPlacementNames;                  // the last file's, in file order
    std::vector<CString> _asCommonTypeNames;
    CGraphicsObject* _pLight;                                // the graphics object's
    std::int32_t _iCulture;
    CCityViewOwner* _pOwner;                                 // not owned
    CCityObject* _pHovered;
    bool _bClickLatch;
    CMouse* _pMouse;                                         // not owned
    CString _sCameraTarget;                                  // empty: the main view point
    CGraphicsObject* _pWaterPlane1;                          // owned by the water scene
    CGraphicsObject* _pWaterPlane2;
    std::unique_ptr<CScene> _pWaterScene;
    bool _bFlying;
    double _fFlightStart;
    CVector3 _startEye;
    CVector3 _startTarget;
    CVector3 _endEye;
    CVector3 _endTarget;
    bool _bVisible;
    std::vector<CCityObject*> _apHouses;
    std::vector<CCityObject*> _apForts;
    std::vector<CString> _asFortNames;
    std::vector<CString> _asRegisteredTypeNames;
};
