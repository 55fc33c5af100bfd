// Writes the in-game screen's interface description, interface/ingame.gui of the game
// folder: the top bar, the menu bar with the message log and chat windows, the domestic
// panel, the game menu, the unit panel, the diplomatic icons, the end-of-game dialog, and
// the pause texts and minimap pictures that stand alone. Plain simple art: every face is a
// sprite of core.gfx but the minimap's, of minimap.gfx. Windows are placed for a 1024 x 768 screen and keep the middle of the
// screen free for the map.
#pragma once

#include <filesystem>

class CInGameInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
