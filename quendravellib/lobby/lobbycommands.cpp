/*
 * Builds one default-constructed object of each lobby command listed and hands them to the
 * registry in a single pass. Requests and answers stand in the same list, because the server
 * program and the client both run this one step. A new command class needs its header included
 * here and an entry in the array, besides its number in the keyword list.
 */
#include "lobby/lobbycommands.h"

#include "lobby/alluserlistcommand.h"
#include "lobby/channellistreplycommand.h"
#include "lobby/channeluserlistcommand.h"
#include "lobby/chatcommands.h"
#include "lobby/chatuserschangecommand.h"
#include "lobby/distributechatcommand.h"
#include "lobby/finduserresponcecommand.h"
#include "lobby/gamecommands.h"
#include "lobby/gamelaunchedcommand.h"
#include "lobby/gamelistcommand.h"
#include "lobby/gamerecordanswer.h"
#include "lobby/launchcommands.h"
#include "lobby/logincommands.h"
#include "lobby/loginresponcecommand.h"
#include "lobby/motdcommand.h"
#include "lobby/notconnectedcommand.h"
#include "lobby/requestcommand.h"
#include "lobby/storedgameanswers.h"
#include "lobby/storedgamecommands.h"
#include "lobby/updategamestatuscommand.h"
#include "lobby/usercommands.h"
#include "session/commandregistry.h"

void AddLobbyCommandPrototypes(CCommandRegistry& registry)
{
    // The array takes its size from its entries, so adding one needs no count changed. Only the
    // array is local: the objects are on the heap and outlast the call, and nothing here deletes
    // them. One header can supply several entries, as launchcommands.h does for launch, keepalive
    // and updategame.
    CCommand* const apPrototypes[] = {
        new CRequestLoginCommand(),    new CLoginResponceCommand(),     new CLogoutCommand(),
        new CIngameLoginCommand(),     new CRequestCommand(),           new CChannelListReplyCommand(),
        new CChannelUserListCommand(), new CGameListCommand(),          new CAllUserListCommand(),
        new CJoinChannelCommand(),     new CMessageCommand(),           new CDistributeChatCommand(),
        new CChatUsersChangeCommand(), new CAnnounceCommand(),          new CAnnounceDoneCommand(),
        new CRemoveGameCommand(),      new CJoinGameCommand(),          new CLaunchCommand(),
        new CGameLaunchedCommand(),    new CKeepAliveCommand(),         new CUpdateGameCommand(),
        new CFindUser(),               new CFindUserResponceCommand(),  new CBanUserCommand(),
        new CNotConnectedCommand(),    new CMotdCommand(),              new CUpdateGameStatusCommand(),
        new CRequestStartOwnCommand(), new CStartOwnCommand(),          new CChangeOwnerCommand(),
        new CRequestUsersGamesCommand(), new CRequestGameCommand(),     new CSendGameCommand()};
    for (CCommand* pPrototype : apPrototypes)
        registry.Add(pPrototype);
}
