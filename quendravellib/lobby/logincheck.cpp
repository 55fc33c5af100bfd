/*
 * Tests a login against the account table and, when it holds, registers the user with the running
 * application. CheckLogin works through a row of refusals in a fixed order, each ending in its own
 * result code. An unknown name or a wrong password goes through Failed, which also charges the
 * login throttle, and only a completed login clears the record of that address and account again.
 */
#include "lobby/logincheck.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "lobby/lobbydatabase.h"
#include "lobby/lobbytables.h"
#include "lobby/metaserverapplication.h"
#include "lobby/metaserveruser.h"
#include "lobby/passwordhash.h"

#include <ostream>

namespace
{
    CLogStream Log(int iLine)
    {
        return CLogStream("metaservercommands", iLine, _LOG_METASERVER_);
    }

    std::uint8_t Failed(std::uint8_t iResult, std::uint32_t iAddress, const CString& sName)
    {
        if (CMetaserverApplication* pApplication = CMetaserverApplication::Find())
            pApplication->GetLoginThrottle().RecordFailure(iAddress, sName, pApplication->GetTime());
        return iResult;
    }
}

std::uint8_t CheckLogin(const CString& sName, const CString& sDigest, std::uint32_t& iUserId, std::uint32_t iAddress,
                        std::uint16_t iPort)
{
    iUserId = 0;
    CMetaserverApplication* pApplication = CMetaserverApplication::Find();
    ILobbyDatabase* pDatabase = GetDatabase();
    if (pApplication == nullptr || pDatabase == nullptr)
        return 0;
    CQueryResult account;
    try
    {
        account = pDatabase->Query(CString("SELECT * FROM ") + CLobbyTables::Accounts() + " WHERE username = $1",
                                   {sName});
    }
    catch (const CDatabaseException& exception)
    {
        Log(__LINE__) << "Executing exception: " << exception.GetText() << std::endl;
        return 0;
    }
    // The exact comparison refuses a row whose name is not the one sent, for instance one that
    // differs only in letter case, should the database match it.
    if (account.IsEmpty() || account.GetValue(0, CLobbyTables::NameColumn()) != sName)
        return Failed(3, iAddress, sName);
    const bool bBanned = account.GetValue(0, CLobbyTables::StatusColumn()) == "ban";
    // The password first: "online" tells only one who knows it that the account is in use.
    if (!CPasswordHash::Verify(account.GetValue(0, CLobbyTables::PasswordColumn()), sDigest))
        return Failed(bBanned ? 5 : 2, iAddress, sName);
    // The right password on a banned account gives the same 5, but is not counted as a failure.
    if (bBanned)
        return 5;
    if (account.GetValue(0, CLobbyTables::IdleColumn()) == "1")
        return 6;
    // A failed update is only logged, and the login goes on.
    try
    {
        pDatabase->Query(CString("UPDATE ") + CLobbyTables::Accounts() + " SET idletime = 1 WHERE username = $1",
                         {sName});
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to mark user " << sName << " logged in" << std::endl;
    }
    iUserId = static_cast<std::uint32_t>(account.GetValue(0, 0).ToInt());
    const CString sSalt = CPasswordHash::RandomSalt();
    // The application is given a session key made from a fresh salt, not the digest. If it refuses
    // the user, the id goes back to 0, as it is for the other results that are not 1.
    if (!pApplication->AddUser(new CMetaserverUser(sName, CPasswordHash::SessionKey(sSalt, sDigest), iUserId, iAddress,
                                                   iPort, sSalt)))
    {
        iUserId = 0;
        return 6;
    }
    pApplication->GetLoginThrottle().RecordSuccess(iAddress, sName);
    Log(__LINE__) << "User " << sName << " logged in." << std::endl;
    return 1;
}
