// CHeldKeyQuery: answers whether a virtual key is held right now (the thread's keyboard state
// as the modifier tests of CKey need it). The platform layer installs one; tests install
// their own.
#pragma once

class CHeldKeyQuery
{
public:
    virtual ~CHeldKeyQuery();
    virtual bool IsKeyHeld(int iVirtualKey) const = 0;
};
