/*
 * Turns query rows into user and game records and decides who may change a game. The row readers
 * go by column position, so a statement whose columns change order must change together with them.
 * Both user readers share UserFromColumns and pass it their positions; the id is column 0 for
 * both.
 */
#include "lobby/lobbyrows.h"

#include "lobby/gamerecord.h"
#include "lobby/lobbydatabase.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserveruser.h"
#include "lobby/queryresult.h"
#include "lobby/usertype.h"

namespace
{
    CUserInfo UserFromColumns(const CQueryResult& result, std::int32_t iRow, int iName, int iType, int iIdle,
                              int iStatus)
    {
        // Only the text 1 counts as logged in and only "ban" sets the last value to 1; a NULL
        // status reads as empty and gives 0.
        return CUserInfo(static_cast<std::uint32_t>(result.GetValue(iRow, 0).ToInt()), result.GetValue(iRow, iName),
                         UserTypeFromText(result.GetValue(iRow, iType)), result.GetValue(iRow, iIdle).ToInt() == 1,
                         result.GetValue(iRow, iStatus) == "ban" ? 1 : 0);
    }
}

CUserInfo UserFromAccountRow(const CQueryResult& result, std::int32_t iRow)
{
    return UserFromColumns(result, iRow, CLobbyTables::NameColumn(), CLobbyTables::TypeColumn(),
                           CLobbyTables::IdleColumn(), CLobbyTables::StatusColumn());
}

CUserInfo UserFromUsersRow(const CQueryResult& result, std::int32_t iRow)
{
    // Name 1, type 4, logged in 3, status 5; column 2 is not read.
    return UserFromColumns(result, iRow, 1, 4, 3, 5);
}

CGameRecord* GameFromCreatedRow(const CQueryResult& result, std::int32_t iRow)
{
    // Fills the constructor's date argument only; the real date is set from the text of column 6
    // below.
    const std::int32_t aNoDate[5] = {0, 0, 0, 0, 0};
    CGameRecord* pGame = new CGameRecord(CGameRecord::TypeFromName(result.GetValue(iRow, 7)), 0, 0,
                                         result.GetValue(iRow, 1), result.GetValue(iRow, 2),
                                         result.GetValue(iRow, 4).ToInt() != 0, result.GetValue(iRow, 5), aNoDate);
    pGame->SetDateTimeText(result.GetValue(iRow, 6));
    pGame->SetIdentity(result.GetValue(iRow, 0).ToInt());
    return pGame;
}

bool MayChangeGame(const CMetaserverUser& user, const CString& sTable, std::int32_t iGame)
{
    // The table name becomes statement text, so it must come from CLobbyTables; the number is
    // bound.
    const CQueryResult result = GetDatabase()->Query(CString("SELECT creator FROM ") + sTable + " WHERE id = $1",
                                                     {CString(static_cast<int>(iGame))});
    // Comes before the staff test, so even staff get false for a missing game.
    if (result.IsEmpty())
        return false;
    return result.GetValue(0, 0) == user.GetName() || IsStaffType(user.GetType());
}
