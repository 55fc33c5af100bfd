// CIdlerDialog: an object in a screen's list of open dialogs (dialogs, popups, effects such as
// an icon's blinking). The screen updates each once a frame and deletes it through this base
// once Update answers false, or when the screen is left. Main thread only.
#pragma once

class CIdlerDialog
{
public:
    virtual ~CIdlerDialog() = default;
    // One frame; false when the object is done and is to be deleted.
    virtual bool Update() = 0;
};
