/*
 * Starts a building's construction in a province and books its cost to the owner. The building
 * travels as its database index and becomes a pointer again in HandleToken, so sender and receiver
 * need the same building order. Execute tests IsValid again, since the province may have changed
 * after the order was given, then adds the work with its end date and only afterwards charges the
 * owner.
 */
#include "command/constructbuildingcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "database/building.h"
#include "database/countrydatabase.h"
#include "database/buildingdatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "province/buildingconstruction.h"
#include "province/province.h"

namespace
{
    constexpr int _EXPENSE_FORT_ = 4;
    constexpr int _EXPENSE_MANUFACTORY_ = 13;

    // The building at the index read, or null for an index outside the database.
    const CBuilding* FindBuilding(CPersistentReader& reader)
    {
        std::int32_t iIndex = -1;
        if (!reader.ReadInt(iIndex))
            return nullptr;
        const CBuildingDatabase* pDatabase = GetBuildingDatabase();
        // With 10 buildings, 0 to 9 pass and 10 gives null; the -1 that WriteMembers puts for no
        // building also comes back as null.
        return iIndex >= 0 && iIndex < pDatabase->GetCount() ? pDatabase->Get(iIndex) : nullptr;
    }
}

CConstructBuildingCommand::CConstructBuildingCommand()
    : CCommand(_TYPE_, false, 0, 0), _pBuilding(nullptr), _iProvince(0)
{
}

CConstructBuildingCommand::CConstructBuildingCommand(const CBuilding* pBuilding, std::int32_t iProvince)
    : CCommand(_TYPE_, false, 0, 0), _pBuilding(pBuilding), _iProvince(iProvince)
{
}

void CConstructBuildingCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_BUILDING_, _pBuilding != nullptr ? _pBuilding->GetId() : -1);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
}

void CConstructBuildingCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_BUILDING_:
        _pBuilding = FindBuilding(reader);
        break;
    case _KEYWORD_PROVINCE_:
        reader.ReadInt(_iProvince);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CConstructBuildingCommand::Execute()
{
    if (!IsValid())
        return;
    // The work, for the province's owner, ends its building time in months ahead.
    CProvince* pProvince = GetGameState().GetProvince(_iProvince);
    const CCountryTag owner = pProvince->GetOwnerTag();
    // Without an owning country the work still starts, but it takes the building's own time and
    // nobody is charged.
    CCountry* pOwner = owner.NamesCountry() ? PeekCountry(owner) : nullptr;
    CBuildingConstruction* pConstruction = new CBuildingConstruction();
    pConstruction->SetBuilding(_pBuilding);
    pConstruction->SetCountry(owner);
    const CDate today = GetGameState().GetDate();
    CDate end = today;
    // AddMonths changes the date in place, so it works on a copy and the start stays today.
    end.AddMonths(pOwner != nullptr ? pOwner->GetBuildTime(_pBuilding) : _pBuilding->GetTime());
    pConstruction->SetDates(today, end);
    pProvince->AddConstruction(pConstruction);
    if (pOwner == nullptr)
        return;
    // Buildings listed before the first fort are manufactories; the forts and all after
    // them are booked as fortifications.
    const CBuilding* pFort = GetBuildingDatabase()->Find("fort1");
    // If fort1 had id 12, id 11 would be booked under 13 and id 12 under 4. Without a fort1 the
    // huge threshold puts ordinary ids under 13.
    const int iThreshold = pFort != nullptr ? pFort->GetId() : 100000000;
    const int iCategory = _pBuilding->GetId() < iThreshold ? _EXPENSE_MANUFACTORY_ : _EXPENSE_FORT_;
    pOwner->Spend(iCategory, pOwner->GetBuildCost(_pBuilding));
    pOwner->UpdateStatistics();
}

std::uint32_t CConstructBuildingCommand::GetType() const { return _TYPE_; }

bool CConstructBuildingCommand::IsLobbyCommand() const { return false; }

CCommand* CConstructBuildingCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CConstructBuildingCommand::IsValid()
{
    // The order matters: the province is dereferenced only after its id has passed the range
    // check.
    return _pBuilding != nullptr && IsProvinceOfGame(_iProvince)
           && !GetGameState().GetProvince(_iProvince)->HasNonMilitaryConstruction();
}

bool CConstructBuildingCommand::MayClientSend() const { return true; }

// The owner is looked up at each call, so the sender check compares the sender with whoever holds
// the province at that moment.
CCountryTag CConstructBuildingCommand::GetOrderingCountry() const { return OwnerOfProvince(_iProvince); }
