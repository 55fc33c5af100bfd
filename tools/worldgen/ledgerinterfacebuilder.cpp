/*
 * Produces what the statistics ledger is drawn from: a strip of country shields, the sprite that
 * cuts the strip into frames, and the interface description. The flag builder supplies the
 * countries' tags and colours; each flag is shrunk to a shield and placed in the strip at its
 * tag's position, so tag order and frame order are the same. The description is a fixed text of
 * element types into which the ledger's window, put together from small helper functions, is
 * inserted. Positions are computed by hand for one screen size, so moving one element usually
 * means moving its neighbours.
 */
#include "ledgerinterfacebuilder.h"

#include <sstream>
#include <string>

#include "flagbuilder.h"
#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
// The ledger's element types; fonts and the shared sprites come from the committed files.
const char* const GUI_TEXT = R"(# The ledger's element types, written by the world generator: the table's header and cell
# texts and its slider, the country shield, the graph's background window with its axis
# labels and its legend entry, and the pie's heading and legend texts.
guitypes = {
	instantTextBoxType = {
		name = "TableHeaderText"
		font = "Main_14"
		maxWidth = 150
		maxHeight = 30
		format = left
	}
	instantTextBoxType = {
		name = "TableItemText"
		font = "Main_12"
		maxWidth = 150
		maxHeight = 30
		format = left
	}

	# The frame of a country's shield is its index in the country database.
	iconType = {
		name = "MarketShield"
		spriteType = "GFX_market_shield"
		position = { x = 0 y = 0 }
	}

	scrollbarType = {
		name = "standardlistbox_slider"
		slider = "standardlistbox_slider_slider"
		track = "standardlistbox_slider_track"
		rightButton = "standardlistbox_slider_up"
		leftButton = "standardlistbox_slider_down"
		position = { x = 0 y = 0 }
		size = { x = 16 y = 400 }
		borderSize = { x = 0 y = 0 }
		minValue = 0
		maxValue = 1
		stepSize = 1
		startValue = 0
		horizontal = 0

		guiButtonType = {
			name = "standardlistbox_slider_slider"
			quadTextureSprite = "GFX_scrollbar_slider"
			position = { x = 0 y = 16 }
		}
		guiButtonType = {
			name = "standardlistbox_slider_track"
			quadTextureSprite = "GFX_scrollbar_track"
			position = { x = 0 y = 16 }
		}
		guiButtonType = {
			name = "standardlistbox_slider_up"
			quadTextureSprite = "GFX_scrollbar_up"
			position = { x = 0 y = 0 }
		}
		guiButtonType = {
			name = "standardlistbox_slider_down"
			quadTextureSprite = "GFX_scrollbar_down"
			position = { x = 0 y = 384 }
		}
	}

	# Where the pages put their table and their pie, as the offset of the upper-left corner
	# left of and above the screen's centre and the size.
	positionType = { name = "ledger_UL" position = { x = 380 y = 180 } }
	positionType = { name = "ledger_LR" position = { x = 760 y = 440 } }
	# The pies: the first one's centre from the screen's centre, and the radii as the gap
	# between the two. The pages stand them 330 and 230 apart with their headings 170 and
	# their legends 140 above the place they give; a pie's box hangs from that place, so the
	# pie, 56 high, draws below it: a legend of every religion, a line of 14 pixels each,
	# ends above the pie, and the pie above the heading of the pie under it.
	positionType = { name = "pie_UL" position = { x = 212 y = 124 } }
	positionType = { name = "pie_LR" position = { x = 184 y = 96 } }

	# The graph's window: the year labels under the plot at its quarters, the value labels
	# beside it from the top, the group's name, and the template of a legend entry (the
	# series' name across the whole entry, so that the longest country name fits, a check box
	# under it, and the swatch the graph draws 43 to 73 pixels right of the entry and 50 below
	# its top).
	windowType = {
		name = "graph_background"
		position = { x = 60 y = 90 }
		size = { x = 720 y = 540 }
		moveable = 0

		instantTextBoxType = { name = "graph_label" font = "Main_14" position = { x = 260 y = 4 } maxWidth = 200 maxHeight = 20 format = centre }
		instantTextBoxType = { name = "horizontal_2" font = "Main_14" position = { x = 180 y = 412 } maxWidth = 60 maxHeight = 20 }
		instantTextBoxType = { name = "horizontal_3" font = "Main_14" position = { x = 340 y = 412 } maxWidth = 60 maxHeight = 20 }
		instantTextBoxType = { name = "horizontal_4" font = "Main_14" position = { x = 500 y = 412 } maxWidth = 60 maxHeight = 20 }
		instantTextBoxType = { name = "horizontal_5" font = "Main_14" position = { x = 660 y = 412 } maxWidth = 60 maxHeight = 20 }
		instantTextBoxType = { name = "vertical_1" font = "Main_14" position = { x = 0 y = 24 } maxWidth = 40 maxHeight = 20 }
		instantTextBoxType = { name = "vertical_2" font = "Main_14" position = { x = 0 y = 119 } maxWidth = 40 maxHeight = 20 }
		instantTextBoxType = { name = "vertical_3" font = "Main_14" position = { x = 0 y = 214 } maxWidth = 40 maxHeight = 20 }
		instantTextBoxType = { name = "vertical_4" font = "Main_14" position = { x = 0 y = 309 } maxWidth = 40 maxHeight = 20 }

		windowType = {
			name = "graph_entry"
			position = { x = 20 y = 430 }
			size = { x = 170 y = 60 }
			moveable = 0
			checkboxType = { name = "checkbox" quadTextureSprite = "GFX_standard_checkbox" position = { x = 8 y = 38 } }
			instantTextBoxType = { name = "legend_label" font = "Main_14" position = { x = 8 y = 14 } maxWidth = 160 maxHeight = 20 }
		}
	}

	instantTextBoxType = {
		name = "pie_heading"
		font = "Main_14"
		maxWidth = 200
		maxHeight = 20
		format = left
	}
	instantTextBoxType = {
		name = "pie_text"
		font = "Main_12"
		maxWidth = 160
		maxHeight = 14
		format = left
	}
}
)";

// Returns one entry without indentation or line break, which the caller adds. The name serves
// twice, as the element's name and as the key to its sprite, so renaming a button can also change
// its face. Names are put between quotes as they are and must not contain a quote themselves.
std::string Button(const std::string& sName, int iX, int iY)
{
    return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"" + ButtonIcons::Sprite(sName) + "\" " + Pos(iX, iY)
           + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
}

// A captioned face; the caption is a localisation key.
std::string CaptionButton(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey)
{
    // Unlike Button, every caption button shares one sprite and states its size: the width is the
    // caller's, the height is fixed at 24.
    return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"GFX_standard_button_text\" "
           "buttonFont = \"Main_14\" buttonText = \"" + sKey + "\" " + Pos(iX, iY) + " " + Size(iWidth, 24)
           + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
}

// The width is the limit within which the format aligns the text, so a centred text has its middle
// at iX + iWidth / 2. pFormat is joined to a std::string and must not be null.
std::string InstantText(const std::string& sName, int iX, int iY, int iWidth, const char* pFormat = "left")
{
    return "instantTextBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(iX, iY)
           + " maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = " + pFormat + " }";
}

// The statistics ledger's window on a 1024 x 768 screen: its title, the five chapter
// buttons, paging and closing, the overlay over the page area, the graph pages' window and
// the notice of a page without data. The graph draws its plot from the table frame
// ("ledger_UL") and the graph window's place, 640 wide and 400 high, 10 pixels below the
// graph window's top; the axis labels stand at its quarters.
std::string LedgerWindowText()
{
    std::ostringstream out;
    // The window is centred across the screen: 64 + 896 = 960 leaves 64 pixels on the right as
    // well. From top to bottom, 24 + 720 = 744 leaves 24 below. Everything further down is placed
    // relative to this window's corner. The header's middle is 248 + 200 = 448, half of 896. The
    // string after "background" names the button declared inside the same window, so the two must
    // be changed together.
    out << "\twindowType = {\n\t\tname = \"ledger\"\n\t\t" << Pos(64, 24) << "\n\t\t" << Size(896, 720)
        << "\n\t\tbackground = \"ledger_bg\"\n\t\tmoveable = 0\n"
        << "\t\tguiButtonType = { name = \"ledger_bg\" quadTextureSprite = \"GFX_standard_window_background\" "
        << Pos(0, 0) << " tooltip = \"NOTOOLTIP\" }\n"
        << "\t\ticonType = { name = \"ledger_overlay\" spriteType = \"GFX_standard_icons\" " << Pos(16, 676)
        << " frame = 1 }\n"
        << "\t\t" << InstantText("header", 248, 10, 400, "centre") << "\n";
    // Each row holds the button's element name and then the localisation key of its caption.
    const char* const apChapters[][2] = {{"ledger_national_comparison", "LEDGER_CHAPTER_COMPARISON"},
                                         {"ledger_national_stastistics", "LEDGER_CHAPTER_NATION"},
                                         {"ledger_military_statistics", "LEDGER_CHAPTER_MILITARY"},
                                         {"ledger_economics", "LEDGER_CHAPTER_ECONOMY"},
                                         {"ledger_relations", "LEDGER_CHAPTER_RELATIONS"}};
    // Buttons 160 wide at steps of 172 leave gaps of 12; the last runs from 716 to 876 of 896. The
    // bound has to match the rows of the table above. A sixth button would start at 888, so it
    // would need narrower steps as well as a new row.
    for (int i = 0; i < 5; ++i)
        out << "\t\t" << CaptionButton(apChapters[i][0], 28 + 172 * i, 36, 160, apChapters[i][1]) << "\n";
    // The page number's middle is 400 + 48 = 448, the centre of the window, with a paging button
    // on either side at the foot.
    out << "\t\t" << Button("close_button", 852, 6) << "\n"
        << "\t\t" << Button("previous_button", 340, 676) << "\n"
        << "\t\t" << Button("next_button", 524, 676) << "\n"
        << "\t\t" << InstantText("page_number", 400, 684, 96, "centre") << "\n";

    // This window stays open through the next two loops and is closed only after the legend entry.
    // Its name and many of its children's names also occur in the fixed text above, with other
    // positions; a change in one place does not reach the other. The graph's name and its two
    // buttons stand below the axis labels, which end at 416 + 20 = 436.
    out << "\t\twindowType = {\n\t\t\tname = \"graph_background\"\n\t\t\t" << Pos(8, 60) << "\n\t\t\t"
        << Size(720, 540) << "\n\t\t\tmoveable = 0\n"
        << "\t\t\t" << InstantText("graph_label", 312, 452, 200, "centre") << "\n"
        << "\t\t\t" << Button("prev_graph_button", 272, 446) << "\n"
        << "\t\t\t" << Button("next_graph_button", 520, 446) << "\n";
    // Steps of 160 are a quarter of the 640-wide plot, giving x = 200, 360, 520 and 680. The names
    // run from horizontal_2 to horizontal_5, hence i + 2. At y = 416 the labels stand 6 pixels
    // under the plot, which ends at 10 + 400 = 410.
    for (int i = 0; i < 4; ++i)
        out << "\t\t\t" << InstantText("horizontal_" + std::to_string(i + 2), 200 + 160 * i, 416, 60) << "\n";
    // Steps of 100 are a quarter of the plot's height. The labels start at y = 2, 102, 202 and
    // 302, each 8 pixels above its line at 10, 110, 210 or 310. These names count from 1, unlike
    // the horizontal ones.
    for (int i = 0; i < 4; ++i)
        out << "\t\t\t" << InstantText("vertical_" + std::to_string(i + 1), 8, 2 + 100 * i, 40) << "\n";
    // The entry ends at 478 + 60 = 538, just inside the window's height of 540. The label ends at
    // 14 + 20 = 34, above the check box at 38. The last two braces written here close the entry
    // and then the graph window.
    out << "\t\t\twindowType = {\n\t\t\t\tname = \"graph_entry\"\n\t\t\t\t" << Pos(40, 478) << "\n\t\t\t\t"
        << Size(170, 60) << "\n\t\t\t\tmoveable = 0\n"
        << "\t\t\t\tcheckboxType = { name = \"checkbox\" quadTextureSprite = \"GFX_standard_checkbox\" " << Pos(8, 38)
        << " }\n"
        << "\t\t\t\t" << InstantText("legend_label", 8, 14, 160) << "\n\t\t\t}\n\t\t}\n";

    // A sibling of the graph window, placed directly in the ledger. It is centred across it, as
    // 298 + 150 = 448, and its text has a margin of 20 on all four sides: 20 + 260 + 20 = 300 and
    // 20 + 20 + 20 = 60.
    out << "\t\twindowType = {\n\t\t\tname = \"no_graph_data\"\n\t\t\t" << Pos(298, 320) << "\n\t\t\t"
        << Size(300, 60) << "\n\t\t\tbackground = \"no_graph_data_bg\"\n\t\t\tmoveable = 0\n"
        << "\t\t\tguiButtonType = { name = \"no_graph_data_bg\" quadTextureSprite = \"GFX_standard_window_background\" "
        << Pos(0, 0) << " tooltip = \"NOTOOLTIP\" }\n"
        << "\t\t\ttextBoxType = { name = \"no_graph_data_text\" font = \"Main_14\" " << Pos(20, 20)
        << " maxWidth = 260 maxHeight = 20 format = centre text = \"LEDGER_NO_GRAPH_DATA\" }\n\t\t}\n";
    // Closes the ledger window itself; the enclosing guitypes block is left to the fixed text.
    out << "\t}\n";
    return out.str();
}
}

// Shrinks a painted flag to shield size by picking one flag texel for each shield texel, without
// averaging, so no mixed colours appear. The result is in rows from the flag's first row on,
// _SHIELD_SIZE_ texels each, which is the layout Write copies from.
std::vector<uint32_t> CLedgerInterfaceBuilder::PaintShield(const std::array<uint32_t, 3>& aColors)
{
    const std::vector<uint32_t> aFlag = CFlagBuilder::Paint(aColors);
    std::vector<uint32_t> aShield(_SHIELD_SIZE_ * _SHIELD_SIZE_);
    for (uint32_t y = 0; y < _SHIELD_SIZE_; ++y)
        for (uint32_t x = 0; x < _SHIELD_SIZE_; ++x)
        {
            // The edge texels keep the flag's dark border.
            const uint32_t fx = x == _SHIELD_SIZE_ - 1 ? CFlagBuilder::_SIZE_ - 1 : x * CFlagBuilder::_SIZE_ / _SHIELD_SIZE_;
            // Multiplying before dividing keeps the integer scaling from losing the fraction.
            // Rounding down would stop short of the flag's last row: for example, from 64 to 16
            // texels, row 15 would read flag row 60. The last row and column are therefore sent to
            // the flag's last ones; the first map to 0 by themselves.
            const uint32_t fy = y == _SHIELD_SIZE_ - 1 ? CFlagBuilder::_SIZE_ - 1 : y * CFlagBuilder::_SIZE_ / _SHIELD_SIZE_;
            aShield[y * _SHIELD_SIZE_ + x] = aFlag[fy * CFlagBuilder::_SIZE_ + fx];
        }
    return aShield;
}

void CLedgerInterfaceBuilder::Write(const std::filesystem::path& gameDir) const
{
    const std::vector<std::string>& asTags = _Flags.GetTags();
    // Without any country the strip still has one frame, left fully transparent, so the picture
    // never has zero width and the sprite never has zero frames.
    const uint32_t nFrames = asTags.empty() ? 1u : static_cast<uint32_t>(asTags.size());
    const uint32_t iWidth = nFrames * _SHIELD_SIZE_;
    std::vector<uint32_t> aStrip(iWidth * _SHIELD_SIZE_, 0u);
    // Frame i belongs to tag i. The order of GetTags therefore decides which shield a frame number
    // shows, and sorting or skipping tags here would give countries each other's shields.
    for (uint32_t i = 0; i < asTags.size(); ++i)
    {
        const std::vector<uint32_t> aShield = PaintShield(_Flags.GetColors(asTags[i]));
        // Frames lie side by side, so one row of the strip runs through all countries. A texel's
        // place is its row times the full strip width, plus the frames before it, plus its own
        // column; for frame 2, texel (0, 1), that is iWidth + 2 * _SHIELD_SIZE_.
        for (uint32_t y = 0; y < _SHIELD_SIZE_; ++y)
            for (uint32_t x = 0; x < _SHIELD_SIZE_; ++x)
                aStrip[y * iWidth + i * _SHIELD_SIZE_ + x] = aShield[y * _SHIELD_SIZE_ + x];
    }
    WriteFile(gameDir / "gfx" / "interface" / "market_shield.tga", MakeTga32(iWidth, _SHIELD_SIZE_, aStrip));

    // The frame count comes from the same nFrames as the strip's width, which keeps each frame
    // exactly one shield wide.
    const std::string sGfx = "# The ledger's sprites, written by the world generator: one shield per country.\n"
                             "spriteTypes = {\n"
                             "    spriteType = {\n"
                             "        name = \"GFX_market_shield\"\n"
                             "        textureFile = \"gfx/interface/market_shield.tga\"\n"
                             "        noOfFrames = " + std::to_string(nFrames) + "\n"
                             "    }\n"
                             "}\n";
    WriteFile(gameDir / "interface" / "ledger.gfx", sGfx);
    // The window goes into the same block as the element types.
    std::string sGui(GUI_TEXT);
    // The last closing brace of the fixed text is the end of its guitypes block, and the window is
    // put just before it. The search runs before the insertion, so the window's own braces do not
    // matter, but a brace added after the block in the fixed text, even in a comment, would move
    // the window out of it.
    sGui.insert(sGui.rfind('}'), LedgerWindowText());
    WriteFile(gameDir / "interface" / "ledger.gui", sGui);
}
