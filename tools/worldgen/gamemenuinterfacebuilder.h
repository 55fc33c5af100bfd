// Writes the game menu's interface description, interface/gamemenu.gui of the game folder:
// the window "menu" with its main panel, its save window (the list of saves, the name box)
// and its message settings page (the list of message types), the rows of both lists
// ("save_game_entry", "message_entry"), and the autosave notice "AutosaveText". Faces are
// sprites of core.gfx; the menu stands in the middle of a 1024 x 768 screen.
#pragma once

#include <filesystem>

class CGameMenuInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
