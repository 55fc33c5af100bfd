#include "command/constructbuildingcommand.h"

#include "command/commandfields.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "province/construction.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    // The building at the index read, or null for an index outside the database.
    const CBuilding* FindBuilding(CPersistentReader& reader)
    {
        std::int32_t iIndex = -1;
        if (!reader.ReadInt(iIndex))
            return nullptr;
        const CBuildingDatabase* pDatabase = GetBuildingDatabase();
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
    // Waits for the building construction of the provinces (CBuildingConstruction): the work
    // starts, the owner pays its build cost under EXPENSEMAN or EXPENSEFORT and the statistics
    // follow.
}

std::uint32_t CConstructBuildingCommand::GetType() const { return _TYPE_; }

bool CConstructBuildingCommand::IsLobbyCommand() const { return false; }

CCommand* CConstructBuildingCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CConstructBuildingCommand::IsValid()
{
    if (_pBuilding == nullptr || !IsProvinceOfGame(_iProvince))
        return false;
    // A building, colonist or missionary at work leaves no room; recruitment does.
    const CProvince* pProvince = GetGameState().GetProvince(_iProvince);
    return std::none_of(pProvince->GetConstructions().begin(), pProvince->GetConstructions().end(),
                        [](const CConstruction* pConstruction) { return !pConstruction->IsMilitary(); });
}

bool CConstructBuildingCommand::MayClientSend() const { return true; }

CCountryTag CConstructBuildingCommand::GetOrderingCountry() const { return OwnerOfProvince(_iProvince); }
