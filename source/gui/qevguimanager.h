// CQevGuiManager: the game's GUI manager. The application makes exactly one during start-up,
// right after the graphics object, reads the interface files into it and deletes it at
// shutdown. It adds the game's type keyword `qevdialogtype` to the engine's and makes the
// dialog windows, the shields and the minimap from the types by name.
#pragma once

#include "gui/guimanager.h"

class CDialogWindow;
class CShield;
class CMinimap;
class CWindow;

class CQevGuiManager : public CGuiManager
{
public:
    // Neither is owned; see CGuiManager.
    CQevGuiManager(CGraphics* pGraphics, const CLanguageSetting& language);
    ~CQevGuiManager() override;

    // `qevdialogtype`, then the engine's keywords.
    CGuiType* HandleTypeToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A dialog window of a `qevdialogtype` by name, at the screen's size, registered with its
    // children and shields; null (logged) for a name of no dialog type.
    CDialogWindow* CreateDialogWindow(const CString& sName, CScene* pScene);
    // A country shield of a top-level icon type by name, on the screen root, registered;
    // null (logged) for none.
    CShield* CreateShield(const CString& sName, CScene* pScene);
    // The minimap of an icon type by name, under the parent, registered; null (logged) for
    // none.
    CMinimap* CreateMinimap(const CString& sName, CWindow* pParent);
};
