/*
 * Ties the end of a marker to its drawing: Render lends the phase time and the finished flag to
 * the type, which may change both while it draws. The first draw that finds the marker finished
 * also retires it. IsOver reads the clock as well, so it can answer true before a draw has set the
 * flag.
 */
#include "maprender/projection.h"

#include "maprender/projectiontype.h"
#include "render/graphics.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "shell/systemfactory.h"

namespace
{
float Now() { return static_cast<float>(GetSystemFactory()->GetTime()); }
}

// The phase time is copied from the start time, which works because _fStartTime is declared first
// and members are initialised in declaration order.
CProjection::CProjection(CProjectionType* pType, CGraphicsObject* pTarget)
    : C3DObject(pType), _pProjectionType(pType), _pTarget(pTarget), _fStartTime(Now()), _fPhaseTime(_fStartTime),
      _bFinished(false), _bHandedOver(false), _bKeptByOwner(false)
{
}

CProjection::~CProjection() = default;

void CProjection::SetTarget(CGraphicsObject* pTarget) { _pTarget = pTarget; }

void CProjection::SetKeptByOwner(bool bKept) { _bKeptByOwner = bKept; }

void CProjection::Render(CGraphics* pGraphics, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (pGraphics == nullptr || _pProjectionType == nullptr)
        return;
    CRenderView* pView = pGraphics->GetCurrentView() != nullptr ? pGraphics->GetCurrentView() : pGraphics->GetMainView();
    if (pView != nullptr)
        _pProjectionType->RenderProjection(_pTarget, *pView->GetCamera(), _LocalMatrix.GetTranslation(), _fStartTime,
                                           _fPhaseTime, _bFinished, Now());
    // _bFinished stays true from here on, so _bHandedOver is what stops a later draw from adding
    // the same marker again.
    if (_bFinished && !_bHandedOver)
    {
        if (!_bKeptByOwner)
            pGraphics->AddTimedObject(this, GetScene());
        Hide();
        _bHandedOver = true;
    }
}

bool CProjection::IsFinished() { return _bFinished; }

bool CProjection::IsOver() const
{
    const float fLifetime = _pProjectionType != nullptr ? _pProjectionType->GetLifetime() : 0.0f;
    // A lifetime of 0 never runs out by the clock.
    return _bFinished || (fLifetime > 0.0f && Now() - _fStartTime >= fLifetime);
}

CProjection* CreateProjection(CGraphics& graphics, const CString& sTypeName, CScene* pScene, CGraphicsObject* pTarget)
{
    // The cast also gives null for an object type of another class, so that case ends in the same
    // log line.
    CProjectionType* pType = dynamic_cast<CProjectionType*>(graphics.GetObjectType(sTypeName));
    if (pType == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "No object type named " << sTypeName << " of this kind"
                                                    << std::endl;
        return nullptr;
    }
    CProjection* pProjection = new CProjection(pType, pTarget);
    if (pScene != nullptr)
        pScene->AddObject(pProjection);
    return pProjection;
}
