// Writes the in-game screen's interface description, interface/ingame.gui of the game
// folder: the top bar, the menu bar with the message log and chat windows, the domestic
// panel, the unit panel, the diplomatic icons, the end-of-game dialog, the
// province panel with its pages and the colonisation window, the province panel's position
// and icon types, and the pause texts and minimap pictures that stand alone. Plain simple art: every face is a
// sprite of core.gfx but the minimap's, of minimap.gfx, and the province panel's plate and icons, of
// interface.gfx. Windows are placed for a 1024 x 768 screen and keep the middle of the
// screen free for the map.
#pragma once

#include <filesystem>

class CInGameInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
