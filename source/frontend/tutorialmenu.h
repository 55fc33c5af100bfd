// CTutorialMenuView: the front end's panel 6, the window "tutorial_panel": eight buttons
// that each start a single-player tutorial at once, and a back button. A start sets the game
// state up in single player before any other machine exists (the tutorial flag and number,
// the player's country, the date and its history or the tutorial's save), posts the local
// player and its country as commands through the session, and asks the front end to launch.
//
// The tutorials come from the tutorial player's manager (tutorial/tutorial.h), which the menu
// makes only to read each tutorial's country and save game and to count them.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "foundation/string.h"
#include "frontend/frontendview.h"
#include "gui/guiownerdelegate.h"
#include "tutorial/tutorial.h"

class CGuiElement;
class CWindow;

class CTutorialMenuView : public CFrontEndView
{
public:
    using CDelegate = CGuiOwnerDelegate<CTutorialMenuView>;

    // The buttons and the numbers they start.
    struct SButton
    {
        const char* _pName;
        int _iNumber;
    };
    static const SButton BUTTONS[8];
    static const char* const PLAYER_NAME;

    // Null manager: one over the game's tutorial folder.
    CTutorialMenuView(CFrontEnd* pOwner, CWindow* pPanel, std::unique_ptr<CTutorialManager> pManager = nullptr);
    ~CTutorialMenuView() override;

    void Enter() override {}
    void Show() override;
    void Hide() override;
    void Update() override {}

    void OnBack();
    void OnTutorialButton(CGuiElement* pButton);
    // The tutorial of that number started; false when it starts nothing.
    bool StartTutorial(int iNumber);
    // The tutorial of a button name; 0 for a name the table lacks.
    static int FindNumber(const CString& sButton);
    // A save name that stays inside the tutorial folder: a bare file name.
    static bool IsBareFileName(const CString& sName);

private:
    CWindow* _pPanel;   // the GUI manager's
    CDelegate _TutorialDelegate;
    CDelegate _BackDelegate;
    std::unique_ptr<CTutorialManager> _pManager;
};
