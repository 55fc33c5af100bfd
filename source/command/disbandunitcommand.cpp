/*
 * Deletes a whole unit and, on the machine whose player leads the owner, first shows a report and
 * plays a sound. The unit reference and its reading and writing come from CUnitOrderCommand.
 */
#include "command/disbandunitcommand.h"

#include "command/commandfields.h"
#include "command/commandreports.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "military/unit.h"
#include "shell/soundsystem.h"

CDisbandUnitCommand::CDisbandUnitCommand() : CUnitOrderCommand(_TYPE_) {}

CDisbandUnitCommand::CDisbandUnitCommand(CUnit* pUnit) : CUnitOrderCommand(_TYPE_, pUnit) {}

void CDisbandUnitCommand::Execute()
{
    CUnit* pUnit = GetUnit().Get();
    if (pUnit == nullptr)
        return;
    const CCountryTag owner = pUnit->GetOwnerTag();
    // The report is local to one machine, so nothing in this block may change the game state, or
    // the machines would drift apart.
    if (IsLocalPlayersCountry(owner))
    {
        CList<CMessageValue> values = TitleValues(owner);
        values.AddTail(CMessageValue("UNIT", pUnit->GetName()));
        // The heads are paired the other way round here than in every other report.
        values.AddTail(CMessageValue("MESSENGER", GetMessageText(pUnit->IsNavy() ? "MESSAGE_HEAD_MARS" : "MESSAGE_HEAD_ADM")));
        DispatchReport("DISBAND", values, owner, pUnit->GetLocation(), CCountryTag());
        PlaySoundOnce("disband_unit", false);
    }
    // This must stay last: the report above still reads the unit's name, kind and location.
    GetGameState().DeleteUnit(pUnit);
}

std::uint32_t CDisbandUnitCommand::GetType() const { return _TYPE_; }

CCommand* CDisbandUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CDisbandUnitCommand::ClonesAsCopy() const { return true; }

// The reference is resolved before the battle test, so a vanished unit makes the order invalid
// instead of being dereferenced.
bool CDisbandUnitCommand::IsValid() { return GetUnit().Get() != nullptr && !GetUnit().Get()->IsInBattle(); }
