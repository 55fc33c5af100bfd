// CPlayerRecord: one human player of the session: name, the session's id of the player's
// machine, the country the player leads, and whether the player is the primary one of the
// humans who share that country (false when added by the addplayer command; set_controller
// sets it).
#pragma once

#include "database/countrytag.h"
#include "foundation/string.h"

#include <cstdint>

class CPlayerRecord
{
public:
    // The null record: empty name, machine -1, "---", flag clear.
    CPlayerRecord();
    CPlayerRecord(const CString& sName, std::int32_t iMachineId, const CCountryTag& tag, bool bFlag);

    const CString& GetName() const { return _sName; }
    std::int32_t GetMachineId() const { return _iMachineId; }
    CCountryTag GetTag() const { return _tag; }
    void SetTag(const CCountryTag& tag) { _tag = tag; }
    bool GetFlag() const { return _bFlag; }
    void SetFlag(bool bValue) { _bFlag = bValue; }

private:
    CString _sName;
    std::int32_t _iMachineId;   // -1 in the null record
    CCountryTag _tag;
    bool _bFlag;
};
