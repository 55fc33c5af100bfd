// The administrator's user management.
//
// "finduser" (253): "user" (the name, trimmed by the server) and "type": 0 the account, 1
// the account with its ladder figures and rank (the number of higher scores plus 1). One
// "finduserresponce" answers every request that passes the sender check.
//
// "banuser" (255): "user" and "type": true bans, false lifts the ban; the user is logged
// out. Only staff may; the answer is the account as it is afterwards.
#pragma once

#include "lobby/metaservercommand.h"

class CFindUser : public CMetaServerCommand
{
public:
    CFindUser();
    CFindUser(const CString& sName, const CString& sUser, const CString& sPassword, std::int32_t iKind);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sName;         // "user"
    std::int32_t _iKind;    // "type"
};

class CBanUserCommand : public CMetaServerCommand
{
public:
    CBanUserCommand();
    CBanUserCommand(const CString& sName, bool bBan, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sName;     // "user"
    bool _bBan;         // "type"
};
