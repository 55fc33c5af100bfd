// CRelativeMouse: the mouse of kind 1 (CSystemFactory::SetMouseKind). It reads a relative
// device each poll instead of following the system cursor: the movement is scaled by the
// speed (1 halves it, keeping the remainder for the next poll, 2 to 4 leave it, 5 doubles
// it) and added to a position of its own, clamped to the screen; double clicks are its own,
// timed by the button clocks. It shows no cursor and takes nothing from the window messages.
//
// Promises:
// - a poll whose device cannot be read, or not acquired again after it was lost, returns
//   false and changes nothing;
// - a held button notifies a press on every poll, a release once;
// - the wheel notifies with the delta held before a change, and its factor is 100.
// The source is not owned and outlives the mouse. Main thread only.
#pragma once

#include "shell/mouse.h"

class CRelativeMouseSource;

class CRelativeMouse : public CMouse
{
public:
    // Acquires the device; a refusal leaves it to the polls.
    explicit CRelativeMouse(CRelativeMouseSource& source);
    // Gives the device back.
    ~CRelativeMouse() override;

    void SetCursor(std::int32_t) override {}
    void LoadCursors(const std::vector<CString>&) override {}
    // Clears the input flag; false for every message.
    bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam) override;
    bool Update() override;
    CIntPair GetPosition() override;
    bool HadInput() override;

private:
    // The state of the device, acquired again while it reads as lost.
    bool ReadDevice(struct SRelativeMouseState& state);
    void UpdateButton(int iButton, bool bPressed);

    CRelativeMouseSource& _source;
    std::int32_t _iRemainderX = 0;      // what a divided movement left for the next poll
    std::int32_t _iRemainderY = 0;
    bool _bInput = false;               // button or wheel input in the last poll
};
