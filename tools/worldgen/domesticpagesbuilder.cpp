/*
 * Composes the interface script of three tabs as text in memory and writes it to one file in a
 * single pass. Small helpers turn a name, a place and a sprite or key into one element on one
 * line; Frame wraps such lines in a window, and a function per page or row type picks the elements
 * and their coordinates. Write strings the results together, adds the loose buttons and position
 * types, and closes them in one guiTypes block. No state is kept between calls. Coordinates are
 * worked out by hand, so moving one element means checking its neighbours.
 */
#include "domesticpagesbuilder.h"

#include "buttoniconbuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // The tabs stand where the other tabs of the panel stand.
    constexpr int PAGE_X = 264;
    // The page's corner is on the panel, while the elements inside count from the page's own
    // corner. Moving a tab therefore takes a change here and nowhere else in its children.
    constexpr int PAGE_Y = 172;
    constexpr int PAGE_WIDTH = 496;
    // The selection pages put their back button at 420; with its 24 pixels it ends at 444, which
    // leaves 8 of the 452.
    constexpr int PAGE_HEIGHT = 452;

    // The height comes after the format, so a caller that needs more than one line of 20 pixels
    // has to name the format as well, as the investment's title does with "left", 33.
    std::string Text(const std::string& sName, int iX, int iY, int iWidth, const std::string& sFormat = "left",
                     int iHeight = 20)
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " font = \"Main_14\" maxWidth = " +
               std::to_string(iWidth) + " maxHeight = " + std::to_string(iHeight) + " format = " + sFormat + " }";
    }
    // Frames count from 1 here: the default is the first picture of a strip, and the military tab
    // passes its loop index plus one.
    std::string Picture(const std::string& sName, int iX, int iY, const std::string& sSprite, int iFrame = 1)
    {
        return "iconType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " spriteType = " + Quoted(sSprite) +
               " frame = " + std::to_string(iFrame) + " }";
    }
    // No size is written, unlike in TextButton, so a layout that places something beside such a
    // button has to know the sprite's own size.
    std::string SpriteButton(const std::string& sName, int iX, int iY, const std::string& sSprite)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " quadTextureSprite = " +
               Quoted(sSprite) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // The height is fixed at 24 pixels and only the width varies. The caption goes out as given,
    // normally a localisation key.
    std::string TextButton(const std::string& sName, int iX, int iY, int iWidth, const std::string& sKey)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " " + Size(iWidth, 24) +
               " quadTextureSprite = \"GFX_standard_button_text\" buttonFont = \"Main_14\" buttonText = " +
               Quoted(sKey) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }
    // The rows are not part of the list: each list here has its row window declared separately by
    // the same function that declares the page.
    std::string Rows(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "listBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " " + Size(iWidth, iHeight) +
               " borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 2 }";
    }
    // A horizontal bar whose parts carry the names the tabs and their tooltips know: the
    // decreasing arrow on the left, the increasing one on the right.
    std::string Bar(const std::string& sName, const std::string& sParts, const std::string& sLeft,
                    const std::string& sRight, int iX, int iY, int iWidth, const std::string& sRange)
    {
        // The slider and track names are derived from the prefix: "ds" gives "ds_SliderButton" and
        // "ds_TrackButton". The arrows' names come in whole because their endings swap sides: the
        // left arrow is "ds_upButton" on the policy bar but "landslider_downButton" on the land
        // maintenance bar.
        const std::string sSlider = sParts + "_SliderButton";
        const std::string sTrack = sParts + "_TrackButton";
        // The bar refers to its four parts by name and then declares them as children, so both
        // places must use the same strings. Arrows are taken as 16 pixels wide: slider and track
        // start at 16, past the left one, and the right one stands at the width less 16, so at 174
        // on a bar of 190.
        return "scrollbarType = { name = " + Quoted(sName) + " slider = " + Quoted(sSlider) + " track = " +
               Quoted(sTrack) + " leftButton = " + Quoted(sLeft) + " rightButton = " + Quoted(sRight) + " " +
               Pos(iX, iY) + " " + Size(iWidth, 16) + " borderSize = { x = 0 y = 0 } " + sRange +
               " horizontal = 1 drag = yes "
               "guiButtonType = { name = " + Quoted(sSlider) +
               " quadTextureSprite = \"GFX_scrollbar_slider_horizontal\" " + Pos(16, 0) +
               " } "
               "guiButtonType = { name = " + Quoted(sTrack) +
               " quadTextureSprite = \"GFX_scrollbar_track_horizontal\" " + Pos(16, 0) +
               " } "
               "guiButtonType = { name = " + Quoted(sLeft) + " quadTextureSprite = \"GFX_scrollbar_left\" " + Pos(0, 0) +
               " } "
               "guiButtonType = { name = " + Quoted(sRight) + " quadTextureSprite = \"GFX_scrollbar_right\" " +
               Pos(iWidth - 16, 0) + " } }";
    }

    // A top-level window type with its children; a plate behind it when it has a background.
    std::string Frame(const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                      const std::vector<std::string>& asChildren, bool bBackground = false)
    {
        // The text begins with one tab and ends with a line break, which lets callers join several
        // windows with a plain + or << inside the guiTypes block.
        std::ostringstream out;
        out << "\twindowType = {\n\t\tname = " << Quoted(sName) << "\n\t\t" << Pos(iX, iY) << "\n\t\t"
            << Size(iWidth, iHeight) << "\n\t\tmoveable = 0\n";
        // The window names its background and the plate is a button of that very name, so the
        // suffix must stay the same in both. The plate starts at 0, 0 and repeats the window's
        // size: "domesticpanel_slider" gets "domesticpanel_slider_bg" of 480 x 34. It is written
        // ahead of the other children.
        if (bBackground)
            out << "\t\tbackground = " << Quoted(sName + "_bg") << "\n\t\tguiButtonType = { name = "
                << Quoted(sName + "_bg") << " " << Pos(0, 0) << " " << Size(iWidth, iHeight)
                << " quadTextureSprite = \"GFX_standard_window_background\" tooltip = \"NOTOOLTIP\" }\n";
        // Children go out in the order given and unchanged, so an element meant to follow another,
        // such as a number after its circle, must be listed after it.
        for (const std::string& sChild : asChildren)
            out << "\t\t" << sChild << "\n";
        out << "\t}\n";
        return out.str();
    }

    std::string Economy()
    {
        std::vector<std::string> as;
        // Income on the left, expenses on the right, each a label, a value and a factor.
        const char* const apIncome[] = {"taxes", "goods", "trading", "mines", "subsidies"};
        as.push_back(Text("domestictext_income", 8, 4, 200));
        // The rows start at 26 and step by 20: taxes at 26, goods at 46, down to subsidies at 106.
        // The counter is left at 126 after the loop, which is what the total below builds on.
        int iY = 26;
        for (const char* pRow : apIncome)
        {
            // The label, value and factor of a row share this stem, so "taxes" gives
            // domestictext_taxes, domestictext_taxes_value and domestictext_taxes_modifier.
            const std::string s = std::string("domestictext_") + pRow;
            as.push_back(Text(s, 8, iY, 110));
            as.push_back(Text(s + "_value", 120, iY, 56, "right"));
            // Mines and subsidies get no factor. The row is made a std::string first because
            // comparing two char pointers would compare addresses, not the words.
            if (std::string(pRow) != "mines" && std::string(pRow) != "subsidies")
                as.push_back(Text(s + "_modifier", 180, iY, 60));
            iY += 20;
        }
        as.push_back(Text("domestictext_incometotal_value", 120, iY + 4, 56, "right"));
        const char* const apExpense[] = {"advisorcost", "militarymaintenance", "interest", "investments"};
        as.push_back(Text("domestictext_fixedexpense", 256, 4, 200));
        // The second column starts again at the height of the first. Its four rows leave the
        // counter at 106, where the total goes; the balance then lands at 130, level with the
        // income total (126 + 4).
        iY = 26;
        for (const char* pRow : apExpense)
        {
            const std::string s = std::string("domestictext_") + pRow;
            as.push_back(Text(s, 256, iY, 160));
            as.push_back(Text(s + "_value", 420, iY, 64, "right"));
            iY += 20;
        }
        as.push_back(Text("domestictext_expensetotal_value", 420, iY, 64, "right"));
        as.push_back(Text("domestictext_balance", 256, iY + 24, 160));
        as.push_back(Text("domestictext_balance_value", 420, iY + 24, 64, "right"));
        as.push_back(Text("domestictext_inflation", 256, iY + 44, 160));
        as.push_back(Text("domestictext_inflation_value", 420, iY + 44, 64, "right"));
        // The two buttons are 156 wide with 8 between them: 8 to 164 and 172 to 328. They end at
        // 188, and the first investment slider starts at 196.
        as.push_back(TextButton("button_take_loan", 8, 164, 156, "ECO_TAKE_LOAN"));
        as.push_back(TextButton("button_raise_war_taxes", 172, 164, 156, "ECO_WAR_TAXES"));
        return Frame("domesticpanel_economy", PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT, as);
    }

    // One investment: its title, the boost, the amount as a bar and a number, the progress.
    std::string InvestmentSlider()
    {
        // At 34 pixels high the row fits the 36 pixel step of domestic_eco_slider_offset with 2 to
        // spare; a taller row needs a larger step. The bar covers 152 to 342, just short of the
        // value at 346, and its step of 0.1 divides the range into 1000 parts.
        return Frame("domesticpanel_slider", 0, 0, 480, 34,
                     {// Two lines: a technology's name ("Production technology") takes both.
                      Text("title", 4, 1, 110, "left", 33), SpriteButton("boost_button", 116, 2, ButtonIcons::Sprite("boost_button")),
                      Bar("actual_slider", "ds", "ds_upButton", "ds_downButton", 152, 10, 190,
                          "minValue = 0 maxValue = 100 stepSize = 0.1 startValue = 0"),
                      Text("value", 346, 8, 50, "right"), Picture("domesticpanel_slider_progress", 402, 4, "GFX_eco_progress"),
                      Picture("tech_circle", 436, 4, "GFX_eco_circle"), Text("current_tech_level", 440, 8, 36, "centre")},
                     true);
    }

    std::string Policies()
    {
        // The page itself holds only the government button, which keeps to the right of the idea
        // slots. The slots and sliders are separate types, placed by the position types at the end
        // of Write.
        return Frame("domesticpanel_policies", PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT,
                     {TextButton("FOG_button", 300, 8, 188, "POL_GOVERNMENT")});
    }

    std::string PolicySlider()
    {
        // Steps of 1 from -5 to 5 give eleven settings with 0 in the middle. The parts reuse the
        // investment bar's names, so a name like "ds_upButton" identifies a part only within its
        // own window.
        return Frame("domestic_policy_slider_window", 0, 0, 480, 36,
                     {Text("policy_left", 4, 8, 130),
                      Bar("policy_slider", "ds", "ds_upButton", "ds_downButton", 138, 10, 204,
                          "minValue = -5 maxValue = 5 stepSize = 1 startValue = 0"),
                      Text("policy_right", 346, 8, 130, "right")});
    }

    std::string IdeaSelection()
    {
        // There is no list box here: the offered ideas are idea_selection_button copies placed
        // from idea_selection_start. Those start at 40, below the title, and eight rows of 44 end
        // at 392, above the back button at 420.
        return Frame("domesticpanel_idea_select", PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT,
                     {Text("idea_select_title", 8, 8, 300), SpriteButton("idea_selection_current", 440, 4, "GFX_idea_icons"),
                      TextButton("back_button", 8, 420, 120, "CV_BACK")},
                     true);
    }

    std::string GovernmentSelection()
    {
        // Returns two windows in one string, the page and the row of its list. The row is 460 wide
        // in a list of 480, which leaves room for the borders and the scrollbar. The list ends at
        // 412, 8 above the back button.
        return Frame("domesticpanel_fog_select", PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT,
                     {Text("domestictext_fog_selection_name_current", 8, 8, 300),
                      Text("domestictext_fog_selection_name_effect", 8, 28, 480),
                      Rows("domesticpanel_fog_select_list", 8, 56, 480, 356),
                      TextButton("back_button", 8, 420, 120, "CV_BACK")},
                     true) +
               Frame("domesticpanel_fog_selection_entry", 0, 0, 460, 46,
                     {SpriteButton("fog_selection_button", 2, 2, "GFX_fog_select"), Text("gov_name", 48, 2, 260),
                      Text("circle_text", 12, 12, 24, "centre"), Text("effect", 48, 22, 400)},
                     true);
    }

    std::string Military()
    {
        std::vector<std::string> as;
        // These arrays run in parallel: index i picks the icon, the count and the type of one row,
        // so reordering one means reordering the others. apTypes has only the three land entries
        // and must not be read beyond i = 2.
        const char* const apIcons[] = {"unit_type_infantry", "unit_type_cavalry", "unit_type_artillery", "unit_type_bigship",
                                       "unit_type_smallship", "unit_type_galley", "unit_type_transport"};
        const char* const apCounts[] = {"infantry_count", "cavalry_count", "artillery_count", "ship1_count",
                                        "ship2_count", "ship3_count", "ship4_count"};
        const char* const apTypes[] = {"infantry_type_button", "cavalry_type_button", "artillery_type_button"};
        for (int i = 0; i < 7; ++i)
        {
            // Rows step by 30 from 8, so the seventh starts at 188 and is done before the forces
            // below begin at 228.
            const int iY = 8 + i * 30;
            // The banner only carries the row's tooltip: it lies under the category's icon.
            as.push_back(Picture("military_overview_banner_" + std::to_string(i + 1), 4, iY - 2, "GFX_unit_banner"));
            // The category sprite holds its pictures in the same order as apIcons, counted from 1,
            // so infantry is frame 1 and transport frame 7.
            as.push_back(Picture(apIcons[i], 8, iY, "GFX_unit_categories", i + 1));
            as.push_back(Text(apCounts[i], 44, iY + 6, 40, "right"));
            // The land categories get a button, captioned with dashes instead of a key, and the
            // ships a plain label. Ship numbers start at 1 on the fourth row: i = 3 gives
            // ship1_type_label and i = 6 gives ship4_type_label.
            if (i < 3)
                as.push_back(TextButton(apTypes[i], 96, iY + 2, 200, "---"));
            else
                as.push_back(Text("ship" + std::to_string(i - 2) + "_type_label", 100, iY + 6, 200));
        }
        // The land and the naval forces, side by side.
        for (int iSide = 0; iSide < 2; ++iSide)
        {
            // The sides start at 8 and 256. With a bar of 220 the second one ends at 476, inside
            // the page's 496.
            const int iX = 8 + iSide * 248;
            // The naval names are the land names with this ending, the word "land" included:
            // domestic_military_land_label_naval.
            const std::string sSuffix = iSide == 0 ? "" : "_naval";
            const int iY = 228;
            as.push_back(Text("domestic_military_land_label" + sSuffix, iX, iY, 200));
            as.push_back(Text("domestic_military_morale_label" + sSuffix, iX, iY + 24, 120));
            as.push_back(Picture("domestic_military_morale_value" + sSuffix, iX + 130, iY + 20, "GFX_skill_pips"));
            as.push_back(Text("domestic_military_total_label" + sSuffix, iX, iY + 48, 120));
            as.push_back(Text("domestic_military_total_value" + sSuffix, iX + 130, iY + 48, 80, "right"));
            as.push_back(Text("domestic_military_maximum_label" + sSuffix, iX, iY + 68, 120));
            as.push_back(Text("domestic_military_maximum_value" + sSuffix, iX + 130, iY + 68, 80, "right"));
            as.push_back(Text("domestic_military_maintenance" + sSuffix, iX, iY + 96, 120));
            as.push_back(Text("domestic_military_maintenance_value" + sSuffix, iX + 130, iY + 96, 80, "right"));
            // Both bars are in one window, so they need different prefixes for their parts; a
            // shared "ds" would give two parts the same name.
            const std::string sParts = iSide == 0 ? "landslider" : "navalslider";
            as.push_back(Bar(iSide == 0 ? "land_slider" : "naval_slider", sParts, sParts + "_downButton",
                             sParts + "_upButton", iX, iY + 124, 220,
                             "minValue = 0 maxValue = 100 stepSize = 1 startValue = 100"));
        }
        return Frame("domesticpanel_military", PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT, as);
    }

    std::string UnitSelection()
    {
        // As with the governments, the page and its row come out together. The six ratings of a
        // row stand 36 apart from 240 to 420, offensive before defensive for fire, shock and
        // morale.
        return Frame("domesticpanel_unit_select", PAGE_X, PAGE_Y, PAGE_WIDTH, PAGE_HEIGHT,
                     {Text("unit_select_title", 8, 8, 300), Rows("domesticpanel_unit_select_list", 8, 36, 480, 376),
                      TextButton("back_button", 8, 420, 120, "CV_BACK")},
                     true) +
               Frame("domesticpanel_unit_selection_entry", 0, 0, 460, 30,
                     {SpriteButton("unit_selection_button", 2, 2, "GFX_unit_select"), Text("name", 36, 6, 200),
                      Picture("fire_offensive", 240, 4, "GFX_skill_pips"), Picture("fire_defensive", 276, 4, "GFX_skill_pips"),
                      Picture("shock_offensive", 312, 4, "GFX_skill_pips"), Picture("shock_defensive", 348, 4, "GFX_skill_pips"),
                      Picture("morale_offensive", 384, 4, "GFX_skill_pips"),
                      Picture("morale_defensive", 420, 4, "GFX_skill_pips")});
    }
}

void CDomesticPagesBuilder::Write(const fs::path& gameDir) const
{
    // The whole text is built before the folder or the file is touched, so an existing file is not
    // truncated until its replacement is complete.
    std::ostringstream out;
    out << "# The domestic panel's economy, policies and military tabs, written by the world generator.\n"
           "# Each tab stands over the panel's body; positions inside a tab are its own.\n"
           "guiTypes = {\n";
    // The windows bring their own tabs and line breaks. The single elements below do not, which is
    // why each is wrapped in a tab and a line break there.
    out << Economy() << InvestmentSlider() << Policies() << PolicySlider() << IdeaSelection() << GovernmentSelection()
        << Military() << UnitSelection();
    // What the policies tab makes itself: the idea slots, the ideas offered, the limit marker.
    out << "\t" << SpriteButton("idea_button", 0, 0, "GFX_idea_icons") << "\n";
    out << "\t" << SpriteButton("idea_selection_button", 0, 0, "GFX_idea_icons") << "\n";
    out << "\t" << SpriteButton("restriction_button", 0, 0, "GFX_policy_limit") << "\n";
    // The sliders one under the other below the budget; the idea slots two rows of five, the
    // policies below them; each idea group a column of the selection.
    out << "\t" << PositionType("domestic_eco_slider_start", 8, 196) << "\n";
    // Seven sliders fit under each other: the seventh starts at 196 + 6 * 36 = 412 and ends at 446
    // of 452.
    out << "\t" << PositionType("domestic_eco_slider_offset", 0, 36) << "\n";
    out << "\t" << PositionType("idea_start", 8, 8) << "\n";
    // Five columns of 44 from 8 end at 228, clear of the government button at 300; two rows end at
    // 96, 8 above the first policy slider.
    out << "\t" << PositionType("idea_offset", 44, 44) << "\n";
    out << "\t" << PositionType("domestic_policy_slider_start", 8, 104) << "\n";
    // A slider is 36 high, so this step leaves 4 between them. Eight fit: the last runs from 384
    // to 420.
    out << "\t" << PositionType("domestic_policy_slider_offset", 0, 40) << "\n";
    out << "\t" << PositionType("idea_selection_start", 16, 40) << "\n";
    // Six columns of 80 from 16 come out at exactly 496, the width of the page.
    out << "\t" << PositionType("idea_selection_offset", 80, 44) << "\n";
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    // An output stream does not create folders, so this has to come before the file is opened. A
    // folder that already exists is no error.
    fs::create_directories(folder);
    // Binary mode keeps the line ends as written on Windows too. Opening replaces an earlier file.
    std::ofstream file(folder / "domesticpages.gui", std::ios::binary);
    file << out.str();
    // A file that could not be opened ends up here as well, since the stream stays failed and the
    // write before does nothing.
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "domesticpages.gui").string());
}
