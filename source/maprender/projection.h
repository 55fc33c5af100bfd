// CProjection: one marker of a CProjectionType on the map: it knows its type, the object it
// is projected onto (its target, not owned) and when it was made, by the platform clock.
// Its own local translation moves the marker off the target's origin.
//
// Once its type says the marker is finished, it hands itself with its scene to the graphics
// object's timed objects (which delete it at their next update, as it answers IsFinished),
// hides itself, and does so only once. A type without a duration never finishes: its owner
// removes the marker. Main thread only.
#pragma once

#include "render/3dobject.h"

class CProjectionType;

class CProjection : public C3DObject
{
public:
    CProjection(CProjectionType* pType, CGraphicsObject* pTarget);
    ~CProjection() override;

    void SetTarget(CGraphicsObject* pTarget);
    // An owner that removes the marker itself: once finished it is only hidden, and stays
    // for the owner to destroy, which IsFinished tells.
    void SetKeptByOwner(bool bKept);
    CGraphicsObject* GetTarget() const;

    // Draws onto the target through the camera of the view being drawn (the main view
    // outside the scene pass).
    void Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4* pWorld, float fTime,
                std::uint16_t iFrame, std::int32_t iUnused) override;
    bool IsFinished() override;
    // Its type's life is over by the platform clock, drawn or not (a marker out of view is
    // never drawn to find out).
    bool IsOver() const;

    float GetStartTime() const;
    float GetPhaseTime() const;
    bool IsHandedOver() const;

private:
    CProjectionType* _pProjectionType;   // not owned
    CGraphicsObject* _pTarget;           // not owned
    float _fStartTime;
    float _fPhaseTime;                   // pulses are counted from here
    bool _bFinished;
    bool _bHandedOver;                   // given to the timed objects, or hidden for its owner
    bool _bKeptByOwner;
};

class CGraphics;
class CScene;
class CString;
// A marker of the projection type of that name onto the target, added to the scene (none);
// null, logged, when no projection type has the name.
CProjection* CreateProjection(CGraphics& graphics, const CString& sTypeName, CScene* pScene, CGraphicsObject* pTarget);

inline CGraphicsObject* CProjection::GetTarget() const { return _pTarget; }
inline float CProjection::GetStartTime() const { return _fStartTime; }
inline float CProjection::GetPhaseTime() const { return _fPhaseTime; }
inline bool CProjection::IsHandedOver() const { return _bHandedOver; }
