#include "maprender/projection.h"

#include "maprender/projectiontype.h"
#include "render/graphics.h"
#include "render/renderview.h"
#include "shell/systemfactory.h"

namespace
{
float Now() { return static_cast<float>(GetSystemFactory()->GetTime()); }
}

CProjection::CProjection(CProjectionType* pType, CGraphicsObject* pTarget)
    : C3DObject(pType), _pProjectionType(pType), _pTarget(pTarget), _fStartTime(Now()), _fPhaseTime(_fStartTime),
      _bFinished(false), _bHandedOver(false)
{
}

CProjection::~CProjection() = default;

void CProjection::SetTarget(CGraphicsObject* pTarget) { _pTarget = pTarget; }

void CProjection::Render(CGraphics* pGraphics, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t)
{
    if (pGraphics == nullptr || _pProjectionType == nullptr)
        return;
    CRenderView* pView = pGraphics->GetCurrentView() != nullptr ? pGraphics->GetCurrentView() : pGraphics->GetMainView();
    if (pView != nullptr)
        _pProjectionType->RenderProjection(_pTarget, *pView->GetCamera(), _LocalMatrix.GetTranslation(), _fStartTime,
                                           _fPhaseTime, _bFinished, Now());
    if (_bFinished && !_bHandedOver)
    {
        pGraphics->AddTimedObject(this, GetScene());
        Hide();
        _bHandedOver = true;
    }
}

bool CProjection::IsFinished() { return _bFinished; }
