// CButtonBlinker: makes a button flash between normal and hover for two seconds. It holds
// the button (the button's own per-frame step leaves the state alone meanwhile) and is
// updated once a frame by the screen that keeps it, which deletes it when Update answers
// false. When it ends the button is normal and no longer held. Times are the factory's.
#pragma once

class CEngineButton;

class CButtonBlinker
{
public:
    // Not owned; the button must outlive the blinker.
    explicit CButtonBlinker(CEngineButton* pButton);
    virtual ~CButtonBlinker();

    // One frame: toggles at most every 0.1 s; false once more than 2 s have passed.
    virtual bool Update();

private:
    CEngineButton* _pButton;
    double _fLastToggle;        // seconds
    double _fStart;             // seconds
};
