// CCheatConsole: the one-line prompt of a single-player game. The toggle character (0xA7)
// shows and hides it; Return reads the line, trims it, splits it at blanks and runs the first
// word's cheat, printing a fixed reply into a list that keeps the last ten lines.
//
// A window never writes game state: what changes the game goes out as a command through the
// session (CCheatCommand, "set_controller" for "tag", the pirate spawner's own build order,
// the event window's option), and the change arrives on the next tick; the reply is printed
// when the line is read. Only "fow" (the screen's fog flag), "fullscreen" and "help" stay
// local. In a network game every line is answered "No cheats in MP" and nothing else happens.
//
// The owners (the in-game screen, the map-object editor) make it, hide it at once and delete
// it when they end. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "gui/editboxlistener.h"
#include "gui/listentry.h"

class CGraphics;
class CGuiEditBox;
class CGuiManager;
class CInstantTextBox;
class CListBox;

// One printed line: a text box of the type "ChatMemberText", which the row closes as it goes.
class CConsoleLineEntry : public CListEntry
{
public:
    CConsoleLineEntry(CGuiManager* pManager, const CString& sText);
    ~CConsoleLineEntry() override;

    void SetPosition(const CPoint16& position) override;
    void CloseWindow() override;
    void GetSize(CPoint16& size) const override;
    void Show() override;
    void Hide() override;
    void GetPosition(CPoint16& position) const override;
    void SetParentObject(CGraphicsObject* pParent) override;
    void DetachParentObject() override;
    void BringToFront() override;
    void SendToBack() override;

    const CString& GetText() const { return _sText; }
    CInstantTextBox* GetTextBox() const { return _pTextBox; }

private:
    CGuiManager* _pManager;
    CInstantTextBox* _pTextBox;     // the manager's; null once closed or when the type is missing
    CString _sText;
};

class CCheatConsole : public CEditBoxListener
{
public:
    static constexpr int MAX_LINES = 10;
    static constexpr char TOGGLE_CHARACTER = '\xA7';

    // bMultiplayer: the owner's game is a network game (every line is refused then).
    CCheatConsole(CGraphics* pGraphics, CGuiManager* pManager, bool bMultiplayer);
    ~CCheatConsole() override;
    CCheatConsole(const CCheatConsole&) = delete;
    CCheatConsole& operator=(const CCheatConsole&) = delete;

    void Show();
    void Hide();
    bool IsShown() const { return _bShown; }
    // Hidden shown, shown hidden.
    void Toggle();
    // Keeps the console above windows opened after it.
    void Update();
    // One line at the end of the list; the oldest goes past ten.
    void Print(const CString& sText);
    // The edit box's line read, cleared and run.
    void Execute();
    // The line run as if typed (Execute's work without the edit box).
    void Run(const CString& sLine);

    std::vector<CString> GetLines() const;
    CGuiEditBox* GetEditBox() const { return _pEditBox; }
    CListBox* GetList() const { return _pList; }

    // CEditBoxListener: Return.
    void OnEnter(CEditBox& source) override;

private:
    void RunEvent(const std::vector<CString>& asTokens);
    void RunTag(const CString& sTag);
    void RunFullScreen();

    CGraphics* _pGraphics;          // not owned
    CGuiManager* _pManager;         // not owned
    CListBox* _pList;               // the manager's, closed by the console
    CGuiEditBox* _pEditBox;         // the manager's, closed by the console
    bool _bMultiplayer;
    bool _bShown;
};
