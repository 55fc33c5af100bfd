// CAnimatedUnitModel: the model of an army, a navy or a siege on the map: the engine's
// three-state unit model with the unit's big flag marker 5 units above it, the owner's
// colours on its states, and a flag mode in which the marker alone stands in for it.
// CAnimatedUnitModel2: the walker of a construction, which only knows the construction it
// belongs to (for picking).
//
// State names are exact ("idle", "walk", "fire"); SetAnimation during flag mode only
// records the name, which comes back when flag mode ends. A model that took a skin by name
// keeps it when its owner is set. The marker belongs to the model. Main thread only.
#pragma once

#include <cstdint>

#include "render/animatedunitmodelbase.h"

class CCountryTag;
class CFlagAtlas;
class CSelectable;
class CUnitFlagMarker;

class CAnimatedUnitModel : public CAnimatedUnitModelBase
{
public:
    static constexpr float _MARKER_HEIGHT_ = 5.0f;

    // The marker goes into the marker scene and hangs under the model; no atlas draws none.
    CAnimatedUnitModel(const CString& sModelName, CGraphics* pGraphics, CScene* pScene, CScene* pMarkerScene,
                       const CFlagAtlas* pAtlas);
    ~CAnimatedUnitModel() override;

    void SetOrder(std::int32_t iOrder) override;
    std::int32_t GetOrder() override;
    // The three states and the marker hidden.
    void HideParts();
    bool SetAnimation(const CString& sName, std::int32_t iValue) override;
    void SetFlagMode(bool bOn) override;
    // In flag mode the flag stands in for the model: a pick meets its quad, not the states.
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    // The model turned; the marker kept at its world heading while the model idles.
    void RotateY(float fAngle);
    bool SetName(const CString& sTextureName) override;
    // The owner's flag on the marker and, without a skin of its own, its colours on the states.
    void SetOwnerTag(const CCountryTag* pTag);

    bool IsFlagMode() const;
    bool HasOwnTexture() const;
    CUnitFlagMarker* GetFlagMarker() const;
    const CString& GetRequestedAnimation() const;
    const CCountryTag* GetOwnerTag() const;

private:
    CScene* _pMarkerScene;          // not owned
    bool _bFlagMode;
    CUnitFlagMarker* _pFlagMarker;  // owned
    const CCountryTag* _pOwnerTag;  // not owned
    bool _bOwnTexture;
    std::int32_t _iOrder;
    CString _sRequested;
};

class CAnimatedUnitModel2 : public CAnimatedUnitModelBase
{
public:
    CAnimatedUnitModel2(CSelectable* pOwner, const CString& sModelName, CGraphics* pGraphics, CScene* pScene,
                        CScene* pMarkerScene);
    ~CAnimatedUnitModel2() override;
    CSelectable* GetOwnerObject() const;

private:
    CSelectable* _pOwnerObject;     // not owned
};

inline bool CAnimatedUnitModel::IsFlagMode() const { return _bFlagMode; }
inline bool CAnimatedUnitModel::HasOwnTexture() const { return _bOwnTexture; }
inline CUnitFlagMarker* CAnimatedUnitModel::GetFlagMarker() const { return _pFlagMarker; }
inline const CString& CAnimatedUnitModel::GetRequestedAnimation() const { return _sRequested; }
inline const CCountryTag* CAnimatedUnitModel::GetOwnerTag() const { return _pOwnerTag; }
inline CSelectable* CAnimatedUnitModel2::GetOwnerObject() const { return _pOwnerObject; }

// The factory of unit models, which the game's graphics object (CQevGraphics) calls with its
// own flag atlas; the map's records call it with the map's. The model is not added to a scene.
CAnimatedUnitModel* CreateAnimatedUnitModel(CGraphics& graphics, const CString& sModelName, CScene* pScene,
                                            CScene* pMarkerScene, const CFlagAtlas* pAtlas);
// The walker of a construction, which picking answers with its owner; not added to a scene.
CAnimatedUnitModel2* CreateAnimatedUnitModel2(CGraphics& graphics, CSelectable* pOwner, const CString& sModelName,
                                              CScene* pScene, CScene* pMarkerScene);
