// What the ledger widget tests share: the harness with the element types the widgets make
// (the table's texts, slider and shield icon, the graph's window with its legend entry, the
// pie's texts) and an owner that records what the widgets ask of it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guiharness.h"
#include "ledger/ledgerwidgetowner.h"

namespace ledgertest
{
// Gives the ledger widget tests a common fixture: a GUI harness loaded with small sprites and
// interface types, and an owner that writes down the calls it gets. SetUp registers the sprites
// and then reads the interface text that names them. A test builds its widget on the harness,
// passes it the owner where the widget takes one, and afterwards compares the recorded row keys or
// the raise count. Fixtures that need other types derive from this one and read more interface
// text after calling its SetUp.
class COwnerRecorder : public CLedgerWidgetOwner
{
public:
    // Only the row key of the clicked cell is kept, as a copy, so the record outlives the cell;
    // the mouse is ignored.
    void OnRowClicked(CLedgerCell keyCell, CMouse*) override { _asClicked.push_back(keyCell.GetRowKey().ToStdString()); }
    void RaiseControls() override { ++_iRaised; }

    std::vector<std::string> _asClicked;
    int _iRaised = 0;
};

// The shield strip: 40 frames of 20 by 20.
constexpr int SHIELD_WIDTH = 20;

inline const char* LedgerGui()
{
    // The sprite names must match those SetUp registers. The slider parts fill its height of 400
    // without a gap: an arrow of 16, the track of 368 from 16 to 384, and the other arrow from
    // 384. The window "graph_bare" has just one of the label boxes of "graph_background" and no
    // legend entry, for a graph whose window lacks them.
    return R"(guitypes = {
	instantTextBoxType = { name = "TableHeaderText" font = "test_font" maxWidth = 150 maxHeight = 30 }
	instantTextBoxType = { name = "TableItemText" font = "test_font" maxWidth = 150 maxHeight = 30 }
	instantTextBoxType = { name = "pie_heading" font = "test_font" maxWidth = 200 maxHeight = 20 }
	instantTextBoxType = { name = "pie_text" font = "test_font" maxWidth = 160 maxHeight = 18 }
	iconType = { name = "MarketShield" spriteType = "test_shield" }
	iconType = { name = "icon_tax" spriteType = "test_icon" }
	scrollbarType = {
		name = "standardlistbox_slider"
		slider = "ls_slider" track = "ls_track" rightButton = "ls_up" leftButton = "ls_down"
		size = { x = 16 y = 400 } maxValue = 1 stepSize = 1 horizontal = 0
		guiButtonType = { name = "ls_slider" quadTextureSprite = "test_slider" position = { x = 0 y = 16 } }
		guiButtonType = { name = "ls_track" quadTextureSprite = "test_track" position = { x = 0 y = 16 } }
		guiButtonType = { name = "ls_up" quadTextureSprite = "test_arrow" position = { x = 0 y = 0 } }
		guiButtonType = { name = "ls_down" quadTextureSprite = "test_arrow" position = { x = 0 y = 384 } }
	}
	windowType = {
		name = "graph_background"
		size = { x = 720 y = 540 }
		moveable = 0
		instantTextBoxType = { name = "horizontal_2" font = "test_font" }
		instantTextBoxType = { name = "horizontal_3" font = "test_font" }
		instantTextBoxType = { name = "horizontal_4" font = "test_font" }
		instantTextBoxType = { name = "horizontal_5" font = "test_font" }
		instantTextBoxType = { name = "vertical_1" font = "test_font" }
		instantTextBoxType = { name = "vertical_2" font = "test_font" }
		instantTextBoxType = { name = "vertical_3" font = "test_font" }
		instantTextBoxType = { name = "vertical_4" font = "test_font" }
		windowType = {
			name = "graph_entry"
			position = { x = 20 y = 400 }
			size = { x = 170 y = 60 }
			moveable = 0
			checkboxType = { name = "checkbox" quadTextureSprite = "test_box" position = { x = 8 y = 38 } }
			instantTextBoxType = { name = "legend_label" font = "test_font" position = { x = 80 y = 42 } }
		}
	}
	windowType = {
		name = "graph_bare"
		size = { x = 720 y = 540 }
		instantTextBoxType = { name = "horizontal_2" font = "test_font" }
	}
}
)";
}

class LedgerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The arguments are the number of frames and the size of the whole strip: 40 frames of 20
        // give a strip 800 wide.
        _Harness.AddSprite("test_shield", 40, 40 * SHIELD_WIDTH, 20);
        _Harness.AddSprite("test_icon", 1, 30, 20);
        // Four frames across 96 make boxes of 24 by 24.
        _Harness.AddSprite("test_box", 4, 96, 24);
        _Harness.AddSprite("test_arrow", 4, 64, 16);
        _Harness.AddSprite("test_slider", 4, 64, 16);
        _Harness.AddSprite("test_track", 1, 16, 368);
        _Harness.ReadGui(LedgerGui(), "interface\\ledger.gui");
    }

    guiharness::CGuiHarness _Harness;
    COwnerRecorder _Owner;
};
}
