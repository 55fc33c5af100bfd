/*
 * Puts the cheat console and four tutorial windows together as text and writes them to one
 * interface file. The small helpers each return one element as a string; Window wraps a list of
 * them in a window with its plate. Write gathers everything in memory first and touches the disk
 * only at the end.
 */
#include "tutorialinterfacebuilder.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
    std::string Text(const std::string& sName, int iX, int iY, int iWidth, int iHeight)
    {
        return "textBoxType = { name = " + Quoted(sName) + " font = \"Main_14\" " + Pos(iX, iY) + " maxWidth = "
               + std::to_string(iWidth) + " maxHeight = " + std::to_string(iHeight) + " format = left text = \"\" }";
    }
    // The size is fixed, so a button at x 274 ends at 384, level with the right edge of the texts
    // (16 + 368).
    std::string Button(const std::string& sName, const std::string& sText, int iX, int iY)
    {
        return "guiButtonType = { name = " + Quoted(sName) + " quadTextureSprite = \"GFX_standard_button_text\" "
               "buttonFont = \"Main_14\" buttonText = " + Quoted(sText) + " " + Pos(iX, iY) + " " + Size(110, 28)
               + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }";
    }

    // A window on its plate, the plate being its background element.
    std::string Window(const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                       const std::vector<std::string>& asChildren)
    {
        // The background entry finds the plate by its name, so both places must build the same
        // string. The plate takes the window's full size.
        std::ostringstream out;
        out << "\twindowType = {\n\t\tname = " << Quoted(sName) << "\n\t\t" << Pos(iX, iY) << "\n\t\t"
            << Size(iWidth, iHeight) << "\n\t\tmoveable = 0\n\t\tbackground = " << Quoted(sName + "_plate")
            << "\n\t\tguiButtonType = { name = " << Quoted(sName + "_plate")
            << " quadTextureSprite = \"GFX_standard_window_background\" " << Pos(0, 0) << " " << Size(iWidth, iHeight)
            << " tooltip = \"NOTOOLTIP\" }\n";
        for (const std::string& sChild : asChildren)
            out << "\t\t" << sChild << "\n";
        out << "\t}\n";
        return out.str();
    }
}

void CTutorialInterfaceBuilder::Write(const fs::path& gameDir) const
{
    std::ostringstream out;
    out << "# The cheat console and the tutorial's windows, written by the world generator.\n"
           "# Positions are for a 1024 x 768 screen.\n"
           "guiTypes = {\n";
    // The console across the top of the map: ten lines, the input line under them.
    out << "\tlistBoxType = { name = \"console_list\" " << Pos(220, 80) << " " << Size(584, 200)
        << " borderSize = { x = 4 y = 4 } scrollbarType = \"standardScrollbar\" spacing = 1 orientation = \"UPPER_LEFT\" }\n";
    // The input line is as wide as the list and starts 4 below its end (80 + 200 = 280). Both are
    // centred: 220 is left free on either side of 584.
    out << "\teditBoxType = { name = \"console_edit\" textureFile = \"gfx/interface/editbox.tga\" font = \"Main_14\" "
           "borderSize = { x = 4 y = 0 } " << Pos(220, 284) << " " << Size(584, 24) << " orientation = \"UPPER_LEFT\" }\n";
    // A row is the list's width less its two borders, 584 - 8 = 576. Ten rows of 18 with a spacing
    // of 1 fit into the 192 left between the borders.
    out << "\tinstantTextBoxType = { name = \"ChatMemberText\" font = \"Main_14\" " << Pos(0, 0)
        << " maxWidth = 576 maxHeight = 18 format = left text = \"\" }\n";

    // Right edge at 1012, lower edge at 700; the task and completion windows end on the same
    // lines.
    out << Window("tutorial_window", 612, 440, 400, 260,
                  {Text("Text1", 16, 14, 368, 70), Text("Text2", 16, 88, 368, 70), Text("Text3", 16, 162, 368, 50),
                   Button("NextButton", "TUTORIAL_NEXT", 274, 220)});
    // The button to go on has the same name as in the other windows but carries the skip text
    // here.
    out << Window("tutorial_task", 612, 520, 400, 180,
                  {Text("Text1", 16, 14, 368, 120), Button("HintButton", "TUTORIAL_HINT", 16, 140),
                   Button("NextButton", "TUTORIAL_SKIP", 274, 140)});
    // Ends at 510, so it stands 10 clear above the task window at 520 and the two do not overlap.
    out << Window("tutorial_hint", 612, 330, 400, 180,
                  {Text("Text1", 16, 14, 368, 120), Button("CloseButton", "TUTORIAL_CLOSE", 274, 140)});
    // Same place and size as the task window.
    out << Window("tutorial_done", 612, 520, 400, 180,
                  {Text("Text1", 16, 14, 368, 120), Button("NextButton", "TUTORIAL_NEXT", 274, 140)});
    out << "}\n";

    const fs::path folder = gameDir / "interface";
    fs::create_directories(folder);
    // Binary mode keeps the line ends as written on every platform. A failed open leaves the
    // stream failed, so the one check after writing covers that too.
    std::ofstream file(folder / "tutorial.gui", std::ios::binary);
    file << out.str();
    if (!file)
        WorldFiles::Fail("cannot write " + (folder / "tutorial.gui").string());
}
