// CKeyStateTable: the keyboard state of the program's thread by virtual-key number (0 to
// 255), kept from the key events the platform translates: which keys are down, and which
// were pressed since the last asynchronous query of that key.
//
// The generic modifiers (Shift 0x10, Ctrl 0x11, Alt 0x12) are down while either of their
// left or right keys (0xA0 to 0xA5) is down. Main thread only.
#pragma once

#include <cstdint>

#include "shell/heldkeyquery.h"

class CKeyStateTable : public CHeldKeyQuery
{
public:
    CKeyStateTable();
    ~CKeyStateTable() override;

    void Press(int iVirtualKey);
    void Release(int iVirtualKey);
    // Every key up, nothing pressed (focus lost).
    void Clear();

    // Bit 15: down now; bit 0: pressed since the previous query of this key, which this
    // query forgets. 0 for a key neither down nor pressed, and for numbers outside 0..255.
    std::int16_t QueryAsync(int iVirtualKey);
    // Down now.
    bool IsKeyHeld(int iVirtualKey) const override;

private:
    bool _abDown[256];              // key is down
    bool _abPressedSinceQuery[256]; // pressed since QueryAsync last asked
};
