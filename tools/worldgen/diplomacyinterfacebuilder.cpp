/*
 * Composes interface script as plain strings and returns it; nothing is written to disk here. The
 * small helpers each give the text of one element, and Window puts a list of such elements into a
 * window on the stream. PanelWindows makes the two windows that are nested in the panel, while
 * Types makes the templates that fill their lists, so a change to a list's width in one has to be
 * matched by the row widths in the other.
 */
#include "diplomacyinterfacebuilder.h"

#include <sstream>
#include <vector>

#include "buttoniconbuilder.h"
#include "guiwriters.h"

namespace
{
    // The text field is left out altogether when sText is empty. The height is a parameter because
    // the spy window's title takes 40, room for more than the usual 20.
    std::string TextBox(const std::string& sName, int iX, int iY, int iWidth, int iHeight = 20, const std::string& sText = "")
    {
        return "textBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = " + std::to_string(iHeight) + " format = left"
               + (sText.empty() ? "" : " text = " + Quoted(sText)) + " }";
    }
    std::string InstantBox(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText = "")
    {
        return "instantTextBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY)
               + " maxWidth = " + std::to_string(iWidth) + " maxHeight = 20 format = left"
               + (sText.empty() ? "" : " text = " + Quoted(sText)) + " }";
    }
    std::string IconOf(const std::string& sName, const std::string& sSprite, int iX, int iY, int iFrame = 0)
    {
        return "iconType = { name = " + Quoted(sName) + " spriteType = " + Quoted(sSprite) + " " + Pos(iX, iY)
               + " frame = " + std::to_string(iFrame) + " }";
    }
    // The sprite is looked up by the button's own name, so renaming a button here also asks
    // ButtonIcons for another sprite.
    std::string SquareButton(const std::string& sName, int iX, int iY)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " quadTextureSprite = " + Quoted(ButtonIcons::Sprite(sName)) + " " + Pos(iX, iY)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }";
    }
    // Its caption is the game's; the type's text until then (a text sprite needs one for its font).
    std::string Captioned(const std::string& sName, int iX, int iY, int iWidth, const std::string& sText)
    {
        // The height is fixed at 24, which the rows holding such a button must allow for: they are
        // 24 and 26 high.
        return "guiButtonType = { name = " + Quoted(sName) + " quadTextureSprite = \"GFX_standard_button_text\" "
               "buttonFont = \"Main_14\" buttonText = " + Quoted(sText) + " " + Pos(iX, iY) + " " + Size(iWidth, 24)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }
    std::string List(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "listBoxType = { name = " + Quoted(sName) + " " + Pos(iX, iY) + " " + Size(iWidth, iHeight)
               + " borderSize = { x = 2 y = 2 } scrollbarType = \"standardScrollbar\" spacing = 2 orientation = \"UPPER_LEFT\" }";
    }

}

// Element positions count from their own window's corner. In "diplomacy" the status list runs from
// y 218 to 290, the action list from 294 to 464, and the spy button starts at 470, so making one
// taller means moving what is below it. The lists end at x 234 and 232 of 256, which is the room
// meant for the scroll bars.
std::string DiplomacyInterface::PanelWindows(int iDepth)
{
    std::ostringstream out;
    // Beside the panel, as tall as it. The idea icons are placed by "foreign_idea_start".
    Window(out, iDepth, "diplomacy", 256, 0, 256, 512,
           {IconOf("countryshield", "GFX_shield", 12, 12), TextBox("label_nation", 84, 14, 160),
            TextBox("label_fog", 84, 34, 160), TextBox("label_relation", 84, 54, 110),
            TextBox("label_relation_value", 196, 54, 48), TextBox("label_reputation", 12, 82, 232),
            IconOf("religion_icon", "GFX_province_icons", 12, 106), TextBox("value_stability", 34, 104, 40),
            TextBox("value_rank", 80, 104, 50), TextBox("value_prestige", 136, 104, 60),
            TextBox("label_ruler", 12, 126, 232), IconOf("administration_stars", "GFX_setup_rating", 12, 150),
            IconOf("diplomacy_stars", "GFX_setup_rating", 52, 150), IconOf("warfare_stars", "GFX_setup_rating", 92, 150),
            TextBox("label_culture", 136, 148, 108), IconOf("advisor_1", "GFX_province_icons", 12, 174),
            IconOf("advisor_2", "GFX_province_icons", 32, 174), IconOf("advisor_3", "GFX_province_icons", 52, 174),
            TextBox("land_tech", 80, 172, 80), TextBox("Naval_tech", 164, 172, 80),
            List("label_diplostatus_list", 10, 218, 224, 72), List("diploaction_list", 10, 294, 224, 170),
            SquareButton("send_spy_button", 12, 470)},
           true);
    // The lists leave room for their scroll bars inside the plates.
    // In the place of the information page, on the panel's plate.
    Window(out, iDepth, "spies", 0, 140, 256, 368,
           {TextBox("label_sendspyto", 8, 4, 176, 40), IconOf("countryshield", "GFX_shield", 188, 0),
            List("spies_action_list", 4, 68, 228, 224), SquareButton("back_button", 8, 300)},
           false);
    return out.str();
}

// The templates stand at 0, 0 and are sized to their lists: an action row is 216 wide in a list of
// 224, a mission row 220 in one of 228. The mission row is filled to its edge, with the chance
// running from 188 to 220.
std::string DiplomacyInterface::Types(int iDepth)
{
    std::ostringstream out;
    // Needed only for the lines written straight to the stream below; Window indents by the depth
    // itself. The depth must not be negative, since it becomes an unsigned count.
    const std::string sIndent(static_cast<std::size_t>(iDepth), '\t');
    // One line of the diplomatic status list (the view writes every row's text).
    Window(out, iDepth, "domestic_entry", 0, 0, 180, 18, {InstantBox("text", 0, 0, 180, "DIPLOSTATUS")}, false);
    // An action of the diplomacy view's list.
    Window(out, iDepth, "diploactionentry", 0, 0, 216, 24, {Captioned("button_diploaction", 0, 0, 212, "DIPLOACTION")},
           false);
    // A spy mission: its name, a banner, its cost and its chance.
    Window(out, iDepth, "actionentry", 0, 0, 220, 26,
           {IconOf("banner", "GFX_province_icons", 0, 5), Captioned("button_diploaction", 20, 0, 120, "SPYACTION"),
            TextBox("Cost", 144, 3, 40), TextBox("Chance", 188, 3, 32)},
           false);
    // A province the sell-province dialog offers.
    Window(out, iDepth, "sell_province_entry", 0, 0, 200, 30,
           {"checkboxType = { name = \"sell_prov_button\" quadTextureSprite = \"GFX_standard_checkbox\" " + Pos(0, 0)
                + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }",
            InstantBox("info_text", 36, 6, 160)},
           false);
    out << sIndent << IconOf("ideas_small", "GFX_province_icons", 0, 0) << "\n";
    out << sIndent << "positionType = { name = \"foreign_idea_start\" " << Pos(12, 196) << " }\n";
    // With this step added per icon, the tenth stands at x = 12 + 9 * 23 = 219, still within the
    // 256 of the "diplomacy" window. The row's y of 196 lies between the advisor icons at 174 and
    // the status list at 218.
    out << sIndent << "positionType = { name = \"foreign_idea_offset\" " << Pos(23, 0) << " }\n";
    return out.str();
}
