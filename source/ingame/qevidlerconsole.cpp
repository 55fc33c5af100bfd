// The in-game controller's cheat console: made with the interface, toggled by its character.
#include "ingame/qevidler.h"

#include "dialogs/cheatconsole.h"
#include "shell/key.h"

// Builds the console hidden, and without a GUI manager leaves it null, which the key handler takes
// as nothing to toggle.
void CQevIdler::CreateCheatConsole()
{
    if (_pGuiManager == nullptr)
        return;
    _pCheatConsole = std::make_unique<CCheatConsole>(_pGraphics, _pGuiManager, _bMultiplayer);
    _pCheatConsole->Hide();
}

bool CQevIdler::HandleConsoleKey(const CInputEvent& event)
{
    if (_pCheatConsole == nullptr || event.GetKind() != CInputEvent::_KIND_KEY_)
        return false;
    const CKey key = event.GetKey();
    // Only the low byte is compared; the unsigned cast keeps a toggle character above 127 from
    // turning negative and never matching.
    if (key.GetMessage() != CKey::_MESSAGE_CHARACTER_
        || (key.GetCode() & 0xFF) != static_cast<unsigned char>(CCheatConsole::TOGGLE_CHARACTER))
        return false;
    _pCheatConsole->Toggle();
    return true;
}
