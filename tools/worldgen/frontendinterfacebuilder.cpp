/*
 * Lays out the main menu, tutorial list, game set-up, settings and credits as script text, and
 * writes that text and the credit lines to two files. Helpers return one element each without
 * indentation; Window indents them and takes nested windows as finished text. The pages are
 * therefore built from the inside out, each with the depth at which it will stand. Write assembles
 * them under one guiTypes block, with the multiplayer panels supplied by another builder. Nothing
 * is kept between calls.
 */
#include "frontendinterfacebuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "multiplayerinterfacebuilder.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // A captioned face; the caption is a localisation key.
    std::string TextButton(const std::string& sName, const std::string& sKey, int iX, int iY, int iWidth = 160)
    {
        // Name and key are put between quotes as they are, so neither may contain a quote. The
        // height is fixed at 32 pixels, which the row spacing of the menus counts on; a caller
        // without a width gets 160.
        return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"GFX_standard_button_text\" "
               "buttonFont = \"Main_14\" buttonText = \"" + sKey + "\" " + Pos(iX, iY) + " " + Size(iWidth, 32)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }
    std::string SquareButton(const std::string& sName, int iX, int iY)
    {
        // The sprite is looked up by the button's own name, so renaming a button also changes
        // which face is asked for.
        return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"" + ButtonIcons::Sprite(sName) + "\" " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    std::string Text(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey = "",
                     const std::string& sFont = "Main_14")
    {
        // Unlike Instant, this writes a textBoxType and can carry a fixed caption of its own.
        std::string s = "textBoxType = { name = \"" + sName + "\" font = \"" + sFont + "\" " + Pos(iX, iY)
                        + " maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = left";
        // Without a key the text entry is left out altogether instead of being written with
        // nothing in it.
        if (!sKey.empty())
            s += " text = \"" + sKey + "\"";
        return s + " }";
    }
    // A window's plate, named by the window's "background", so that its text reads over the map.
    std::string Plate(const std::string& sName, int iWidth, int iHeight)
    {
        // Returns two entries in one string, the window's background line and the button it names,
        // and both need the same name. It has to be passed as a direct child of the window it
        // belongs to, with that window's size repeated by hand.
        return "background = \"" + sName + "\" guiButtonType = { name = \"" + sName
               + "\" quadTextureSprite = \"GFX_standard_window_background\" " + Pos(0, 0) + " " + Size(iWidth, iHeight)
               + " tooltip = \"NOTOOLTIP\" }";
    }
    std::string Value(const std::string& sName, int iX, int iY)
    {
        // The 120 pixels are cut to fit between the two arrow buttons of a settings row: decrease
        // at 170, the value from 206 to 326, increase at 330.
        return "instantTextBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(iX, iY)
               + " maxWidth = 120 maxHeight = 20 format = centre }";
    }
    std::string CheckBox(const std::string& sName, int iX, int iY)
    {
        return "checkboxType = { name = \"" + sName + "\" quadTextureSprite = \"GFX_standard_checkbox\" " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // A horizontal slider of 0 to 100; its parts are its own.
    std::string Slider(const std::string& sName, int iX, int iY, int iStart)
    {
        // The parts are named after the bar, so several sliders can share a window: "gamma_slider"
        // gets "gamma_slider_slider", "gamma_slider_track", "gamma_slider_left" and
        // "gamma_slider_right". With a fixed width of 240 and arrows of 16, the right arrow stands
        // at 224 and the track starts at 16.
        const std::string s = sName;
        return "scrollbarType = { name = \"" + s + "\" slider = \"" + s + "_slider\" track = \"" + s + "_track\" "
               "leftButton = \"" + s + "_left\" rightButton = \"" + s + "_right\" " + Pos(iX, iY) + " " + Size(240, 16)
               + " borderSize = { x = 0 y = 0 } minValue = 0 maxValue = 100 stepSize = 1 startValue = "
               + std::to_string(iStart) + " horizontal = 1 drag = yes "
               "guiButtonType = { name = \"" + s + "_slider\" quadTextureSprite = \"GFX_scrollbar_slider_horizontal\" "
               + Pos(16, 0) + " } "
               "guiButtonType = { name = \"" + s + "_track\" quadTextureSprite = \"GFX_scrollbar_track_horizontal\" "
               + Pos(16, 0) + " } "
               "guiButtonType = { name = \"" + s + "_left\" quadTextureSprite = \"GFX_scrollbar_left\" " + Pos(0, 0) + " } "
               "guiButtonType = { name = \"" + s + "_right\" quadTextureSprite = \"GFX_scrollbar_right\" " + Pos(224, 0)
               + " } }";
    }

    // A window with its children, indented by the depth. No background: the panels keep the map
    // in view around their buttons, as the in-game windows do.
    std::string Window(int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight, bool,
                       const std::vector<std::string>& asChildren, const std::vector<std::string>& asWindows = {})
    {
        // The unnamed flag is not read: true and false give the same window. A window that needs a
        // plate gets it from Plate among its children, as the settings do.
        std::ostringstream out;
        // The depth is the number of tabs before the window's own braces; its contents get one
        // more.
        const std::string sIndent(static_cast<size_t>(iDepth), '\t');
        out << sIndent << "windowType = {\n";
        out << sIndent << "\tname = \"" << sName << "\"\n";
        out << sIndent << "\t" << Pos(iX, iY) << "\n";
        out << sIndent << "\t" << Size(iWidth, iHeight) << "\n";
        out << sIndent << "\tmoveable = 0\n";
        // A child is a single line without indentation or line break, and both are added here.
        for (const std::string& sChild : asChildren)
            out << sIndent << "\t" << sChild << "\n";
        // Nested windows go out untouched because Window already indented them and ended them with
        // a line break. A nested window should therefore be built with its parent's depth plus
        // one; a wrong depth only spoils the look of the file, not its nesting.
        for (const std::string& sWindow : asWindows)
            out << sWindow;
        out << sIndent << "}\n";
        return out.str();
    }

    std::string Instant(const std::string& sName, int iX, int iY, int iWidth, const std::string& sFormat = "left",
                        const std::string& sFont = "Main_14")
    {
        // The format comes before the font, so asking for another font means giving the format
        // too.
        return "instantTextBoxType = { name = \"" + sName + "\" font = \"" + sFont + "\" " + Pos(iX, iY)
               + " maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = " + sFormat + " }";
    }
    std::string Icon(const std::string& sName, const std::string& sSprite, int iX, int iY)
    {
        return "iconType = { name = \"" + sName + "\" spriteType = \"" + sSprite + "\" " + Pos(iX, iY) + " }";
    }
    std::string ListBox(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "listBoxType = { name = \"" + sName + "\" " + Pos(iX, iY) + " " + Size(iWidth, iHeight)
               + " borderSize = { x = 4 y = 4 } scrollbarType = \"standardScrollbar\" spacing = 2 orientation = \"UPPER_LEFT\" }";
    }
    std::string EditBox(const std::string& sName, int iX, int iY, int iWidth)
    {
        // The texture file is named directly here, where the buttons and icons go through a
        // sprite.
        return "editBoxType = { name = \"" + sName + "\" textureFile = \"gfx/interface/editbox.tga\" font = \"Main_14\" "
               "borderSize = { x = 4 y = 0 } " + Pos(iX, iY) + " " + Size(iWidth, 24) + " orientation = \"UPPER_LEFT\" }";
    }

    // The game set-up over the whole screen: the tabs, the bookmarks or the saved games and the
    // date widget on the left, the chosen country's panel on the right, the chat at the foot.
    std::string GameSetup()
    {
        // The parts are built at depth 3 because the lobby that takes them is at depth 2. The
        // bookmarks end at 410, which leaves room for the date widget at 420.
        const std::string sBookmarks = Window(3, "bookmarks", 20, 110, 320, 300, false,
                                              {ListBox("bookmarks_list", 0, 0, 320, 300)});
        // Stands on the same corner as the bookmarks but is taller: it ends at 550 and covers the
        // date widget's place, so the two lists and the widget cannot all be shown side by side.
        const std::string sSaves = Window(3, "save_games", 20, 110, 320, 440, false,
                                          {ListBox("save_games_list", 0, 0, 320, 440)});
        // Three columns of 72 at 40, 124 and 208 step the year by 100, 10 and 1, with the minus
        // button below its plus button. The last row fills the width of 320: the day's buttons to
        // 76, the text from 80 to 240, the month's buttons from 244 to 320.
        const std::string sDate = Window(3, "datewidget", 20, 420, 320, 130, false,
            {TextButton("year_up1", "SETUP_PLUS_100", 40, 0, 72), TextButton("year_up2", "SETUP_PLUS_10", 124, 0, 72),
             TextButton("year_up3", "SETUP_PLUS_1", 208, 0, 72), Instant("year", 40, 40, 240, "centre", "Serif_16"),
             TextButton("year_down1", "SETUP_MINUS_100", 40, 64, 72), TextButton("year_down2", "SETUP_MINUS_10", 124, 64, 72),
             TextButton("year_down3", "SETUP_MINUS_1", 208, 64, 72),
             TextButton("day_down", "SETUP_DAY_BACK", 0, 100, 36), TextButton("day_up", "SETUP_DAY_ON", 40, 100, 36),
             Instant("daymonth", 80, 106, 160, "centre"),
             TextButton("month_down", "SETUP_MONTH_BACK", 244, 100, 36), TextButton("month_up", "SETUP_MONTH_ON", 284, 100, 36)});
        // The ratings are rows 24 apart, each icon 2 pixels below its label's top. The war and
        // ally labels stand at 250 and 310 with a gap beneath for shields that are not children of
        // this window: GameSetupTypes places those rows in screen coordinates, so moving the panel
        // or these labels means moving them as well.
        const std::string sNation = Window(3, "singleplayer", 700, 110, 304, 440, false,
            {"guiButtonType = { name = \"player_shield\" quadTextureSprite = \"GFX_shield\" " + Pos(0, 0)
                 + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }",
             Instant("selected_nation_label", 72, 8, 230, "left", "Serif_16"), Instant("selected_fog", 72, 34, 230),
             Text("military_label", 0, 80, 120, "SETUP_MILITARY"), Icon("military_value", "GFX_setup_rating", 130, 82),
             Text("economy_label", 0, 104, 120, "SETUP_ECONOMY"), Icon("economy_value", "GFX_setup_rating", 130, 106),
             Text("diplomacy_label", 0, 128, 120, "SETUP_DIPLOMACY"), Icon("diplomacy_value", "GFX_setup_rating", 130, 130),
             Text("difficulty_label", 0, 152, 120, "SETUP_DIFFICULTY"), Icon("difficultybar", "GFX_setup_difficulty_bar", 130, 154),
             Icon("religion_icon", "GFX_standard_icons", 0, 180), Instant("selected_nation_status_label", 40, 186, 260),
             Instant("selected_ruler", 0, 220, 300), Instant("wars_label", 0, 250, 300), Instant("allies_label", 0, 310, 300)});
        // Shares its corner with the country's panel and the multiplayer one, so the three are
        // alternatives for the same place.
        const std::string sNoPlayer = Window(3, "no_player", 700, 110, 304, 100, false,
                                             {Text("no_player_text", 0, 8, 300, "SETUP_PICK_COUNTRY")});
        const std::string sMultiplayer = Window(3, "multiplayer", 700, 110, 304, 440, false,
            {Instant("checksum", 0, 0, 300), ListBox("multiplayer_list", 0, 30, 304, 400)});
        // Covers the whole 1024 x 768 screen from 0, 0, so positions directly inside it are screen
        // positions. On the right the pieces follow closely: the country's panel ends at 550, the
        // chat runs from 556 to 684, its edit line from 688 to 712, and the play button starts at
        // 716.
        return Window(2, "lobby", 0, 0, 1024, 768, true,
                      {TextButton("newgame_tab", "SETUP_NEW_GAME", 20, 64), TextButton("savedgame_tab", "SETUP_SAVED_GAME", 180, 64),
                       Instant("year_label", 362, 20, 300, "centre", "Serif_16"),
                       Instant("scenario_description", 20, 560, 660),
                       // The chat under the country's panel, clear of the bookmark's shields.
                       ListBox("chatlog", 700, 556, 304, 128), EditBox("lobby_chat_edit", 700, 688, 304),
                       TextButton("back_button", "FE_BACK", 20, 716), TextButton("play_button", "FE_PLAY", 844, 716)},
                      {sBookmarks, sSaves, sDate, sNation, sNoPlayer, sMultiplayer});
    }

    // The rows of the set-up's lists, and the shields and positions it places by itself.
    std::string GameSetupTypes()
    {
        // These are types of their own at depth 1, beside the lobby's top window and not inside
        // it, so that copies can be made for however many rows or shields are needed.
        std::string s;
        s += Window(1, "bookmark_entry", 0, 0, 300, 40, false,
                    {TextButton("bookmark", "SETUP_CHOOSE", 0, 4, 60), Instant("title", 68, 2, 230),
                     Instant("date", 68, 20, 230)});
        // The row is 64 high where the bookmark's is 40; the check box at 20 and the two text
        // lines at 12 and 34 are set against that height.
        s += Window(1, "savegameentry", 0, 0, 300, 64, false,
                    {CheckBox("save_game", 0, 20), Icon("shield", "GFX_shield", 36, 0), Instant("title", 104, 12, 190),
                     Instant("date", 104, 34, 190)});
        // Bare icons do not pass through Window, so the tab and the line break are added by hand.
        s += "\t" + Icon("shield", "GFX_shield", 0, 0) + "\n";
        s += "\t" + Icon("war_shield", "GFX_shield", 0, 0) + "\n";
        // The bookmark shields stand in a row centred above the screen's foot, under the
        // bookmark's description and left of the chat; the war and ally rows are centred this
        // far left of the screen's right edge.
        s += "\t" + PositionType("shield_position", -24, -184) + "\n";
        // Only x changes, so the shields form a single row with one starting every 64 pixels.
        s += "\t" + PositionType("shield_offset", 64, 0) + "\n";
        // On a screen 1024 wide, 170 left of the right edge is 854, close to the middle of the
        // country's panel (700 to 1004). The 380 is the panel's 110 plus the war label's 250 plus
        // 20 for the label's line.
        s += "\t" + PositionType("warshield_position", -170, 380) + "\n";
        // The same sum for the allies: 110 + 310 + 20 = 440.
        s += "\t" + PositionType("alliesshield_position", -170, 440) + "\n";
        s += "\t" + PositionType("warshield_offset", 40, 0) + "\n";
        return s;
    }

    // Latin-1 text; 0xA7 first marks a bold line.
    const char* const CREDITS[] = {
        "\xA7QEV 1453",
        "",
        "A game of kingdoms, faith and trade",
        "from the fall of Constantinople to the age of revolutions.",
        "",
        "\xA7" "Design and programming",
        "The QEV team",
        "",
        "\xA7World and history",
        "Written for the bundled world by the QEV team",
        "",
        "\xA7" "Art, maps and sound",
        "Generated by the project's own tools",
        "",
        "\xA7" "Fonts",
        "DejaVu faces, under their own licence",
        "",
        "\xA7Thanks",
        "To everyone who played the early builds",
        "",
        "",
        "\xA7Thank you for playing",
    };
}

// Writes both files in one call; if the first cannot be written the program ends before the
// credits are begun.
void CFrontEndInterfaceBuilder::Write(const fs::path& gameDir) const
{
    // The windows are gathered here first, so the file is opened only when its text is complete.
    std::ostringstream out;
    out << "# The front end's windows, written by the world generator. Positions are for a\n"
           "# 1024 x 768 screen; the panels leave the map in view.\n"
           "guiTypes = {\n";

    // Buttons 32 high step by 40. The exit button stands at 244 instead of 224, which sets it a
    // little apart from the rest, and the small square button takes the panel's lower right
    // corner.
    const std::vector<std::string> asMainMenu = {
        TextButton("single_player_button", "FE_SINGLE_PLAYER", 20, 24), TextButton("multi_player_button", "FE_MULTIPLAYER", 20, 64),
        TextButton("tutorial_button", "FE_TUTORIALS", 20, 104),        TextButton("settings_button", "FE_SETTINGS", 20, 144),
        TextButton("credits_button", "FE_CREDITS", 20, 184),           TextButton("exit_button", "FE_EXIT", 20, 244),
        SquareButton("nudge_button", 160, 290)};
    std::vector<std::string> asTutorials = {Text("tutorial_title", 20, 16, 200, "FE_TUTORIALS")};
    // Each button is labelled with the title of the lesson it starts, in the lessons' order
    // (the menu starts 1a to 1d as lessons 1 to 4, 3a as 5, 2a to 2c as 6 to 8).
    const char* const apTutorials[] = {"1a", "1b", "1c", "1d", "3a", "2a", "2b", "2c"};
    // The button's name follows the lesson's code while the caption follows its place in the
    // array: i = 4 gives tutorial_button_3a with TUT5_TITLE at 44 + 4 * 36 = 188. Changing the
    // array's order thus pairs buttons with other titles. The loop's 8 is the array's length and
    // has to change with it.
    for (int i = 0; i < 8; ++i)
        asTutorials.push_back(TextButton(std::string("tutorial_button_") + apTutorials[i],
                                         "TUT" + std::to_string(i + 1) + "_TITLE", 20, 44 + i * 36));
    // The last lesson's button ends at 296 + 32 = 328, so this one is clear of it by 22.
    asTutorials.push_back(TextButton("back_button", "FE_BACK", 20, 350));

    // One window of the full screen holds the menu, the set-up, the multiplayer panels and the
    // tutorials. It starts at 0, 0, so their positions are screen positions. The elements of the
    // list are finished text, and one of them may hold more than one window.
    out << Window(1, "country_selection_panel", 0, 0, 1024, 768, false, {Text("version_label", 32, 32, 600)},
                  {Window(2, "mainmenu_panel", 40, 200, 200, 330, true, asMainMenu),
                   GameSetup(),
                   CMultiplayerInterfaceBuilder::MenuPanels(),
                   Window(2, "tutorial_panel", 40, 150, 200, 400, true, asTutorials)});

    // Has to stay outside the window above: these are top-level types, written at depth 1.
    out << GameSetupTypes();
    // Centred by hand: (1024 - 400) / 2 = 312 for the window and (400 - 160) / 2 = 120 for the
    // button in it.
    out << Window(1, "CreditsWindow", 312, 620, 400, 60, false, {TextButton("back_button", "FE_BACK", 120, 8)});
    // The credit lines stand on the screen's middle: the band runs from 86 above it to 220 below.
    out << "\ttextBoxType = { name = \"CreditsText\" font = \"Main_14\" position = { x = 0 y = 0 } maxWidth = 600 "
           "maxHeight = 20 format = centre orientation = \"CENTER\" }\n";
    // Differs from CreditsText only in name and font, so bold and plain lines share one width and
    // centring.
    out << "\ttextBoxType = { name = \"CreditsTextBold\" font = \"Serif_16\" position = { x = 0 y = 0 } maxWidth = 600 "
           "maxHeight = 20 format = centre orientation = \"CENTER\" }\n";
    // The front end's tooltip box, on the plate of the in-game one.
    out << "\ttextBoxType = { name = \"ToolTip\" font = \"Main_14\" textureFile = \"gfx/interface/tooltip.tga\" "
           "position = { x = 0 y = 0 } maxWidth = 300 maxHeight = 20 borderSize = { x = 6 y = 4 } format = left }\n";

    {
        // The four settings pages have the same place and size, 20, 60 and 460 x 300, so that one
        // can stand in for another when the tab changes. Within them a row is 40 high: the control
        // sits at the row's top and its label 8 lower, so row two has buttons at 40 and texts at
        // 48.
        const std::string sGame = Window(2, "menu_settings_GAME", 20, 60, 460, 300, false,
            {Text("difficulty_label", 0, 8, 160, "FE_DIFFICULTY"), SquareButton("decrease_difficulty_button", 170, 0),
             Value("difficulty_value", 206, 8), SquareButton("increase_difficulty_button", 330, 0),
             Text("autosave_label", 0, 48, 160, "FE_AUTOSAVE"), SquareButton("decrease_autosave_button", 170, 40),
             Value("autosave_value", 206, 48), SquareButton("increase_autosave_button", 330, 40)});
        // Seven rows use up the page: the last check box starts at 240 of 300. An eighth would
        // start at 280 and run past the page's end.
        const std::string sVideo = Window(2, "menu_settings_VIDEO", 20, 60, 460, 300, false,
            {Text("resolution_label", 0, 8, 160, "FE_RESOLUTION"), SquareButton("decrease_resolution_button", 170, 0),
             Value("resolution_value", 206, 8), SquareButton("increase_resolution_button", 330, 0),
             Text("refreshrate_label", 0, 48, 160, "FE_REFRESHRATE"), SquareButton("decrease_refreshrate_button", 170, 40),
             Value("refreshrate_value", 206, 48), SquareButton("increase_refreshrate_button", 330, 40),
             Text("multisample_label", 0, 88, 160, "FE_MULTISAMPLE"), SquareButton("decrease_multisample_button", 170, 80),
             Value("multisample_value", 206, 88), SquareButton("increase_multisample_button", 330, 80),
             Text("gamma_label", 0, 128, 160, "FE_GAMMA"), Slider("gamma_slider", 170, 130, 50),
             Text("shadows_label", 0, 168, 160, "FE_SHADOWS"), CheckBox("shadows_checkbox", 170, 160),
             Text("trees_label", 0, 208, 160, "FE_TREES"), CheckBox("trees_checkbox", 170, 200),
             Text("onmap_label", 0, 248, 160, "FE_ONMAP"), CheckBox("onmap_checkbox", 170, 240)});
        // Volumes start full at 100, while gamma and the two speeds start in the middle at 50.
        const std::string sAudio = Window(2, "menu_settings_AUDIO", 20, 60, 460, 300, false,
            {Text("mastervolume_label", 0, 8, 160, "FE_MASTERVOLUME"), Slider("mastervolume_slider", 170, 10, 100),
             Text("effectvolume_label", 0, 48, 160, "FE_EFFECTVOLUME"), Slider("effectvolume_slider", 170, 50, 100),
             Text("musicvolume_label", 0, 88, 160, "FE_MUSICVOLUME"), Slider("musicvolume_slider", 170, 90, 100)});
        // The names before "_label" and "_slider" are the same in a row, which keeps a label and
        // its control recognisable as a pair.
        const std::string sControls = Window(2, "menu_settings_CONTROLS", 20, 60, 460, 300, false,
            {Text("scrollspeed_label", 0, 8, 160, "FE_SCROLLSPEED"), Slider("scrollspeed_slider", 170, 10, 50),
             Text("zoomspeed_label", 0, 48, 160, "FE_ZOOMSPEED"), Slider("zoomspeed_slider", 170, 50, 50)});
        // The plate repeats the window's 500 x 440 and has to follow it when the size changes.
        // Four tabs of 110 with 5 between them run from 20 to 475. The pages end at 60 + 300 =
        // 360, above the two buttons at 390.
        out << Window(1, "menu_settings", 262, 134, 500, 440, true,
                      {Plate("menu_settings_bg", 500, 440), TextButton("settings_tab_1", "FE_TAB_GAME", 20, 16, 110), TextButton("settings_tab_2", "FE_TAB_VIDEO", 135, 16, 110),
                       TextButton("settings_tab_3", "FE_TAB_AUDIO", 250, 16, 110),
                       TextButton("settings_tab_4", "FE_TAB_CONTROLS", 365, 16, 110),
                       TextButton("BackButton", "FE_BACK", 20, 390), TextButton("ApplyButton", "FE_APPLY", 320, 390)},
                      {sGame, sVideo, sAudio, sControls});
    }
    // Closes the guiTypes block opened at the top; a type written after this would stand outside
    // it.
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    // Creates missing parents too and accepts an existing folder. The streams below would fail
    // without it, since they do not create folders.
    fs::create_directories(folder);
    {
        // The block ends the stream's life, so this file is closed before the credits file is
        // opened.
        std::ofstream file(folder / "frontend.gui", std::ios::binary);
        file << out.str();
        if (!file)
            WorldFiles::Fail("cannot write " + (folder / "frontend.gui").string());
    }
    // Binary mode matters twice here: the line ends stay single, and the 0xA7 mark goes out as the
    // one byte it is in the array.
    std::ofstream credits(folder / "credits.txt", std::ios::binary);
    // An empty entry still writes its line break and so becomes a blank line, which is how the
    // sections are spaced.
    for (const char* pLine : CREDITS)
        credits << pLine << "\n";
    // Catches a failed open as well as a failed write, since a stream that has failed once stays
    // so through the loop.
    if (!credits)
        WorldFiles::Fail("cannot write " + (folder / "credits.txt").string());
}
