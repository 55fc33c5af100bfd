/*
 * Carries the plans of several armies of one country in a single command. The entries are written
 * as a flat run of keys, and the reader rebuilds them by opening an entry at each unit and filling
 * the last one opened. Execute passes each entry through CheckEntry by itself, so one that no
 * longer fits does not stop the others.
 */
#include "command/setarmyplanscommand.h"

#include "command/commandfields.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/idregistry.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/army.h"
#include "military/unit.h"

CSetArmyPlansCommand::CSetArmyPlansCommand() : CCommand(_TYPE_, false, 0, 0) {}

CSetArmyPlansCommand::CSetArmyPlansCommand(const CCountryTag& country) : CCommand(_TYPE_, false, 0, 0), _country(country) {}

void CSetArmyPlansCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    for (const SEntry& entry : _aEntries)
    {
        // The unit has to be written before its values, since reading adds each value to the
        // latest unit: unit A, target 5, unit B, target 7 gives two entries, with 5 in the first
        // and 7 in the second.
        writer.WriteId(_KEYWORD_UNIT_, entry._idArmy);
        writer.WriteInt(_KEYWORD_STAGING_PROVINCE_, entry._iStagingProvince);
        writer.WriteInt(_KEYWORD_TARGET_, entry._iTarget);
        WriteFlag(writer, _KEYWORD_INVASION_, entry._bInvasion);
    }
}

void CSetArmyPlansCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_UNIT_:
        _aEntries.emplace_back();
        reader.ReadId(_aEntries.back()._idArmy);
        break;
    case _KEYWORD_STAGING_PROVINCE_:
        // A value that comes before the first unit has no entry to go into; it is read past so
        // that the next key is found. The target and the invasion flag are treated alike.
        if (_aEntries.empty())
            reader.SkipValue();
        else
            reader.ReadInt(_aEntries.back()._iStagingProvince);
        break;
    case _KEYWORD_TARGET_:
        if (_aEntries.empty())
            reader.SkipValue();
        else
            reader.ReadInt(_aEntries.back()._iTarget);
        break;
    case _KEYWORD_INVASION_:
        if (_aEntries.empty())
            reader.SkipValue();
        else
            _aEntries.back()._bInvasion = ReadFlag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

// The reason is written only on refusal, so the caller gives it a starting value. The order
// matters: the owner is read only once the unit is known to exist. A province of 0 means none and
// skips the province test, so an entry with both at 0 clears the army's plans.
bool CSetArmyPlansCommand::CheckEntry(const CCountryTag& country, const SEntry& entry, const char*& pReason)
{
    CUnit* pUnit = AsUnit(FindIdObject(entry._idArmy));
    if (pUnit == nullptr || !pUnit->IsArmy())
        pReason = "no such army";
    else if (pUnit->GetOwnerTag().GetIndex() != country.GetIndex())
        pReason = "army of another country";
    else if ((entry._iStagingProvince != 0 && !IsProvinceOfGame(entry._iStagingProvince))
             || (entry._iTarget != 0 && !IsProvinceOfGame(entry._iTarget)))
        pReason = "no such province";
    else
        return true;
    return false;
}

void CSetArmyPlansCommand::Execute()
{
    for (const SEntry& entry : _aEntries)
    {
        const char* pReason = "";
        if (!CheckEntry(_country, entry, pReason))
        {
            CLogStream(__FILE__, __LINE__, _LOG_AI_) << "Army plans of " << _country.GetText() << " skip unit "
                                                     << entry._idArmy.GetNumber() << ": " << pReason << std::endl;
            continue;
        }
        // The second lookup needs no null test, because CheckEntry has just accepted the same id
        // and nothing has changed in between.
        CArmy* pArmy = AsUnit(FindIdObject(entry._idArmy))->AsArmy();
        pArmy->SetStagingProvince(entry._iStagingProvince);
        pArmy->SetTarget(entry._iTarget);
        pArmy->SetInvasion(entry._bInvasion);
    }
}

std::uint32_t CSetArmyPlansCommand::GetType() const { return _TYPE_; }

bool CSetArmyPlansCommand::IsLobbyCommand() const { return false; }

CCommand* CSetArmyPlansCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CSetArmyPlansCommand::ClonesAsCopy() const { return true; }

// Only the country is tested here; an entry that does not fit leaves the command valid and is
// dropped in Execute.
bool CSetArmyPlansCommand::IsValid() { return PeekCountry(_country) != nullptr; }

bool CSetArmyPlansCommand::MayClientSend() const { return false; }

bool CSetArmyPlansCommand::ReadsBackUnchanged() const { return TagReadsBackUnchanged(_country); }
