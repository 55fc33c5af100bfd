// Writes the domestic panel's economy, policies and military tabs, interface/domesticpages.gui
// of the game folder: each tab's window over the panel's body, the windows it switches to (the
// idea, government and unit-type selections), the rows of their lists, the sliders' own window
// types, the buttons the policies tab makes itself and the position types that place them. The
// faces are sprites of core.gfx, domestic.gfx and domesticpages.gfx.
#pragma once

#include <filesystem>

class CDomesticPagesBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
