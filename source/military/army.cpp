#include "military/army.h"

#include "database/databasekey.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/navy.h"
#include "military/unitkeywords.h"

namespace
{
    // A planning province read from a save: an id outside the province list becomes 0.
    void ReadPlanningProvince(CPersistentReader& reader, std::int32_t& iTarget)
    {
        std::int32_t iValue = 0;
        if (reader.ReadInt(iValue))
            iTarget = FindSavedProvince(iValue) != nullptr ? iValue : 0;
    }
}

CArmy::CArmy() : _iStagingProvince(0), _iTarget(0), _bInvasion(false), _pTransport(nullptr) {}

CArmy::~CArmy()
{
    // The game state unloads an army before deleting it; this keeps a navy from pointing at
    // a destroyed army on any other path.
    if (_pTransport != nullptr)
        _pTransport->UnloadArmy(this);
}

void CArmy::WriteMembers(CPersistentWriter& writer) const
{
    const SUnitKeywords& k = GetUnitKeywords();
    CUnit::WriteMembers(writer);
    if (_bInvasion)
        writer.WriteKeyword(k._iInvasion, k._iYes);
    writer.WriteInt(k._iTarget, _iTarget);
    writer.WriteInt(k._iStagingProvince, _iStagingProvince);
}

void CArmy::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const SUnitKeywords& k = GetUnitKeywords();
    if (iKey == k._iInvasion)
    {
        _bInvasion = IsYesValue(reader);
        reader.SkipValue();
    }
    else if (iKey == k._iTarget)
        ReadPlanningProvince(reader, _iTarget);
    else if (iKey == k._iStagingProvince)
        ReadPlanningProvince(reader, _iStagingProvince);
    else
        CUnit::HandleToken(reader, iKey);
}
