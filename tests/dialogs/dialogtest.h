// The dialogs' screen for the tests: the GUI harness with the game's manager and the dialog
// fixture types, and a screen that keeps the dialog list as the in-game screen does (every
// dialog polled, then the finished ones deleted in order) and records every command posted.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "dialogs/loandialogs.h"
#include "gamestate/nullgameidler.h"
#include "gui/idlerdialog.h"
#include "gui/qevguimanager.h"
#include "gui/guielement.h"
#include "guiharness.h"

#include <SDL2/SDL_events.h>
#include "session/command.h"

namespace dialogtest
{
inline CGuiManager* MakeManager(CGraphics* pGraphics, const CLanguageSetting& language)
{
    return new CQevGuiManager(pGraphics, language);
}

class CTestScreen : public CNullGameIdler
{
public:
    explicit CTestScreen(guiharness::CGuiHarness& harness) : _Harness(harness) {}
    ~CTestScreen() override { DeleteDialogs(); }

    CGuiManager* GetGuiManager() const override { return &_Harness.Manager(); }
    CScene* GetScene() override { return &_Harness.Scene(); }
    void AddDialog(CIdlerDialog* pDialog) override
    {
        if (pDialog != nullptr)
            _apDialogs.push_back(pDialog);
    }
    CSession* GetSession() override { return _pSession; }
    // As the in-game screen does.
    void OnPlayerLoanDue(CLoan* pLoan, const CCountryTag& debtor, const CDate& today) override
    {
        AddDialog(MakeRepayLoanDialog(this, pLoan, debtor, today));
    }
    // Through the session when there is one, else kept here.
    void PostCommand(CCommand* pCommand) override
    {
        if (_pSession != nullptr)
            CNullGameIdler::PostCommand(pCommand);
        else
            _apPosted.emplace_back(pCommand);
    }

    // One poll of the list: every dialog asked, then the finished ones deleted.
    void Poll()
    {
        std::vector<CIdlerDialog*> apFinished;
        for (std::size_t i = 0; i < _apDialogs.size(); ++i)
            if (!_apDialogs[i]->Update())
                apFinished.push_back(_apDialogs[i]);
        for (CIdlerDialog* pDialog : apFinished)
        {
            _apDialogs.erase(std::find(_apDialogs.begin(), _apDialogs.end(), pDialog));
            delete pDialog;
        }
    }
    void DeleteDialogs()
    {
        std::vector<CIdlerDialog*> apDialogs;
        apDialogs.swap(_apDialogs);
        for (CIdlerDialog* pDialog : apDialogs)
            delete pDialog;
    }
    bool Holds(const CIdlerDialog* pDialog) const
    {
        return std::find(_apDialogs.begin(), _apDialogs.end(), pDialog) != _apDialogs.end();
    }

    std::vector<CIdlerDialog*> _apDialogs;                // owned
    std::vector<std::unique_ptr<CCommand>> _apPosted;
    CSession* _pSession = nullptr;                        // not owned

private:
    guiharness::CGuiHarness& _Harness;
};

// A click on a child of a window, at its centre on the screen (the harness's own click takes
// the element's position as a screen position); left or right button.
inline void ClickOn(guiharness::CGuiHarness& harness, const CGuiElement& element, bool bRight = false)
{
    const CPoint16 position = element.GetScreenPosition();
    const CPoint16 size = element.GetSize();
    const int iX = static_cast<std::int16_t>(position.x) + static_cast<std::int16_t>(size.x) / 2;
    const int iY = static_cast<std::int16_t>(position.y) + static_cast<std::int16_t>(size.y) / 2;
    harness.MoveTo(iX, iY);
    for (const bool bDown : {true, false})
    {
        SDL_Event event;
        std::memset(&event, 0, sizeof(event));
        event.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = bRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
        event.button.state = bDown ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = iX;
        event.button.y = iY;
        harness.Send(event);
        harness.Frame();
    }
}

// The harness with the fixture's sprites and dialog types read.
inline bool ReadDialogTypes(guiharness::CGuiHarness& harness)
{
    harness.AddSprite("dlg_bg", 1, 400, 300);
    harness.AddSprite("dlg_button", 4, 256, 32);
    harness.AddSprite("dlg_shield", 4, 128, 32);
    return harness.ReadGuiFile("fixtures/dialogs.gui");
}
}
