// COutlinerHost: what the outliner and its rows need of the screen that shows them (the
// in-game controller): where their windows are made, the screen's height, the settings that
// keep the configuration, and the map's camera and selection, which are the screen's own and
// no game state. Main thread only.
#pragma once

#include <cstdint>

class CGuiManager;
class CProvince;
class CQevSettings;
class CScene;
class CSelectable;

class COutlinerHost
{
public:
    virtual ~COutlinerHost() = default;

    // Null for a screen without an interface: the outliner then makes no window.
    virtual CGuiManager* GetGuiManager() = 0;
    virtual CScene* GetRootWindow() = 0;
    virtual std::int32_t GetScreenHeight() const = 0;
    // The object that holds the setting "outliner" and writes the settings file.
    virtual CQevSettings& GetSettings() = 0;

    virtual void CenterOnProvinceId(std::int32_t iProvinceId) = 0;
    virtual void CenterOnProvince(CProvince* pProvince) = 0;
    virtual void ClearSelection() = 0;
    // The object added to the map selection (marked selected, its handler called); nothing
    // for one the selection refuses. Deselect takes it out.
    virtual void Select(CSelectable* pObject) = 0;
    virtual void Deselect(CSelectable* pObject) = 0;
    // The domestic panel, the in-game menus and the side windows closed.
    virtual void CloseOpenWindows() = 0;
    // The province panel shown for the selected province.
    virtual void ShowProvincePanel() = 0;
};
