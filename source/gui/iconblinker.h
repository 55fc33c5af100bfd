// CIconBlinker: makes an icon flash between its normal and its highlighted state for two
// seconds, 0.1 s a step, and leaves it normal; an effect in a screen's list of open dialogs.
// The icon is not owned and must outlive the blinker (the screen deletes its dialogs before
// its windows go). Times are the platform factory's.
#pragma once

#include "gui/buttonblinker.h"
#include "gui/idlerdialog.h"

class CIcon;

class CIconBlinker : public CIdlerDialog
{
public:
    explicit CIconBlinker(CIcon* pIcon);
    ~CIconBlinker() override;

    // False once more than 2 s have passed, the icon then normal.
    bool Update() override;

    CIcon* GetIcon() const { return _pIcon; }

private:
    CIcon* _pIcon;              // not owned
    CButtonBlinker _Blinker;
};
