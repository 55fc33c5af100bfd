/*
 * Raises one regiment or ship when its construction ends, and carries the order through saves
 * until then. HandleToken fills the members from a save, IsSoundAfterReading and
 * IsSoundInLoadedGame judge them, and Complete turns them into a unit holding one sub-unit. The
 * two ids are fixed beforehand, by SetIds or by the save, so Complete registers its objects under
 * given ids and has to check that they are free. It then tells the combat manager and the
 * listeners, and leaves its result in _pRaised.
 */
#include "province/militaryconstruction.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gameeventlisteners.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "gamestate/savevalue.h"
#include "military/army.h"
#include "military/combatmanager.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "province/province.h"

#include <ostream>

namespace
{
    // Complete lets these tags raise units without passing its Exists test.
    bool IsOutlaw(const CCountryTag& tag)
    {
        return tag.IsRebels() || tag.IsPirates() || tag.IsNatives();
    }
}

CMilitaryConstruction::CMilitaryConstruction() : _pType(nullptr), _pMercenaryHome(nullptr), _pRaised(nullptr) {}

CMilitaryConstruction::~CMilitaryConstruction() = default;

void CMilitaryConstruction::SetIds(const CId& idUnit, const CId& idRegiment)
{
    _idUnit = idUnit;
    _idRegiment = idRegiment;
}

void CMilitaryConstruction::WriteMembers(CPersistentWriter& writer) const
{
    CConstruction::WriteMembers(writer);
    writer.WriteString(_KEYWORD_TYPE_, _pType != nullptr ? _pType->GetTag() : CString());
    writer.WriteId(_KEYWORD_UNIT_, _idUnit);
    writer.WriteId(_KEYWORD_REGIMENT_, _idRegiment);
    // The key is left out for ordinary recruitment; a load that meets no such key keeps the null
    // home set by the constructor.
    if (_pMercenaryHome != nullptr)
        writer.WriteInt(_KEYWORD_MERCENARY_, _pMercenaryHome->GetId());
}

void CMilitaryConstruction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TYPE_:
    {
        CString sName;
        reader.ReadString(sName);
        // The type is saved by name and looked up again, since a pointer means nothing in another
        // run. The result is judged in IsSoundAfterReading, not here.
        _pType = GetUnitTypeDatabase()->Find(sName);
        break;
    }
    case _KEYWORD_UNIT_:
        reader.ReadId(_idUnit);
        break;
    case _KEYWORD_REGIMENT_:
        reader.ReadId(_idRegiment);
        break;
    case _KEYWORD_MERCENARY_:
    {
        // An id that names no province leaves the company without a home: an ordinary one.
        std::int32_t iHome = 0;
        reader.ReadInt(iHome);
        _pMercenaryHome = iHome > 0 ? CProvince::FindProvince(iHome) : nullptr;
        break;
    }
    default:
        CConstruction::HandleToken(reader, iKey);
        break;
    }
}

bool CMilitaryConstruction::IsSoundAfterReading(CPersistentReader& reader)
{
    if (!CConstruction::IsSoundAfterReading(reader))
        return false;
    if (_pType != nullptr && _pType->IsValid())
        return true;
    LogSaveEntrySkipped(reader, "a recruitment of no unit type of the game");
    return false;
}

bool CMilitaryConstruction::IsSoundInLoadedGame() const
{
    // Complete repeats this test, because ids that are free when the game is loaded can be taken
    // before the construction ends.
    if (_idUnit != _idRegiment && FindIdObject(_idUnit) == nullptr && FindIdObject(_idRegiment) == nullptr)
        return true;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
        << "UNNAMED_SESSION line " << _iReadLine << ": a recruitment in province "
        << (GetProvince() != nullptr ? GetProvince()->GetId() : 0) << " for " << GetCountry().GetText()
        << " names ids another object holds, skipped" << std::endl;
    return false;
}

std::uint32_t CMilitaryConstruction::GetKindKeyword() const
{
    return _KEYWORD_MILITARY_CONSTRUCTION_;
}

CTooltip CMilitaryConstruction::GetTooltip(CProvince*) const
{
    // Without a type the land text is used, with an empty TYPE, so the tooltip can still be
    // formatted.
    const bool bLand = _pType == nullptr || _pType->IsLand();
    CText text = CTextRequest(__FILE__, __LINE__).GetText(bLand ? "MIL_CONST_TIP" : "SMIL_CONST_TIP");
    text.SetArgument("TYPE", _pType != nullptr ? _pType->GetName() : CString());
    text.SetArgument("DATE", GetLocalizedEndDate());
    return CTooltip(Format(text), CString());
}

bool CMilitaryConstruction::Complete()
{
    // Cleared first, so that the early returns below cannot leave the unit of an earlier call
    // behind GetRaisedUnit.
    _pRaised = nullptr;
    CProvince* pProvince = GetProvince();
    CCountry* pCountry = GetCountry().GetIndex() != 0 ? PeekCountry(GetCountry()) : nullptr;
    // A country that is gone raises nothing; the outlaws own no land and still raise.
    if (pCountry == nullptr || pProvince == nullptr || _pType == nullptr || !_pType->IsValid())
        return true;
    if (!IsOutlaw(GetCountry()) && !pCountry->Exists())
        return true;
    // The ids came from a save or from a peer: neither may take another object's id.
    if (_idUnit == _idRegiment || FindIdObject(_idUnit) != nullptr || FindIdObject(_idRegiment) != nullptr)
    {
        CLogStream("construction", __LINE__, _LOG_ERROR_)
            << "A unit raised in province " << pProvince->GetId() << " for " << GetCountry().GetText()
            << " names an id another object holds; nothing raised" << std::endl;
        return true;
    }

    // The unit, in the country's list and in the province.
    const bool bLand = _pType->IsLand();
    // The casts give both branches the common type CUnit*; a conditional cannot join CArmy* and
    // CNavy* by itself.
    CUnit* pUnit = bLand ? static_cast<CUnit*>(new CArmy()) : static_cast<CUnit*>(new CNavy());
    pUnit->Register(_idUnit, CString());
    pCountry->AddUnit(pUnit);
    pUnit->PlaceModel(pProvince);

    // The names and the regiment or ship.
    const bool bMercenary = _pMercenaryHome != nullptr;
    // A mercenary company gets its name by way of its home province, an ordinary one by way of the
    // province it is raised in. SetHome below takes the raising province in both cases.
    const CString sSubUnitName = pCountry->GetSubUnitName(_pType, bMercenary ? *_pMercenaryHome : *pProvince, bMercenary);
    pUnit->SetName(pCountry->GetArmyName(!bLand));
    CSubUnit* pSubUnit = bLand ? static_cast<CSubUnit*>(new CRegiment()) : static_cast<CSubUnit*>(new CShip());
    pSubUnit->Register(_idRegiment, CString());
    pSubUnit->SetName(sSubUnitName);
    pSubUnit->SetUnitType(_pType);
    pSubUnit->SetHome(pProvince);
    pSubUnit->SetMercenary(bMercenary);
    // Attached after its type, home and mercenary flag are set, so the unit does not take in a
    // half-filled sub-unit.
    pUnit->AddSubUnit(pSubUnit);

    // The pirates' warning.
    WarnOfPirates();

    // Combat may start where it stands.
    GetGameState().GetCombatManager().OnUnitEnteredProvince(pUnit, pProvince);

    // The computer players hear of it while it still exists.
    if (FindIdObject(_idUnit) == pUnit)
    {
        if (bLand)
            NotifyArmyCreated(static_cast<CArmy*>(pUnit));
        else
            NotifyNavyCreated(static_cast<CNavy*>(pUnit));
        NotifyUnitArrived(pUnit);
        // Set only in this branch: a unit lost at once leaves GetRaisedUnit at null, although the
        // construction still counts as completed.
        _pRaised = pUnit;
    }
    return true;
}

// Walks the neighbours and returns after the first one the player owns, so a player with three
// bordering provinces gets one message, not three. The province is used without a null test, which
// holds because Complete has checked it before calling.
void CMilitaryConstruction::WarnOfPirates() const
{
    if (GetCountry().GetText() != "PIR")
        return;
    const CGameState& state = GetGameState();
    const CCountryTag player = state.GetPlayerTag();
    if (!player.NamesCountry())
        return;
    for (const CProvince* pNeighbour : GetAdjacentProvinces(*GetProvince()))
    {
        if (pNeighbour->GetOwnerTag().GetIndex() != player.GetIndex())
            continue;
        CList<CMessageValue> values;
        if (const CCountry* pPlayer = PeekCountry(player))
            values = pPlayer->GetMessageValues();
        values.AddTail(CMessageValue::Plain("PROV", GetProvince()->GetName()));
        values.AddTail(CMessageValue::Plain("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
        SendMessage("PIRATES", values, GetCountry(), GetProvince());
        return;
    }
}

// Pirates raise their ships unseen.
CString CMilitaryConstruction::GetModelName() const
{
    if (GetCountry().IsPirates())
        return CString();
    return CString(_pType != nullptr && _pType->IsLand() ? "build_army" : "build_navy");
}
