// The lobby server end to end: clients of the session's client transport log in, list,
// chat, announce, join, launch and finish games, look users up and ban them, through a
// server in this process on 127.0.0.1; and every refused case of the sound forms.
#include "foundation/bytebuffer.h"
#include "lobby/chatcommands.h"
#include "lobby/gamecommands.h"
#include "lobby/launchcommands.h"
#include "lobby/loginresponcecommand.h"
#include "lobby/loginthrottle.h"
#include "lobby/md5.h"
#include "lobby/metaserveruser.h"
#include "lobby/requestcommand.h"
#include "lobby/storedgamecommands.h"
#include "lobby/updategamestatuscommand.h"
#include "lobby/usercommands.h"
#include "lobbyserverfixture.h"

namespace
{
    using LobbyServer = CLobbyServerTest;
    using Calls = std::vector<std::string>;

    CGameRecord Game(const char* pName, const char* pCreator, const char* pPassword, bool bLadder)
    {
        const std::int32_t aDate[5] = {0, 0, 0, 0, 0};
        return CGameRecord(bLadder ? 3 : 2, 0, 5555, pName, pCreator, bLadder, pPassword, aDate);
    }
}

TEST_F(LobbyServer, LoginAnswersThenSendsTheMessageOfTheDay)
{
    CSession& client = Connect("c1");
    const Calls aAnswers = Login(client, "anna", "anna-pw");
    ASSERT_EQ(aAnswers.size(), 2u);
    EXPECT_EQ(aAnswers[0].substr(0, 8), "login 1 ");
    EXPECT_EQ(aAnswers[0].substr(aAnswers[0].size() - 2), " 2");   // administrator
    EXPECT_EQ(aAnswers[1], "motd ");
    EXPECT_TRUE(Logged("User anna logged in."));
    EXPECT_EQ(Query("SELECT idletime FROM \"users\" WHERE username = 'anna'").GetValue(0, 0), CString("1"));
    EXPECT_EQ(Query("SELECT loggedin FROM \"tessaline_users\" WHERE id = 1").GetValue(0, 0), CString("1"));
    // Neither the password nor its digest is logged.
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
    {
        EXPECT_EQ(entry._sText.Find(CString("anna-pw")), CString::npos);
        EXPECT_EQ(entry._sText.Find(Md5Hex("anna-pw")), CString::npos);
    }
}

TEST_F(LobbyServer, LoginFailuresGiveTheirCodes)
{
    CSession& client = Connect("c1");
    Query("UPDATE \"users\" SET status = 'ban' WHERE username = 'carl'");
    // A password stored in the clear is never taken.
    Query("INSERT INTO \"users\" (username, password, type, status) VALUES ('erik', 'erik-pw', 'normal', 'normal')");
    const std::pair<std::pair<const char*, const char*>, const char*> aCases[] = {
        {{"bert", "wrong"}, "login 2 0 0"}, {{"nobody", "x"}, "login 3 0 0"}, {{"Bert", "bert-pw"}, "login 3 0 0"},
        {{"carl", "wrong"}, "login 5 0 0"}, {{"carl", "carl-pw"}, "login 5 0 0"}, {{"erik", "erik-pw"}, "login 2 0 0"}};
    for (const auto& entry : aCases)
        EXPECT_EQ(Login(client, entry.first.first, entry.first.second), Calls({entry.second})) << entry.first.first;
    _fNow += 2.0;
    EXPECT_EQ(LoggedIn(client, "bert"), 2u);
    // A user who is online is answered so only for his password: a wrong one is just wrong.
    CSession& other = Connect("c2");
    EXPECT_EQ(Login(other, "bert", "wrong"), Calls({"login 2 0 0"}));
    EXPECT_EQ(Login(other, "bert", "bert-pw"), Calls({"login 6 0 0"}));
}

TEST_F(LobbyServer, AGoodLoginOfOnesOwnAccountFreesNoGuessesAtAnother)
{
    CSession& client = Connect("c1");
    // Four wrong guesses at bert's password, then a good login and logout of anna's own.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Login(client, "bert", "wrong"), Calls({"login 2 0 0"}));
    LoggedIn(client, "anna");
    EXPECT_TRUE(Send(client, new CLogoutCommand("anna", "anna-pw")).empty());
    EXPECT_EQ(Login(client, "bert", "wrong"), Calls({"login 2 0 0"}));
    // The fifth failure for bert counts: the next guess waits.
    EXPECT_TRUE(Login(client, "bert", "wrong").empty());
    // Anna's own account is not slowed down by the guesses at bert's.
    EXPECT_EQ(LoggedIn(client, "anna"), 1u);
}

TEST_F(LobbyServer, RepeatedFailedLoginsFromOneAddressAreHeldBack)
{
    CSession& client = Connect("c1");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Login(client, "bert", "wrong"), Calls({"login 2 0 0"}));
    // The sixth attempt waits, even with the right password, until its time has come.
    EXPECT_TRUE(Login(client, "bert", "bert-pw").empty());
    EXPECT_EQ(_pApplication->FindUser("bert"), nullptr);
    _fNow += 1.5;
    const Calls aLater = Answers(client);
    ASSERT_EQ(aLater.size(), 2u);
    EXPECT_EQ(aLater[0], "login 1 2 0");
}

// Password spraying: a few guesses at each of many accounts, from one address, count toward
// that address's throttle as well; another address is not slowed down.
TEST_F(LobbyServer, GuessesAtManyAccountsFromOneAddressAreHeldBackToo)
{
    CSession& client = Connect("c1");
    const char* const apAccounts[] = {"anna", "bert", "carl", "dora", "nobody"};
    std::uint32_t iGuesses = 0;
    for (const char* pAccount : apAccounts)
    {
        for (std::uint32_t i = 0; i + 1 < CLoginThrottle::_FREE_FAILURES_; ++i, ++iGuesses)
            EXPECT_EQ(Login(client, pAccount, "wrong").size(), 1u) << pAccount << " " << i;
    }
    ASSERT_EQ(iGuesses, CLoginThrottle::_FREE_ADDRESS_FAILURES_);
    // Carl's own password from there waits too, and is let through when its time has come.
    EXPECT_TRUE(Login(client, "carl", "carl-pw").empty());
    EXPECT_EQ(_pApplication->FindUser("carl"), nullptr);
    _fNow += 1.5;
    const Calls aLater = Answers(client);
    ASSERT_FALSE(aLater.empty());
    EXPECT_EQ(aLater[0], "login 1 3 0");
}

// A flood of failed logins under huge names that are no account: one record for the address,
// whatever the names, and a log that quotes none of them whole.
TEST_F(LobbyServer, FailedLoginsUnderHugeNamesAreOneRecordOfTheAddress)
{
    CSession& client = Connect("c1");
    for (int i = 0; i < 40; ++i)
    {
        client.PostCommand(new CRequestLoginCommand(CString(std::string(60000, 'x') + std::to_string(i)), "pw",
                                                    CHandlerRef(nullptr, FIXED_ID_LOGIN_HANDLER, "")));
        _fNow += 100.0;
        Answers(client);
    }
    EXPECT_EQ(_pApplication->GetLoginThrottle().GetCount(), 1u);
    EXPECT_EQ(_pApplication->GetLoginThrottle().GetAddressCount(), 1u);
    for (const CString& sLine : LobbyLines())
        EXPECT_LT(sLine.Length(), 1000u);
}

TEST_F(LobbyServer, RequestsAreTakenOnlyFromTheLoginsConnection)
{
    CSession& anna = Connect("c1");
    LoggedIn(anna, "anna");
    CSession& thief = Connect("c2");
    // The right name and digest from another connection: refused, nothing happens.
    EXPECT_EQ(Send(thief, new CLogoutCommand("anna", "anna-pw")), Calls({"notconnected"}));
    EXPECT_NE(_pApplication->FindUser("anna"), nullptr);
    EXPECT_EQ(Send(anna, new CRequestCommand(1, "anna", "wrong")), Calls({"notconnected"}));
    // A user who is not logged in gets nothing at all.
    EXPECT_TRUE(Send(thief, new CRequestCommand(1, "bert", "bert-pw")).empty());
    EXPECT_TRUE(Send(anna, new CLogoutCommand("anna", "anna-pw")).empty());
    EXPECT_EQ(_pApplication->FindUser("anna"), nullptr);
    EXPECT_EQ(Query("SELECT idletime FROM \"users\" WHERE username = 'anna'").GetValue(0, 0), CString("0"));
}

TEST_F(LobbyServer, ChatInChannels)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    const std::uint32_t iAnna = LoggedIn(anna, "anna");
    const std::uint32_t iBert = LoggedIn(bert, "bert");
    const CHandlerRef window(nullptr, FIXED_ID_CHANNEL_LIST, "");
    EXPECT_EQ(Send(anna, new CJoinChannelCommand("GENERAL", iAnna, "", "anna", "anna-pw", window)),
              Calls({"joined anna GENERAL", "members GENERAL: anna"}));
    EXPECT_EQ(Send(bert, new CJoinChannelCommand("GENERAL", iBert, "", "bert", "bert-pw", window)),
              Calls({"joined bert GENERAL", "members GENERAL: anna bert"}));
    EXPECT_EQ(Answers(anna), Calls({"joined bert GENERAL"}));
    EXPECT_EQ(Send(bert, new CMessageCommand("hello", iBert, "bert", "bert-pw")), Calls({"chat bert> hello"}));
    EXPECT_EQ(Answers(anna), Calls({"chat bert> hello"}));
    EXPECT_EQ(Send(bert, new CMessageCommand("/shout x", iBert, "bert", "bert-pw")), Calls({"notice Illegal Command!"}));
    // Another user's id changes nothing.
    EXPECT_TRUE(Send(bert, new CMessageCommand("as anna", iAnna, "bert", "bert-pw")).empty());
    EXPECT_TRUE(Answers(anna).empty());
    // A wrong channel password: a notice, and the user stays.
    EXPECT_EQ(Send(bert, new CJoinChannelCommand("Staff", iBert, "window", "bert", "bert-pw", window)),
              Calls({"notice Bad password, very bad."}));
    // The join command makes a temporary channel; the password is not logged.
    const Calls aJoined = Send(bert, new CMessageCommand("/join Backroom", iBert, "bert", "bert-pw"));
    EXPECT_EQ(aJoined, Calls({"joined bert Backroom", "members Backroom: bert", "left bert GENERAL"}));
    EXPECT_EQ(Send(bert, new CMessageCommand("/j Staff door", iBert, "bert", "bert-pw")),
              Calls({"joined bert Staff", "members Staff: bert", "left bert Backroom"}));
    EXPECT_TRUE(Logged("Command: j Staff (password given)"));
    for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        EXPECT_EQ(entry._sText.Find(CString("door")), CString::npos);
    EXPECT_NE(_pApplication->FindChannel("Backroom"), nullptr);
    _fNow += 1.5;
    _pApplication->IdleStep();
    EXPECT_EQ(_pApplication->FindChannel("Backroom"), nullptr);
    EXPECT_NE(_pApplication->FindChannel("GENERAL"), nullptr);
    // The channel list carries no password.
    EXPECT_EQ(Send(anna, new CRequestCommand(1, "anna", "anna-pw")), Calls({"left bert GENERAL", "channels GENERAL/ Staff/"}));
}

TEST_F(LobbyServer, AnnounceJoinLaunchAndFinishALadderGame)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    const std::uint32_t iBert = LoggedIn(bert, "bert");
    Query("INSERT INTO \"tessaline_ladder\" (\"user\", started, finnished, won, lost, draw, score) VALUES (2, 4, 0, 0, 0, "
          "0, 1000)");
    EXPECT_EQ(Send(anna, new CAnnounceCommand(Game("Duel", "anna", "secret", true), "anna", "anna-pw", true)),
              Calls({"announced Duel port 1632"}));
    const std::int32_t iGame = CRecordingWindow::LastGame();
    EXPECT_GT(iGame, 0);
    // The list tells that there is a password, not what it is.
    EXPECT_EQ(Send(bert, new CRequestCommand(2, "bert", "bert-pw")), Calls({"games Duel/anna/*"}));
    Send(bert, new CJoinGameCommand("anna", "bert", true, "*", "bert-pw"));
    EXPECT_EQ(_pApplication->FindCreatedGame("anna")->GetUserList().GetCount(), 1);
    Send(bert, new CJoinGameCommand("anna", "bert", true, "secret", "bert-pw"));
    EXPECT_EQ(_pApplication->FindCreatedGame("anna")->GetUserList().GetCount(), 2);
    // Only the creator launches.
    EXPECT_TRUE(Send(bert, new CLaunchCommand(iGame, nullptr, "bert", "bert-pw")).empty());
    CByteBuffer* pSave = new CByteBuffer();
    pSave->Append("the saved game", 14);
    EXPECT_EQ(Send(anna, new CLaunchCommand(iGame, pSave, "anna", "anna-pw")), Calls({"launched"}));
    const CString sGame(static_cast<int>(iGame));
    EXPECT_EQ(Query("SELECT status FROM \"created_tessaline_games\" WHERE id = $1", {sGame}).GetValue(0, 0),
              CString("RUNNING_LOBBY"));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM \"users_in_tessalinegames\" WHERE game = $1", {sGame}).GetValue(0, 0),
              CString("2"));
    EXPECT_EQ(Query("SELECT started FROM \"tessaline_ladder\" WHERE \"user\" = 2").GetValue(0, 0), CString("5"));
    EXPECT_EQ(Query("SELECT * FROM \"tessaline_ladder\" WHERE \"user\" = 1").GetRow(0),
              (CQueryResult::CRow{"1", "1", "0", "0", "0", "0", "1000.0"}));
    const Calls aStored = Send(anna, new CRequestGameCommand(_pApplication->FindCreatedGame("anna") ? *_pApplication->FindCreatedGame("anna") : CGameRecord(), "anna", "anna-pw"));
    ASSERT_EQ(aStored.size(), 1u);
    EXPECT_NE(aStored[0], "sendgame 0");
    // Stored games of another user's game: refused.
    EXPECT_TRUE(Send(bert, new CRequestStartOwnCommand(*_pApplication->FindCreatedGame("anna"), "bert", "bert-pw")).empty());

    // Only the creator reports the end; the ladder moves at the next idle step.
    EXPECT_TRUE(Send(bert, new CUpdateGameStatusCommand(iGame, 2, "bert", "bert-pw", "bert", CList<CString>())).empty());
    EXPECT_EQ(Query("SELECT finnished FROM \"tessaline_ladder\" WHERE \"user\" = 2").GetValue(0, 0), CString("0"));
    Send(anna, new CUpdateGameStatusCommand(iGame, 2, "anna", "anna-pw", "anna", CList<CString>()));
    _pApplication->IdleStep();
    EXPECT_EQ(Query("SELECT finnished, won FROM \"tessaline_ladder\" WHERE \"user\" = 1").GetRow(0),
              (CQueryResult::CRow{"1", "1"}));
    EXPECT_EQ(Query("SELECT finnished, lost FROM \"tessaline_ladder\" WHERE \"user\" = 2").GetRow(0),
              (CQueryResult::CRow{"1", "1"}));
    EXPECT_DOUBLE_EQ(Query("SELECT score FROM \"tessaline_ladder\" WHERE \"user\" = 1").GetValue(0, 0).ToDouble(), 1050);
    EXPECT_DOUBLE_EQ(Query("SELECT score FROM \"tessaline_ladder\" WHERE \"user\" = 2").GetValue(0, 0).ToDouble(), 950);
    // A finished game is not finished twice.
    Send(anna, new CUpdateGameStatusCommand(iGame, 2, "anna", "anna-pw", "anna", CList<CString>()));
    _pApplication->IdleStep();
    EXPECT_EQ(Query("SELECT finnished FROM \"tessaline_ladder\" WHERE \"user\" = 1").GetValue(0, 0), CString("1"));
    EXPECT_TRUE(Logged((std::string("Game ") + std::to_string(iGame) + " is finished already").c_str()));
    // The ladder list and the look-up with rank.
    EXPECT_EQ(Send(bert, new CRequestCommand(6, "bert", "bert-pw")), Calls({"users anna/1050/1 bert/950/2"}));
    EXPECT_EQ(Send(bert, new CFindUser(" bert ", "bert", "bert-pw", 1)), Calls({"found bert type 0 status 0 rank 2"}));
    (void)iBert;
}

// A game's name and join password are stored, listed to everyone and logged: one longer than
// the bound is refused, one of the bound's length is taken.
TEST_F(LobbyServer, AGameNameOrPasswordLongerThanTheBoundIsRefused)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    LoggedIn(bert, "bert");
    const std::string sHuge(64 * 1024, 'g');
    const std::string sLongest(CGameRecord::_MAX_TEXT_LENGTH_, 'n');
    EXPECT_TRUE(Send(anna, new CAnnounceCommand(Game(sHuge.c_str(), "anna", "", false), "anna", "anna-pw", true)).empty());
    EXPECT_TRUE(Send(anna, new CAnnounceCommand(Game("Duel", "anna", sHuge.c_str(), false), "anna", "anna-pw", true)).empty());
    EXPECT_EQ(_pApplication->FindCreatedGame("anna"), nullptr);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM \"created_tessaline_games\"").GetValue(0, 0), CString("0"));
    for (const CString& sLine : LobbyLines())
        EXPECT_LT(sLine.Length(), 1000u);
    EXPECT_EQ(Send(anna, new CAnnounceCommand(Game(sLongest.c_str(), "anna", sLongest.c_str(), false), "anna",
                                              "anna-pw", true)),
              Calls({"announced " + sLongest + " port 1632"}));
    EXPECT_EQ(Send(bert, new CRequestCommand(2, "bert", "bert-pw")), Calls({"games " + sLongest + "/anna/*"}));
}

TEST_F(LobbyServer, UserListLookUpAndBanNeedStaff)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    LoggedIn(bert, "bert");
    EXPECT_TRUE(Send(bert, new CRequestCommand(3, "bert", "bert-pw")).empty());
    EXPECT_EQ(Send(anna, new CRequestCommand(3, "anna", "anna-pw")),
              Calls({"users anna/0/0 bert/0/0 carl/0/0 dora/0/0"}));
    EXPECT_EQ(Send(bert, new CFindUser("nobody", "bert", "bert-pw", 0)), Calls({"found  type 0 status 0 rank -1"}));
    EXPECT_TRUE(Send(bert, new CBanUserCommand("carl", true, "bert", "bert-pw")).empty());
    EXPECT_EQ(Query("SELECT status FROM \"users\" WHERE username = 'carl'").GetValue(0, 0), CString("normal"));
    EXPECT_EQ(Send(anna, new CBanUserCommand("bert", true, "anna", "anna-pw")), Calls({"found bert type 0 status 1 rank 0"}));
    EXPECT_EQ(_pApplication->FindUser("bert"), nullptr);
    EXPECT_EQ(Login(bert, "bert", "bert-pw"), Calls({"login 5 0 0"}));
    EXPECT_EQ(Send(anna, new CBanUserCommand("bert", false, "anna", "anna-pw")), Calls({"found bert type 0 status 0 rank 0"}));
    // Both spellings of the administrator type give the same rights everywhere.
    Query("UPDATE \"users\" SET type = 'admin' WHERE username = 'bert'");
    const Calls aLogin = Login(bert, "bert", "bert-pw");
    ASSERT_FALSE(aLogin.empty());
    EXPECT_EQ(aLogin[0], "login 1 2 2");
    EXPECT_EQ(Send(bert, new CRequestCommand(3, "bert", "bert-pw")).size(), 1u);
    EXPECT_EQ(Send(bert, new CFindUser("bert", "bert", "bert-pw", 0)), Calls({"found bert type 2 status 0 rank 0"}));
    EXPECT_EQ(Send(bert, new CBanUserCommand("carl", true, "bert", "bert-pw")), Calls({"found carl type 0 status 1 rank 0"}));
}

TEST_F(LobbyServer, IdleUsersAndLostConnectionsAreLoggedOut)
{
    CSession& anna = Connect("c1");
    CSession& bert = Connect("c2");
    LoggedIn(anna, "anna");
    LoggedIn(bert, "bert");
    Send(anna, new CAnnounceCommand(Game("Open", "anna", "", false), "anna", "anna-pw", true));
    _fNow = 200.0;
    _pApplication->IdleStep();
    Send(bert, new CKeepAliveCommand("bert", "bert-pw"));
    _fNow = 302.0;
    _pApplication->IdleStep();
    EXPECT_EQ(_pApplication->FindUser("anna"), nullptr);
    EXPECT_NE(_pApplication->FindUser("bert"), nullptr);
    // The unlaunched game went with its creator.
    EXPECT_EQ(_pApplication->FindCreatedGame("anna"), nullptr);
    EXPECT_TRUE(Query("SELECT * FROM \"created_tessaline_games\"").IsEmpty());
    bert.Disconnect(50);
    for (int i = 0; i < 40 && _pApplication->FindUser("bert") != nullptr; ++i)
        _pApplication->Step();
    EXPECT_EQ(_pApplication->FindUser("bert"), nullptr);
    EXPECT_TRUE(Logged("Forced logout user bert"));
}

TEST_F(LobbyServer, AnswersSentToTheServerAreNoOrders)
{
    CSession& client = Connect("c1");
    EXPECT_TRUE(Send(client, new CLoginResponceCommand(1, CHandlerRef(), 0, 0, 1, 2)).empty());
    EXPECT_TRUE(_pApplication->GetUsers().empty());
}

TEST_F(LobbyServer, AccountToolStoresHashesAndRefusesDoubles)
{
    CLobbyAccounts accounts(_Database, 1000);
    CString sError;
    EXPECT_FALSE(accounts.Create("bert", "x", "normal", sError));
    EXPECT_FALSE(accounts.Create(" padded", "x", "normal", sError));
    // A user's name is a player's name in a game: at most as long as the throttle keeps apart.
    EXPECT_FALSE(accounts.Create(CString(std::string(CLoginThrottle::_LONGEST_NAME_ + 1, 'u')), "x", "normal", sError));
    EXPECT_TRUE(accounts.Create(CString(std::string(CLoginThrottle::_LONGEST_NAME_, 'u')), "x", "normal", sError)) << sError;
    EXPECT_FALSE(accounts.SetType("nobody", "administrator", sError));
    EXPECT_TRUE(accounts.SetType("bert", "admin", sError));
    EXPECT_EQ(Query("SELECT type FROM \"users\" WHERE username = 'bert'").GetValue(0, 0), CString("administrator"));
    EXPECT_TRUE(accounts.SetPassword("bert", "new-pw", sError));
    const CString sStored = Query("SELECT password FROM \"users\" WHERE username = 'bert'").GetValue(0, 0);
    EXPECT_EQ(sStored.Find(CString("pbkdf2-sha256$")), 0u);
    EXPECT_EQ(sStored.Find(CString("new-pw")), CString::npos);
    CSession& client = Connect("c1");
    EXPECT_EQ(Login(client, "bert", "bert-pw"), Calls({"login 2 0 0"}));
    const Calls aAnswers = Login(client, "bert", "new-pw");
    ASSERT_FALSE(aAnswers.empty());
    EXPECT_EQ(aAnswers[0], "login 1 2 2");
    EXPECT_TRUE(accounts.SetBanned("carl", true, sError));
    EXPECT_EQ(Query("SELECT status FROM \"users\" WHERE username = 'carl'").GetValue(0, 0), CString("ban"));
}

TEST_F(LobbyServer, SecondRecordOfALoggedInNameIsRefusedWithoutTouchingHisGames)
{
    CSession& anna = Connect("c1");
    LoggedIn(anna, "anna");
    Send(anna, new CAnnounceCommand(Game("Kept", "anna", "", false), "anna", "anna-pw", true));
    // The account table says nobody is logged in (a reset by hand): the login passes the
    // table's test, and the server refuses a second record of that name.
    Query("UPDATE \"users\" SET idletime = 0");
    CSession& other = Connect("c2");
    EXPECT_EQ(Login(other, "anna", "anna-pw"), Calls({"login 6 0 0"}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM \"created_tessaline_games\" WHERE creator = 'anna'").GetValue(0, 0),
              CString("1"));
    EXPECT_NE(_pApplication->FindCreatedGame("anna"), nullptr);
}
