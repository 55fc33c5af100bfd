/*
 * Creates an army or navy without regiments or ships of its own making, under an id chosen before
 * the command was sent. Execute repeats the tests of IsValid, because the game can change between
 * posting and execution. IsWhereAPlayerRaisesUnits and MayComeFrom are narrower questions about an
 * order's place and sender; Execute asks neither of them.
 */
#include "command/createunitcommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "gamestate/gameeventlisteners.h"
#include "gamestate/gamestate.h"
#include "military/army.h"
#include "military/navy.h"
#include "province/province.h"

#include <algorithm>
#include <vector>

CCreateUnitCommand::CCreateUnitCommand()
    : CCommand(_TYPE_, false, 0, 0), _iProvince(0), _bNavy(false), _bClientOnly(false)
{
}

CCreateUnitCommand::CCreateUnitCommand(const CCountryTag& country, const CId& idUnit, std::int32_t iProvince,
                                       bool bNavy, bool bClientOnly)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iProvince(iProvince), _idUnit(idUnit), _bNavy(bNavy),
      _bClientOnly(bClientOnly)
{
}

void CCreateUnitCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_COUNTRY_, _country);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
    writer.WriteId(_KEYWORD_ID_, _idUnit);
    WriteFlag(writer, _KEYWORD_NAVY_, _bNavy);
    WriteFlag(writer, _KEYWORD_CLIENT_ONLY_, _bClientOnly);
}

void CCreateUnitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
        _country = ReadCountryTag(reader);
        break;
    case _KEYWORD_PROVINCE_:
        reader.ReadInt(_iProvince);
        break;
    case _KEYWORD_ID_:
        reader.ReadId(_idUnit);
        break;
    case _KEYWORD_NAVY_:
        _bNavy = ReadFlag(reader);
        break;
    case _KEYWORD_CLIENT_ONLY_:
        _bClientOnly = ReadFlag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CCreateUnitCommand::Execute()
{
    // Stands before every lookup, so a client_only command leaves the authority's game untouched
    // and creates the unit on the other machines alone.
    if (_bClientOnly && GetGameState().HasAuthority())
        return;
    CCountry* pCountry = PeekCountry(_country);
    CProvince* pProvince = IsProvinceOfGame(_iProvince) ? GetGameState().GetProvince(_iProvince) : nullptr;
    // The id must still be free now. If two commands carry the same id, the first registers its
    // unit and the second stops here.
    if (pCountry == nullptr || pProvince == nullptr || !IsUnusedRuntimeId(_idUnit))
        return;
    // CNavy* and CArmy* have no common type for the conditional operator. Casting one branch to
    // CUnit* lets the other convert to it.
    CUnit* pUnit = _bNavy ? static_cast<CUnit*>(new CNavy()) : new CArmy();
    // Id, name, country and place are all set before the listeners below hear of the unit, so they
    // never see a half-made one.
    pUnit->Register(_idUnit, CString());
    pUnit->SetName(pCountry->GetArmyName(_bNavy));
    pCountry->AddUnit(pUnit);
    pUnit->PlaceModel(pProvince);
    // A null from AsArmy means the unit was made as a navy above.
    if (CArmy* pArmy = pUnit->AsArmy())
        NotifyArmyCreated(pArmy);
    else
        NotifyNavyCreated(pUnit->AsNavy());
}

std::uint32_t CCreateUnitCommand::GetType() const { return _TYPE_; }

bool CCreateUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CCreateUnitCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCreateUnitCommand::ClonesAsCopy() const { return true; }

bool CCreateUnitCommand::IsValid()
{
    // Says nothing about whose province it is. That question is left to IsWhereAPlayerRaisesUnits,
    // so a valid order may still name foreign ground.
    return PeekCountry(_country) != nullptr && IsProvinceOfGame(_iProvince) && IsUnusedRuntimeId(_idUnit);
}

bool CCreateUnitCommand::IsWhereAPlayerRaisesUnits() const
{
    const CProvince* pProvince = IsProvinceOfGame(_iProvince) ? GetGameState().GetProvince(_iProvince) : nullptr;
    if (pProvince == nullptr)
        return false;
    const int iCountry = _country.GetIndex();
    // Either tag is enough. For country 5, a province owned by 7 but controlled by 5 passes here;
    // one owned and controlled by 7 passes only if 5 is among the unit owners below.
    if (pProvince->GetOwnerTag().GetIndex() == iCountry || pProvince->GetControllerTag().GetIndex() == iCountry)
        return true;
    // A unit splits where it stands, on any ground.
    const std::vector<CCountryTag>& aOwners = pProvince->GetUnitOwners();
    return std::any_of(aOwners.begin(), aOwners.end(), [iCountry](const CCountryTag& tag) { return tag.GetIndex() == iCountry; });
}

bool CCreateUnitCommand::MayClientSend() const { return true; }

// Both halves matter: client_only orders are refused whatever their id, and an id from another
// machine's range could collide with one that machine draws itself.
bool CCreateUnitCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    // A client draws the new unit's id from its own range only.
    return !_bClientOnly && IsIdOfMachine(_idUnit, iMachineId);
}

CCountryTag CCreateUnitCommand::GetOrderingCountry() const { return _country; }

bool CCreateUnitCommand::ReadsBackUnchanged() const { return TagReadsBackUnchanged(_country); }
