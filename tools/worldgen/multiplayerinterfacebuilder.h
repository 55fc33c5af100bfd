// The windows of network games: the front end's two multiplayer panels (embedded in the menu
// window "country_selection_panel" by the front end's builder), and interface/multiplayer.gui
// of the game folder with the naming dialog, the rows of the found games, of the connection
// log, of the set-up's player list and chat, and the in-game lobby with its rows. Plain
// simple art from core.gfx; placed for a 1024 x 768 screen.
#pragma once

#include <filesystem>
#include <string>

class CMultiplayerInterfaceBuilder
{
public:
    // "multiplayer_menu" and "multiplayer_connect_menu", at the depth of the menu's panels.
    static std::string MenuPanels();
    void Write(const std::filesystem::path& gameDir) const;
};
