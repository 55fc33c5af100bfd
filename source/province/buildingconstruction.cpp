/*
 * Carries one building from the order to its completion, saving it by its number in the building
 * database. Complete hands it to the province and then tells the local player, if he owns the
 * province.
 */
#include "province/buildingconstruction.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "foundation/keywords.h"
#include "foundation/list.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/messagevalue.h"
#include "province/province.h"

CBuildingConstruction::CBuildingConstruction() : _pBuilding(nullptr) {}

CBuildingConstruction::~CBuildingConstruction() = default;

void CBuildingConstruction::WriteMembers(CPersistentWriter& writer) const
{
    CConstruction::WriteMembers(writer);
    // -1 stands for no building, and HandleToken turns it back into null.
    writer.WriteInt(_KEYWORD_BUILDING_, _pBuilding != nullptr ? _pBuilding->GetId() : -1);
}

void CBuildingConstruction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_BUILDING_)
    {
        CConstruction::HandleToken(reader, iKey);
        return;
    }
    // Starts at -1, so a value that leaves it unset also ends as no building.
    std::int32_t iIndex = -1;
    reader.ReadInt(iIndex);
    const CBuildingDatabase* pDatabase = GetBuildingDatabase();
    // The number is used as a position in the database, so a save depends on the order of the
    // buildings there: reordering them would give old constructions another building.
    _pBuilding = iIndex >= 0 && iIndex < pDatabase->GetCount() ? pDatabase->Get(iIndex) : nullptr;
}

std::uint32_t CBuildingConstruction::GetKindKeyword() const
{
    return _KEYWORD_BUILDING_CONSTRUCTION_;
}

CTooltip CBuildingConstruction::GetTooltip(CProvince*) const
{
    CText text = CTextRequest(__FILE__, __LINE__).GetText("BUILD_CONST_TIP");
    text.SetArgument("BUILDING", _pBuilding != nullptr ? _pBuilding->GetName() : CString());
    text.SetArgument("DATE", GetLocalizedEndDate());
    return CTooltip(Format(text), CString());
}

bool CBuildingConstruction::Complete()
{
    CProvince* pProvince = GetProvince();
    // With no province or no building there is nothing to add, yet the construction still reports
    // itself complete.
    if (pProvince == nullptr || _pBuilding == nullptr)
        return true;
    pProvince->AddBuilding(_pBuilding, true);
    if (IsLocalPlayer(pProvince->GetOwnerTag()))
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue::Plain("NAME", _pBuilding->GetName()));
        values.AddTail(CMessageValue::Plain("PROV", pProvince->GetName()));
        SendMessage("BUILDING_DONE", values, pProvince->GetOwnerTag(), pProvince);
    }
    return true;
}

CString CBuildingConstruction::GetModelName() const { return CString("build"); }
