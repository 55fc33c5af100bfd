// Writes the front end's interface description, interface/frontend.gui of the game folder:
// the menu window "country_selection_panel" with the version label and its panels (main
// menu, game set-up, multiplayer connection, tutorials), the credits window with its two
// text styles, the four-page settings window, and interface/credits.txt (Latin-1; a line
// whose first byte is 0xA7 is bold). Plain simple art from core.gfx; placed for a 1024 x 768
// screen with the map in view around the panels.
#pragma once

#include <filesystem>

class CFrontEndInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
