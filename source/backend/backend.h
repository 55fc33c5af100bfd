// CBackEnd: the end-of-game screen, the last screen of a game. It shows the player's country
// as the game left it (the window "back_end": a background by the country's graphical
// culture, the country's shield twice, its name, reputation and prestige) and the list
// "kings": for every ruler from the year 1300 on a header row with his name and the dates of
// his reign, an empty row, and the history of his reign as wrapped lines of text. "Exit"
// destroys the game and makes a new front end the next screen; there is no way back.
//
// Promises:
// - everything is built once, in Init; a frame then only updates the session and the GUI
//   and draws: no text is composed and the game state is never written;
// - the national history is built from the game state once and dropped after the list is
//   made; the same game always gives the same texts;
// - a reign's text is wrapped to the row's width less 40 pixels and cut after the lines
//   that fit in 2000 pixels; blank lines and lines of one character give no row;
// - a named element missing from the interface files is skipped, with a line on the Error
//   channel for the window itself; a missing end-of-game track is logged once.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/nullgameidler.h"
#include "gui/guiownerdelegate.h"
#include "nationalhistory/reignhistory.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/idler.h"
#include "shell/inputevent.h"

class CCountry;
class CGraphics;
class CGuiManager;
class CListBox;
class CMaterialInfo;
class CQevApplication;
class CWindow;

class CBackEnd : public CIdler, public CNullGameIdler
{
public:
    using CBackEndDelegate = CGuiOwnerDelegate<CBackEnd>;

    static const char* const MUSIC_FILE;
    // Rulers who took power before this year get no rows.
    static constexpr int FIRST_LISTED_YEAR = 1300;
    // A reign's lines are this much narrower than their row, and fit in this height.
    static constexpr int LINE_MARGIN = 40;
    static constexpr int TEXT_HEIGHT_LIMIT = 2000;

    // The hand-over from a finished game to this screen: the music stops, the mercenary
    // pool's offers go, every GUI object closes, and the end-of-game screen of the game
    // state's player country becomes the application's next screen (the switch follows the
    // frame). The caller leaves a multiplayer session before. Answers the pending screen;
    // while one is pending, asking again changes nothing.
    static CBackEnd* Open(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication);

    // The graphics object may be null (a headless test); the application must not be.
    CBackEnd(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication);
    ~CBackEnd() override;
    CBackEnd(const CBackEnd&) = delete;
    CBackEnd& operator=(const CBackEnd&) = delete;

    // CIdler.
    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override;
    void Exit() override;
    // Queued for the next Update.
    void HandleInput(CInputEvent& event) override;

    // CGameIdler.
    CSession* GetSession() override;
    CGuiManager* GetGuiManager() const override { return _pGuiManager; }
    CScene* GetScene() override { return &_Scene; }
    CGraphicalMapBase& GetGraphicalMap() override;

    // "Exit": the game destroyed, every GUI object closed, a new front end next.
    void OnExitButton();

    // The national history of the game state's player country.
    static CNationalHistory BuildNationalHistory();
    // The lines a reign's text shows as, in a font (null: 16-pixel cells) for a row of that
    // width: wrapped, cut at the height limit, each trimmed, blank and one-character lines left
    // out.
    static std::vector<CString> WrapReignText(const CString& sText, CMaterialInfo* pFont, int iRowWidth);

    CWindow* GetWindow() const { return _pWindow; }
    CListBox* GetKings() const { return _pKings; }
    CRenderView* GetView() const { return _pView; }
    CQevApplication* GetApplication() const { return _pApplication; }
    bool IsExitDone() const { return _bExitDone; }

private:
    void BuildKings(const CCountry& country, CNationalHistory& history);
    void Render();

    CGraphics* _pGraphics;              // not owned; null headless
    CGuiManager* _pGuiManager;          // not owned
    CQevApplication* _pApplication;     // not owned
    CMouse* _pMouse = nullptr;          // not owned
    CKeyboard* _pKeyboard = nullptr;    // not owned
    CBackEndDelegate _Delegate;
    CScene _Scene;
    CRenderView* _pView = nullptr;      // the graphics object's list holds it: the pick pass
                                        // finds the interface only through a listed view
    std::unique_ptr<CRenderView> _pOwnedView;   // headless: no graphics object to list it
    CList<CInputEvent> _Events;
    CWindow* _pWindow = nullptr;        // the GUI manager's
    CListBox* _pKings = nullptr;        // the window's
    bool _bExitDone = false;
};
