// The lobby requests about games a user hosts or hosted, end to end through a server in this
// process: the in-game login, taking an announced game off the list, storing a running
// game's new data, the list of a user's games and the hand-over of a game to another user;
// each main path and each refusal.
#include "foundation/bytebuffer.h"
#include "lobby/gamecommands.h"
#include "lobby/launchcommands.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserveruser.h"
#include "lobby/storedgamecommands.h"
#include "lobbyserverfixture.h"

#include <string>
#include <vector>

namespace
{
    using Calls = std::vector<std::string>;

    class LobbyGameRecords : public CLobbyServerTest
    {
    protected:
        // anna (staff) announces "Duel" with a join password, bert joins, anna launches it
        // with save data; the game's number.
        std::int32_t LaunchedDuel(CSession& anna, CSession& bert)
        {
            const std::int32_t aDate[5] = {0, 0, 0, 0, 0};
            Send(anna, new CAnnounceCommand(CGameRecord(2, 0, 5555, "Duel", "anna", false, "secret", aDate), "anna",
                                            "anna-pw", true));
            const std::int32_t iGame = CRecordingWindow::LastGame();
            Send(bert, new CJoinGameCommand("anna", "bert", true, "secret", "bert-pw"));
            CByteBuffer* pSave = new CByteBuffer();
            pSave->Append("first save", 10);
            Send(anna, new CLaunchCommand(iGame, pSave, "anna", "anna-pw"));
            return iGame;
        }

        CString Creator(std::int32_t iGame)
        {
            return Query((CString("SELECT creator FROM ") + CLobbyTables::TessalineGames() + " WHERE id = $1").CStr(),
                         {CString(static_cast<int>(iGame))})
                .GetValue(0, 0);
        }

        CString Stored(std::int32_t iGame)
        {
            return Query((CString("SELECT games FROM ") + CLobbyTables::StoredGames() + " WHERE id = $1").CStr(),
                         {CString(static_cast<int>(iGame))})
                .GetValue(0, 0);
        }
    };
}

TEST_F(LobbyGameRecords, TheInGameLoginLogsInWithoutAnAnswerAndRefusesAWrongPassword)
{
    CSession& client = Connect("c1");
    EXPECT_TRUE(Send(client, new CIngameLoginCommand("carl", "wrong")).empty());
    EXPECT_EQ(nullptr, _pApplication->FindUser("carl"));
    EXPECT_TRUE(Send(client, new CIngameLoginCommand("carl", "carl-pw")).empty());
    EXPECT_NE(nullptr, _pApplication->FindUser("carl"));
    EXPECT_TRUE(Logged("User carl logged in."));
}

TEST_F(LobbyGameRecords, OnlyTheCreatorTakesHisAnnouncedGameOffTheList)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    LoggedIn(bert, "bert");
    const std::int32_t aDate[5] = {0, 0, 0, 0, 0};
    Send(anna, new CAnnounceCommand(CGameRecord(2, 0, 5555, "Duel", "anna", false, "", aDate), "anna", "anna-pw", true));
    ASSERT_NE(nullptr, _pApplication->FindCreatedGame("anna"));

    Send(bert, new CRemoveGameCommand("anna", "bert", "bert-pw"));
    EXPECT_NE(nullptr, _pApplication->FindCreatedGame("anna"));
    Send(anna, new CRemoveGameCommand("anna", "anna", "anna-pw"));
    EXPECT_EQ(nullptr, _pApplication->FindCreatedGame("anna"));
}

TEST_F(LobbyGameRecords, OnlyTheCreatorStoresARunningGamesNewData)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    LoggedIn(bert, "bert");
    const std::int32_t iGame = LaunchedDuel(anna, bert);
    const CString sFirst = Stored(iGame);
    ASSERT_FALSE(sFirst.IsEmpty());

    CByteBuffer update;
    update.Append("the second save, longer", 23);
    EXPECT_TRUE(Send(bert, new CUpdateGameCommand(iGame, update, "bert", "bert-pw")).empty());
    EXPECT_EQ(sFirst, Stored(iGame));
    EXPECT_TRUE(Logged((std::string("User bert may not update game ") + std::to_string(iGame)).c_str()));
    EXPECT_TRUE(Send(anna, new CUpdateGameCommand(iGame, update, "anna", "anna-pw")).empty());
    EXPECT_NE(sFirst, Stored(iGame));
    EXPECT_FALSE(Stored(iGame).IsEmpty());
}

TEST_F(LobbyGameRecords, AUsersGamesAreListedWithoutTheirPasswords)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    LoggedIn(bert, "bert");
    LaunchedDuel(anna, bert);

    const Calls aListed = Send(bert, new CRequestUsersGamesCommand("anna", "bert", "bert-pw"));
    ASSERT_EQ(1u, aListed.size());
    EXPECT_EQ(0u, aListed[0].rfind("usersgames Duel/anna/", 0)) << aListed[0];
    EXPECT_EQ(std::string::npos, aListed[0].find("secret"));
    // A user without games gets no list.
    EXPECT_TRUE(Send(bert, new CRequestUsersGamesCommand("carl", "bert", "bert-pw")).empty());
    // A wrong password, or a login that is another connection's, gets no list either.
    EXPECT_EQ(Calls{"notconnected"}, Send(bert, new CRequestUsersGamesCommand("anna", "bert", "wrong")));
    EXPECT_EQ(Calls{"notconnected"}, Send(bert, new CRequestUsersGamesCommand("anna", "anna", "anna-pw")));
}

TEST_F(LobbyGameRecords, AGameGoesToAUserWhoPlayedInItOrByStaff)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    LoggedIn(bert, "bert");
    const std::int32_t iGame = LaunchedDuel(anna, bert);
    ASSERT_EQ(CString("anna"), Creator(iGame));

    // Not his game: refused.
    Send(bert, new CChangeOwnerCommand(static_cast<std::uint32_t>(iGame), "bert", "bert", "bert-pw"));
    EXPECT_EQ(CString("anna"), Creator(iGame));
    // No such user: refused.
    Send(anna, new CChangeOwnerCommand(static_cast<std::uint32_t>(iGame), "nobody", "anna", "anna-pw"));
    EXPECT_EQ(CString("anna"), Creator(iGame));
    // To bert, who played in it.
    Send(anna, new CChangeOwnerCommand(static_cast<std::uint32_t>(iGame), "bert", "anna", "anna-pw"));
    EXPECT_EQ(CString("bert"), Creator(iGame));
    // Bert, no staff, may not hand it to carl, who never played in it.
    Send(bert, new CChangeOwnerCommand(static_cast<std::uint32_t>(iGame), "carl", "bert", "bert-pw"));
    EXPECT_EQ(CString("bert"), Creator(iGame));
}
