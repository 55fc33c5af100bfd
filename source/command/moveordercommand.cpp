#include "command/moveordercommand.h"

#include "command/commandfields.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"
#include "province/province.h"

CMoveOrderCommand::CMoveOrderCommand()
    : CCommand(_TYPE_, false, 0, 0), _iTarget(0), _bClear(false), _iOrigin(0)
{
}

CMoveOrderCommand::CMoveOrderCommand(CUnit* pUnit, std::int32_t iTarget, bool bClear)
    : CCommand(_TYPE_, false, 0, 0), _unit(pUnit), _iTarget(iTarget), _bClear(bClear), _iOrigin(0)
{
    if (pUnit != nullptr && pUnit->GetLocation() != nullptr)
        _iOrigin = pUnit->GetLocation()->GetId();
}

void CMoveOrderCommand::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteKey(_KEYWORD_UNIT_);
    writer.WriteId(_unit.GetId());
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iTarget);
    writer.WriteInt(_KEYWORD_LOCATION_, _iOrigin);
    if (_bClear)
        writer.WriteKeyword(_KEYWORD_CLEAR_, _KEYWORD_YES_);
    CCommand::WriteMembers(writer);
}

void CMoveOrderCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_UNIT_:
    {
        CId id;
        reader.ReadId(id);
        _unit.SetId(id);
        break;
    }
    case _KEYWORD_PROVINCE_:
        _iTarget = reader.GetValue().ToInt();
        break;
    case _KEYWORD_LOCATION_:
        reader.ReadInt(_iOrigin);
        break;
    case _KEYWORD_CLEAR_:
        _bClear = reader.GetValue().Is(_KEYWORD_YES_);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CMoveOrderCommand::Execute()
{
    // The route comes from the path search, which does not exist yet: the unit is looked up
    // (it may have gone since IsValid) and keeps the route it has.
    if (_unit.Get() == nullptr)
        return;
}

std::uint32_t CMoveOrderCommand::GetType() const { return _TYPE_; }

bool CMoveOrderCommand::IsLobbyCommand() const { return false; }

CCommand* CMoveOrderCommand::Clone(const CString&) const
{
    CMoveOrderCommand* pCopy = new CMoveOrderCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CMoveOrderCommand::IsValid()
{
    if (_unit.Get() == nullptr || _iTarget == 0)
        return false;
    // The target comes from the network: a province outside the game's list finds no path.
    return _iTarget > 0 && _iTarget < GetGameState().GetProvinceCount();
}

bool CMoveOrderCommand::MayClientSend() const { return true; }

CCountryTag CMoveOrderCommand::GetOrderingCountry() const { return OwnerOfUnit(_unit); }
