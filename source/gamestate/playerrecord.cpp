/*
 * Builds player records, either the null one or one filled from the caller's four values.
 */
#include "gamestate/playerrecord.h"

CPlayerRecord::CPlayerRecord() : _iMachineId(-1), _bFlag(false) {}

CPlayerRecord::CPlayerRecord(const CString& sName, std::int32_t iMachineId, const CCountryTag& tag, bool bFlag)
    : _sName(sName), _iMachineId(iMachineId), _tag(tag), _bFlag(bFlag)
{
}
