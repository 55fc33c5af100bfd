/*
 * Generates the text of domestic.gui in memory and writes it out in one go. CBlock and the helpers
 * around it make single elements, Window wraps them into an indented window, and one function per
 * tab or row template returns finished text that Write joins inside the guiTypes block. A nested
 * window is built first and handed to its parent as text. Tabs, row templates and position types
 * are tied together only by their numbers, so a list, its rows and the positions in Write have to
 * be changed together.
 */
#include "domesticinterfacebuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // One element of a window: its kind and the text of its block.
    class CBlock
    {
    public:
        // The constructor opens the block, the other calls append to it, and Text returns a copy
        // with the closing brace. Fields come out in call order, and calling At or Sized twice
        // would write the field twice. Names go in as they are, so they must not hold a quotation
        // mark.
        CBlock(const std::string& sKind, const std::string& sName) : _sText(sKind + " = { name = \"" + sName + "\"") {}
        CBlock& At(int iX, int iY)
        {
            // A negative value is wrapped by adding 65536: -10 is written as 65526, which reads
            // back as -10 in 16 signed bits. Sizes get no such treatment and must not be negative.
            return Add("position = { x = " + Coordinate(iX) + " y = " + Coordinate(iY) + " }");
        }
        CBlock& Sized(int iWidth, int iHeight)
        {
            return Add("size = { x = " + std::to_string(iWidth) + " y = " + std::to_string(iHeight) + " }");
        }
        // Takes one field or several in a row, already in script form; only the space before them
        // is added.
        CBlock& Add(const std::string& sField)
        {
            _sText += " " + sField;
            return *this;
        }
        std::string Text() const { return _sText + " }"; }

    private:
        // Positions are read unsigned and taken as signed 16-bit values.
        static std::string Coordinate(int iValue) { return std::to_string(iValue < 0 ? iValue + 65536 : iValue); }

        std::string _sText;
    };

    // A text the game writes every frame it changes; with a key, the text it shows until then.
    std::string Instant(const std::string& sName, int iX, int iY, int iWidth, int iHeight = 20,
                        const std::string& sKey = "")
    {
        CBlock block("instantTextBoxType", sName);
        block.At(iX, iY).Add("font = \"Main_14\" maxWidth = " + std::to_string(iWidth) +
                             " maxHeight = " + std::to_string(iHeight) + " format = left");
        // Without a key the field is omitted, not written as an empty text.
        if (!sKey.empty())
            block.Add("text = \"" + sKey + "\"");
        return block.Text();
    }
    // A text box; with a key, the text it shows until the game sets one (a label's).
    std::string Label(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey = "")
    {
        CBlock block("textBoxType", sName);
        block.At(iX, iY).Add("font = \"Main_14\" maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = left");
        if (!sKey.empty())
            block.Add("text = \"" + sKey + "\"");
        return block.Text();
    }
    // The frame is 1 unless the caller picks another, as the two shields of the overview do with 2
    // and 3 from the same sprite.
    std::string Icon(const std::string& sName, int iX, int iY, const std::string& sSprite, int iFrame = 1)
    {
        return CBlock("iconType", sName)
            .At(iX, iY)
            .Add("spriteType = \"" + sSprite + "\" frame = " + std::to_string(iFrame))
            .Text();
    }
    std::string Button(const std::string& sName, int iX, int iY, const std::string& sSprite)
    {
        return CBlock("guiButtonType", sName)
            .At(iX, iY)
            .Add("quadTextureSprite = \"" + sSprite + "\" clicksound = \"click\" tooltip = \"NOTOOLTIP\"")
            .Text();
    }
    // A button with a caption; the key is its caption until the game sets its own.
    std::string Captioned(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey)
    {
        // The fixed height of 24 sets the spacing of the callers: recruit buttons at y 8 and 36
        // leave a gap of 4, and a button at 420 ends at 444 in a tab 452 high.
        return CBlock("guiButtonType", sName)
            .At(iX, iY)
            .Sized(iWidth, 24)
            .Add("quadTextureSprite = \"GFX_standard_button_text\" buttonFont = \"Main_14\" buttonText = \"" + sKey +
                 "\" clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre")
            .Text();
    }
    std::string List(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return CBlock("listBoxType", sName)
            .At(iX, iY)
            .Sized(iWidth, iHeight)
            .Add("borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 2")
            .Text();
    }
    std::string Position(const std::string& sName, int iX, int iY) { return CBlock("positionType", sName).At(iX, iY).Text(); }

    // A window with its elements and nested windows, indented by its depth; a plate behind it
    // when it has a background sprite.
    std::string Window(int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                       const std::vector<std::string>& asElements, const std::vector<std::string>& asWindows = {},
                       const std::string& sBackground = "")
    {
        // Applies to this window's own lines. Nested windows arrive already indented, so their
        // builder must have passed a depth one greater than this one.
        const std::string sIndent(static_cast<std::size_t>(iDepth), '\t');
        std::ostringstream out;
        out << sIndent << "windowType = {\n" << sIndent << "\tname = \"" << sName << "\"\n";
        // The same wrap as CBlock's Coordinate, which is private there and so is repeated here.
        out << sIndent << "\tposition = { x = " << (iX < 0 ? iX + 65536 : iX) << " y = " << (iY < 0 ? iY + 65536 : iY)
            << " }\n";
        out << sIndent << "\tsize = { x = " << iWidth << " y = " << iHeight << " }\n";
        out << sIndent << "\tmoveable = 0\n";
        // The background field and the button have to carry the same name, made from the window's:
        // "domesticpanel_greatmenentry" gets "domesticpanel_greatmenentry_bg". The button covers
        // the window from 0, 0 at full size and is written before the other elements. Without a
        // sprite neither line appears.
        if (!sBackground.empty())
        {
            out << sIndent << "\tbackground = \"" << sName << "_bg\"\n";
            out << sIndent << "\t"
                << CBlock("guiButtonType", sName + "_bg")
                       .At(0, 0)
                       .Sized(iWidth, iHeight)
                       .Add("quadTextureSprite = \"" + sBackground + "\" tooltip = \"NOTOOLTIP\"")
                       .Text()
                << "\n";
        }
        for (const std::string& sElement : asElements)
            out << sIndent << "\t" << sElement << "\n";
        // No indent or line end is added, since each string is a complete window ending in its own
        // newline.
        for (const std::string& sWindow : asWindows)
            out << sWindow;
        out << sIndent << "}\n";
        return out.str();
    }

    // The tabs stand over the domestic panel's body, below its tab bar.
    constexpr int TAB_X = 264;
    // With its size, a tab covers x from 264 to 760 and y from 172 to 624. The selection windows
    // nested in the overview and the court use the same width and height at 0, 0, so they fill
    // their tab exactly.
    constexpr int TAB_Y = 172;
    constexpr int TAB_WIDTH = 496;
    constexpr int TAB_HEIGHT = 452;

    // The vassal selection is a child window over the whole tab. Its back button stands at 8, 420,
    // the very place of the button "vassalls_button" in the tab beneath.
    std::string Overview()
    {
        const std::string sVassals = Window(
            2, "domesticpanel_vassal_select", 0, 0, TAB_WIDTH, TAB_HEIGHT,
            {Label("vassal_select_title", 8, 8, 480, "CV_VASSAL_TITLE"),
             List("domesticpanel_vassal_select_list", 8, 36, 480, 368), Captioned("back_button", 8, 420, 120, "CV_BACK")});
        // Captions start at x 8 and are 88 wide, which leaves their values a column at 100. Below,
        // the status list fills the left side up to x 208 and the relation list the right from 228
        // to 488. Both lists end at y 396, which keeps the strip above the bottom button free for
        // the modifier icons that Write positions at 404.
        return Window(
            1, "domesticpanel_overview", TAB_X, TAB_Y, TAB_WIDTH, TAB_HEIGHT,
            {Instant("domestictext_typeofgov", 8, 8, 400), Instant("domestictext_ruler", 8, 28, 400),
             Label("label_culture", 8, 48, 88, "CV_CULTURE_LABEL"), Instant("domestictext_culture", 100, 48, 200),
             Icon("overview_religion_icon", 470, 8, "GFX_province_icons"),
             Icon("shield_hre", 428, 30, "GFX_standard_icons", 2),
             Icon("shield_vatican", 460, 30, "GFX_standard_icons", 3),
             Label("label_victorypoints", 8, 76, 88, "CV_PRESTIGE_LABEL"), Instant("domestictext_victorypoints", 100, 76, 80),
             Label("label_ranking", 8, 96, 88, "CV_RANK_LABEL"), Instant("domestictext_ranking", 100, 96, 80),
             Label("label_reputation", 8, 116, 88, "CV_REPUTATION_LABEL"),
             Instant("domestictext_reputation", 100, 116, 120),
             Label("label_status", 8, 144, 200, "CV_STATUS_LABEL"), List("domestictext_textlist", 8, 166, 200, 230),
             Captioned("sortby_nation_button", 228, 140, 126, "CV_SORT_NATION"),
             Captioned("sortby_relation_button", 360, 140, 126, "CV_SORT_RELATION"),
             List("domestictext_relationlist", 228, 168, 260, 228),
             Captioned("vassalls_button", 8, 420, 160, "CV_VASSALS")},
            {sVassals});
    }

    // The recruit buttons form columns at x 8, 176 and 344, each 4 after the end of the one
    // before. The four heading icons belong to the columns of LeaderRow: the list starts at x 8
    // and the row's first pips at 260, so the heading stands at 268, and the others follow 40
    // apart. Move both together.
    std::string Leaders()
    {
        return Window(1, "domesticpanel_leaders", TAB_X, TAB_Y, TAB_WIDTH, TAB_HEIGHT,
                      {Captioned("button_recruit_general", 8, 8, 164, "RECRUIT_GENERAL"),
                       Captioned("button_recruit_admiral", 8, 36, 164, "RECRUIT_ADMIRAL"),
                       Captioned("button_recruit_explorer", 176, 8, 164, "RECRUIT_EXPLORER"),
                       Captioned("button_recruit_davadirezoze", 176, 36, 164, "RECRUIT_DAVADIREZOZE"),
                       Captioned("button_makerulergeneral", 344, 8, 144, "RULER_TO_GENERAL"),
                       Instant("landtradition_label", 8, 72, 120), Label("landtradition_value", 130, 72, 60),
                       Instant("navaltradition_label", 250, 72, 120), Label("navaltradition_value", 372, 72, 60),
                       Icon("fire_icon", 268, 100, "GFX_leader_columns", 1),
                       Icon("shock_icon", 308, 100, "GFX_leader_columns", 2),
                       Icon("siege_icon", 348, 100, "GFX_leader_columns", 3),
                       Icon("maneuver_icon", 388, 100, "GFX_leader_columns", 4),
                       List("leaderlist", 8, 122, 480, 320)});
    }

    // The row is 460 wide for a list of 480, leaving 20 at the side for the scroll bar. The texts
    // must end before x 260, where the pips begin; the assignment ends at 254.
    std::string LeaderRow()
    {
        return Window(1, "leader_list_entry", 0, 0, 460, 22,
                      {Icon("leader_types", 2, 3, "GFX_leader_types"), Instant("leader_name", 24, 1, 116),
                       Instant("leader_assignment", 144, 1, 110), Icon("leader_fire", 260, 3, "GFX_skill_pips"),
                       Icon("leader_shock", 300, 3, "GFX_skill_pips"), Icon("leader_siege", 340, 3, "GFX_skill_pips"),
                       Icon("leader_maneuever", 380, 3, "GFX_skill_pips")});
    }

    // The selection of an advisor is nested over the tab, like the vassal selection in the
    // overview. Its label "no_advisors_label" lies inside the list's area, at y 104 where the list
    // starts at 96, so text and rows would share that space.
    std::string Court()
    {
        const std::string sSelection = Window(
            2, "domesticpanel_court_select", 0, 0, TAB_WIDTH, TAB_HEIGHT,
            {Icon("greatmen_selection_current", 8, 10, "GFX_advisor_types"),
             Instant("domestictext_greatmen_selection_name_current", 32, 8, 220),
             Instant("domestictext_greatmen_selection_name_effect", 32, 28, 300, 40),
             Instant("domestictext_greatmen_selection_cost_title", 260, 8, 70),
             Instant("domestictext_greatmen_selection_cost_value", 340, 8, 150),
             Instant("domestictext_greatmen_selection_desc", 32, 70, 300), Icon("greatman_skill", 400, 72, "GFX_skill_pips"),
             List("domesticpanel_court_select_slider", 4, 96, 488, 316), Instant("no_advisors_label", 12, 104, 300, 20, "COURT_NO_ADVISORS"),
             Captioned("back_button", 8, 420, 120, "CV_BACK"), Captioned("dismiss_button", 136, 420, 120, "COURT_DISMISS")});
        // The ruler's part ends with the skill line at y 116. The advisor slots below it are not
        // elements of this window; their place comes from the position types in Write.
        return Window(1, "domesticpanel_court", TAB_X, TAB_Y, TAB_WIDTH, TAB_HEIGHT,
                      {Instant("domestictext_rulertitles", 8, 8, 300), Instant("domestictext_rulername", 8, 28, 300),
                       Instant("domestictext_inaugurationyear", 8, 48, 400),
                       Label("label_adm", 8, 76, 110, "COURT_ADM_LABEL"), Icon("administration_skill", 120, 78, "GFX_skill_pips"),
                       Label("label_dip", 8, 96, 110, "COURT_DIP_LABEL"), Icon("diplomatic_skill", 120, 98, "GFX_skill_pips"),
                       Label("label_mil", 8, 116, 110, "COURT_MIL_LABEL"), Icon("military_skill", 120, 118, "GFX_skill_pips")},
                      {sSelection});
    }

    // One advisor slot of the court, and one advisor of the selection.
    std::string AdvisorSlot()
    {
        // At 480 wide and 92 high, a slot fits the step of 96 between slots with a gap of 4.
        // Making it taller needs a larger "domestic_advisor_offset" as well.
        return Window(1, "domesticpanel_greatmenentry", 0, 0, 480, 92,
                      {Button("greatmen_button", 4, 6, "GFX_advisor_types"),
                       Instant("domestictext_greatmen_name", 32, 4, 210), Instant("domestictext_greatmen_title", 250, 4, 80),
                       Instant("domestictext_greatmen_value", 340, 4, 136),
                       Instant("domestictext_greatmen_effect", 32, 24, 440, 40),
                       Instant("domestictext_greatmen_desc", 32, 68, 300), Icon("greatman_skill", 400, 70, "GFX_skill_pips")},
                      {}, "GFX_standard_window_background");
    }

    // A shorter relative of the slot, 78 high, since these stand in a scrolling list. Its 468
    // leave 20 of the list's 488 free.
    std::string AdvisorRow()
    {
        return Window(1, "domesticpanel_greatmen_selection_entry", 0, 0, 468, 78,
                      {Button("greatmen_button", 4, 6, "GFX_advisor_types"),
                       Icon("great_men_exclusive_overlay", 2, 26, "GFX_standard_icons", 4), Instant("name", 32, 4, 210),
                       Instant("title", 250, 4, 80), Instant("value", 340, 4, 126), Instant("effect", 32, 22, 300, 36),
                       Instant("desc", 32, 58, 240), Instant("purchase", 280, 40, 90), Instant("purchase_cost", 372, 40, 90),
                       Icon("greatman_skill", 400, 60, "GFX_skill_pips")},
                      {}, "GFX_standard_window_background");
    }

    // Joins the three row templates of the overview's lists into one text. Each is 20 narrower
    // than its list: 180 in 200, 240 in 260, 460 in 480.
    std::string OverviewRows()
    {
        // The rows' texts show their keys until the game writes its own.
        return Window(1, "domestic_entry", 0, 0, 180, 18, {Instant("text", 0, 0, 180, 20, "CV_STATUS_LABEL")}) +
               Window(1, "domesticpanel_relation_entry", 0, 0, 240, 20,
                      {Instant("name", 0, 0, 150, 20, "CV_SORT_NATION"), Instant("value", 154, 0, 86, 20, "CV_SORT_RELATION")}) +
               Window(1, "domesticpanel_vassal_selection_entry", 0, 0, 460, 44,
                      {Button("vassal_selection_button", 2, 2, "GFX_shield"), Instant("name", 72, 2, 380),
                       Instant("provinces", 72, 22, 380)});
    }
}

void CDomesticInterfaceBuilder::Write(const fs::path& gameDir) const
{
    // Everything is collected here first, so the file is opened only when the whole text exists.
    std::ostringstream out;
    out << "# The domestic panel's overview, court and leaders tabs, written by the world generator.\n"
           "# Each tab stands over the panel's body; positions inside a tab are its own.\n"
           "guiTypes = {\n";
    out << Overview() << OverviewRows() << Leaders() << LeaderRow() << Court() << AdvisorSlot() << AdvisorRow();
    // Icons and positions are not windows and come without an indent, so the tab and the newline
    // are added by hand.
    out << "\t" << Icon("modifier_icon", 0, 0, "GFX_province_icons") << "\n";
    // The modifier icons' row stands centred under the relation list; the advisor slots one
    // under the other below the ruler.
    out << "\t" << Position("modifier_icon_start", 358, 404) << "\n";
    // Icons run to the right in steps of 20, the second at x 378. The start at 358 is the middle
    // of the relation list, 228 + 260 / 2, and lies 8 below its end.
    out << "\t" << Position("modifier_icon_offset", 20, 0) << "\n";
    out << "\t" << Position("domestic_advisor_start", 8, 148) << "\n";
    // Slots go straight down: 148, 244 and 340, the third ending at 432. A fourth would start at
    // 436 and run past the tab's height of 452.
    out << "\t" << Position("domestic_advisor_offset", 0, 96) << "\n";
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    // Creates missing parent folders too and leaves an existing folder alone; the stream below
    // can't create a folder by itself.
    fs::create_directories(folder);
    // Binary mode keeps the line ends as single "\n" on Windows as well. An existing file is
    // replaced.
    std::ofstream file(folder / "domestic.gui", std::ios::binary);
    file << out.str();
    // A failed open leaves the stream in its failed state and the output above then does nothing,
    // so this one test after the write also reports a file that could not be opened.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "domestic.gui").string());
}
