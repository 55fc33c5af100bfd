// CQevGuiManager: the game's GUI manager. The application makes exactly one during start-up,
// right after the graphics object, reads the interface files into it and deletes it at
// shutdown. The game's own type keyword and creation operations join it with the game's
// dialog and shield widgets; until then it is the engine's manager.
#pragma once

#include "gui/guimanager.h"

class CQevGuiManager : public CGuiManager
{
public:
    // Neither is owned; see CGuiManager.
    CQevGuiManager(CGraphics* pGraphics, const CLanguageSetting& language);
    ~CQevGuiManager() override;
};
