// CMinimap: the in-game screen's small picture of the whole map. An icon that draws a
// rectangle over the part of the map the camera shows and, on a left click inside the
// picture, moves the camera to the clicked place. The picture's vertical axis runs
// opposite to the map's (the map's first row is at the bottom).
//
// Promises: only a left-button press (device event, code 3, value 1) on the picture while
// the pointer is over it is taken, and only strictly inside the picture (a click on its left
// or top edge is left to others); the frame is rebuilt only when the camera's position, its
// height or the widget's position changed, compared exactly. Presentation only: it moves
// the local camera and never posts or changes game state. Main thread only.
#pragma once

#include "gui/icon.h"

class CGraphicalMap;
class CIconType;
class CLineGraphObject;
class CMapCamera;
class CWindow;

class CMinimap : public CIcon
{
public:
    // The icon of the type (its picture, size and position for the screen, scale 1), over
    // the graphical map's camera and the map logic's size when they exist.
    CMinimap(CIconType* pType, CGraphics* pGraphics, CGuiManager* pManager, CWindow* pParent);

    // A left press inside the picture centres the camera there.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    // Redraws the view frame when the camera or the widget moved.
    void Update(CMouse* pMouse) override;

    // The camera it moves and the map size in map pixels (the graphical map's by default).
    void SetMapView(CMapCamera* pCamera, float fMapWidth, float fMapHeight);
    CLineGraphObject* GetViewFrame() const { return _pFrame; }

protected:
    // Releases the frame through the graphics object.
    ~CMinimap() override;

private:
    CGraphics* _pGraphicsObject;             // not owned
    CGuiManager* _pGui;         // not owned
    CWindow* _pParentWindow;                 // not owned; may be null
    CGraphicalMap* _pMapView;          // not owned; may be null
    CMapCamera* _pCamera;              // not owned; may be null
    float _fLastCameraX;               // when the frame was last drawn
    float _fLastCameraY;
    float _fLastCameraHeight;
    float _fMapWidth;                  // map pixels
    float _fMapHeight;
    CLineGraphObject* _pFrame;         // owned; in the graphics object's interface objects
    bool _bHasLastPosition;            // the widget position below was taken
    float _fLastX;                     // the widget's position when the frame was last drawn
    float _fLastY;
};
