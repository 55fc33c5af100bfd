#include "emptyscreen.h"

#include "qevapplication.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"

CQevEmptyScreen::CQevEmptyScreen(CQevApplication& application)
    : _application(application), _pMouse(nullptr), _pKeyboard(nullptr)
{
}

void CQevEmptyScreen::Update()
{
    if (_pMouse != nullptr)
        _pMouse->Update();
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();
    _application.UpdateSession();
}

void CQevEmptyScreen::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

void CQevEmptyScreen::Init() {}

void CQevEmptyScreen::Exit() {}
