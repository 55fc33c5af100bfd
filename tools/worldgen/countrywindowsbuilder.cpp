/*
 * Writes interface/countrywindows.gui, the layout of the religion tab and of the empire, papacy
 * and peace windows. Short functions each return one element as a line of text, and Frame wraps
 * such lines, or windows made by inner calls, into a window type. Religion, Empire, Papacy and
 * Peace build their parts from these, some adding loose elements and positions that stand beside
 * the windows, and Write joins the four inside one guiTypes block. The text is complete in memory
 * before the file is opened.
 */
#include "countrywindowsbuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // Writes no text of its own, unlike Label, so it suits values that change. Like the other
    // one-line elements it ends without a line break, which Frame or the caller adds.
    std::string Instant(const std::string& sName, int iX, int iY, int iWidth, const std::string& sFormat = "left")
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " font = \"Main_14\" maxWidth = " +
               std::to_string(iWidth) + " maxHeight = 20 format = " + sFormat + " }";
    }
    // A fixed caption of the key.
    std::string Label(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey)
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " font = \"Main_14\" maxWidth = " +
               std::to_string(iWidth) + " maxHeight = 20 format = left text = " + Quoted(sKey) + " }";
    }
    // Takes its height from the caller, where Instant is fixed at 20, so a box can be given room
    // for a second line.
    std::string Box(const std::string& sName, int iX, int iY, int iWidth, int iHeight, const std::string& sFormat = "left")
    {
        return "textBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " font = \"Main_14\" maxWidth = " +
               std::to_string(iWidth) + " maxHeight = " + std::to_string(iHeight) + " format = " + sFormat + " }";
    }
    // sMore is put in just before the closing brace as it stands, so it has to begin with a space
    // and hold whole entries, as " scale = 0.01" does.
    std::string Picture(const std::string& sName, int iX, int iY, const std::string& sSprite, const std::string& sMore = "")
    {
        return "iconType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " spriteType = " + Quoted(sSprite) + sMore + " }";
    }
    // A flag: the masked shield, scaled from its 64 pixels.
    std::string Shield(const std::string& sName, int iX, int iY, const std::string& sScale = "1.0")
    {
        // The scale is passed as text and written unchanged, which keeps values such as 0.375
        // exactly as given.
        return Picture(sName, iX, iY, "GFX_shield", " scale = " + sScale);
    }
    // The sprite is looked up by the button's own name, so renaming the button also changes the
    // picture it asks for.
    std::string SquareButton(const std::string& sName, int iX, int iY)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " " + Pos(iX, iY) +
               " quadTextureSprite = " + Quoted(ButtonIcons::Sprite(sName)) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // A small button drawn as an arrow (the scroll bars' own, with their four states).
    std::string ArrowButton(const std::string& sName, int iX, int iY, const std::string& sSprite)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " quadTextureSprite = " + Quoted(sSprite) +
               " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // sKey is written as the caption and the height is fixed at 24; rows of these buttons
    // therefore need a step of more than 24, such as the 28 between 304 and 332 in the peace
    // window.
    std::string TextButton(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " " + Size(iWidth, 24) +
               " quadTextureSprite = \"GFX_standard_button_text\" buttonFont = \"Main_14\" buttonText = " +
               Quoted(sKey) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }
    std::string CheckBox(const std::string& sName, int iX, int iY)
    {
        return "checkboxType = { name = " + Quoted(sName) + " quadTextureSprite = \"GFX_standard_checkbox\" " + Pos(iX, iY) +
               " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // The border and the spacing are both 2: rows of 26, as Peace makes them, take 28 each, so six
    // show whole in a list 192 high.
    std::string Rows(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "listBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " " + Size(iWidth, iHeight) +
               " borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 2 }";
    }
    // The tolerance slider: -5 to +5 shown as 0 to 10 in half steps; the knob locks on a
    // double or right click. Its parts carry the names the tab's tooltips know.
    std::string ToleranceSlider(int iX, int iY, int iWidth)
    {
        // The slider, track, leftButton and rightButton entries name the four buttons nested at
        // the end, so each name has to be the same in both places. Value 5 stands for a tolerance
        // of 0, and 7.5 for +2.5. The arrows take 16 pixels at either end: at a width of 170 the
        // right one stands at 154, and 138 are left between them for the track.
        return "scrollbarType = { name = \"tolerance_slider\" slider = \"ds_SliderButton\" track = \"ds_TrackButton\" "
               "leftButton = \"ds_upButton\" rightButton = \"ds_downButton\" " +
               Pos(iX, iY) + " " + Size(iWidth, 16) +
               " borderSize = { x = 0 y = 0 } minValue = 0 maxValue = 10 stepSize = 0.5 startValue = 5 horizontal = 1 "
               "drag = yes lockable = yes "
               "guiButtonType = { name = \"ds_SliderButton\" quadTextureSprite = \"GFX_scrollbar_slider_horizontal\" " +
               Pos(16, 0) +
               " } guiButtonType = { name = \"ds_TrackButton\" quadTextureSprite = \"GFX_scrollbar_track_horizontal\" " +
               Pos(16, 0) + " } guiButtonType = { name = \"ds_upButton\" quadTextureSprite = \"GFX_scrollbar_left\" " +
               Pos(0, 0) + " } guiButtonType = { name = \"ds_downButton\" quadTextureSprite = \"GFX_scrollbar_right\" " +
               Pos(iWidth - 16, 0) + " } }";
    }

    // A window type with its children (nested windows among them); a plate behind it when
    // it has a background.
    std::string Frame(const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                      const std::vector<std::string>& asChildren, bool bBackground, int iDepth = 1)
    {
        // iDepth is the number of tabs before the window. It has to be at least 1, because a
        // leading tab is how an outer Frame knows a nested window.
        const std::string sIndent(static_cast<std::size_t>(iDepth), '\t');
        std::ostringstream out;
        out << sIndent << "windowType = {\n" << sIndent << "\tname = " << Quoted(sName) << "\n" << sIndent << "\t"
            << Pos(iX, iY) << "\n" << sIndent << "\t" << Size(iWidth, iHeight) << "\n" << sIndent << "\tmoveable = 0\n";
        // The background entry finds its button by name, so both use sName + "_bg". The button is
        // given the window's own size and so covers it whole.
        if (bBackground)
            out << sIndent << "\tbackground = " << Quoted(sName + "_bg") << "\n" << sIndent << "\tguiButtonType = { name = "
                << Quoted(sName + "_bg") << " " << Pos(0, 0) << " " << Size(iWidth, iHeight)
                << " quadTextureSprite = \"GFX_standard_window_background\" tooltip = \"NOTOOLTIP\" }\n";
        // A child that starts with a tab is a finished window with its own indent and line end,
        // and goes in unchanged. Any other child is a single line and gets both here, so such a
        // line must not begin with a tab itself.
        for (const std::string& sChild : asChildren)
            out << (sChild.rfind("\t", 0) == 0 ? sChild : sIndent + "\t" + sChild + "\n");
        out << sIndent << "}\n";
        return out.str();
    }

    // Returns the tab, then the row type for one religion, then the rows' start and step. Rows are
    // 36 high and step by 38, so from y 36 the eighth ends at 338; a ninth would reach 376, past
    // the top of defender_window at 372. In a row the slider runs from 304 to 474 of the 480.
    // defender_window is passed with depth 2 so that it is taken as a nested window. The positions
    // are no part of a Frame, so their tabs and line ends are written by hand.
    std::string Religion()
    {
        // Over the panel's body, where the other tabs stand.
        return Frame("domesticpanel_religion", 264, 172, 496, 452,
                     {Instant("domestictext_ourreligion", 8, 8, 300), Picture("illustration_religion", 440, 4, "GFX_province_icons"),
                      Frame("defender_window", 8, 372, 480, 40,
                            {Shield("shield_button", 4, 2, "0.5"), Instant("label_defender", 44, 12, 430)}, false, 2),
                      TextButton("defender_of_the_faith_button", 8, 420, 240, "CLAIM_DEFENDER")},
                     false) +
               Frame("domestice_rel_tolerance", 0, 0, 480, 36,
                     {Picture("domestic_religion_icon", 4, 10, "GFX_province_icons"), Instant("religion_type", 28, 10, 170),
                      TextButton("button", 204, 6, 90, "CONVERT_BUTTON"), ToleranceSlider(304, 10, 170)},
                     true) +
               "\t" + PositionType("domestic_rel_tolerance_start", 8, 36) + "\n\t" + PositionType("domestic_rel_tolerance_offset", 0, 38) +
               "\n";
    }

    // The window is centred on the screen: 72 + 880 / 2 = 512. The shield positions are those of a
    // row's middle place, x 408. Seven electors reach 3 * 56 = 168 to the left, to x 240, clear of
    // the headings that end at 216. Fifteen members reach 7 * 56 = 392, to x 16. Three member rows
    // from y 324 end at 324 + 3 * 56 = 492, within the height of 520. A wider step or a longer
    // heading upsets these sums.
    std::string Empire()
    {
        // Every shield is drawn at its full 50 by 56 pixels (the scale moves it up only), so the
        // rows step 56 apart: the electors centred on x 440 of the window, their relations
        // under them, their candidates below, the members in rows of 15 (834 pixels) under
        // their heading, up to three rows. A member's name is its tooltip's. The electors' rows
        // have their headings left of a row of seven, level with the middle of the shields
        // their row draws; the members' heading stands over their first row, which may start
        // at the left edge.
        return Frame("hre_window", 72, 96, 880, 520,
                     {SquareButton("close_button", 844, 4), Label("hre_title", 16, 12, 300, "HRE_WINDOW_TITLE"), Shield("emperor_shield", 408, 36),
                      Instant("emperor_label", 16, 106, 848, "centre"), Label("electors_label", 16, 143, 200, "HRE_ELECTORS_LABEL"),
                      Label("relations_label", 16, 184, 200, "HRE_RELATIONS_LABEL"),
                      Label("votes_label", 16, 228, 200, "HRE_VOTES_LABEL"),
                      Label("members_label", 16, 272, 200, "HRE_MEMBERS_LABEL")},
                     true) +
               "\t" + Shield("member_shield", 0, 0, "0.5") + "\n\t" + Shield("elector_shield", 0, 0, "0.75") + "\n\t" +
               Shield("elector_vote_shield", 0, 0, "0.5") + "\n\t" + Instant("relation", 0, 0, 48, "centre") + "\n\t" +
               PositionType("elector_shield_position", 408, 136) + "\n\t" + PositionType("elector_shield_offset", 56, 0) + "\n\t" +
               PositionType("elector_vote_position", 408, 236) + "\n\t" + PositionType("elector_relation_position", 8, 184) + "\n\t" +
               PositionType("member_shield_position", 408, 324) + "\n\t" + PositionType("member_shield_offset", 56, 0) + "\n";
    }

    // The middle cardinal starts at 371, and half of its 118 pixels brings it to 430, the middle
    // of the 860. With a step of 120 the seven run from 371 - 360 = 11 to 371 + 360 + 118 = 849.
    // From y 150 a cardinal's 220 rows end at 370, within the 420. Inside it the boxes are stacked
    // without gaps from 52 to 184, so making one taller means moving all those below it, the bribe
    // button at 190 included.
    std::string Papacy()
    {
        // Seven cardinals of 120 pixels each: the widest name ("Gyldenstierne") and province
        // ("Haudenosaunee") on one line. The position is the middle one's, the row centred on it.
        return Frame("papacy_window", 82, 96, 860, 420,
                     {SquareButton("close_button", 824, 4), Label("papacy_title", 16, 12, 300, "PAPACY_WINDOW_TITLE"),
                      Shield("controller_shield", 398, 36), Instant("curia_label", 16, 106, 828, "centre")},
                     true) +
               Frame("cardinal_window", 0, 0, 118, 220,
                     {Shield("cardinal_vote_shield", 35, 0, "0.75"), Box("cardinal_title", 0, 52, 118, 20, "centre"),
                      // A name or a province of two words takes two lines.
                      Box("cardinal_name", 0, 72, 118, 36, "centre"), Box("cardinal_location", 0, 108, 118, 36, "centre"),
                      Box("cardinal_chance", 0, 144, 118, 20, "centre"), Box("cardinal_cost", 0, 164, 118, 20, "centre"),
                      TextButton("bribe_button", 23, 190, 72, "BRIBE")},
                     false) +
               "\t" + PositionType("cardinal_shield_position", 371, 150) + "\n\t" + PositionType("cardinal_shield_offset", 120, 0) + "\n";
    }

    // Returns the window that offers the choice of a peace, then the window of its terms, then the
    // four row types for the lists of terms.
    std::string Peace()
    {
        // Centred across the screen: 262 + 500 / 2 = 512. The three offers stand at 24, 180 and
        // 336, each 140 wide with 16 between, and end at 476, which leaves the same margin of 24
        // on the right as on the left. Some children share their names with those of peace_window,
        // such as desc and warscore, and are told apart by the window they stand in.
        std::string s = Frame("pre_peace_window", 262, 180, 500, 320,
                              {Shield("player_shield", 40, 20), Shield("opponent_shield", 396, 20),
                               Instant("warscore", 150, 44, 200, "centre"), Box("desc", 24, 100, 452, 80),
                               TextButton("demand_button", 24, 200, 140, "DEMAND_PEACE"),
                               TextButton("offer_button", 180, 200, 140, "OFFER_PEACE"),
                               TextButton("whitepeace_button", 336, 200, 140, "OFFER_WP"),
                               TextButton("annex_button", 24, 240, 140, "ANNEX_NATION"),
                               TextButton("cancel_button", 336, 280, 140, "BACK")},
                              true);
        // The terms on the left, the sections' rows under them, the map on the right.
        s += Frame("peace_window", 112, 84, 800, 600,
                   {Shield("player_shield", 24, 16), Shield("opponent_shield", 712, 16),
                    Label("warscore_label", 300, 20, 200, "PEACE_WARSCORE"), Instant("warscore", 300, 44, 200, "centre"),
                    Box("desc", 24, 96, 360, 100), Label("cash_label", 24, 208, 80, "PEACE_CASH"), Instant("cash", 110, 208, 60, "right"),
                    ArrowButton("deccash", 184, 210, "GFX_scrollbar_left"), ArrowButton("inccash", 220, 210, "GFX_scrollbar_right"),
                    Label("offer_score_label", 260, 208, 60, "PEACE_COST"), Instant("offer_score", 324, 208, 60, "right"),
                    CheckBox("force_vassal_checkbox", 24, 240), Label("force_vassal_label", 52, 244, 100, "PEACE_FORCE_VASSAL"),
                    CheckBox("force_religion_checkbox", 160, 240), Label("force_religion_label", 188, 244, 100, "PEACE_FORCE_RELIGION"),
                    CheckBox("force_union_checkbox", 24, 272), Instant("force_union_label", 52, 276, 330),
                    // Two by two, so that each section's caption fits its button.
                    TextButton("secede_provinces", 24, 304, 178, "PROVINCES"), TextButton("give_up_cores", 206, 304, 178, "GIVE_UP_CORES"),
                    TextButton("cancel_vassals", 24, 332, 178, "CANCEL_VASSALS"),
                    TextButton("release_nations", 206, 332, 178, "RELEASE_NATIONS"), Rows("peace_list", 24, 362, 360, 192),
                    "threeDguiType = { name = \"peace_gfx_view\" " + Pos(404, 96) + " " + Size(375, 301) + " }",
                    Picture("mapwidget_start", 404, 96, "GFX_icon_hole", " scale = 0.01"),
                    TextButton("reset_button", 404, 560, 120, "PEACE_RESET"), TextButton("cancel", 536, 560, 120, "CANCEL_OFFER"),
                    TextButton("send", 668, 560, 110, "SEND_OFFER")},
                   true);
        // The two province rows differ in name alone. Their width of 340 leaves 20 of the 360 of
        // peace_list for its borders and scroll bar, and the score ends at 270 + 60 = 330.
        const char* const apProvinceRows[] = {"secede_province_entry", "renounce_core_entry"};
        for (const char* pRow : apProvinceRows)
            s += Frame(pRow, 0, 0, 340, 26, {CheckBox("select", 2, 2), Box("text", 32, 4, 230, 20), Instant("score", 270, 4, 60, "right")},
                       false);
        // Country rows show a flag where the province rows have none, and have no score, so the
        // text starts at 60 and may run on to 330.
        const char* const apCountryRows[] = {"cancel_vassal_entry", "release_country_entry"};
        for (const char* pRow : apCountryRows)
            s += Frame(pRow, 0, 0, 340, 26, {CheckBox("select", 2, 2), Shield("shield", 30, 1, "0.375"), Box("text", 60, 4, 270, 20)},
                       false);
        return s;
    }
}

void CCountryWindowsBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The religion tab, the empire and papacy windows and the peace window, written by the\n"
           "# world generator. Positions are for a 1024 x 768 screen; a position type inside a\n"
           "# window is relative to it.\n"
           "guiTypes = {\n";
    // Each part ends with a line break, so they can be joined as they are and the closing brace
    // starts a line of its own.
    out << Religion() << Empire() << Papacy() << Peace();
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    // An output stream creates the file but not its folder, so the folder has to be there first;
    // if it already exists, nothing happens.
    fs::create_directories(folder);
    // Binary mode keeps the line ends as written, the same on every platform.
    std::ofstream file(folder / "countrywindows.gui", std::ios::binary);
    file << out.str();
    // The stream remembers a failed opening as well as a failed write, so this one test after
    // writing catches both.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "countrywindows.gui").string());
}
