// Writes interface/panelalerts.gui of the game folder: one waiting proposal's icon of the
// diplomatic message row (its picture button, one frame per proposal type, and the proposer's
// flag) with the gap between two icons, and the alert bar's icon window (the alert's picture,
// one frame per alert, and its banner) with the bar's start and step. Placed for a 1024 x 768
// screen: the alerts run along the top below the top bar.
#pragma once

#include <filesystem>

class CAlertInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
