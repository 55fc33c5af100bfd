// The lobby's statements on both database back ends: the schema in both layouts, values
// bound and read back unchanged, creation order, the ladder join and rank, a missing stored
// game, the refused duplicate player, and a failed statement inside a request that undoes
// only itself.
#include "foundation/exception.h"
#include "lobby/lobbytables.h"
#include "lobbydatabasefixture.h"

namespace
{
    using LobbyDatabase = CLobbyDatabaseTest;

    CString Text(const char* pText) { return CString(pText); }

    // No number is given, so the database assigns it. The ladder test relies on this: anna, bert,
    // carl and dora become 1 to 4 in the order they are added.
    void AddUser(ILobbyDatabase& database, const char* pName)
    {
        database.Query("INSERT INTO \"users\" (username, password, idletime, type, status) VALUES ($1, '', 0, $2, "
                       "'normal')",
                       {pName, "normal"});
    }
}

TEST_P(LobbyDatabase, NewRowsTakeTheirNumberFromTheDatabaseInCreationOrder)
{
    // Only the table name is joined into the text; the values are bound. RETURNING hands back the
    // new number with the insert itself, so no second query has to find the row.
    const CString sInsert = CString("INSERT INTO ") + CLobbyTables::CreatedGames() +
                            " (name, creator, status, ladder, password, datetime, type) VALUES ($1, $2, 'created', "
                            "$3, $4, $5, $6) RETURNING id";
    std::vector<int> aIds;
    for (const char* pName : {"first", "second", "third"})
        aIds.push_back(_pDatabase->Query(sInsert, {pName, "anna", "0", "", "2007-03-05 09:07", "TESSALINE_NORMAL"})
                           .GetValue(0, 0)
                           .ToInt());
    // Only the order is checked, not the numbers themselves, so a back end may leave gaps.
    EXPECT_GT(aIds[0], 0);
    EXPECT_LT(aIds[0], aIds[1]);
    EXPECT_LT(aIds[1], aIds[2]);
    const CQueryResult rows = _pDatabase->Query(
        CString("SELECT * FROM ") + CLobbyTables::CreatedGames() + " WHERE creator = $1 ORDER BY id", {"anna"});
    ASSERT_EQ(rows.GetNumRows(), 3);
    // Values are read by their position in SELECT *: the number is at 0, the name at 1, the status
    // at 3, the date at 6 and the type at 7. A column added in the middle of the schema would
    // shift all that follow it.
    EXPECT_EQ(rows.GetValue(2, 1), Text("third"));
    EXPECT_EQ(rows.GetValue(0, 3), Text("created"));
    EXPECT_EQ(rows.GetValue(0, 4), Text("0"));
    EXPECT_EQ(rows.GetValue(0, 6), Text("2007-03-05 09:07"));
    EXPECT_EQ(rows.GetValue(0, 7), Text("TESSALINE_NORMAL"));
}

TEST_P(LobbyDatabase, ClientTextWithQuotesAndSqlIsStoredAndReadBackUnchanged)
{
    // Quotes, a statement, a comment mark, both placeholder styles, a backslash and a percent sign
    // in one name. Bound as a value, none of them may change the statement.
    const CString sHostile("anna'); DROP TABLE \"users\"; -- \" $1 ? \\ %");
    AddUser(*_pDatabase, sHostile.CStr());
    const CQueryResult rows = Query("SELECT username FROM \"users\" WHERE username = $1", {sHostile});
    ASSERT_EQ(rows.GetNumRows(), 1);
    EXPECT_EQ(rows.GetValue(0, 0), sHostile);
    // The count shows that the table still stands and holds just the one row.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM \"users\"").GetValue(0, 0), Text("1"));
}

TEST_P(LobbyDatabase, LadderJoinOrdersByScoreAndTheRankCountsHigherScores)
{
    for (const char* pName : {"anna", "bert", "carl", "dora"})
        AddUser(*_pDatabase, pName);
    // The first value is the user's number from the inserts above. bert and carl share 1100, so
    // the ladder query needs the user number as its second sort key to put bert first on both back
    // ends.
    const std::pair<const char*, const char*> aScores[] = {{"1", "1012.75"}, {"2", "1100"}, {"3", "1100"}, {"4", "-3.5"}};
    for (const auto& entry : aScores)
        Query("INSERT INTO \"tessaline_ladder\" (\"user\", started, finnished, won, lost, draw, score) VALUES ($1, 1, "
              "0, 0, 0, 0, $2)",
              {entry.first, entry.second});
    const CQueryResult ladder = Query("SELECT * FROM \"users\" JOIN \"tessaline_ladder\" ON \"users\".id = "
                                      "\"tessaline_ladder\".\"user\" ORDER BY \"tessaline_ladder\".score DESC, "
                                      "\"users\".id");
    ASSERT_EQ(ladder.GetNumRows(), 4);
    // The score is the last of the 13 columns, at index 12. The rank query below appends its count
    // after it, at index 13.
    EXPECT_EQ(ladder.GetRow(0).size(), 13u);
    EXPECT_EQ(ladder.GetValue(0, 1), Text("bert"));
    EXPECT_EQ(ladder.GetValue(1, 1), Text("carl"));
    // The cast cuts towards zero, so 1012.75 gives 1012 and -3.5 gives -3, not -4.
    EXPECT_EQ(static_cast<int>(ladder.GetValue(2, 12).ToDouble()), 1012);
    EXPECT_EQ(static_cast<int>(ladder.GetValue(3, 12).ToDouble()), -3);
    // The rank is the number of strictly higher scores and starts at 0. The two players at 1100
    // both get 0 and anna gets 2, so a tie leaves a gap behind it.
    const char* pRank = "SELECT *, (SELECT COUNT(*) FROM \"tessaline_ladder\" AS higher WHERE higher.score > "
                        "\"tessaline_ladder\".score) FROM \"users\" JOIN \"tessaline_ladder\" ON \"users\".id = "
                        "\"tessaline_ladder\".\"user\" WHERE \"users\".username = $1";
    EXPECT_EQ(Query(pRank, {"bert"}).GetValue(0, 13), Text("0"));
    EXPECT_EQ(Query(pRank, {"carl"}).GetValue(0, 13), Text("0"));
    EXPECT_EQ(Query(pRank, {"anna"}).GetValue(0, 13), Text("2"));
    // A user without a ladder row is not in the join.
    AddUser(*_pDatabase, "erik");
    EXPECT_TRUE(Query(pRank, {"erik"}).IsEmpty());
}

TEST_P(LobbyDatabase, MissingStoredGameReadsAsEmpty)
{
    const CQueryResult none = Query("SELECT * FROM \"tessaline_stored_games\" WHERE id = $1", {"17"});
    EXPECT_TRUE(none.IsEmpty());
    // Reading a cell of an empty result gives an empty string instead of failing, so a caller may
    // read first and test the text.
    EXPECT_TRUE(none.GetValue(0, 1).IsEmpty());
    Query("INSERT INTO \"tessaline_stored_games\" (id, games) VALUES ($1, $2)", {"17", "QUJD"});
    EXPECT_EQ(Query("SELECT * FROM \"tessaline_stored_games\" WHERE id = $1", {"17"}).GetValue(0, 1), Text("QUJD"));
}

TEST_P(LobbyDatabase, DuplicatePlayerOfAGameIsRefused)
{
    const char* pInsert = "INSERT INTO \"users_in_tessalinegames\" (\"user\", game) VALUES ($1, $2)";
    Query(pInsert, {"3", "17"});
    EXPECT_THROW(Query(pInsert, {"3", "17"}), CDatabaseException);
    Query(pInsert, {"4", "17"});
    // Two rows for the game: the refused insert left nothing behind, and another user in the same
    // game is no duplicate.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM \"users_in_tessalinegames\" WHERE game = $1", {"17"}).GetValue(0, 0),
              Text("2"));
}

TEST_P(LobbyDatabase, FailedStatementInARequestUndoesOnlyItself)
{
    const char* pInsert = "INSERT INTO \"users_in_tessalinegames\" (\"user\", game) VALUES ($1, $2)";
    // Two different failures fall between two good inserts of one request: a duplicate row and an
    // unknown table. The first insert must survive them and the last must still be accepted, so
    // the final count is 2.
    _pDatabase->BeginRequest();
    Query(pInsert, {"1", "5"});
    EXPECT_THROW(Query(pInsert, {"1", "5"}), CDatabaseException);
    EXPECT_THROW(Query("SELECT nothing FROM nowhere"), CDatabaseException);
    Query(pInsert, {"2", "5"});
    _pDatabase->EndRequest();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM \"users_in_tessalinegames\"").GetValue(0, 0), Text("2"));
}

TEST_P(LobbyDatabase, SchemaOfAnotherGameWordHasItsOwnLayoutAndIsMadeOnce)
{
    UseGameWord("alpha");
    // The second call meets tables that already exist and must neither fail nor make them again.
    UseGameWord("alpha");
    EXPECT_EQ(CLobbyTables::Accounts(), Text("\"alpha_users\""));
    const CQueryResult inserted = Query("INSERT INTO \"alpha_users\" (username, password, type, status, passwordsuffix) "
                                        "VALUES ($1, 'x', 'normal', 'normal', 's') RETURNING id",
                                        {"anna"});
    const CQueryResult row = Query("SELECT * FROM \"alpha_users\" WHERE id = $1", {inserted.GetValue(0, 0)});
    // The positions differ between the layouts, so they are asked from CLobbyTables for the game
    // word in use. The idle time was not given in the insert; its 0 is the column's default.
    EXPECT_EQ(row.GetValue(0, CLobbyTables::NameColumn()), Text("anna"));
    EXPECT_EQ(row.GetValue(0, CLobbyTables::TypeColumn()), Text("normal"));
    EXPECT_EQ(row.GetValue(0, CLobbyTables::IdleColumn()), Text("0"));
    EXPECT_EQ(row.GetValue(0, 10), Text("s"));
    Query("INSERT INTO \"created_alpha_games\" (name, creator, status, password, datetime) VALUES ($1, $2, "
          "'created', '', '')",
          {"g", "anna"});
    // Six columns, fewer than in the other layout, where the first test reads a value at index 7.
    EXPECT_EQ(Query("SELECT * FROM \"created_alpha_games\"").GetRow(0).size(), 6u);
    // The fixed-name tables are there in this layout too.
    EXPECT_TRUE(Query("SELECT * FROM \"created_tessaline_games\"").IsEmpty());
    EXPECT_TRUE(Query("SELECT * FROM \"users\"").IsEmpty());
}

TEST_P(LobbyDatabase, InvalidGameWordFormsNoStatement)
{
    // The game word becomes part of table names, which cannot be bound as values, so an unfit word
    // has to be refused before any statement is built from it. Both the name lookup and the schema
    // creation throw.
    GetConfig().SetGame("x\"; DROP TABLE users; --");
    EXPECT_THROW(CLobbyTables::CreatedGames(), CDatabaseException);
    EXPECT_THROW(CLobbySchema::Create(*_pDatabase), CDatabaseException);
}

// The TEST_P bodies above run only once the suite is instantiated, which this does for the back
// ends; a new test in the suite is picked up without further entry.
LOBBY_DATABASE_BACK_ENDS(LobbyDatabase);
