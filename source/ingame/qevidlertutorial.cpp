// The in-game controller's tutorial: the manager it owns while the game state's tutorial flag
// is set, the interface commands the pages send, and the way back to the main menu.
#include "ingame/qevidler.h"

#include "frontend/frontend.h"
#include "gamestate/gamestate.h"
#include "gui/guimanager.h"
#include "qevapplication.h"

void CQevIdler::SetTutorial(bool bOn, int iNumber)
{
    _pTutorial.reset();
    if (!bOn)
        return;
    _pTutorial = std::make_unique<CTutorialManager>(this);
    _pTutorial->Start((iNumber < 1 ? 1 : iNumber) - 1);
}

void CQevIdler::GoToProvince(std::int32_t iProvinceId) { CenterOnProvinceId(iProvinceId); }

void CQevIdler::RunInterfaceCommand(const CString& sSubject, const CString& sVerb, const CString& sArgument,
                                    std::int32_t iNumber)
{
    ExecuteInterfaceCommand(sSubject, sVerb, sArgument, iNumber);
}

void CQevIdler::PostCommand(CCommand* pCommand) { CGameIdler::PostCommand(pCommand); }

void CQevIdler::UpdateTutorial()
{
    CGameState& state = GetGameState();
    if (!state.IsTutorial() && _pTutorial == nullptr)
        return;
    if (state.IsTutorial() && _pTutorial == nullptr)
        SetTutorial(true, state.GetTutorialNumber());
    if (_pTutorial != nullptr && _pTutorial->Update())
    {
        SetTutorial(false, 0);
        HandOverToFrontEnd();
    }
}

void CQevIdler::HandOverToFrontEnd()
{
    if (_bHandedOver || _pApplication == nullptr)
        return;
    _bHandedOver = true;
    // Nothing of the screen may point into the game the reset replaces.
    ClearSelection();
    _PendingDeselection.Clear();
    DeleteDialogs();
    // The flag stays: the front end opens on its tutorial menu.
    CGameState& state = GetGameState();
    const bool bTutorial = state.IsTutorial();
    _pApplication->ResetGame();
    state.SetTutorial(bTutorial);
    if (_pGuiManager != nullptr)
        _pGuiManager->CloseAll();
    _pApplication->SetState(new CFrontEnd(_pGraphics, _pGuiManager, _pApplication));
}
