// CNullMouse: the mouse that does nothing. Its five listener lists take listeners, but no
// notification is ever sent; the common operations of CMouse keep their behaviour, every
// other command does nothing, queries answer false or 0 and both points (0, 0).
#pragma once

#include "shell/mouse.h"

class CNullMouse : public CMouse
{
public:
    CNullMouse();
    ~CNullMouse() override;

    void SetCursor(std::int32_t iCursor) override;
    void LoadCursors(const std::vector<CString>& asFileNames) override;
    bool HandleMessage(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam) override;
    bool Update() override;
    CIntPair GetMovement() override;
    CIntPair GetPosition() override;
    bool HadInput() override;
};
