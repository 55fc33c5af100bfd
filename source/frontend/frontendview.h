// CFrontEndView: what every panel of the front end answers; the front end owns one view per
// panel, shows one at a time and reaches them only through this interface. The set-up mode
// (0 single player, 1 hosting, 2 joining) is one value for the whole program: views set it,
// the game set-up reads it, and it outlives every front end.
//
// CMainMenuView: panel 0, the window "mainmenu_panel", one handler per button.
#pragma once

#include <cstdint>

#include "foundation/string.h"
#include "gamestate/tooltips.h"
#include "gui/guiownerdelegate.h"

class CBookmark;
class CByteBuffer;
class CFrontEnd;
class CGuiElement;
class CProvince;
class CWindow;

class CFrontEndView
{
public:
    explicit CFrontEndView(CFrontEnd* pOwner) : _pOwner(pOwner) {}
    virtual ~CFrontEndView() = default;
    CFrontEndView(const CFrontEndView&) = delete;
    CFrontEndView& operator=(const CFrontEndView&) = delete;

    virtual void Enter() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Update() = 0;
    virtual void OnProvinceClicked(CProvince*) {}
    // The tooltip of an element that carries the view's element name.
    virtual CTooltip GetTooltip(const CGuiElement*) const { return CTooltip(); }
    virtual void OnBookmarkSelected(const CBookmark&) {}
    virtual CString GetSelectedBookmark() const { return CString(); }
    virtual void OnBookmarkCleared() {}
    // The view owns the bytes from now on.
    virtual void OnGameDataReceived(CByteBuffer* pData);
    virtual void OnLoadGameStart() {}
    virtual void Prepare() {}

    static void SetSetupMode(std::int32_t iMode);
    static std::int32_t GetSetupMode();

protected:
    CFrontEnd* GetOwner() const { return _pOwner; }

private:
    CFrontEnd* _pOwner;   // not owned
};

class CMainMenuView : public CFrontEndView
{
public:
    using CDelegate = CGuiOwnerDelegate<CMainMenuView>;

    CMainMenuView(CFrontEnd* pOwner, CWindow* pPanel);
    ~CMainMenuView() override;

    void Enter() override {}
    // Shows the panel; "nudge_button" stays hidden.
    void Show() override;
    void Hide() override;
    void Update() override {}

    void OnSettings();
    void OnSinglePlayer();
    void OnMultiplayer();
    void OnNudge();
    void OnCredits();
    void OnTutorial();
    void OnExit();

private:
    CWindow* _pPanel;   // the GUI manager's
    CDelegate _aDelegates[7];
};
