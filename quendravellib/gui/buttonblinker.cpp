/*
 * Flashes a button by holding it and flipping its state on a timer, until Update sets it to
 * normal, releases it and answers false.
 */
#include "gui/buttonblinker.h"

#include "gui/enginebutton.h"
#include "shell/systemfactory.h"

namespace
{
double Now()
{
    CSystemFactory* pFactory = GetSystemFactory();
    return pFactory != nullptr ? pFactory->GetTime() : 0.0;
}
}

CButtonBlinker::CButtonBlinker(CEngineButton* pButton) : _pButton(pButton), _fLastToggle(Now()), _fStart(_fLastToggle)
{
    _pButton->SetHeld(true);
}

CButtonBlinker::~CButtonBlinker() = default;

bool CButtonBlinker::Update()
{
    const double fNow = Now();
    if (fNow - _fStart > 2.0)
    {
        _pButton->SetState(CEngineButton::_STATE_NORMAL_);
        // Else the button would never follow the pointer again.
        _pButton->SetHeld(false);
        return false;
    }
    if (fNow - _fLastToggle > 0.1)
    {
        // Counted from now rather than by adding 0.1, so a frame of 0.35 s flips the state once
        // and leaves no toggles to catch up on.
        _fLastToggle = fNow;
        _pButton->SetState(_pButton->GetState() == CEngineButton::_STATE_NORMAL_ ? CEngineButton::_STATE_HOVER_
                                                                                 : CEngineButton::_STATE_NORMAL_);
    }
    return true;
}
