// The interface of the unit windows: the selected units' panels, the single unit panel and
// its rows, the reorganisation window and its rows, the leader selection and its rows, and
// the go-to box ("interface/unitwindows.gui"), with their pictures ("interface/unitwindows.gfx"
// and gfx/interface/). Positions are for a 1024 x 768 screen.
#pragma once

#include <filesystem>

class CUnitWindowsBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
