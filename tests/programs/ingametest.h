// The in-game screen over a new game of Sweden on the bundled game of the binary
// (bundledgame.h), made for each test and dropped after it, with the game reset so the next
// test starts on the start date whatever days or orders this one played.
#pragma once

#include <gtest/gtest.h>

#include "bundledgame.h"
#include "gui/guimanager.h"
#include "ingame/gamelaunchinfo.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "render/graphics.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

template <class TIdler = CQevIdler, class TMouse = CNullMouse, class TKeyboard = CNullKeyboard>
class CInGameTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        ASSERT_TRUE(CNewGameStart::SetUpPlayer(*_pApplication, "SWE")) << LogText();
        MakeIdler(false);
    }

    void TearDown() override
    {
        DropIdler();
        CBundledGameTest::TearDown();
        _pApplication->ResetGame();
    }

    // The screen made again, for a test that needs it in a network game.
    void MakeIdler(bool bMultiplayer)
    {
        _pIdler = new TIdler(g_pGraphics, CGuiManager::GetInstance(), _pApplication, bMultiplayer,
                             CGameLaunchInfo("Player", CGameInfo(), false));
        _pIdler->Attach(&_mouse, &_keyboard);
        _pIdler->Init();
    }

    void DropIdler()
    {
        if (_pIdler == nullptr)
            return;
        _pIdler->Exit();
        delete _pIdler;
        _pIdler = nullptr;
    }

    TMouse _mouse;
    TKeyboard _keyboard;
    TIdler* _pIdler = nullptr;
};
