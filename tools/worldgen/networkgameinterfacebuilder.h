// Writes interface/networkgame.gui of the game folder: what the in-game screen shows of a
// network game beyond the menu bar's chat window and list. The player-lost window (its title,
// description and the continue, save and quit buttons), the chat window's player entries
// (long ones with a shield check box and the player's name, short ones with the shield only),
// the positions the entries are laid out from, and the row of a shown chat line (its text over
// a shadow, and the sender's shield). Placed for a 1024 x 768 screen.
#pragma once

#include <filesystem>

class CNetworkGameInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
