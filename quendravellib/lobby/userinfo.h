// CUserInfo: one lobby account as the lists, look-ups and the ladder show it: name, type
// (0 ordinary, 1 hollrim, 2 administrator), whether logged in, status (0 normal, 1 banned),
// the row id (never travels) and the ladder figures, -1 when there are none.
//
// Written: "name", "type", "loggedin", "status"; then, only when the score is not -1,
// "started", "finish", "win", "loss", "draw", "score", "rank". "type" and "status" are
// read as unsigned numbers of which the low 8 bits count; a malformed one gives 0.
#pragma once

#include "foundation/list.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CUserInfo : public CPersistent
{
public:
    // Empty name, type 0, not logged in, status 0, id 0, every ladder figure -1.
    CUserInfo();
    // Every ladder figure 0.
    CUserInfo(std::uint32_t iId, const CString& sName, std::int32_t iType, bool bLoggedIn, std::int32_t iStatus);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    void SetLadder(std::int32_t iStarted, std::int32_t iFinish, std::int32_t iLoss, std::int32_t iWin,
                   std::int32_t iDraw, std::int32_t iScore, std::int32_t iRank);

    const CString& GetName() const { return _sName; }
    std::int32_t GetType() const { return _iType; }
    bool IsLoggedIn() const { return _bLoggedIn; }
    std::int32_t GetStatus() const { return _iStatus; }
    std::uint32_t GetId() const { return _iId; }
    std::int32_t GetStarted() const { return _iStarted; }
    std::int32_t GetFinish() const { return _iFinish; }
    std::int32_t GetLoss() const { return _iLoss; }
    std::int32_t GetWin() const { return _iWin; }
    std::int32_t GetDraw() const { return _iDraw; }
    std::int32_t GetScore() const { return _iScore; }
    std::int32_t GetRank() const { return _iRank; }

private:
    CString _sName;             // "name"
    std::int32_t _iType;        // "type", 8 bits
    bool _bLoggedIn;            // "loggedin"
    std::int32_t _iStatus;      // "status", 8 bits
    std::uint32_t _iId;         // the account's row id; not written
    std::int32_t _iStarted;     // "started"
    std::int32_t _iFinish;      // "finish"
    std::int32_t _iLoss;        // "loss"
    std::int32_t _iWin;         // "win"
    std::int32_t _iDraw;        // "draw"
    std::int32_t _iScore;       // "score", whole points; -1: no ladder figures
    std::int32_t _iRank;        // "rank", from 1
};

// The statements of the current block up to its end, each (whatever its key) read as one
// user record and appended; the closing brace is consumed.
void ReadUserList(CPersistentReader& reader, CList<CUserInfo>& aUsers);
