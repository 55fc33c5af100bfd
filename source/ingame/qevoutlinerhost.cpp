/*
 * Passes the outliner's calls on to the in-game controller, except for the settings, which come
 * from the global GetQevSettings. The host stores no state beyond its reference, so each answer
 * reflects the controller at the moment of the call.
 */
#include "ingame/qevoutlinerhost.h"

#include "ingame/qevidler.h"
#include "render/graphics.h"
#include "shell/qevsettings.h"

CGuiManager* CQevOutlinerHost::GetGuiManager() { return _Idler.GetGuiManager(); }

CScene* CQevOutlinerHost::GetRootWindow() { return _Idler.GetScene(); }

std::int32_t CQevOutlinerHost::GetScreenHeight() const
{
    // The graphics object's screen; a headless screen counts as the smallest the game offers.
    const CGraphics* pGraphics = _Idler.GetGraphics();
    return pGraphics != nullptr ? pGraphics->GetScreenSize().y : 768;
}

CQevSettings& CQevOutlinerHost::GetSettings() { return GetQevSettings(); }

void CQevOutlinerHost::CenterOnProvinceId(std::int32_t iProvinceId) { _Idler.CenterOnProvinceId(iProvinceId); }

void CQevOutlinerHost::CenterOnProvince(CProvince* pProvince) { _Idler.CenterOnProvince(pProvince); }

void CQevOutlinerHost::ClearSelection() { _Idler.ClearSelection(); }

// The result of AddToSelection is dropped, so the outliner is not told whether the object was
// added.
void CQevOutlinerHost::Select(CSelectable* pObject) { _Idler.AddToSelection(pObject); }

void CQevOutlinerHost::Deselect(CSelectable* pObject)
{
    // A null object is ignored, so the controller is never asked to remove nothing.
    if (pObject != nullptr)
        _Idler.RemoveFromSelection(pObject);
}

void CQevOutlinerHost::CloseOpenWindows()
{
    _Idler.CloseAllPanels();
    _Idler.CloseHreView();
    _Idler.ClosePapacyView();
    _Idler.ClosePeaceView();
}

void CQevOutlinerHost::ShowProvincePanel() { _Idler.ShowProvincePanel(); }
