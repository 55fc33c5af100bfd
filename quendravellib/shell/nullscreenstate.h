// CNullScreenState: the empty screen the application holds until the first real one
// arrives. Every operation does nothing.
#pragma once

#include "shell/idler.h"

class CNullScreenState : public CIdler
{
public:
    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override;
    void Exit() override;
    void PostInit() override;
};
