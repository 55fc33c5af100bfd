#include "ingameinterfacebuilder.h"

#include "domesticinterfacebuilder.h"
#include "domesticpagesbuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "diplomacyinterfacebuilder.h"
#include "buttoniconbuilder.h"
#include "guiwriters.h"
#include "provincepagesbuilder.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    // A square face of four frames (normal, pressed, over, disabled) with the picture of its name.
    std::string Button(const std::string& sName, int iX, int iY)
    {
        return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"" + ButtonIcons::Sprite(sName) + "\" " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // A button type given a tooltip box of the type and its two texts (shown after half a
    // second, and the delayed one after two).
    std::string WithTooltip(std::string sButton, const std::string& sBoxType, const std::string& sText,
                            const std::string& sDelayedText)
    {
        const std::string sNone = "tooltip = \"NOTOOLTIP\"";
        const std::size_t iAt = sButton.find(sNone);
        if (iAt != std::string::npos)
            sButton.replace(iAt, sNone.size(), "tooltip = \"" + sBoxType + "\" tooltipText = \"" + sText
                                                   + "\" delayedTooltipText = \"" + sDelayedText + "\"");
        return sButton;
    }
    // A window's plate, named by the window's "background", so that its text reads over the map.
    std::string Plate(const std::string& sName, int iWidth, int iHeight)
    {
        return "background = \"" + sName + "\" guiButtonType = { name = \"" + sName
               + "\" quadTextureSprite = \"GFX_standard_window_background\" " + Pos(0, 0) + " " + Size(iWidth, iHeight)
               + " tooltip = \"NOTOOLTIP\" }";
    }
    // A domestic tab's button, named in its own box by the heading it opens.
    std::string Tab(const std::string& sName, int iX, const std::string& sHeading)
    {
        return WithTooltip(Button(sName, iX, 8), "ToolTip", sHeading, sHeading);
    }
    std::string Text(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText = "")
    {
        std::string s = "textBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(iX, iY)
                        + " maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = left";
        if (!sText.empty())
            s += " text = \"" + sText + "\"";
        return s + " }";
    }
    std::string Icon(const std::string& sName, int iX, int iY, int iFrame,
                     const std::string& sSprite = "GFX_standard_icons")
    {
        return "iconType = { name = \"" + sName + "\" spriteType = \"" + sSprite + "\" " + Pos(iX, iY)
               + " frame = " + std::to_string(iFrame) + " }";
    }

    std::string InstantText(const std::string& sName, int iX, int iY, int iWidth)
    {
        return "instantTextBoxType = { name = \"" + sName + "\" font = \"Main_14\" " + Pos(iX, iY)
               + " maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = left }";
    }
    // A face with a caption that the game writes (the caption starts empty).
    // A text button; its caption until the screen sets its own (a text sprite needs one to
    // know its font).
    std::string CaptionButton(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText)
    {
        return "guiButtonType = { name = \"" + sName + "\" quadTextureSprite = \"GFX_standard_button_text\" "
               "buttonFont = \"Main_14\" buttonText = \"" + sText + "\" " + Pos(iX, iY) + " " + Size(iWidth, 24)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }

    // A window with its children, indented by the depth.
    void Window(std::ostringstream& out, int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                const std::vector<std::string>& asChildren, const std::vector<std::string>& asWindows = {})
    {
        const std::string sIndent(static_cast<size_t>(iDepth), '\t');
        out << sIndent << "windowType = {\n";
        out << sIndent << "\tname = \"" << sName << "\"\n";
        out << sIndent << "\t" << Pos(iX, iY) << "\n";
        out << sIndent << "\t" << Size(iWidth, iHeight) << "\n";
        // No background: the windows keep the map in view around their buttons.
        out << sIndent << "\tmoveable = 0\n";
        for (const std::string& sChild : asChildren)
            out << sIndent << "\t" << sChild << "\n";
        for (const std::string& sWindow : asWindows)
            out << sWindow;
        out << sIndent << "}\n";
    }

    std::string Nested(const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                       const std::vector<std::string>& asChildren)
    {
        std::ostringstream out;
        Window(out, 2, sName, iX, iY, iWidth, iHeight, asChildren);
        return out.str();
    }
}

void CInGameInterfaceBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The in-game screen's windows, written by the world generator. Positions are for a\n"
           "# 1024 x 768 screen; the middle stays free for the map.\n"
           "guiTypes = {\n";

    // The top bar: the shield and the name, treasury and manpower, stability and the five
    // envoy pools (an icon each, which blinks on a change; the treasury's and the manpower's
    // only explain), the date and the speed controls.
    {
        std::vector<std::string> asTopBar = {
            Icon("topbar_bg", 0, 0, 1, "GFX_topbar_bg"),
            "guiButtonType = { name = \"player_shield\" quadTextureSprite = \"GFX_shield\" " + Pos(4, 0)
                + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }",
            Text("PlayerNationText", 72, 10, 132), Icon("icon_gold", 206, 4, 1, "GFX_topbar_gold"),
            Text("text_gold", 238, 10, 50), Icon("icon_manpower", 290, 4, 1, "GFX_topbar_manpower"),
            Text("text_manpower", 322, 10, 58)};
        const char* const apEnvoys[6][3] = {{"icon_stability", "text_stability", "stability"},
                                            {"icon_settler", "text_settlers", "settler"},
                                            {"icon_merchant", "text_merchants", "merchant"},
                                            {"icon_missionary", "text_missionaries", "missionary"},
                                            {"icon_spy", "text_spies", "spy"},
                                            {"icon_diplomat", "text_diplomats", "diplomat"}};
        for (int i = 0; i < 6; ++i)
        {
            asTopBar.push_back(Icon(apEnvoys[i][0], 382 + i * 56, 4, 1, std::string("GFX_topbar_") + apEnvoys[i][2]));
            asTopBar.push_back(Text(apEnvoys[i][1], 414 + i * 56, 10, 24));
        }
        asTopBar.push_back(Icon("speed_indicator", 988, 4, 1, "GFX_speed_indicator"));
        // The longest date ("Wednesday 28, September 1453") takes 232 pixels: the bar keeps the
        // indicator of the speed beside it and the speed buttons go under it, left of the
        // outliner's button.
        asTopBar.push_back(Text("DateText", 726, 10, 258));
        // The speed buttons explain themselves where they work; a multiplayer client's are
        // disabled, which hides these boxes, and the screen's own tooltip says why.
        asTopBar.push_back(WithTooltip(Button("button_speeddown", 880, 44), "ToolTip", "SPEED_DOWN_TIP",
                                       "SPEED_DOWN_TIP_DELAYED"));
        asTopBar.push_back(WithTooltip(Button("button_pause", 916, 44), "ToolTip", "PAUSE_BUTTON_TIP",
                                       "PAUSE_BUTTON_TIP_DELAYED"));
        asTopBar.push_back(WithTooltip(Button("button_speedup", 952, 44), "ToolTip", "SPEED_UP_TIP",
                                       "SPEED_UP_TIP_DELAYED"));
        // Nothing else tells a player that a right click chooses what the outliner lists.
        asTopBar.push_back(WithTooltip(Button("button_outliner", 988, 44), "ToolTip", "OUTLINER_BUTTON_TIP",
                                       "OUTLINER_BUTTON_TIP_DELAYED"));
        Window(out, 1, "topbar", 0, 0, 1024, 40, asTopBar);
    }

    std::vector<std::string> asMenuBar = {Button("menu_button", 8, 8),  Button("ledger_button", 44, 8),
                                          Button("hre_button", 80, 8),  Button("vatican_button", 116, 8),
                                          Button("button_home", 152, 8), Button("button_goto", 188, 8),
                                          Button("zoom_in", 224, 8),    Button("zoom_out", 260, 8),
                                          WithTooltip(Button("OPENbutton", 296, 8), "ToolTip", "MESSAGELOG_BUTTON_TIP",
                                                      "MESSAGELOG_BUTTON_TIP"),
                                          Text("mapmode_name", 8, 84, 200),
                                          // The chat's shown lines, above the map under the row of
                                          // alert icons, between the selected units and the outliner.
                                          "listBoxType = { name = \"chat_list\" " + Pos(-188, -568) + " " + Size(360, 200)
                                              + " borderSize = { x = 0 y = 0 } spacing = 0 }"};
    for (int i = 1; i <= 6; ++i)
        asMenuBar.push_back(Button("mapmode_" + std::to_string(i), 8 + (i - 1) * 36, 46));
    Window(out, 1, "menubar", 624, 648, 400, 120, asMenuBar,
           {Nested("messagelog_window", -400, -40, 400, 160,
                   {Plate("messagelog_bg", 400, 160), Button("closebutton", 364, 4),
                    // The rows are "logtext" windows of messages.gui.
                    "listBoxType = { name = \"messagelog\" " + Pos(4, 36) + " " + Size(392, 120)
                        + " borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 0 }"}),
            Nested("chat_window", -400, -40, 400, 160,
                   {Plate("chat_bg", 400, 160), Button("closebutton", 364, 4), WithTooltip(Button("allies", 8, 124), "ToolTip", "CHAT_ALLIES_TIP", "CHAT_ALLIES_TIP"),
                    WithTooltip(Button("enemies", 44, 124), "ToolTip", "CHAT_ENEMIES_TIP", "CHAT_ENEMIES_TIP"),
                    WithTooltip(Button("all", 80, 124), "ToolTip", "CHAT_ALL_TIP", "CHAT_ALL_TIP"),
                    "editBoxType = { name = \"chat_message\" textureFile = \"gfx/interface/editbox.tga\" font = "
                    "\"Main_14\" borderSize = { x = 4 y = 0 } " + Pos(8, 94) + " " + Size(384, 24)
                        + " orientation = \"UPPER_LEFT\" }"})});

    // The domestic panel: its background, the seven tab buttons and the heading; each tab's
    // page is a window of its own over the panel's body, empty until its contents exist.
    Window(out, 1, "domesticpanel", 256, 120, 512, 512,
           {Icon("domesticpanel_bg", 0, 0, 1, "GFX_domesticpanel_bg"), Tab("tab_overview", 8, "HEADER_OVERVIEW"),
            Tab("tab_policies", 44, "HEADER_POLICIES"), Tab("tab_economy", 80, "HEADER_ECONOMY"),
            Tab("tab_court", 116, "HEADER_COURT"), Tab("tab_military", 152, "HEADER_MILITARY"),
            Tab("tab_religion", 188, "HEADER_RELIGION"), Tab("tab_leaders", 224, "HEADER_LEADER"),
            Text("domestictext_menuname", 272, 14, 232)});
    // The overview, court and leaders tabs are the domestic builder's; the policies, economy
    // and military tabs the domestic pages builder's; the religion tab the country windows'.

    Window(out, 1, "multi_unitpanel", 0, 408, 240, 200,
           {Text("desc", 8, 128, 224), Button("mergebutton", 8, 160), Button("reorganizebutton", 44, 160)});
    Window(out, 1, "diplomessageicons_window", 0, 728, 240, 40, {});
    Window(out, 1, "endgame_dialog", 312, 284, 400, 200,
           {Plate("endgame_bg", 400, 200), Text("headline", 16, 16, 368), Text("bodytext", 16, 56, 368),
            Button("quit_button", 184, 150)});

    // The message settings popup of one message type: its title, where its messages appear
    // (log, popup, map text), OK and Cancel; placed by its opener.
    out << "\twindowType = {\n\t\tname = \"MessageSettingWindow\"\n\t\t" << Pos(0, 0) << "\n\t\t" << Size(240, 200)
        << "\n\t\tbackground = \"msgset_bg\"\n\t\tmoveable = 1\n"
        << "\t\tguiButtonType = { name = \"msgset_bg\" quadTextureSprite = \"GFX_standard_window_background\" "
        << Pos(0, 0) << " tooltip = \"NOTOOLTIP\" }\n"
        << "\t\tinstantTextBoxType = { name = \"title_text\" font = \"Main_14\" " << Pos(16, 14)
        << " maxWidth = 208 maxHeight = 20 format = centre }\n";
    const char* const apSettings[3][2] = {{"log_button", "MSGSET_LOG"}, {"popup_button", "MSGSET_POPUP"},
                                          {"onmap_button", "MSGSET_ONMAP"}};
    for (int i = 0; i < 3; ++i)
        out << "\t\tcheckboxType = { name = \"" << apSettings[i][0]
            << "\" quadTextureSprite = \"GFX_standard_checkbox\" " << Pos(24, 48 + i * 36) << " }\n"
            << "\t\t" << Text(std::string(apSettings[i][0]) + "_label", 64, 54 + i * 36, 150, apSettings[i][1]) << "\n";
    for (const auto& [pName, pText, iX] : {std::tuple<const char*, const char*, int>{"ok_button", "OK", 16},
                                           std::tuple<const char*, const char*, int>{"cancel_button", "CANCEL", 124}})
        out << "\t\tguiButtonType = { name = \"" << pName
            << "\" quadTextureSprite = \"GFX_standard_button_text\" buttonFont = \"Main_14\" buttonText = \"" << pText
            << "\" " << Pos(iX, 156) << " " << Size(100, 32) << " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }\n";
    out << "\t}\n";

    // The province panel over the lower-left corner: the name, the town's view, the
    // information page with its missionary box, and the pages and side windows the panel
    // switches to (empty plates until their contents exist). Labels carry tooltips only.
    {
        std::vector<std::string> asInfo = {
            Text("provincetext_generalinfo", 8, 0, 150), Text("provincetext_growth", 170, 0, 78),
            Icon("resource_icon", 8, 22, 0, "GFX_province_icons"),
            Text("provincetext_resource_label", 28, 20, 60, "PV_GOODS"),
            Text("provincetext_resource_price_label", 96, 20, 50, "PV_PRICE"),
            Text("provincetext_resource_price_value", 150, 20, 40),
            Text("provincetext_resource_trade_value", 196, 20, 52),
            Text("provincetext_resource_units", 28, 38, 200),
            Icon("province_religion_icon", 8, 58, 0, "GFX_province_icons"),
            Text("provincetext_culture_label", 28, 56, 68, "PV_CULTURE"), Text("provincetext_culture_value", 100, 56, 148),
            Text("provincetext_capital_label", 8, 74, 88, "PV_CAPITAL"), Text("provincetext_capital_value", 100, 74, 148),
            Text("provincetext_centeroftrade_label", 8, 94, 92, "PV_COT"),
            CaptionButton("Center_of_trade_button", 100, 92, 148, "PV_COT"),
            Text("provincetext_tax_label", 8, 120, 88, "PV_TAX"), Text("provincetext_tax_value", 100, 120, 60),
            Text("provincetext_production_label", 8, 138, 88, "PV_PRODUCTION"),
            Text("provincetext_production_value", 100, 138, 60),
            Text("provincetext_totalincome_label", 8, 156, 88, "PV_TOTALINCOME"),
            Text("provincetext_totalincome_value", 100, 156, 60),
            Text("provincetext_manpower_label", 8, 174, 88, "PV_MANPOWER"), Text("provincetext_manpower_value", 100, 174, 60),
            Text("provincetext_garrison_label", 8, 192, 88, "PV_GARRISON"), Text("provincetext_garrison_value", 100, 192, 40),
            Text("provincetext_fortification_value", 150, 192, 40),
            Text("provincetext_supplylimit_label", 8, 210, 88, "PV_SUPPLY"), Text("provincetext_supplylimit_value", 100, 210, 40),
            Text("provincetext_maxattrition_label", 8, 228, 88, "PV_ATTRITION"),
            Text("provincetext_maxattrition_value", 100, 228, 40),
            Text("provincetext_revoltrisk_label", 8, 246, 88, "PV_REVOLTRISK"),
            Text("provincetext_revoltrisk_value", 100, 246, 60),
            Icon("siege_indicator", 168, 120, 1), Text("siege_text", 8, 266, 240),
            Icon("strait_indicator", 206, 120, 2),
            Button("build_building_button", 168, 156), Button("build_landunit_button", 168, 192),
            Button("build_navy_button", 206, 192)};
        std::vector<std::string> asPanel = {
            Icon("provincepanel_bg", 0, 0, 0, "GFX_provincepanel_bg"),
            // In the town's frame where no town is staged (a foreign or unowned province).
            Icon("city_backdrop", 18, 34, 0, "GFX_city_backdrop"), Text("provincetext_provincename", 16, 8, 190),
            Button("closebutton", 214, 2),
            "threeDguiType = { name = \"city_gfx_view\" " + Pos(18, 34) + " " + Size(220, 100) + " }"};
        std::ostringstream info;
        {
            std::ostringstream missionary;
            Window(missionary, 3, "send_missionary_window", 0, 326, 256, 40,
                   {Button("send_envoy_button", 8, 4), InstantText("missionary_cost", 48, 10, 50),
                    InstantText("missionary_successchance", 104, 10, 64), InstantText("missionary_days", 172, 10, 80)});
            Window(info, 2, "province_info_window", 0, 140, 256, 368, asInfo, {missionary.str()});
        }
        Window(out, 1, "provincepanel", 0, 216, 256, 512, asPanel,
               {info.str(),
                CProvincePagesBuilder::PanelPages(),
                DiplomacyInterface::PanelWindows(2),
                Nested("building_info_window", 0, 140, 256, 368,
                       {Text("name", 16, 16, 224), Text("effect", 16, 48, 224), Text("build_year", 16, 80, 224)})});
        out << CProvincePagesBuilder::TopLevelTypes();
        out << DiplomacyInterface::Types(1);
    }
    out << "\t" << "positionType = { name = \"province_modifier_start\" " << Pos(8, 288) << " }\n";
    out << "\t" << "positionType = { name = \"province_modifier_offset\" " << Pos(20, 0) << " }\n";
    out << "\t" << "positionType = { name = \"core_pos\" " << Pos(8, 308) << " }\n";
    out << "\t" << Icon("province_modifier", 0, 0, 0, "GFX_province_icons") << "\n";
    // Below the row of alert icons, which starts at (320, 44).
    out << "\t" << Text("PauseText", 472, 92, 120, "INGAME_PAUSED") << "\n";
    out << "\t" << Text("PauseText_2", 472, 112, 200) << "\n";
    out << "\t" << Icon("pause_bg", 456, 84, 2) << "\n";
    out << "\t" << "iconType = { name = \"minimap_bg\" spriteType = \"GFX_minimap_bg\" " << Pos(764, 516) << " }\n";
    out << "\t" << "iconType = { name = \"minimap_pic\" spriteType = \"GFX_minimap\" " << Pos(764, 516) << " }\n";
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    fs::create_directories(folder);
    std::ofstream file(folder / "ingame.gui", std::ios::binary);
    file << out.str();
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "ingame.gui").string());
    CDomesticInterfaceBuilder().Write(gameDir);
    CDomesticPagesBuilder().Write(gameDir);
}
