// CQevEmptyScreen: the first screen while the game has no front end: it keeps the window
// open, drives the game session once per frame and shows the world map as the front end
// will (the graphical map made on the first frame with a graphics object, coloured by owner,
// seen through the front end's camera at (1000, 600) from height 187, scroll-locked so that
// a mouse at the edge does not move it, in the political mode), with the screen and overlay
// trees and one line of text over it; it ends when the window is closed. It stands in for
// the front end's launch: Enter or a left click starts a new game (CNewGameStart), and so does
// the start seam QEV_START_TAG=<tag> on the first frame; a refused tag leaves this screen.
//
// Test seam: QEV_MAP_VIEW=<colouring>,<layer mask>,<x>,<z>,<height> sets the map rendering
// options' colouring and mask and the camera (0 is the terrain mode); a malformed value is
// logged and the front end's view kept.
#pragma once

#include <cstdint>
#include <memory>

#include "render/renderview.h"
#include "shell/idler.h"

class CMapCamera;
class CQevApplication;

class CQevEmptyScreen : public CIdler
{
public:
    // The front end's view of the map.
    struct SMapView
    {
        std::int32_t _iColoring = 2;
        std::uint32_t _iLayerMask = 0xffbe;
        float _fX = 1000.0f;
        float _fZ = 600.0f;
        float _fHeight = 187.0f;
    };

    explicit CQevEmptyScreen(CQevApplication& application);
    ~CQevEmptyScreen() override;

    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override;
    void Exit() override;
    // Enter or a left click asks for the game to start (on the next frame).
    void HandleInput(CInputEvent& event) override;

    // The view a QEV_MAP_VIEW text names; false (the view untouched) when it is malformed.
    static bool ParseMapView(const char* pText, SMapView& view);

private:
    // The map made and set up for this screen, once a graphics object exists.
    void EnterMap();
    // The front end's stand-in: a new game with the seam's country (QEV_START_TAG, tried
    // once) or, on Enter or a click, with it or the first playable country.
    void StartGameIfAsked();

    CQevApplication& _application;   // not owned
    CMouse* _pMouse;                 // polled once per frame; not owned
    CKeyboard* _pKeyboard;           // polled once per frame; not owned
    bool _bMapEntered;
    std::unique_ptr<CMapCamera> _pCamera;
    CRenderView _view;
    double _fLastFrame;              // the factory's time of the last frame
    bool _bStartRequested = false;   // Enter or a click since the last frame
    bool _bSeamTried = false;        // QEV_START_TAG was acted on (a refused tag is not retried)
    bool _bGameStarted = false;      // the in-game controller is the next screen
};
