// Writes the domestic panel's overview, court and leaders tabs, interface/domestic.gui of the
// game folder: each tab's window over the panel's body with the sub-pages it switches to
// (the vassal release, the advisor selection), the rows of their lists, the court's advisor
// slot, the modifier icon and the position types that place the icons and the slots. The
// faces are sprites of core.gfx, interface.gfx, flags.gfx and domestic.gfx.
#pragma once

#include <filesystem>

class CDomesticInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
