// Draws the faces of the interface's square icon buttons: the square button of four frames
// (normal, pressed, over, disabled; 32 x 32 each) with a small picture of its own on every
// frame. Frame 2, which the screens also show for a selected tab or map mode, has a gold rim
// so that the selection reads at a glance; the disabled frame greys the picture.
//
// Each picture is a short function over a few shape primitives (rectangles, discs, rings,
// ellipses, thick lines, polygons), drawn at four samples a side per texel. A button type
// finds its face by its type name (ButtonIcons::Sprite): every button of that name shows the
// same picture, whichever window holds it, and a name without a picture keeps the plain
// square face. Write puts each face in gfx/interface/buttons/<icon>.tga and its sprite
// "GFX_button_<icon>" in interface/buttonicons.gfx (with a small one, "GFX_small_button_<icon>").
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ButtonIcons
{
// The sprite of the button type of that name: its own face, or "GFX_square_button".
std::string Sprite(const std::string& sButtonName);
// The four frames of the named icon side by side (128 x 32 texels, 0xAARRGGBB, rows from the
// top); empty for an unknown icon.
std::vector<uint32_t> Face(const std::string& sIcon);
// The same at half the size (16 x 16 a frame) for the unit windows' small buttons: the sprite
// "GFX_small_button_<icon>" of the button's name, or the plain one given.
std::string SmallSprite(const std::string& sButtonName, const std::string& sPlain);
// Face at half the size (64 x 16 texels), each texel the mean of the four it covers.
std::vector<uint32_t> SmallFace(const std::string& sIcon);
// Every face, large and small, and the sprites' file.
void Write(const std::filesystem::path& gameDir);
} // namespace ButtonIcons
