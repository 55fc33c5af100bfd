// Writes the end-of-game screen's interface: interface/backend.gui with the window "back_end"
// (the background, the country's shield on both sides, its name, reputation and prestige,
// the list "kings" and the button "Exit") and the list's row templates "king_entry",
// "king_entry2" and "king_entry_text"; interface/backend.gfx with one background picture
// "BG_<culture>" for every graphical culture type of common/graphicalculturetype.txt and
// the shield strip "GFX_backend_shield" (one 64 x 64 frame per country, in country-index
// order counted from 1, as the ledger's strip); and the pictures in gfx/interface/.
// Placed for a 1024 x 768 screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class CFlagBuilder;

class CBackEndInterfaceBuilder
{
public:
    static constexpr uint32_t _BACKGROUND_WIDTH_ = 256;
    static constexpr uint32_t _BACKGROUND_HEIGHT_ = 192;
    static constexpr uint32_t _SHIELD_SIZE_ = 64;

    CBackEndInterfaceBuilder(const CFlagBuilder& flags, std::vector<std::string> asCultures)
        : _Flags(flags), _asCultures(std::move(asCultures))
    {
    }
    void Write(const std::filesystem::path& gameDir) const;

    // The background of the culture of that position in the file: a dusk of its own colour
    // with a row of arches, ARGB rows from the top.
    static std::vector<uint32_t> PaintBackground(size_t iCulture);

private:
    const CFlagBuilder& _Flags;
    std::vector<std::string> _asCultures;   // file order
};
