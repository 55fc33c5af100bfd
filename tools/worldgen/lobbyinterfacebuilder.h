// The lobby client's windows, interface/lobbyclient.gui of the game folder: the login, the main
// lobby bar, the game list and its information, the channels with their users, the chat,
// the dialogs to announce a game and to join one with its password, the notices, the
// administrator's two windows and the rows of the lists. Plain simple art from core.gfx;
// placed for a 1024 x 768 screen.
#pragma once

#include <filesystem>

class CLobbyInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
