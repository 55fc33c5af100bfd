// CDomesticHost: what the domestic panel's tabs, their rows and their dialogs need of the
// screen that owns them (the in-game controller): the player, the interface's manager and
// scene, the dialog list, the session for orders, and the rebuild of the visible tab on the
// next frame. The tabs never write game state; orders go out through GetSession.
#pragma once

#include <cstdint>

#include "database/countrytag.h"

class CGameIdler;
class CGraphics;
class CGuiManager;
class CIdlerDialog;
class CProvince;
class CScene;
class CSession;

class CDomesticHost
{
public:
    virtual ~CDomesticHost();

    // The player's country is found afresh from this tag every time.
    virtual CCountryTag GetPlayerTag() const = 0;
    virtual CGuiManager* GetGuiManager() const = 0;
    // May be null (headless).
    virtual CGraphics* GetGraphics() const = 0;
    // The scene the tabs' windows, rows and icons are made in.
    virtual CScene* GetScene() = 0;
    // Takes ownership; the host updates the dialog each frame and deletes it once done.
    virtual void AddDialog(CIdlerDialog* pDialog) = 0;
    // May be null: then an order goes nowhere.
    virtual CSession* GetSession() = 0;
    // The next frame leaves, hides and shows the visible tab again.
    virtual void RequestTabRebuild() = 0;
    // The screen the confirm dialogs are made on (their base's owner).
    virtual CGameIdler* GetDialogScreen() = 0;

    // The map side, for the flags the country windows show; a host without a map does
    // nothing. The selection emptied; the province added to it (not twice); the camera
    // centred on it; the province's own panel opened.
    virtual void ClearSelection();
    virtual void SelectProvince(CProvince* pProvince);
    virtual void CenterOnProvince(CProvince* pProvince);
    virtual void ShowProvince(CProvince* pProvince);
    // The peace window closed (its own buttons close it through the screen).
    virtual void ClosePeaceWindow();

    // A skill gauge's frame: the value - 3 within 0..6.
    static std::int32_t GetSkillFrame(std::int32_t iValue);
};
