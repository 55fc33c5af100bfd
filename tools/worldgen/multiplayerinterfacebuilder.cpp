/*
 * Holds two blocks of interface script as string constants and hands them out by two routes. The
 * menu panels go back to the caller as a string, to be set inside a window that the caller writes,
 * while the other text goes whole into interface/multiplayer.gui under the game folder. The routes
 * share no changing state and may be used in either order, because both texts are fixed at compile
 * time. Nothing here parses the script, so a lost brace or a misspelt name passes straight through
 * to whatever reads the result.
 */
#include "multiplayerinterfacebuilder.h"

#include <fstream>

#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
// The menu's two panels: hosting, scanning and joining; the log of a connection attempt.
const char* const MENU_PANELS = R"(		windowType = {
			name = "multiplayer_menu"
			position = { x = 312 y = 150 }
			size = { x = 400 y = 470 }
			moveable = 0
			textBoxType = { name = "menu_title" font = "Serif_16" position = { x = 20 y = 8 } maxWidth = 360 maxHeight = 20 format = left text = "FE_MULTIPLAYER" }
			textBoxType = { name = "playername_label" font = "Main_14" position = { x = 20 y = 44 } maxWidth = 120 maxHeight = 20 format = left text = "MP_PLAYER_NAME" }
			editBoxType = { name = "playername" textureFile = "gfx/interface/editbox.tga" font = "Main_14" borderSize = { x = 4 y = 0 } position = { x = 140 y = 40 } size = { x = 240 y = 24 } orientation = "UPPER_LEFT" }
			textBoxType = { name = "games_label" font = "Main_14" position = { x = 20 y = 80 } maxWidth = 360 maxHeight = 20 format = left text = "MP_FOUND_GAMES" }
			listBoxType = { name = "games" position = { x = 20 y = 104 } size = { x = 360 y = 200 } borderSize = { x = 4 y = 4 } scrollbarType = "standardScrollbar" spacing = 2 orientation = "UPPER_LEFT" }
			guiButtonType = { name = "scan" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "SCAN" position = { x = 20 y = 316 } size = { x = 170 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
			guiButtonType = { name = "join" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_JOIN" position = { x = 210 y = 316 } size = { x = 170 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
			guiButtonType = { name = "host" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_HOST" position = { x = 20 y = 356 } size = { x = 170 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
			guiButtonType = { name = "join_direct" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_JOIN_DIRECT" position = { x = 210 y = 356 } size = { x = 170 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
			guiButtonType = { name = "metaserver" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_METASERVER" position = { x = 20 y = 396 } size = { x = 170 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
			guiButtonType = { name = "back" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "FE_BACK" position = { x = 210 y = 396 } size = { x = 170 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
		}
		windowType = {
			name = "multiplayer_connect_menu"
			position = { x = 312 y = 200 }
			size = { x = 400 y = 320 }
			moveable = 0
			textBoxType = { name = "connect_title" font = "Serif_16" position = { x = 20 y = 8 } maxWidth = 360 maxHeight = 20 format = left text = "FE_MULTIPLAYER" }
			listBoxType = { name = "info_list" position = { x = 20 y = 40 } size = { x = 360 y = 220 } borderSize = { x = 4 y = 4 } scrollbarType = "standardScrollbar" spacing = 2 orientation = "UPPER_LEFT" }
			guiButtonType = { name = "back" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "FE_BACK" position = { x = 20 y = 272 } size = { x = 160 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
		}
)";

// The full content of multiplayer.gui, from its header lines to the brace that closes guiTypes.
// The lines starting with # are inside the raw string and so reach the written file. The string
// ends at the first closing parenthesis followed directly by a double quote, so that pair must not
// occur in the script. Element names such as name, button_kick and back_button recur in several
// windows, but each windowType name occurs once. Rows are kept narrower than their lists: 340 for
// the 360 wide lists of games and log lines, 250 and 260 for the lobby's lists of 260 and 284.
const char* const GUI_TEXT = R"(# The windows of network games, written by the world generator: the naming dialog of
# hosting and of a typed address, the rows of the found games and of the connection log, the
# rows of the set-up's player list and chat, and the in-game lobby with its rows.
guiTypes = {
	windowType = {
		name = "naming_window"
		position = { x = 312 y = 300 }
		size = { x = 400 y = 150 }
		moveable = 0
		background = "naming_background"
		guiButtonType = { name = "naming_background" quadTextureSprite = "GFX_standard_window_background" position = { x = 0 y = 0 } size = { x = 400 y = 150 } tooltip = "NOTOOLTIP" }
		instantTextBoxType = { name = "Title" font = "Serif_16" position = { x = 20 y = 16 } maxWidth = 360 maxHeight = 20 format = left }
		editBoxType = { name = "edit" textureFile = "gfx/interface/editbox.tga" font = "Main_14" borderSize = { x = 4 y = 0 } position = { x = 20 y = 50 } size = { x = 360 y = 24 } orientation = "UPPER_LEFT" }
		guiButtonType = { name = "ok_host_button" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_OK" position = { x = 20 y = 100 } size = { x = 160 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
		guiButtonType = { name = "back_button" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "FE_BACK" position = { x = 220 y = 100 } size = { x = 160 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
	}

	# The rows' texts are set as they are made; the one given here is what a row shows first.
	# A found game: its check box carries the game's name.
	windowType = {
		name = "local_game_entry"
		position = { x = 0 y = 0 }
		size = { x = 340 y = 28 }
		moveable = 0
		checkboxType = { name = "game" quadTextureSprite = "GFX_standard_checkbox" buttonFont = "Main_14" buttonText = "" position = { x = 0 y = 2 } clicksound = "click" tooltip = "NOTOOLTIP" }
	}
	windowType = {
		name = "connection_log_text"
		position = { x = 0 y = 0 }
		size = { x = 340 y = 20 }
		moveable = 0
		instantTextBoxType = { name = "text" font = "Main_14" position = { x = 0 y = 0 } maxWidth = 340 maxHeight = 20 format = left text = "CONNECTING" }
	}

	# The set-up's player rows: the host's row of another player has the kick and ban buttons.
	windowType = {
		name = "multiplayer_entry"
		position = { x = 0 y = 0 }
		size = { x = 290 y = 56 }
		moveable = 0
		iconType = { name = "player_shield" spriteType = "GFX_shield" position = { x = 0 y = 0 } }
		instantTextBoxType = { name = "name" font = "Main_14" position = { x = 64 y = 6 } maxWidth = 220 maxHeight = 20 format = left }
		instantTextBoxType = { name = "save_progress" font = "Main_14" position = { x = 64 y = 28 } maxWidth = 220 maxHeight = 20 format = left }
	}
	windowType = {
		name = "multiplayer_entry_server"
		position = { x = 0 y = 0 }
		size = { x = 290 y = 56 }
		moveable = 0
		iconType = { name = "player_shield" spriteType = "GFX_shield" position = { x = 0 y = 0 } }
		instantTextBoxType = { name = "name" font = "Main_14" position = { x = 64 y = 6 } maxWidth = 150 maxHeight = 20 format = left }
		instantTextBoxType = { name = "save_progress" font = "Main_14" position = { x = 64 y = 28 } maxWidth = 150 maxHeight = 20 format = left }
		guiButtonType = { name = "button_kick" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_KICK" position = { x = 220 y = 2 } size = { x = 64 y = 24 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
		guiButtonType = { name = "button_ban" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_BAN" position = { x = 220 y = 28 } size = { x = 64 y = 24 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
	}
	windowType = {
		name = "lobby_chat_text"
		position = { x = 0 y = 0 }
		size = { x = 300 y = 18 }
		moveable = 0
		instantTextBoxType = { name = "messagelogtext" font = "Main_14" position = { x = 0 y = 0 } maxWidth = 300 maxHeight = 18 format = left text = "CONNECTED" }
	}

	# The in-game lobby: the players, the chat, start (the host's) and back.
	windowType = {
		name = "ingame_lobby_window"
		position = { x = 212 y = 134 }
		size = { x = 600 y = 500 }
		moveable = 0
		background = "background"
		guiButtonType = { name = "background" quadTextureSprite = "GFX_standard_window_background" position = { x = 0 y = 0 } size = { x = 600 y = 500 } tooltip = "NOTOOLTIP" }
		textBoxType = { name = "lobby_title" font = "Serif_16" position = { x = 20 y = 16 } maxWidth = 560 maxHeight = 20 format = left text = "MP_INGAME_LOBBY" }
		listBoxType = { name = "multiplayer_list" position = { x = 20 y = 48 } size = { x = 260 y = 380 } borderSize = { x = 4 y = 4 } scrollbarType = "standardScrollbar" spacing = 2 orientation = "UPPER_LEFT" }
		listBoxType = { name = "chatlog" position = { x = 296 y = 48 } size = { x = 284 y = 340 } borderSize = { x = 4 y = 4 } scrollbarType = "standardScrollbar" spacing = 2 orientation = "UPPER_LEFT" }
		editBoxType = { name = "lobby_chat_edit" textureFile = "gfx/interface/editbox.tga" font = "Main_14" borderSize = { x = 4 y = 0 } position = { x = 296 y = 400 } size = { x = 284 y = 24 } orientation = "UPPER_LEFT" }
		guiButtonType = { name = "start_button" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_START" position = { x = 420 y = 448 } size = { x = 160 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
		guiButtonType = { name = "back_button" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "FE_BACK" position = { x = 20 y = 448 } size = { x = 160 y = 32 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
	}
	windowType = {
		name = "ingame_multiplayer_entry"
		position = { x = 0 y = 0 }
		size = { x = 250 y = 56 }
		moveable = 0
		guiButtonType = { name = "player_shield" quadTextureSprite = "GFX_shield" position = { x = 0 y = 0 } tooltip = "NOTOOLTIP" }
		instantTextBoxType = { name = "name" font = "Main_14" position = { x = 64 y = 18 } maxWidth = 110 maxHeight = 20 format = left }
		guiButtonType = { name = "button_kick" quadTextureSprite = "GFX_standard_button_text" buttonFont = "Main_14" buttonText = "MP_KICK" position = { x = 180 y = 14 } size = { x = 64 y = 24 } clicksound = "click" tooltip = "NOTOOLTIP" format = centre }
	}
	windowType = {
		name = "ingame_lobby_chat_text"
		position = { x = 0 y = 0 }
		size = { x = 260 y = 18 }
		moveable = 0
		instantTextBoxType = { name = "messagelogtext" font = "Main_14" position = { x = 0 y = 0 } maxWidth = 260 maxHeight = 18 format = left text = "CONNECTED" }
	}
}
)";
}

// Returns a fresh string at each call, so the caller may change or append to it freely. The text
// is a fragment: two windowType blocks, indented by two tabs and ending in a newline, with no
// guiTypes around them, so it has to be inserted between the braces of an enclosing window. Both
// panels are 400 wide at x = 312, which centres them on 1024 (312 + 400 + 312). The first panel's
// buttons form two columns with margins and a gap of 20: 20 to 190 and 210 to 380. Both panels
// have a button called back, so that name is unique only within its panel.
std::string CMultiplayerInterfaceBuilder::MenuPanels() { return MENU_PANELS; }

// Writes the second text only; the panels from MenuPanels are not part of this file. The interface
// folder must exist before the call, since this method does not create it, unlike
// CNetworkGameInterfaceBuilder::Write, which makes the same folder for its own file. With the
// folder missing, the stream does not open and the call ends in WorldFiles::Fail.
void CMultiplayerInterfaceBuilder::Write(const fs::path& gameDir) const
{
    // Kept in a variable so that the path opened and the path named in the error message are built
    // from the same folder. A gameDir of "game" leads to game/interface/multiplayer.gui.
    const fs::path folder = gameDir / "interface";
    // Binary mode keeps each line end as the single newline of the literal; in text mode Windows
    // would write a carriage return before it, and the bytes would differ between platforms.
    // Opening also empties a file left from an earlier run, so a shorter text leaves no old tail
    // behind.
    std::ofstream file(folder / "multiplayer.gui", std::ios::binary);
    // Writes up to the literal's terminating null, which is not itself written. Layout changes
    // belong in the constant, where positions depend on each other by hand. For example, the two
    // set-up player rows are both 290 x 56, but the server one cuts its texts from 220 to 150
    // wide: they start at 64 and end at 214, just before the kick and ban buttons, which run from
    // 220 to 284.
    file << GUI_TEXT;
    // One test serves both steps above: a failed open sets the stream's fail state, the insertion
    // then writes nothing, and the state is still set here.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "multiplayer.gui").string());
}
