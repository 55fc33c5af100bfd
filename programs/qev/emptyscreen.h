// CQevEmptyScreen: the first screen while the game has no front end: it keeps the window
// open, drives the game session once per frame, draws the frame (the cleared back buffer
// and the screen and overlay trees) through the graphics object when there is one, and
// ends when the window is closed.
#pragma once

#include "shell/idler.h"

class CQevApplication;

class CQevEmptyScreen : public CIdler
{
public:
    explicit CQevEmptyScreen(CQevApplication& application);

    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override;
    void Exit() override;

private:
    CQevApplication& _application;   // not owned
    CMouse* _pMouse;                 // polled once per frame; not owned
    CKeyboard* _pKeyboard;           // polled once per frame; not owned
};
