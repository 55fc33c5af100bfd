// CMetaserverChannel: one chat channel of the lobby server: a name, an optional password and
// the users in it. The settings open the configured channels; a user's join command opens
// temporary ones, which the server removes once they are empty. The same record travels in
// the channel list answer, where it is always written without its password.
//
// Written: "name", "type", "password"; the members and the temporary mark never travel.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CMetaserverUser;

class CMetaserverChannel : public CPersistent
{
public:
    // Type 1, no password, not temporary: as the settings reader makes channels.
    CMetaserverChannel();
    // No password, no members.
    CMetaserverChannel(const CString& sName, std::int32_t iType, bool bTemporary);
    ~CMetaserverChannel() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The settings form, with the password; WriteMembers writes the public form.
    void WriteWithPassword(CPersistentWriter& writer) const;

    // Takes the user in when the password is exactly the channel's; tells every member
    // (the joiner last) and gives the joiner the member list. A member joining again
    // changes nothing.
    bool Join(CMetaserverUser* pUser, const CString& sPassword);
    // Tells every member (the leaver included), then lets the user go.
    void Leave(CMetaserverUser* pUser);
    // A text beginning with "/" gets the sender "Illegal Command!"; any other goes to every
    // member as "user> text".
    void Chat(const CString& sText, CMetaserverUser* pUser);

    CString GetName() const { return _sName; }
    std::int32_t GetType() const { return _iType; }
    const CString& GetPassword() const { return _sPassword; }
    bool IsTemporary() const { return _bTemporary; }
    CList<CMetaserverUser*>& GetMembers() { return _aMembers; }
    const CList<CMetaserverUser*>& GetMembers() const { return _aMembers; }

private:
    void WriteFields(CPersistentWriter& writer, bool bWithPassword) const;

    CList<CMetaserverUser*> _aMembers;  // in joining order; not owned
    CString _sName;                     // "name"
    std::int32_t _iType;                // "type"
    CString _sPassword;                 // "password"; empty for an open channel
    bool _bTemporary;                   // opened by a join command
};
