// Writes interface/countrywindows.gui of the game folder: the domestic panel's religion tab
// with its tolerance row and the two position types that place the rows; the empire window
// with the flag, text and position types it places its electors and members by; the papacy
// window with its cardinal entry and positions; and the two stages of the peace window with
// the row templates of its four sections. The faces are sprites of core.gfx, flags.gfx and
// interface.gfx.
#pragma once

#include <filesystem>

class CCountryWindowsBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
