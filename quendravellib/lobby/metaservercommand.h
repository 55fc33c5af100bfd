// CMetaServerCommand: the base of every lobby request (client to server). It carries the
// sender's user name ("verifieduser", 233) and the MD5 digest of the sender's password as
// typed ("verifiedpass", 234, 32 lower-case hexadecimal digits): the plain password never
// travels. Every lobby command is asynchronous: the client sends it at once, the server
// executes it as its loop takes it.
//
// VerifySender is the server's check at the start of a request: the sender must be logged in
// under that name, the request must come from the address and port of that login (so a
// captured request cannot be replayed from elsewhere), and the digest must match the
// login's. A sender who is not logged in gets nothing; any other failure gets
// "notconnected".
#pragma once

#include "session/command.h"

class CLobbyAnswer;
class CMetaserverApplication;
class CMetaserverUser;

class CMetaServerCommand : public CCommand
{
public:
    // Empty name and digest.
    explicit CMetaServerCommand(std::uint32_t iType);
    // The password's digest is kept, not the password.
    CMetaServerCommand(std::uint32_t iType, const CString& sUser, const CString& sPassword);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    bool IsLobbyCommand() const override;
    bool IsValid() override;
    bool MayClientSend() const override;

    // The server's sender check; resets the sender's idle seconds when it passes.
    bool VerifySender();
    // The sender's connected record after a passing check; null before or without one.
    CMetaserverUser* GetSender() const;

    // The sender's fields from a digest made before (a client keeps only the digest of its
    // login): taken as given, never hashed again.
    void SetSenderDigest(const CString& sUser, const CString& sDigest);

    const CString& GetVerifiedUser() const { return _sVerifiedUser; }
    const CString& GetVerifiedPass() const { return _sVerifiedPass; }

protected:
    // The base fields of CCommand and, unless the class carries none, the sender's.
    void WriteBaseMembers(CPersistentWriter& writer, bool bWithSender) const;
    // The server application; null on a machine without one.
    static CMetaserverApplication* GetApplication();
    // Sends the answer to the peer it names, through the session the request came from.
    void PostAnswer(CLobbyAnswer* pAnswer) const;

private:
    CString _sVerifiedUser;     // "verifieduser"
    CString _sVerifiedPass;     // "verifiedpass", the digest
};
