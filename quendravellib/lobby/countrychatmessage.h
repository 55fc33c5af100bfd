// CCountryChatMessage ("countrychat", 339): a personal line that also names the sender's
// country, whose shield the in-game chat shows. Shown as "user(country)*: message" when
// addressed to all and "user(country): message" when addressed to some: the star marks the
// opposite case of the personal line. Without a country name it shows as a personal line.
//
// Written: the personal fields, then "identity" (the country index, -1 unset) and "name".
#pragma once

#include "lobby/personalmessage.h"

class CCountryChatMessage : public CPersonalMessage
{
public:
    CCountryChatMessage();
    CCountryChatMessage(std::int32_t iIdentity, const CString& sName, const CString& sMessage, const CString& sUser,
                        const CList<CString>& aRecipients, bool bAllUserList);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override;
    CChatMessage* Clone() const override;
    CString GetChatText() const override;

    std::int32_t GetIdentity() const { return _iIdentity; }
    const CString& GetName() const { return _sName; }

private:
    std::int32_t _iIdentity;    // "identity", the sender country's index
    CString _sName;             // "name", the sender country's localised name
};
