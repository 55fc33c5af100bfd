// CQevEmptyScreen: the first screen while the game has no front end: it keeps the window
// open, drives the game session once per frame and shows the world map as the front end
// will (the graphical map made on the first frame with a graphics object, coloured by owner,
// seen through the front end's camera at (1000, 600) from height 187, scroll-locked so that
// a mouse at the edge does not move it, in the political mode), with the screen and overlay
// trees and one line of text over it; it ends when the window is closed.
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

    // The view a QEV_MAP_VIEW text names; false (the view untouched) when it is malformed.
    static bool ParseMapView(const char* pText, SMapView& view);

private:
    // The map made and set up for this screen, once a graphics object exists.
    void EnterMap();

    CQevApplication& _application;   // not owned
    CMouse* _pMouse;                 // polled once per frame; not owned
    CKeyboard* _pKeyboard;           // polled once per frame; not owned
    bool _bMapEntered;
    std::unique_ptr<CMapCamera> _pCamera;
    CRenderView _view;
    double _fLastFrame;              // the factory's time of the last frame
};
