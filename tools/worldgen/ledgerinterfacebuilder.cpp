#include "ledgerinterfacebuilder.h"

#include <string>

#include "flagbuilder.h"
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
		font = "Main_14"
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
	positionType = { name = "ledger_UL" position = { x = 380 y = 250 } }
	positionType = { name = "ledger_LR" position = { x = 760 y = 480 } }
	positionType = { name = "pie_UL" position = { x = 380 y = 250 } }
	positionType = { name = "pie_LR" position = { x = 760 y = 480 } }

	# The graph's window: the year labels under the plot at its quarters, the value labels
	# beside it from the top, the group's name, and the template of a legend entry (a check
	# box, the swatch the graph draws 43 to 73 pixels right of the entry and 50 below its
	# top, and the series' name).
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
			instantTextBoxType = { name = "legend_label" font = "Main_14" position = { x = 80 y = 42 } maxWidth = 90 maxHeight = 20 }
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
		font = "Main_14"
		maxWidth = 160
		maxHeight = 18
		format = left
	}
}
)";
}

std::vector<uint32_t> CLedgerInterfaceBuilder::PaintShield(const std::array<uint32_t, 3>& aColors)
{
    const std::vector<uint32_t> aFlag = CFlagBuilder::Paint(aColors);
    std::vector<uint32_t> aShield(_SHIELD_SIZE_ * _SHIELD_SIZE_);
    for (uint32_t y = 0; y < _SHIELD_SIZE_; ++y)
        for (uint32_t x = 0; x < _SHIELD_SIZE_; ++x)
        {
            // The edge texels keep the flag's dark border.
            const uint32_t fx = x == _SHIELD_SIZE_ - 1 ? CFlagBuilder::_SIZE_ - 1 : x * CFlagBuilder::_SIZE_ / _SHIELD_SIZE_;
            const uint32_t fy = y == _SHIELD_SIZE_ - 1 ? CFlagBuilder::_SIZE_ - 1 : y * CFlagBuilder::_SIZE_ / _SHIELD_SIZE_;
            aShield[y * _SHIELD_SIZE_ + x] = aFlag[fy * CFlagBuilder::_SIZE_ + fx];
        }
    return aShield;
}

void CLedgerInterfaceBuilder::Write(const std::filesystem::path& gameDir) const
{
    const std::vector<std::string>& asTags = _Flags.GetTags();
    const uint32_t nFrames = asTags.empty() ? 1u : static_cast<uint32_t>(asTags.size());
    const uint32_t iWidth = nFrames * _SHIELD_SIZE_;
    std::vector<uint32_t> aStrip(iWidth * _SHIELD_SIZE_, 0u);
    for (uint32_t i = 0; i < asTags.size(); ++i)
    {
        const std::vector<uint32_t> aShield = PaintShield(_Flags.GetColors(asTags[i]));
        for (uint32_t y = 0; y < _SHIELD_SIZE_; ++y)
            for (uint32_t x = 0; x < _SHIELD_SIZE_; ++x)
                aStrip[y * iWidth + i * _SHIELD_SIZE_ + x] = aShield[y * _SHIELD_SIZE_ + x];
    }
    WriteFile(gameDir / "gfx" / "interface" / "market_shield.tga", MakeTga32(iWidth, _SHIELD_SIZE_, aStrip));

    const std::string sGfx = "# The ledger's sprites, written by the world generator: one shield per country.\n"
                             "spriteTypes = {\n"
                             "    spriteType = {\n"
                             "        name = \"GFX_market_shield\"\n"
                             "        textureFile = \"gfx/interface/market_shield.tga\"\n"
                             "        noOfFrames = " + std::to_string(nFrames) + "\n"
                             "    }\n"
                             "}\n";
    WriteFile(gameDir / "interface" / "ledger.gfx", sGfx);
    WriteFile(gameDir / "interface" / "ledger.gui", std::string(GUI_TEXT));
}
