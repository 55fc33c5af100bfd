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
};
