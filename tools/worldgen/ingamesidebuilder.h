// Writes interface/ingameside.gui of the game folder: the start and step of the list of
// selected units, and the plain plates that stand in for the in-game windows whose contents
// do not exist yet (the battle and siege windows, a selected unit's entry and details, the
// reorganisation window, the empire, papacy and peace windows, the go-to box and
// the ledger): a background, a title and, for the battle and siege, a close button. Placed for
// a 1024 x 768 screen: the battle and siege at the lower left beside the message log, the
// unit list down the left edge, the side windows in the middle.
#pragma once

#include <filesystem>

class CInGameSideInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
