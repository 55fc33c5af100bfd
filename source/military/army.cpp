/*
 * Saves and loads an army's own planning values and keeps the computer player's working copy of
 * them beside the saved ones. Loading fills only the saved fields; LoadPlansFromSaved carries them
 * into the copy. Every change of the copy goes through MarkPlanChanged, which keeps the shared
 * count of marked armies right.
 */
#include "military/army.h"
#include "province/province.h"

#include "database/databasekey.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/navy.h"
#include "military/subunit.h"

namespace
{
    // A planning province read from a save: an id outside the province list becomes 0.
    void ReadPlanningProvince(CPersistentReader& reader, std::int32_t& iTarget)
    {
        std::int32_t iValue = 0;
        // If no number can be read, the target keeps its earlier value.
        if (reader.ReadInt(iValue))
            iTarget = FindSavedProvince(iValue) != nullptr ? iValue : 0;
    }
}

CArmy::CArmy() : CUnit(true), _iStagingProvince(0), _iTarget(0), _bInvasion(false), _pTransport(nullptr) {}

CArmy::~CArmy()
{
    // Takes a marked army out of the shared count, which would otherwise stay too high for good.
    MarkPlanChanged(false);
    // The game state unloads an army before deleting it; this keeps a navy from pointing at
    // a destroyed army on any other path.
    if (_pTransport != nullptr)
        _pTransport->UnloadArmy(this);
}

void CArmy::WriteMembers(CPersistentWriter& writer) const
{
    CUnit::WriteMembers(writer);
    // Written only when set; a missing key leaves the constructor's false in place on loading.
    if (_bInvasion)
        writer.WriteKeyword(_KEYWORD_INVASION_, _KEYWORD_YES_);
    writer.WriteInt(_KEYWORD_TARGET_, _iTarget);
    writer.WriteInt(_KEYWORD_STAGING_PROVINCE_, _iStagingProvince);
}

void CArmy::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_INVASION_)
    {
        // The value has to be tested before SkipValue moves past it.
        _bInvasion = IsYesValue(reader);
        reader.SkipValue();
    }
    else if (iKey == _KEYWORD_TARGET_)
        ReadPlanningProvince(reader, _iTarget);
    else if (iKey == _KEYWORD_STAGING_PROVINCE_)
        ReadPlanningProvince(reader, _iStagingProvince);
    else
        CUnit::HandleToken(reader, iKey);
}

void CArmy::SetPlannedStaging(std::int32_t iProvince)
{
    // The comparison needs the old value, so it precedes the assignment. Setting the same province
    // marks nothing, but going from 5 to 7 and back to 5 leaves the army marked.
    if (_iPlannedStaging != iProvince)
        MarkPlanChanged(true);
    _iPlannedStaging = iProvince;
}

void CArmy::SetPlannedTarget(std::int32_t iProvince)
{
    if (_iPlannedTarget != iProvince)
        MarkPlanChanged(true);
    _iPlannedTarget = iProvince;
}

void CArmy::SetPlannedInvasion(bool bValue)
{
    if (_bPlannedInvasion != bValue)
        MarkPlanChanged(true);
    _bPlannedInvasion = bValue;
}

void CArmy::LoadPlansFromSaved()
{
    _iPlannedStaging = _iStagingProvince;
    _iPlannedTarget = _iTarget;
    _bPlannedInvasion = _bInvasion;
    // The copy now equals the saved fields, so there is nothing to send.
    MarkPlanChanged(false);
}

CFixedPoint CArmy::GetMissingStrength() const
{
    CFixedPoint fMissing;
    // Regiments at strength 0.4 and 1 add 0.6 and 0. The differences are not clamped.
    for (const CSubUnit* pSubUnit : GetSubUnits())
        fMissing += CFixedPoint(1) - pSubUnit->GetStrength();
    return fMissing;
}

CString CArmy::GetSizeText() const
{
    return FormatMenCount(GetStrength());
}
