/*
 * Builds a GUI script as one string in memory and then writes it out in a single step. Small
 * helpers each return the text of one element; Window and Row wrap a body of such elements in a
 * block, and GuiText joins the blocks into one guiTypes list for Write to store. Element positions
 * count from the corner of their own window, while window positions count from the screen's.
 * Nothing checks the layout, so moving or resizing one element means redoing the sums for its
 * neighbours.
 */
#include "lobbyinterfacebuilder.h"

#include <fstream>
#include <string>

#include "guiwriters.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
// Name and text are pasted between quotes without escaping, so neither may hold a double quote.
// The callers pass either a text key such as LOBBY_LOGIN or plain words such as Ban.
std::string Button(const std::string& sName, const std::string& sText, int iX, int iY, int iW, int iH)
{
    return "\t\tguiButtonType = { name = \"" + sName +
           "\" quadTextureSprite = \"GFX_standard_button_text\" buttonFont = \"Main_14\" buttonText = \"" + sText + "\" " +
           Pos(iX, iY) + " " + Size(iW, iH) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }\n";
}

std::string Text(const std::string& sName, const std::string& sText, int iX, int iY, int iW, int iH,
                 const std::string& sFont = "Main_14")
{
    return "\t\ttextBoxType = { name = \"" + sName + "\" font = \"" + sFont + "\" " + Pos(iX, iY) +
           " maxWidth = " + std::to_string(iW) + " maxHeight = " + std::to_string(iH) + " format = left text = \"" +
           sText + "\" }\n";
}

// The height is fixed at 24. A 20 high label beside it is placed 4 lower so that both end on the
// same line: label at 56, box at 52, both down to 76.
std::string Edit(const std::string& sName, int iX, int iY, int iW)
{
    return "\t\teditBoxType = { name = \"" + sName +
           "\" textureFile = \"gfx/interface/editbox.tga\" font = \"Main_14\" borderSize = { x = 4 y = 0 } " + Pos(iX, iY) +
           " " + Size(iW, 24) + " orientation = \"UPPER_LEFT\" }\n";
}

std::string List(const std::string& sName, int iX, int iY, int iW, int iH, int iSpacing)
{
    return "\t\tlistBoxType = { name = \"" + sName + "\" " + Pos(iX, iY) + " " + Size(iW, iH) +
           " borderSize = { x = 4 y = 4 } scrollbarType = \"standardScrollbar\" spacing = " + std::to_string(iSpacing) +
           " orientation = \"UPPER_LEFT\" }\n";
}

// A window with the plain background; sBody holds its elements. The background draws its
// edges only where the window is at least as large as its texture (64 by 64): no window is
// smaller.
std::string Window(const std::string& sName, int iX, int iY, int iW, int iH, const std::string& sBody)
{
    // The background line refers to the button of the same name, so the two must be spelled alike.
    // That button gets the window's full size and comes before sBody, ahead of the window's own
    // elements.
    return "\twindowType = {\n\t\tname = \"" + sName + "\"\n\t\t" + Pos(iX, iY) + "\n\t\t" + Size(iW, iH) +
           "\n\t\tmoveable = 0\n\t\tbackground = \"background\"\n"
           "\t\tguiButtonType = { name = \"background\" quadTextureSprite = \"GFX_standard_window_background\" " +
           Pos(0, 0) + " " + Size(iW, iH) + " tooltip = \"NOTOOLTIP\" }\n" + sBody + "\t}\n";
}

// A row of a list, without a background.
std::string Row(const std::string& sName, int iW, int iH, const std::string& sBody)
{
    return "\twindowType = {\n\t\tname = \"" + sName + "\"\n\t\t" + Pos(0, 0) + "\n\t\t" + Size(iW, iH) +
           "\n\t\tmoveable = 0\n" + sBody + "\t}\n";
}

// Centred across the 1024 wide screen: (1024 - 400) / 2 = 312, and the button within it at (400 -
// 160) / 2 = 120.
std::string Notice(const std::string& sName, const std::string& sText)
{
    return Window(sName, 312, 320, 400, 140,
                  Text("Title", sText, 20, 20, 360, 60) + Button("OK_Button", "MP_OK", 120, 92, 160, 32));
}

std::string GuiText()
{
    // Names are unique only within a window: BackButton, ChannelListing and HostEditBox each occur
    // in more than one, so an element is identified by its window and its name together.
    std::string s = "# The lobby client's windows, written by the world generator.\nguiTypes = {\n";
    // Never shown: the frame the login sits in, with its way back.
    s += Window("MetaseverMainLoginWindow", 312, 600, 400, 64, Button("BackButton", "FE_BACK", 120, 16, 160, 32));
    // The three fields stand 40 apart. The two buttons fill the width between margins of 20: 20 to
    // 190, a gap of 20, then 210 to 380.
    s += Window("MetaserverLoginWindow", 312, 230, 400, 290,
                Text("LoginTitle", "LOBBY_LOGIN_TITLE", 20, 16, 360, 20, "Serif_16") +
                    Text("LoginNameLabel", "LOBBY_USER_NAME", 20, 56, 120, 20) + Edit("LoginNameEditbox", 140, 52, 240) +
                    Text("LoginPassLabel", "LOBBY_PASSWORD", 20, 96, 120, 20) + Edit("LoginPassEditbox", 140, 92, 240) +
                    Text("LoginServerLabel", "LOBBY_SERVER", 20, 136, 120, 20) + Edit("LoginServerEditbox", 140, 132, 240) +
                    Text("LoginResultText", "", 20, 172, 360, 56) + Button("LoginButton", "LOBBY_LOGIN", 20, 236, 170, 32) +
                    Button("BackButton", "FE_BACK", 210, 236, 170, 32));
    s += Window("MetaseverMainWindow", 20, 696, 984, 64,
                Button("CreateGame", "LOBBY_CREATE_GAME", 604, 16, 180, 32) + Button("Backbutton", "FE_BACK", 794, 16, 180, 32));
    // The main screen has three columns, from x 20, 330 and 704, with gaps of 10 between them.
    // Each column ends at y 690, above the bar at 696: here 70 + 400 = 470, then the information
    // window from 480 with a height of 210. A change of height in one window has to be taken up by
    // another in its column.
    s += Window("GameListActionWindow", 20, 70, 300, 400,
                Text("GamesTitle", "LOBBY_GAMES", 16, 12, 268, 20, "Serif_16") + List("ChannelListing", 16, 40, 268, 300, 2) +
                    Button("RefreshButton", "LOBBY_REFRESH", 16, 352, 126, 32) +
                    Button("JoinButton", "LOBBY_JOIN", 158, 352, 126, 32));
    s += Window("GamesInfowindow", 20, 480, 300, 210, Text("GameInfoBox", "", 16, 16, 268, 178));
    // The input line is split as 16 to 252 for the box and 260 to 348 for the button, which keeps
    // the margin of 16 in a width of 364.
    s += Window("MetaserverChatWindow", 330, 70, 364, 330,
                Text("MetaChatWindowTextBox", "", 16, 12, 220, 20, "Serif_16") +
                    Text("ChatListTextBox", "", 244, 12, 110, 20) + List("MetaChat", 16, 40, 332, 220, 0) +
                    Text("ChatWindowTextBox", "", 16, 262, 332, 16) + Edit("ChatWindowEditBox", 16, 288, 236) +
                    Button("ChatSendButton", "LOBBY_SEND", 260, 286, 88, 28));
    s += Window("ChannelListActionWindow", 704, 70, 300, 620,
                Text("ChannelsTitle", "LOBBY_CHANNELS", 16, 12, 268, 20, "Serif_16") +
                    List("ChannelListing", 16, 40, 268, 180, 2) + Text("UsersTitle", "Channel Users", 16, 232, 268, 20) +
                    List("ChannelUserListing", 16, 256, 268, 300, 2) +
                    Button("RefreshButton", "LOBBY_REFRESH", 16, 572, 126, 32) +
                    Button("JoinButton", "LOBBY_JOIN", 158, 572, 126, 32));
    // The check box is written out by hand since no helper makes one; unlike a button it is given
    // no size.
    s += Window("CreateMetaGameWindow", 312, 250, 400, 240,
                Text("CreateTitle", "LOBBY_CREATE_GAME", 20, 16, 360, 20, "Serif_16") +
                    Text("HostNameLabel", "LOBBY_GAME_NAME", 20, 56, 120, 20) + Edit("HostEditBox", 140, 52, 240) +
                    "\t\tcheckboxType = { name = \"UsePasswordCheckBox\" quadTextureSprite = \"GFX_standard_checkbox\" "
                    "buttonFont = \"Main_14\" buttonText = \"LOBBY_USE_PASSWORD\" " +
                    Pos(20, 92) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }\n" +
                    Text("HostPassLabel", "LOBBY_PASSWORD", 20, 136, 120, 20) + Edit("HostPassEditBox", 140, 132, 240) +
                    Button("StartGameButton", "LOBBY_START_GAME", 20, 188, 170, 32) +
                    Button("BackButton", "FE_BACK", 210, 188, 170, 32));
    s += Window("JoinGamePassword", 312, 280, 400, 170,
                Text("JoinTitle", "LOBBY_GAME_PASSWORD", 20, 16, 360, 20, "Serif_16") + Edit("HostEditBox", 20, 56, 360) +
                    Button("JoinGameButton", "LOBBY_JOIN", 20, 116, 170, 32) +
                    Button("BackButton", "FE_BACK", 210, 116, 170, 32));
    // Both notices open at the same place, so one would cover the other if they were shown
    // together.
    s += Notice("ConnectionFailedWindow", "MS_CONNECTION_FAILED");
    s += Notice("NetworkInfoWindow", "MS_CONNECTION_LOST");
    s += Window("AdminActionwindow", 330, 410, 364, 140,
                List("ChannelUserListing", 16, 12, 160, 116, 2) + Edit("AdminFindUserEditBox", 188, 12, 160) +
                    Button("FindUserButton", "LOBBY_FIND_USER", 188, 40, 160, 28) +
                    Button("ListRegisteredUsersButton", "LOBBY_ALL_USERS", 188, 72, 160, 28) +
                    Button("ListChannelUsersButton", "Channel Users", 188, 104, 160, 28));
    s += Window("AdminInfowindow", 330, 560, 364, 130,
                Text("UserInfoBox", "", 16, 12, 220, 106) + Button("BanUserButton", "Ban", 244, 86, 104, 28));
    // The name stands clear of the box's right edge.
    s += Row("ChannelSelectionItem", 260, 28,
             "\t\tcheckboxType = { name = \"ChannelSelectionButton\" quadTextureSprite = \"GFX_standard_checkbox\" "
             "buttonFont = \"Main_14\" buttonText = \"\" " +
                 Pos(0, 2) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" }\n" +
                 "\t\tinstantTextBoxType = { name = \"button_text\" font = \"Main_14\" " + Pos(32, 4) +
                 " maxWidth = 226 maxHeight = 20 format = left text = \"...\" }\n");
    // Rows are 260 wide because the 268 wide lists lose a border of 4 on each side. The name
    // starts at 28, clear of the 20 wide button, and ends at 258.
    s += Row("ChannelUserSelectionItem", 260, 24,
             "\t\tguiButtonType = { name = \"ChannelUserSelectionButton\" quadTextureSprite = \"GFX_standard_button_text\" "
             "buttonFont = \"Main_14\" buttonText = \"...\" " +
                 Pos(0, 0) + " " + Size(20, 20) + " clicksound = \"click\" tooltip = \"NOTOOLTIP\" format = centre }\n" +
                 "\t\tinstantTextBoxType = { name = \"button_text\" font = \"Main_14\" " + Pos(28, 2) +
                 " maxWidth = 230 maxHeight = 20 format = left text = \"...\" }\n");
    s += Row("chat_message", 320, 18,
             "\t\tinstantTextBoxType = { name = \"ChatMemberText\" font = \"Main_14\" " + Pos(0, 0) +
                 " maxWidth = 320 maxHeight = 18 format = left text = \"...\" }\n");
    // Closes the guiTypes block opened by the first line, so new windows must be added above this.
    s += "}\n";
    return s;
}
}

void CLobbyInterfaceBuilder::Write(const fs::path& gameDir) const
{
    const fs::path file = gameDir / "interface" / "lobbyclient.gui";
    // Binary mode keeps each line end a single byte on every platform. An existing file is
    // replaced, but the interface folder must already exist, since opening a stream creates no
    // folders. If opening fails, the output below does nothing and the one test after it reports
    // the path.
    std::ofstream out(file, std::ios::binary);
    out << GuiText();
    if (!out)
        WorldFiles::Fail("cannot write " + file.string());
}
