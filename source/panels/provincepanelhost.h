// CProvincePanelHost: what the province panel and its views need of the screen that owns
// them (the in-game controller): the player, the interface's manager and scene, the town
// view, the dialog list, the session for orders, and the way to close the panel. The panel
// and its views never write game state; orders go out through GetSession.
#pragma once

#include "database/countrytag.h"

class CCityView;
class CGameIdler;
class CGraphics;
class CGuiManager;
class CIdlerDialog;
class CScene;
class CSession;

class CProvincePanelHost
{
public:
    virtual ~CProvincePanelHost();

    virtual CCountryTag GetPlayerTag() const = 0;
    virtual CGuiManager* GetGuiManager() const = 0;
    // May be null (headless).
    virtual CGraphics* GetGraphics() const = 0;
    // The scene the panel's windows and icons are made in.
    virtual CScene* GetScene() = 0;
    // May be null: then no province has a town scene.
    virtual CCityView* GetCityView() const = 0;
    // Takes ownership; the host updates the dialog each frame and deletes it once done.
    virtual void AddDialog(CIdlerDialog* pDialog) = 0;
    // May be null: then an order goes nowhere.
    virtual CSession* GetSession() = 0;
    virtual void ClearSelection() = 0;
    // Hides the panel (its Hide) with whatever the host shows beside it.
    virtual void HideProvincePanel() = 0;
    // The same screen as the dialogs know it (their base is made with it); by default the
    // host itself when it is one, else null, and then no dialog opens.
    virtual CGameIdler* GetDialogScreen();
    // The peace window towards the owner of the panel's province; the default host has none.
    virtual void OpenPeaceWindow();
};
