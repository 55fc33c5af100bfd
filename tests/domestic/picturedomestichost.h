// The domestic pages' host in the GL pictures: the game state's player, the test's manager
// and graphics, and no session, scene or dialog screen (a dialog is dropped at once).
#pragma once

#include "domestic/domestichost.h"
#include "gamestate/gamestate.h"
#include "gui/idlerdialog.h"

class CPictureDomesticHost : public CDomesticHost
{
public:
    CCountryTag GetPlayerTag() const override { return GetGameState().GetPlayerTag(); }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CGraphics* GetGraphics() const override { return _pGraphics; }
    CScene* GetScene() override { return nullptr; }
    void AddDialog(CIdlerDialog* pDialog) override { delete pDialog; }
    CSession* GetSession() override { return nullptr; }
    void RequestTabRebuild() override {}
    CGameIdler* GetDialogScreen() override { return nullptr; }
    CGuiManager* _pManager = nullptr;
    CGraphics* _pGraphics = nullptr;
};
