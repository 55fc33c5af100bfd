// CGameRecord: one lobby game as the server keeps it and the lists carry it: who made it,
// where it is hosted, who is in it, its status, its join password and, for a stored game,
// its save data (owned). The server's own records go out in the lists; a record read from
// the network is the reader's own.
//
// Written: "userslist" (only with users), "game" (only with data), "status", "type",
// "address", "port", "name", "creator", "identity", "ladder", "password", "datetime". The
// date-time text is year-month-day hour:minute, month to minute two digits wide; reading
// takes it apart at its separators and ignores trailing seconds.
//
// Status numbers: 0 "NEW", 1 "RUNNING", 2 "FINNISHED", 3 "SAVED", 4 "SAVED_LOBBY",
// 5 "PUBL_SAVED_LOBBY". Type 3 is a tournament game ("TESSALINE_TOURNY"), any other number
// a normal game ("TESSALINE_NORMAL").
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>

class CByteBuffer;

class CGameRecord : public CPersistent
{
public:
    static constexpr std::int32_t _TYPE_TOURNAMENT_ = 3;
    // The longest game name and join password the lobby takes: as much of a name as a lobby
    // client shows, room for a longest user name's "<user>'s Game".
    static constexpr std::size_t _MAX_TEXT_LENGTH_ = 100;
    // What the game lists carry for a join password: that there is one, not what it is.
    static constexpr const char* _PASSWORD_PLACEHOLDER_ = "*";

    // Empty texts and list, no data, type 0, status 0, address and port 0, identity 0,
    // ladder yes, not marked, a zero date-time.
    CGameRecord();
    // Status 0, no data, identity 0, not marked; the port's low 16 bits are kept.
    CGameRecord(std::int32_t iType, std::uint32_t iAddress, std::int32_t iPort, const CString& sName,
                const CString& sCreator, bool bLadder, const CString& sPassword, const std::int32_t aDateTime[5]);
    // Every field; the data is copied into a buffer of the copy's own.
    CGameRecord(const CGameRecord& other);
    CGameRecord& operator=(const CGameRecord& other);
    ~CGameRecord() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    // The fields; a join password as the placeholder when bHidePassword is set.
    void WriteMembersFor(CPersistentWriter& writer, bool bHidePassword) const;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Appends the user's name to the user list.
    void AddUser(const CString& sName);
    // The creator leaving marks the game for removal; then the first entry of the name
    // leaves the list.
    void RemoveUser(const CString& sName);

    void MarkForRemoval() { _bMarkedForRemoval = true; }
    bool IsMarkedForRemoval() const { return _bMarkedForRemoval; }
    // Takes ownership of the buffer (null for none).
    void SetGameData(CByteBuffer* pData);
    const CByteBuffer* GetGameData() const { return _pGameData; }

    std::int32_t GetType() const { return _iType; }
    void SetType(std::int32_t iType) { _iType = iType; }
    std::int32_t GetStatus() const { return _iStatus; }
    void SetStatus(std::int32_t iStatus) { _iStatus = iStatus; }
    std::uint32_t GetAddress() const { return _iAddress; }
    void SetAddress(std::uint32_t iAddress) { _iAddress = iAddress; }
    std::int32_t GetPort() const { return _iPort; }
    void SetPort(std::int32_t iPort) { _iPort = iPort; }
    std::int32_t GetIdentity() const { return _iIdentity; }
    void SetIdentity(std::int32_t iIdentity) { _iIdentity = iIdentity; }
    bool IsLadder() const { return _bLadder; }
    void SetLadder(bool bLadder) { _bLadder = bLadder; }
    const CString& GetName() const { return _sName; }
    void SetName(const CString& sName) { _sName = sName; }
    const CString& GetCreator() const { return _sCreator; }
    void SetCreator(const CString& sCreator) { _sCreator = sCreator; }
    const CString& GetPassword() const { return _sPassword; }
    void SetPassword(const CString& sPassword) { _sPassword = sPassword; }
    const CList<CString>& GetUserList() const { return _aUsers; }
    void SetUserList(const CList<CString>& aUsers) { _aUsers = aUsers; }
    void SetDateTime(std::int32_t iYear, std::int32_t iMonth, std::int32_t iDay, std::int32_t iHour,
                     std::int32_t iMinute);
    void SetDateTimeText(const CString& sText);
    const std::int32_t* GetDateTime() const { return _aDateTime; }
    CString GetDateTimeText() const;

    // The status table; empty outside 0 to 5.
    static CString StatusName(std::int32_t iStatus);
    // The status number of a name; 0 for any other text ("NEW", "created", "RUNNING_LOBBY").
    static std::int32_t StatusFromName(const CString& sName);
    static CString TypeName(std::int32_t iType);
    // 3 for "TESSALINE_TOURNY", 1 for any other text.
    static std::int32_t TypeFromName(const CString& sName);

private:
    CList<CString> _aUsers;         // "userslist"
    CByteBuffer* _pGameData;        // "game", owned; null for none
    std::int32_t _iType;            // "type"
    std::int32_t _iStatus;          // "status"
    std::uint32_t _iAddress;        // "address", IPv4 of the host
    std::int32_t _iPort;            // "port", of the host's game
    CString _sName;                 // "name"
    CString _sCreator;              // "creator", the owner's user name
    bool _bMarkedForRemoval;        // the creator left; not written
    std::int32_t _iIdentity;        // "identity", the row id
    bool _bLadder;                  // "ladder"
    CString _sPassword;             // "password", the join password
    std::int32_t _aDateTime[5];     // "datetime": year, month, day, hour, minute
};
