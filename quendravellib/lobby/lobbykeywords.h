// The keyword ids of the lobby protocol: the type keywords of the lobby commands and chat
// lines, and the field keywords of the lobby commands and records. They are ids of the fixed
// keyword table and travel in the binary token stream, so they never change.
#pragma once

#include <cstdint>

namespace LobbyKeyword
{
    // Fields.
    inline constexpr std::uint32_t NAME = 26;
    // The numbers follow neither the order of the lines nor the grouping: PORT is 202 but stands
    // after 206, and field and command ids are interleaved. No number occurs twice in the three
    // groups, so check a new id against all of them, not only its own.
    inline constexpr std::uint32_t STATUS = 205;
    inline constexpr std::uint32_t ADDRESS = 206;
    inline constexpr std::uint32_t PORT = 202;
    inline constexpr std::uint32_t ROW = 209;
    inline constexpr std::uint32_t PASSWORD = 213;
    inline constexpr std::uint32_t LOGINCLIENT = 214;
    inline constexpr std::uint32_t LOGINRESULT = 215;
    inline constexpr std::uint32_t CHANNEL = 217;
    inline constexpr std::uint32_t TYPE = 218;
    inline constexpr std::uint32_t HANDLER = 221;
    // A field key; the command with the similar name is CHANNELLISTREPLY, 219.
    inline constexpr std::uint32_t CHANNELLIST = 222;
    inline constexpr std::uint32_t USER = 225;
    inline constexpr std::uint32_t MESSAGE = 226;
    inline constexpr std::uint32_t CHATTEXT = 227;
    // In launch and updategame the value is the compressed save data, not a game's number or name;
    // the number travels under IDENTITY. A launch without save data leaves this key out.
    inline constexpr std::uint32_t GAME = 232;
    inline constexpr std::uint32_t VERIFIEDUSER = 233;
    inline constexpr std::uint32_t VERIFIEDPASS = 234;
    inline constexpr std::uint32_t USERSLIST = 236;
    inline constexpr std::uint32_t GAMELIST = 239;
    inline constexpr std::uint32_t CREATOR = 241;
    // Launch and updategame carry this key twice, first for the base's own value and then for the
    // game's number. The reader lets the later one win, so the order in which they are written
    // matters.
    inline constexpr std::uint32_t IDENTITY = 244;
    inline constexpr std::uint32_t LOGGEDIN = 251;
    inline constexpr std::uint32_t ALLUSERLIST = 252;
    inline constexpr std::uint32_t WINNER = 259;
    inline constexpr std::uint32_t WIN = 261;
    inline constexpr std::uint32_t LOSS = 262;
    inline constexpr std::uint32_t DRAW = 263;
    inline constexpr std::uint32_t FINISH = 264;
    inline constexpr std::uint32_t STARTED = 265;
    inline constexpr std::uint32_t SCORE = 266;
    inline constexpr std::uint32_t RANK = 267;
    inline constexpr std::uint32_t LADDER = 268;
    inline constexpr std::uint32_t DATETIME = 269;
    inline constexpr std::uint32_t NEWOWNER = 285;

    // Chat lines.
    inline constexpr std::uint32_t STANDARDCHATMESSAGE = 208;
    inline constexpr std::uint32_t SYSTEMMESSAGE = 302;
    inline constexpr std::uint32_t PERSONALMESSAGE = 303;
    inline constexpr std::uint32_t COUNTRYCHAT = 339;

    // Commands.
    inline constexpr std::uint32_t REQUESTLOGIN = 211;
    // The spelling is the same in CLoginResponceCommand and OnLoginResponce, and again in
    // FINDUSERRESPONCE, so a search for the usual spelling finds none of them.
    inline constexpr std::uint32_t LOGINRESPONCE = 212;
    inline constexpr std::uint32_t LOGOUT = 216;
    inline constexpr std::uint32_t CHANNELLISTREPLY = 219;
    inline constexpr std::uint32_t REQUEST = 220;
    inline constexpr std::uint32_t JOINCHANNEL = 223;
    inline constexpr std::uint32_t DISTRIBUTECHAT = 228;
    inline constexpr std::uint32_t CHANNELUSERLIST = 235;
    inline constexpr std::uint32_t CHATUSERSCHANGE = 237;
    inline constexpr std::uint32_t ANNOUNCE = 240;
    inline constexpr std::uint32_t REMOVEGAME = 242;
    inline constexpr std::uint32_t JOINGAME = 243;
    inline constexpr std::uint32_t ANNOUNCEDONE = 245;
    // Shows why the numbers must stay fixed: if one side swapped 246 and 250, a launch sent by the
    // other would be taken for an update of stored data, and both carry the same fields, so
    // nothing in them would tell the two apart.
    inline constexpr std::uint32_t LAUNCH = 246;
    inline constexpr std::uint32_t GAMELAUNCHED = 247;
    inline constexpr std::uint32_t INGAMELOGIN = 248;
    // Its class overrides neither WriteMembers nor HandleToken, so whatever it sends comes from
    // the base command.
    inline constexpr std::uint32_t KEEPALIVE = 249;
    // Replaces a stored game's data; UPDATEGAMESTATUS, 258, is a separate command with a class of
    // its own.
    inline constexpr std::uint32_t UPDATEGAME = 250;
    inline constexpr std::uint32_t FINDUSER = 253;
    inline constexpr std::uint32_t FINDUSERRESPONCE = 254;
    inline constexpr std::uint32_t BANUSER = 255;
    inline constexpr std::uint32_t NOTCONNECTED = 256;
    inline constexpr std::uint32_t MOTD = 257;
    inline constexpr std::uint32_t UPDATEGAMESTATUS = 258;
    inline constexpr std::uint32_t REQUESTSTARTOWN = 282;
    inline constexpr std::uint32_t STARTOWN = 283;
    inline constexpr std::uint32_t CHANGEOWNER = 284;
    inline constexpr std::uint32_t REQUESTUSERSGAMES = 304;
    inline constexpr std::uint32_t REQUESTGAME = 305;
    inline constexpr std::uint32_t SENDGAME = 306;
}
