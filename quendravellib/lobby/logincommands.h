// The login requests.
//
// "requestlogin" (211): "name", "password" (the digest) and "loginclient" (the client's
// login handler); alone among the requests it carries no "verifieduser" or "verifiedpass".
// The server answers "loginresponce" with the result, the user id and the user type, and on
// success "motd" after it, both to the requester only.
//
// "ingamelogin" (248): the same check without any answer.
//
// "logout" (216): "name", which must be the sender's own.
//
// A login from an address with too many failed logins is held until the address may try
// again (CLoginThrottle) and then executed as if it had just arrived.
#pragma once

#include "lobby/handlerref.h"
#include "lobby/metaservercommand.h"

class CRequestLoginCommand : public CMetaServerCommand
{
public:
    CRequestLoginCommand();
    CRequestLoginCommand(const CString& sName, const CString& sPassword, const CHandlerRef& handler);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

    const CString& GetUserName() const { return _sName; }
    const CString& GetDigest() const { return _sDigest; }

private:
    CString _sName;         // "name"
    CString _sDigest;       // "password"
    CHandlerRef _Handler;   // "loginclient"
};

class CIngameLoginCommand : public CMetaServerCommand
{
public:
    CIngameLoginCommand();
    CIngameLoginCommand(const CString& sName, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sName;     // "name"
    CString _sDigest;   // "password"
};

class CLogoutCommand : public CMetaServerCommand
{
public:
    CLogoutCommand();
    CLogoutCommand(const CString& sName, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    CString _sName;     // "name"
};

// True when the login to that account may run now; otherwise a copy of the request is held
// for later.
bool PassesLoginThrottle(const CCommand& request, const CString& sAccount);
