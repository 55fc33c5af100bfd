// CLobbyAccounts: the account tool of the lobby server. The lobby has no registration
// request, so accounts are made here: create a user, set a user's type, reset a password,
// ban and unban. Every password is stored as the lobby stores passwords: a slow salted hash
// of the digest a client sends for it. Passwords are never taken from the command line.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class ILobbyDatabase;

class CLobbyAccounts
{
public:
    // The database is open and has its tables; the settings name the layout.
    explicit CLobbyAccounts(ILobbyDatabase& database, std::uint32_t iIterations = 0);

    // False with the reason in sError.
    bool Create(const CString& sName, const CString& sPassword, const CString& sType, CString& sError);
    bool SetType(const CString& sName, const CString& sType, CString& sError);
    bool SetPassword(const CString& sName, const CString& sPassword, CString& sError);
    bool SetBanned(const CString& sName, bool bBanned, CString& sError);

private:
    bool Exists(const CString& sName);
    bool Update(const char* pColumn, const CString& sValue, const CString& sName, CString& sError);

    ILobbyDatabase& _Database;
    std::uint32_t _iIterations;     // of new password hashes; 0 takes the default
};
