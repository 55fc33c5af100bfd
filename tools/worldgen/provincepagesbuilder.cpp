/*
 * Produces both halves of the province pages: the window script, returned as text by PanelPages
 * and TopLevelTypes, and the pictures with their sprite declarations, which Write puts on disk.
 * The halves meet only through names, since a sprite named in the script has to be declared under
 * the same name in Write or elsewhere. The order of the building tags, as ReadBuildingTags finds
 * them, fixes which frame of a culture's strip shows which building and which kind of picture is
 * drawn for it. Write collects drawing lines and sprite declarations side by side, then hands the
 * lines to the art builder and saves the declarations itself.
 */
#include "provincepagesbuilder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "interfaceartbuilder.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // The sprite is looked up from the button's own name, so renaming a button also changes its
    // picture. No size is written, unlike in Caption.
    std::string Square(const std::string& sName, int iX, int iY)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " quadTextureSprite = " + Quoted(ButtonIcons::Sprite(sName)) + " " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // The height is fixed at 24. The pages place their captions at y 338, so they end at 362,
    // inside the page height of 368.
    std::string Caption(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " quadTextureSprite = \"GFX_standard_button_text\" "
               "buttonFont = \"Main_14\" buttonText = " + Quoted(sText) + " " + Pos(iX, iY) + " " + Size(iWidth, 24)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }
    std::string Text(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText = "",
                     int iHeight = 20)
    {
        std::string s = "textBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY)
                        + " maxWidth = " + std::to_string(iWidth) + " maxHeight = " + std::to_string(iHeight)
                        + " format = left";
        // The text key is left out when sText is empty, so the box then carries no label of its
        // own.
        if (!sText.empty())
            s += " text = " + Quoted(sText);
        return s + " }";
    }
    std::string InstantText(const std::string& sName, int iX, int iY, int iWidth)
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY)
               + " maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = left }";
    }
    std::string Icon(const std::string& sName, int iX, int iY, int iFrame, const std::string& sSprite)
    {
        return "iconType = { name = " + Quoted(sName) + " spriteType = " + Quoted(sSprite) + " " + Pos(iX, iY)
               + " frame = " + std::to_string(iFrame) + " }";
    }

    // iDepth counts the tabs before the block: 2 for the pages that go inside another window, 1
    // for types directly under guiTypes. Children are script lines without a line end, written in
    // the order given; besides elements they may be plain keys, as the background line of colonize
    // is.
    std::string Window(int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                       const std::vector<std::string>& asChildren)
    {
        const std::string sIndent(static_cast<size_t>(iDepth), '\t');
        std::ostringstream out;
        out << sIndent << "windowType = {\n" << sIndent << "\tname = " << Quoted(sName) << "\n" << sIndent << "\t"
            << Pos(iX, iY) << "\n" << sIndent << "\t" << Size(iWidth, iHeight) << "\n" << sIndent << "\tmoveable = 0\n";
        for (const std::string& sChild : asChildren)
            out << sIndent << "\t" << sChild << "\n";
        out << sIndent << "}\n";
        return out.str();
    }

    // The rows of the camp and the shipyard, three lines of the font: the name across the row
    // beside the banner ("Eastern medieval infantry"), under it the category, the value digits
    // and the time, the cost under the time.
    constexpr int ENTRY_WIDTH = 248;
    // Three times LINE. The step between the camp's rows is derived from it in TopLevelTypes, so a
    // taller row also pushes the rows apart.
    constexpr int ENTRY_HEIGHT = 48;
    constexpr int LINE = 16;
    // Shared by the pages, the colonize window and the size of that window's background sprite in
    // Write, so that the plate covers the page exactly.
    constexpr int PAGE_WIDTH = 256;
    constexpr int PAGE_HEIGHT = 368;

    // The part common to land and naval rows. The name ends at 38 + 210 = 248 and the time and
    // cost at 178 + 70 = 248, the full entry width. The category icon is 32 square from (38, 16),
    // so it ends at (70, 48): at the row's bottom, and before the first value digit at 72.
    std::vector<std::string> EntryHead()
    {
        return {Square("build_unit_banner", 2, 8), Icon("icon_type", 38, LINE, 1, "GFX_unit_category"),
                Text("unit_name", 38, 0, 210, "", LINE), Text("unit_buildtime", 178, LINE, 70, "", LINE),
                Text("unit_cost", 178, 2 * LINE, 70, "", LINE)};
    }

    std::vector<std::string> LandEntry()
    {
        std::vector<std::string> as = EntryHead();
        // Each pair stands 16 apart, the width of one digit cell, so offence and defence touch
        // while the pairs are set off by a gap of 4: 72 and 88, then 108. The last cell ends at
        // 160 + 16 = 176, before the build time at 178.
        const std::pair<const char*, int> aValues[6] = {{"fire_offensive", 72},   {"fire_defensive", 88},
                                                        {"shock_offensive", 108}, {"shock_defensive", 124},
                                                        {"morale_offensive", 144}, {"morale_defensive", 160}};
        for (const auto& [pName, iX] : aValues)
            as.push_back(Icon(pName, iX, LINE + 8, 1, "GFX_value_digits"));
        return as;
    }

    std::vector<std::string> NavalEntry()
    {
        std::vector<std::string> as = EntryHead();
        // The three values stand 42 apart, under the hull, cannons and speed labels of the
        // shipyard page.
        as.push_back(Icon("size_value", 80, LINE + 8, 1, "GFX_value_digits"));
        as.push_back(Icon("cannons_value", 122, LINE + 8, 1, "GFX_value_digits"));
        as.push_back(Icon("speed_value", 164, LINE + 8, 1, "GFX_value_digits"));
        return as;
    }

    // A texture line for the art builder: "rect x y w h r g b a".
    std::string Rect(int iX, int iY, int iWidth, int iHeight, const std::array<int, 4>& aColour)
    {
        std::ostringstream out;
        out << "rect " << iX << " " << iY << " " << iWidth << " " << iHeight;
        for (int i : aColour)
            out << " " << i;
        return out.str();
    }
    std::string Outline(int iX, int iY, int iWidth, int iHeight, int iThickness, const std::array<int, 4>& aColour)
    {
        std::ostringstream out;
        out << "outline " << iX << " " << iY << " " << iWidth << " " << iHeight << " " << iThickness;
        for (int i : aColour)
            out << " " << i;
        return out.str();
    }
    std::string Disc(int iX, int iY, int iRadius, const std::array<int, 4>& aColour)
    {
        std::ostringstream out;
        out << "disc " << iX << " " << iY << " " << iRadius;
        for (int i : aColour)
            out << " " << i;
        return out.str();
    }
    std::string Triangle(int iX0, int iY0, int iX1, int iY1, int iX2, int iY2, const std::array<int, 4>& aColour)
    {
        std::ostringstream out;
        out << "triangle " << iX0 << " " << iY0 << " " << iX1 << " " << iY1 << " " << iX2 << " " << iY2;
        for (int i : aColour)
            out << " " << i;
        return out.str();
    }

    // Gives the smallest power of two that is not below i: 20 gives 32, 32 stays 32, and 1 or less
    // gives 1.
    int PowerOfTwoAtLeast(int i)
    {
        int iPower = 1;
        while (iPower < i)
            iPower *= 2;
        return iPower;
    }

    // Digits of three by five cells, a row of three bits each from the top.
    constexpr std::array<std::array<int, 5>, 10> DIGITS = {{{7, 5, 5, 5, 7},
                                                            {2, 6, 2, 2, 7},
                                                            {7, 1, 7, 4, 7},
                                                            {7, 1, 3, 1, 7},
                                                            {5, 5, 7, 1, 1},
                                                            {7, 4, 7, 1, 7},
                                                            {7, 4, 7, 5, 7},
                                                            {7, 1, 2, 2, 2},
                                                            {7, 5, 7, 5, 7},
                                                            {7, 5, 7, 1, 7}}};

    // Draws a digit 6 wide and 10 high with (iX, iY) as its top left corner, one 2 x 2 rectangle
    // per set bit. The highest of the three bits is the left column: the second row of the 1 is 6,
    // binary 110, so its left and middle cells are filled. iDigit has to be from 0 to 9, as it
    // indexes the table directly.
    void Digit(std::vector<std::string>& asLines, int iDigit, int iX, int iY, const std::array<int, 4>& aColour)
    {
        for (int iRow = 0; iRow < 5; ++iRow)
            for (int iColumn = 0; iColumn < 3; ++iColumn)
                if ((DIGITS[static_cast<size_t>(iDigit)][static_cast<size_t>(iRow)] >> (2 - iColumn)) & 1)
                    asLines.push_back(Rect(iX + iColumn * 2, iY + iRow * 2, 2, 2, aColour));
    }
}

// The order of both lists matters. A culture's place picks its wall and roof colours, and a
// building's place is its position in every culture's strip.
CProvincePagesBuilder::CProvincePagesBuilder(std::vector<std::string> asCultures, std::vector<std::string> asBuildings)
    : _asCultures(std::move(asCultures)), _asBuildings(std::move(asBuildings))
{
}

// The pages share one position and one size, so they lie exactly over each other. They are
// indented for a place inside another window and are not wrapped in guiTypes here.
std::string CProvincePagesBuilder::PanelPages()
{
    std::string s;
    s += Window(2, "marketplace", 0, 140, PAGE_WIDTH, PAGE_HEIGHT,
                {Text("marketplace_title", 8, 4, 240, "PAGE_MARKETPLACE"),
                 Text("label_totalvalue", 8, 226, 150, "PAGE_COT_TOTAL"), InstantText("totalvalueoftrade_value", 170, 226, 80),
                 Text("label_ourvalue", 8, 244, 150, "PAGE_COT_OURS"), InstantText("valueofourtrade_value", 170, 244, 80),
                 Text("label_merchant_cost", 8, 262, 150, "PAGE_MERCHANT_COST"), InstantText("merchant_cost", 170, 262, 80),
                 Text("label_merchant_chance", 8, 280, 150, "PAGE_MERCHANT_CHANCE"),
                 InstantText("merchant_successchance", 170, 280, 80), Text("free_slots", 8, 298, 240),
                 Icon("icon_enroute_merchant", 8, 316, 1, "GFX_merchant_en_route"),
                 InstantText("merchantsenroute_label", 28, 316, 90),
                 Caption("Back_Button", 8, 338, 80, "PAGE_BACK"),
                 Caption("send_merchant_button", 128, 338, 120, "PAGE_SEND_MERCHANT")});
    s += Window(2, "build_buildings", 0, 140, PAGE_WIDTH, PAGE_HEIGHT,
                {Text("buildings_title", 8, 4, 240, "PAGE_BUILDINGS"), Text("buildings_row_3", 8, 118, 240, "PAGE_MANUFACTORIES"),
                 Caption("Back_Button", 8, 338, 80, "PAGE_BACK")});
    // Only the title, the column labels and the back button are fixed here. The rows are types of
    // their own, unit and merc, with their places given by the build_unit positions in
    // TopLevelTypes.
    s += Window(2, "regimental_camp", 0, 140, PAGE_WIDTH, PAGE_HEIGHT,
                {Text("camp_title", 8, 4, 64, "PAGE_ARMY"), Text("label_fire", 72, 4, 36, "PAGE_FIRE"),
                 Text("label_shock", 108, 4, 46, "PAGE_SHOCK"), Text("label_morale", 154, 4, 38, "PAGE_MORALE"),
                 Caption("back_button", 8, 338, 80, "PAGE_BACK")});
    // The labels keep the names used by the camp page, label_fire, label_shock and label_morale,
    // while their texts are those for hull, cannons and speed.
    s += Window(2, "shipyard", 0, 140, PAGE_WIDTH, PAGE_HEIGHT,
                {Text("shipyard_title", 8, 4, 70, "PAGE_SHIPS"), Text("label_fire", 74, 4, 42, "PAGE_HULL"),
                 Text("label_shock", 116, 4, 42, "PAGE_CANNONS"), Text("label_morale", 156, 4, 48, "PAGE_SPEED"),
                 Caption("back_button", 8, 338, 80, "PAGE_BACK")});
    return s;
}

// Returns the types that stand on their own beside the windows: row entries, single buttons and
// icons, and named positions. The result is indented by one tab and has no guiTypes wrapper, so
// the caller has to place it inside one.
std::string CProvincePagesBuilder::TopLevelTypes()
{
    std::string s;
    s += Window(1, "unit", 0, 0, ENTRY_WIDTH, ENTRY_HEIGHT, LandEntry());
    s += Window(1, "merc", 0, 0, ENTRY_WIDTH, ENTRY_HEIGHT, LandEntry());
    s += Window(1, "naval_unit", 0, 0, ENTRY_WIDTH, ENTRY_HEIGHT, NavalEntry());
    // Beside the panel, where the diplomacy of a foreign owner would stand.
    s += Window(1, "colonize", 0, 140, PAGE_WIDTH, PAGE_HEIGHT,
                {"background = \"colonize_bg\"",
                 "guiButtonType = { name = \"colonize_bg\" quadTextureSprite = \"GFX_colonize_background\" " + Pos(0, 0)
                     + " tooltip = \"NOTOOLTIP\" }",
                 Text("colonize_title", 8, 4, 240, "PV_COLONIZE"), Text("province_name", 8, 24, 200),
                 Icon("colony_sea", 216, 20, 1, "GFX_colony_sea"),
                 Text("label_basetax", 8, 50, 140, "PAGE_BASETAX"), Text("label_basetax_value", 160, 50, 88),
                 Text("label_colony_time", 8, 70, 140, "PAGE_COLONY_TIME"), Text("label_colony_time_value", 160, 70, 88),
                 Text("label_colony_chance", 8, 90, 140, "PAGE_COLONY_CHANCE"),
                 Text("label_colony_chance_value", 160, 90, 88),
                 Text("label_colony_cost", 8, 110, 140, "PAGE_COLONY_COST"), Text("label_colony_cost_value", 160, 110, 88),
                 Icon("natives", 8, 140, 1, "GFX_native_kinds"),
                 Text("label_natives", 48, 136, 110, "PAGE_NATIVES"), Text("label_natives_value", 160, 136, 88),
                 Text("label_natives_hostility", 48, 156, 110, "PAGE_HOSTILITY"),
                 Text("label_natives_hostility_value", 160, 156, 88),
                 Text("label_natives_ferocity", 48, 176, 110, "PAGE_FEROCITY"),
                 Text("label_natives_ferocity_value", 160, 176, 88), Text("label_colony", 8, 206, 240),
                 Caption("colonize_button", 128, 338, 120, "PAGE_COLONIZE")});
    // The sprite named here is one of the culture strips, which Write declares as GFX_building_
    // plus the culture's name. It exists only while dozirori is among the cultures given to the
    // constructor.
    s += "\tguiButtonType = { name = \"build_building_button\" quadTextureSprite = \"GFX_building_dozirori\" "
         + Pos(0, 0) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }\n";
    // Frame 4 is the overlay frame that Write leaves undrawn, so the icon starts out showing no
    // mark.
    s += "\t" + Icon("building_overlay", 0, 0, 4, "GFX_building_overlay") + "\n";
    s += "\t" + Icon("merchant_en_route", 0, 0, 1, "GFX_merchant_en_route") + "\n";
    // The camp's six rows from the first by the step, the two hires after the gap.
    s += "\t" + PositionType("build_unit", 4, 24) + "\n";
    // The step is 48 + 2 = 50. Six steps from y 24 and the gap of 12 come to 336, still above the
    // back button at 338; a taller row or a wider gap would run into it.
    s += "\t" + PositionType("build_unit_offset", 0, ENTRY_HEIGHT + 2) + "\n";
    s += "\t" + PositionType("build_merc_offset", 0, 12) + "\n";
    s += "\t" + PositionType("buildingbutton_row_1", 16, 28) + "\n";
    s += "\t" + PositionType("buildingbutton_row_2", 16, 72) + "\n";
    // The heading buildings_row_3 on the page starts at 118 and is 20 high, so it ends at 138 and
    // this row begins just below it.
    s += "\t" + PositionType("buildingbutton_row_3", 16, 140) + "\n";
    s += "\t" + PositionType("buildingbutton_horizontal_offset", 38, 0) + "\n";
    // The shield rows of 6 (one) down to 1 merchant (twenty).
    s += "\t" + PositionType("merchants_level_0", 116, 28) + "\n";
    // The rows start at 62, 94, 126, 158 and 190. The last step of 32 ends at 222, above the first
    // line of figures on the marketplace page at 226.
    for (int i = 1; i <= 5; ++i)
        s += "\t" + PositionType("merchants_level_" + std::to_string(i), 12, 30 + i * 32) + "\n";
    s += "\t" + PositionType("merchant_en_route_start", 124, 318) + "\n";
    // The icon is 16 wide, so a step of 20 leaves gaps of 4. From 124, six icons fit the page: the
    // sixth starts at 224 and ends at 240.
    s += "\t" + PositionType("merchant_en_route_offset", 20, 0) + "\n";
    return s;
}

// Collects the names of the top-level blocks in file order, duplicates included. It does not parse
// the braces but relies on the layout: a block's name starts in the first column and its contents
// are indented. A file that cannot be opened gives an empty list.
std::vector<std::string> CProvincePagesBuilder::ReadBuildingTags(const std::string& sFile)
{
    std::vector<std::string> asTags;
    std::ifstream file(sFile);
    std::string sLine;
    while (std::getline(file, sLine))
    {
        // The comment is cut first, so that a block opened inside a comment is not taken for a
        // building; a line that is nothing but a comment becomes empty and is passed over below.
        const size_t iHash = sLine.find('#');
        if (iHash != std::string::npos)
            sLine.resize(iHash);
        if (sLine.empty() || sLine[0] == ' ' || sLine[0] == '\t')
            continue;
        // Only this exact spelling, with one space before the brace, opens a block. For "fort1 =
        // {" the text before it is "fort1 " and the loop below trims the trailing space; a closing
        // brace has no match and is skipped.
        const size_t iOpen = sLine.find("= {");
        if (iOpen == std::string::npos)
            continue;
        std::string sTag = sLine.substr(0, iOpen);
        while (!sTag.empty() && sTag.back() == ' ')
            sTag.pop_back();
        if (!sTag.empty())
            asTags.push_back(sTag);
    }
    return asTags;
}

// Each picture takes three steps: a texture line with file name and size, the shapes drawn on it,
// and a sprite declaration for the same file. The shapes carry no file name, so they have to
// follow their own texture line before the next one starts. Within a picture the backgrounds come
// first and the marks after them.
void CProvincePagesBuilder::Write(const fs::path& gameDir) const
{
    std::vector<std::string> asArt;
    std::ostringstream gfx;
    gfx << "# The province panel's pages, written by the world generator.\nspriteTypes = {\n";
    // Appends one declaration to the open spriteTypes block. sFile is the bare file name as in the
    // texture line; the folder is added here. iFrames has to agree with the way the picture is
    // divided, as the frames are strips of equal width side by side.
    const auto sprite = [&gfx](const std::string& sName, const std::string& sFile, int iFrames) {
        gfx << "\tspriteType = {\n\t\tname = " << Quoted(sName) << "\n\t\ttextureFile = " << Quoted("gfx/interface/" + sFile)
            << "\n\t\tnoOfFrames = " << iFrames << "\n\t}\n";
    };

    // A strip per culture: a house of the culture's walls and roof, a mark per kind of
    // building: a flag for the ordinary ones, a chimney for the manufactories, battlements
    // by level for the fortresses.
    const int iFrames = PowerOfTwoAtLeast(std::max<int>(1, static_cast<int>(_asBuildings.size())));
    // The strip is made for the rounded number of frames, not for the number of buildings. With 20
    // buildings it has 32 frames, and the last twelve stay undrawn.
    const int iStrip = iFrames * _PICTURE_;
    // Because the frame count is rounded up to a power of two, the limit can be reached by adding
    // a single building: the count doubles as soon as it passes one.
    if (iStrip > 1024)
        WorldFiles::Fail("too many buildings for one strip of pictures");
    const std::array<std::array<int, 4>, 6> aWalls = {{{214, 196, 160, 255},
                                                       {190, 170, 200, 255},
                                                       {230, 210, 150, 255},
                                                       {170, 120, 80, 255},
                                                       {200, 150, 110, 255},
                                                       {180, 190, 180, 255}}};
    const std::array<std::array<int, 4>, 6> aRoofs = {{{150, 50, 40, 255},
                                                       {60, 90, 150, 255},
                                                       {40, 130, 90, 255},
                                                       {120, 80, 40, 255},
                                                       {90, 120, 50, 255},
                                                       {100, 100, 110, 255}}};
    const std::array<int, 4> dark = {40, 36, 30, 255};
    for (size_t iCulture = 0; iCulture < _asCultures.size(); ++iCulture)
    {
        const std::string sFile = "buildings_" + _asCultures[iCulture] + ".tga";
        asArt.push_back("texture " + sFile + " " + std::to_string(iStrip) + " " + std::to_string(_PICTURE_));
        // Walls and roofs are picked by the same index, so they stay paired. The seventh culture
        // starts again with the first pair.
        const std::array<int, 4>& wall = aWalls[iCulture % aWalls.size()];
        const std::array<int, 4>& roof = aRoofs[iCulture % aRoofs.size()];
        // These belong to one strip and have to start afresh for each culture, because once set
        // they stay set for the rest of the building list.
        bool bManufactory = false;
        bool bFort = false;
        int iFortLevel = 0;
        for (size_t i = 0; i < _asBuildings.size(); ++i)
        {
            const std::string& sTag = _asBuildings[i];
            // The kind is told by position, not by each tag: from refinery on everything counts as
            // a manufactory, and from fort1 on everything counts as a fortress. The building list
            // therefore has to hold the ordinary buildings first, then the manufactories beginning
            // with refinery, then the fortresses beginning with fort1. A building added in the
            // wrong group gets the wrong picture.
            bManufactory = bManufactory || sTag == "refinery";
            bFort = bFort || sTag == "fort1";
            const int x = static_cast<int>(i) * _PICTURE_;
            asArt.push_back(Rect(x, 0, _PICTURE_, _PICTURE_, {60, 80, 60, 255}));
            asArt.push_back(Outline(x, 0, _PICTURE_, _PICTURE_, 1, dark));
            if (bFort)
            {
                // The level is simply the count of fortresses met so far, so they have to be
                // listed from the weakest up.
                ++iFortLevel;
                asArt.push_back(Rect(x + 6, 12, 20, 16, wall));
                // One battlement per level, 4 wide at a step of 6: level 3 has them at x + 6, x +
                // 12 and x + 18. The cap of 4 keeps them within the picture, as the fourth already
                // ends at x + 28.
                for (int k = 0; k < std::min(iFortLevel, 4); ++k)
                    asArt.push_back(Rect(x + 6 + k * 6, 6, 4, 6, wall));
                asArt.push_back(Rect(x + 13, 20, 6, 8, dark));
                continue;
            }
            asArt.push_back(Triangle(x + 4, 14, x + 16, 4, x + 28, 14, roof));
            asArt.push_back(Rect(x + 6, 14, 20, 14, wall));
            asArt.push_back(Rect(x + 13, 20, 6, 8, dark));
            if (bManufactory)
            {
                asArt.push_back(Rect(x + 22, 2, 4, 10, dark));
                asArt.push_back(Disc(x + 24, 2, 2, {200, 200, 200, 255}));
            }
            else
            {
                // The ordinary buildings told apart by the colour of their flag.
                const std::array<int, 4> flag = {static_cast<int>(60 + 30 * i) % 256, static_cast<int>(200 - 25 * i) % 256,
                                                 static_cast<int>(90 + 50 * i) % 256, 255};
                // The pole runs down to y 6, past the roof's peak at y 4, so that it joins the
                // roof instead of floating above it.
                asArt.push_back(Rect(x + 16, 0, 1, 6, dark));
                asArt.push_back(Rect(x + 17, 0, 5, 3, flag));
            }
        }
        // Declared with the rounded frame count, the same one the strip's width was made from, so
        // each frame is exactly _PICTURE_ wide.
        sprite("GFX_building_" + _asCultures[iCulture], sFile, iFrames);
    }

    // The overlay's marks: 1 no technology, 2 built, 3 under way, 4 none.
    asArt.push_back("texture buildingoverlay.tga 128 32");
    // The frames are 32 wide, so the offsets 0, 32 and 64 below lead to the first, second and
    // third. Nothing is drawn from 96 on: the fourth frame stays empty on purpose, for a building
    // that needs no mark.
    asArt.push_back(Outline(0, 0, 32, 32, 3, {200, 40, 40, 255}));
    asArt.push_back(Rect(4, 14, 24, 4, {200, 40, 40, 255}));
    asArt.push_back(Disc(32 + 24, 24, 6, {40, 170, 60, 255}));
    asArt.push_back(Rect(32 + 21, 23, 6, 2, {240, 240, 240, 255}));
    for (int k = 0; k < 4; ++k)
        asArt.push_back(Rect(64 + k * 8, 26, 4, 6, {230, 180, 40, 255}));
    sprite("GFX_building_overlay", "buildingoverlay.tga", 4);

    // The categories: infantry, cavalry, artillery, then the four kinds of ship.
    asArt.push_back("texture unitcategories.tga 256 32");
    // The two colours are for the category plates and marks; light is used again for the digits
    // and the cart further down.
    const std::array<int, 4> field = {48, 60, 84, 255};
    const std::array<int, 4> light = {230, 220, 190, 255};
    for (int i = 0; i < 7; ++i)
    {
        const int x = i * 32;
        asArt.push_back(Rect(x + 2, 2, 28, 28, field));
        asArt.push_back(Outline(x + 2, 2, 28, 28, 1, light));
    }
    asArt.push_back(Disc(16, 10, 4, light));
    asArt.push_back(Rect(13, 14, 6, 12, light));
    asArt.push_back(Rect(32 + 8, 14, 16, 6, light));
    asArt.push_back(Disc(32 + 22, 11, 4, light));
    asArt.push_back(Rect(32 + 9, 20, 2, 6, light));
    asArt.push_back(Rect(32 + 21, 20, 2, 6, light));
    asArt.push_back(Rect(64 + 8, 12, 16, 5, light));
    asArt.push_back(Disc(64 + 12, 22, 4, light));
    for (int i = 3; i < 7; ++i)
    {
        const int x = i * 32;
        // The mast shrinks by 4 from one ship to the next: 24, 20, 16 and 12. Its top is at 26 -
        // iMast, so 2, 6, 10 and 14, and its length is iMast - 6, so each one ends at y 20, on the
        // deck of the hull.
        const int iMast = 24 - (i - 3) * 4;
        asArt.push_back(Triangle(x + 5, 20, x + 27, 20, x + 22, 26, light));
        asArt.push_back(Rect(x + 15, 26 - iMast, 2, iMast - 6, light));
        // The third ship goes without a sail, which tells it from its neighbours by more than the
        // height of the mast.
        if (i != 5)
            asArt.push_back(Triangle(x + 17, 26 - iMast, x + 17, 18, x + 25, 18, light));
    }
    // Eight frames are declared though seven are drawn: the picture is 256 wide, so frames of 32
    // make eight, and the last one is empty.
    sprite("GFX_unit_category", "unitcategories.tga", 8);

    // Frame k shows k - 1.
    asArt.push_back("texture valuedigits.tga 256 16");
    // The cells are 16 wide in a picture of 256, so _VALUES_ has to be 16 for the declared frames
    // to fall on the cells.
    for (int i = 0; i < _VALUES_; ++i)
    {
        const int x = i * 16;
        asArt.push_back(Rect(x + 1, 1, 14, 14, {30, 34, 44, 255}));
        if (i < 10)
            Digit(asArt, i, x + 5, 3, light);
        else
        {
            // Two digits, each 6 wide, fill x + 1 to x + 14 with a gap of 2 between them: 12 is
            // drawn as a 1 at x + 1 and a 2 at x + 8. The split holds up to 19, since the first
            // digit is fixed at 1.
            Digit(asArt, 1, x + 1, 3, light);
            Digit(asArt, i - 10, x + 8, 3, light);
        }
    }
    sprite("GFX_value_digits", "valuedigits.tga", _VALUES_);

    asArt.push_back("texture merchantenroute.tga 16 16");
    asArt.push_back(Rect(2, 6, 12, 6, {150, 110, 60, 255}));
    asArt.push_back(Disc(5, 13, 2, dark));
    asArt.push_back(Disc(11, 13, 2, dark));
    asArt.push_back(Rect(4, 2, 8, 4, light));
    sprite("GFX_merchant_en_route", "merchantenroute.tga", 1);

    asArt.push_back("texture colonysea.tga 32 16");
    // Three short waves, with the middle one set 4 lower: at (2, 4), (12, 8) and (22, 4).
    for (int k = 0; k < 3; ++k)
        asArt.push_back(Rect(2 + k * 10, 4 + (k % 2) * 4, 8, 3, {70, 130, 210, 255}));
    sprite("GFX_colony_sea", "colonysea.tga", 1);

    // The native peoples by their number, a figure in a colour each.
    asArt.push_back("texture nativekinds.tga 256 32");
    for (int i = 0; i < 8; ++i)
    {
        const int x = i * 32;
        // The remainders keep each channel in its own band, red 140 to 239, green 90 to 169 and
        // blue 50 to 109, so the colours differ yet stay brownish and inside the range of a byte.
        // Figure 3 gets 151, 159 and 83.
        const std::array<int, 4> skin = {140 + (i * 37) % 100, 90 + (i * 23) % 80, 50 + (i * 51) % 60, 255};
        asArt.push_back(Disc(x + 16, 9, 5, skin));
        asArt.push_back(Triangle(x + 8, 28, x + 16, 14, x + 24, 28, skin));
    }
    sprite("GFX_native_kinds", "nativekinds.tga", 8);
    // The colonisation window's plate: the standard window background at its size, so the
    // panel's page under it does not show through.
    gfx << "\tcorneredTileSpriteType = {\n\t\tname = \"GFX_colonize_background\"\n"
           "\t\ttextureFile = \"gfx/interface/windowbackground.tga\"\n\t\tborderSize = { x = 16 y = 16 }\n"
           "\t\tsize = { x = "
        << PAGE_WIDTH << " y = " << PAGE_HEIGHT << " }\n\t}\n";
    // Closes spriteTypes. Further sprites have to be declared before this point, or they land
    // outside the block.
    gfx << "}\n";

    CInterfaceArtBuilder art;
    // The art builder takes the lines of all pictures at once, so this comes after the last shape
    // has been added. The second argument is the name given to this set of lines.
    art.Read(asArt, "province pages");
    art.Write(gameDir);
    const fs::path folder = gameDir / "interface";
    // Does nothing when the folder is already there, so the generator can be run again over an
    // existing game folder.
    fs::create_directories(folder);
    std::ofstream file(folder / "provincepages.gfx", std::ios::binary);
    file << gfx.str();
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "provincepages.gfx").string());
}
