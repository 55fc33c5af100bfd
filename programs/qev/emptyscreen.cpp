#include "emptyscreen.h"

#include "qevapplication.h"
#include "render/graphics.h"
#include "render/materialinfo.h"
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
    CGraphics* pGraphics = g_pGraphics;
    if (pGraphics == nullptr)
        return;
    // A lost device skips the frame until it can be drawn again.
    if (pGraphics->CheckDevice())
    {
        pGraphics->BeginFrame(false);
        pGraphics->Clear();
        pGraphics->RenderScreen(false);
        // One line until the front end draws its own screens.
        if (CMaterialInfo* pFont = pGraphics->GetFont("Main_14"))
        {
            CIntPair area;
            pFont->DrawScreenText("QEV 1453", 0, 0, CIntPair(32, 32), CIntPair(600, 0), 0, 0, area);
        }
        pGraphics->RenderOverlay(false);
        pGraphics->EndFrame();
        pGraphics->Present();
    }
    pGraphics->UpdateTimedObjects();
}

void CQevEmptyScreen::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

void CQevEmptyScreen::Init() {}

void CQevEmptyScreen::Exit() {}
