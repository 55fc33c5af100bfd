/*
 * Writes one fixed script, interface/networkgame.gui, with the in-game windows of a network game
 * and the positions from which its chat shields are laid out. It makes the folder first, then
 * opens, writes and tests the stream. No input but the target folder affects the result, so a
 * repeated run replaces the file with the same bytes.
 */
#include "networkgameinterfacebuilder.h"

#include <fstream>
#include <string>

#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // The entries stand in a row over the chat window's edit box: four long ones (a shield with
    // the name under it) or up to eight short ones fill its width.
    const char* const NETWORK_GAME = R"(# A network game's windows on the in-game screen, written by the world generator.
# Positions are for a 1024 x 768 screen.
guiTypes = {
	positionType = { name = "chat_shield_start" position = { x = 8 y = 8 } }
	positionType = { name = "chat_shield_offset" position = { x = 48 y = 0 } }
	positionType = { name = "chat_shield_offset_long" position = { x = 96 y = 0 } }
	windowType = {
		name = "player_lost_window"
		position = { x = 312 y = 264 }
		size = { x = 400 y = 220 }
		background = "player_lost_bg"
		moveable = 0
		guiButtonType = { name = "player_lost_bg" quadTextureSprite = "GFX_standard_window_background" position = { x = 0 y = 0 } tooltip = "NOTOOLTIP" }
		instantTextBoxType = { name = "Title" font = "Main_14" position = { x = 16 y = 16 } maxWidth = 368 maxHeight = 24 format = centre }
		instantTextBoxType = { name = "Description" font = "Main_14" position = { x = 16 y = 52 } maxWidth = 368 maxHeight = 100 format = left }
		guiButtonType = { name = "continue_button" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "PLAYER_LOST_CONTINUE" position = { x = 16 y = 172 } size = { x = 116 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
		guiButtonType = { name = "save_button" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "PLAYER_LOST_SAVE" position = { x = 142 y = 172 } size = { x = 116 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
		guiButtonType = { name = "quit_button" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "PLAYER_LOST_QUIT" position = { x = 268 y = 172 } size = { x = 116 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
	}
	windowType = {
		name = "player_entry"
		position = { x = 0 y = 0 }
		size = { x = 92 y = 84 }
		moveable = 0
		checkboxType = { name = "shield" quadTextureSprite = "GFX_shield" position = { x = 14 y = 0 } clicksound = "click" tooltip = "NOTOOLTIP" }
		guiButtonType = { name = "name" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "CHAT_PLAYER" position = { x = 0 y = 58 } size = { x = 92 y = 24 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
	}
	windowType = {
		name = "short_player_entry"
		position = { x = 0 y = 0 }
		size = { x = 46 y = 56 }
		moveable = 0
		checkboxType = { name = "shield" quadTextureSprite = "GFX_shield" position = { x = 0 y = 0 } clicksound = "click" tooltip = "NOTOOLTIP" }
	}
	windowType = {
		name = "chat_entry"
		position = { x = 0 y = 0 }
		size = { x = 360 y = 22 }
		moveable = 0
		iconType = { name = "shield" spriteType = "GFX_shield" position = { x = 0 y = 0 } scale = 0.33 }
		instantTextBoxType = { name = "text_shadow" font = "Main_14" position = { x = 25 y = 3 } maxWidth = 334 maxHeight = 200 format = left }
		instantTextBoxType = { name = "text" font = "Main_14" position = { x = 24 y = 2 } maxWidth = 334 maxHeight = 200 format = left }
	}
}
)";
}

// The spacing in the text must fit the entry sizes. Short entries are 46 wide at a step of 48, so
// eight from x = 8 end at 8 + 7 * 48 + 46 = 390; long ones are 92 wide at a step of 96, so four
// end at 8 + 3 * 96 + 92 = 388.
void CNetworkGameInterfaceBuilder::Write(const fs::path& gameDir) const
{
    const fs::path folder = gameDir / "interface";
    // Must come before the open, because a stream creates a file but no folders. Missing parents
    // are made too, and an existing folder is left as it is. A failure here throws a
    // filesystem_error and does not pass through WorldFiles::Fail.
    fs::create_directories(folder);
    // Binary mode keeps the literal's plain newlines on every platform.
    std::ofstream file(folder / "networkgame.gui", std::ios::binary);
    file << NETWORK_GAME;
    // Also true when the open failed, since the insertion into an unopened stream leaves the fail
    // state set.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "networkgame.gui").string());
}
