#include "military/unit.h"

#include "country/leader.h"
#include "database/databasekey.h"
#include "database/gamelogchannel.h"
#include "foundation/idregistry.h"
#include "foundation/lexer.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "military/subunit.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "province/province.h"

#include <ostream>

CUnit::CUnit()
    : _pLeader(GetNullLeader()), _pLocation(nullptr), _pPrevious(nullptr), _iArrowState(0), _bRetreat(false),
      _sName("NoNameDefined")
{
}

CUnit::~CUnit()
{
    if (IsRandomLogEnabled())
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Deleting unit " << GetId().GetNumber() << " " << GetId().GetType()
                                                     << std::endl;
    // A leader must not keep pointing at a unit that is gone.
    SetLeader(nullptr);
    _subUnits.DeleteAll();
    if (_pLocation != nullptr)
        _pLocation->RemoveUnit(this);
    _pLocation = nullptr;
}

bool CUnit::IsSelectable() const
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr && pState->GetScreen() != nullptr && _owner.NamesCountry()
           && _owner.GetIndex() == pState->GetPlayerTag().GetIndex();
}

CTooltip CUnit::GetTooltip(CProvince*) const
{
    // The unit's tooltip texts come with its map presentation.
    return CTooltip(_sName, CString());
}

void CUnit::WriteMembers(CPersistentWriter& writer) const
{
    CIdObject::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    if (HasLeader())
        writer.WriteId(_KEYWORD_LEADER_, _pLeader->GetId());
    if (_pPrevious != nullptr)
        writer.WriteInt(_KEYWORD_PREVIOUS_, _pPrevious->GetId());
    writer.WriteFixedPoint(_KEYWORD_MOVEMENT_PROGRESS_, _fMovementProgress);
    if (_iArrowState != 0)
        writer.WriteInt(_KEYWORD_ARROW_STATE_, _iArrowState);
    writer.WriteKey(_KEYWORD_PATH_);
    writer.WriteTokenKind(_TOKEN_OPEN_BRACE_);
    for (std::int32_t iProvince : _path)
    {
        writer.WriteToken(CToken(iProvince));
        writer.WriteTokenKind(_TOKEN_SPACE_);
    }
    writer.WriteTokenKind(_TOKEN_CLOSE_BRACE_);
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
    // 0 stands for no province; it reads back as none.
    writer.WriteInt(_KEYWORD_LOCATION_, _pLocation != nullptr ? _pLocation->GetId() : 0);
    if (_bRetreat)
        writer.WriteKeyword(_KEYWORD_RETREAT_, _KEYWORD_YES_);
    for (const CSubUnit* pSubUnit : _subUnits)
        writer.WriteObject(pSubUnit->IsRegiment() ? _KEYWORD_REGIMENT_ : _KEYWORD_SHIP_, *pSubUnit);
}

void CUnit::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    std::int32_t iValue = 0;
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_sName);
    else if (iKey == _KEYWORD_LEADER_)
    {
        CId id;
        if (reader.ReadId(id) && !id.IsNull())
        {
            // Only a leader: an id of any other object leaves the null leader.
            if (CLeader* pLeader = dynamic_cast<CLeader*>(FindIdObject(id)))
                SetLeader(pLeader);
        }
    }
    else if (iKey == _KEYWORD_PREVIOUS_)
    {
        if (reader.ReadInt(iValue))
            _pPrevious = FindSavedProvince(iValue);
    }
    else if (iKey == _KEYWORD_LOCATION_)
    {
        if (reader.ReadInt(iValue))
            SetLocation(FindSavedProvince(iValue));
    }
    else if (iKey == _KEYWORD_MOVEMENT_PROGRESS_)
        reader.ReadFixedPoint(_fMovementProgress);
    else if (iKey == _KEYWORD_ARROW_STATE_)
        reader.ReadInt(_iArrowState);
    else if (iKey == _KEYWORD_PATH_)
        ReadPath(reader);
    else if (iKey == _KEYWORD_RETREAT_)
    {
        _bRetreat = IsYesValue(reader);
        reader.SkipValue();
    }
    else if ((iKey == _KEYWORD_REGIMENT_ || iKey == _KEYWORD_SHIP_) && !reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        reader.ReportMalformed();   // no block, no subunit: an empty one would join the unit
    else if (iKey == _KEYWORD_REGIMENT_ || iKey == _KEYWORD_SHIP_)
    {
        CSubUnit* pSubUnit = iKey == _KEYWORD_REGIMENT_ ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
        reader.ReadObject(*pSubUnit);
        AddSubUnit(pSubUnit);
    }
    else
        CIdObject::HandleToken(reader, iKey);
}

void CUnit::PostRead()
{
    if (!GetId().IsNull())
        Register(GetId(), CString());
    if (_pLocation != nullptr)
        SetLocation(_pLocation);
}

void CUnit::ReadPath(CPersistentReader& reader)
{
    reader.ReadBareTokens([this](const CToken& token) {
        std::int32_t iProvince = 0;
        // Movement walks these ids: a step to no province of the list is dropped.
        if (token.GetInt(iProvince) && FindSavedProvince(iProvince) != nullptr)
            _path.AddTail(iProvince);
    });
}

bool CUnit::HasLeader() const
{
    return _pLeader->IsValid();
}

void CUnit::SetLeader(CLeader* pLeader)
{
    if (pLeader == nullptr)
        pLeader = GetNullLeader();
    CLeader* pOld = _pLeader;
    if (pOld == pLeader && (!pLeader->IsValid() || pLeader->GetUnit() == this))
        return;
    // Stored first: a leader that tells its old unit calls back here and finds nothing to undo.
    _pLeader = pLeader;
    if (pOld != pLeader && pOld->IsValid() && pOld->GetUnit() == this)
        pOld->SetUnit(nullptr);
    if (pLeader->IsValid())
        pLeader->SetUnit(this);
}

CArmy* CUnit::AsArmy()
{
    return nullptr;
}

CNavy* CUnit::AsNavy()
{
    return nullptr;
}

void CUnit::SetOwnerTag(const CCountryTag& tag)
{
    _owner = tag;
    for (CSubUnit* pSubUnit : _subUnits)
        pSubUnit->SetOwner(tag);
}

void CUnit::SetLocation(CProvince* pProvince)
{
    if (_pLocation != nullptr)
        _pLocation->RemoveUnit(this);
    _pLocation = pProvince;
    if (_pLocation != nullptr)
        _pLocation->AddUnit(this);
    if (CNavy* pNavy = AsNavy())
    {
        for (CArmy* pArmy : pNavy->GetTransportedArmies())
            pArmy->SetLocation(pProvince);
    }
}

void CUnit::PlaceModel(CProvince* pProvince)
{
    SetLocation(pProvince);
}

void CUnit::UpdateGraphics() {}

void CUnit::AddSubUnit(CSubUnit* pSubUnit)
{
    if (pSubUnit == nullptr)
        return;
    _subUnits.AddTail(pSubUnit);
    pSubUnit->SetOwner(_owner);
    pSubUnit->SetUnit(this);
}

void CUnit::RemoveSubUnit(CSubUnit* pSubUnit)
{
    if (_subUnits.Remove(_subUnits.Find(pSubUnit)))
        pSubUnit->SetUnit(nullptr);
}

bool CUnit::Contains(const CSubUnit* pSubUnit) const
{
    for (const CSubUnit* pOwn : _subUnits)
    {
        if (pOwn == pSubUnit)
            return true;
    }
    return false;
}

CSubUnit* CUnit::GetSubUnit(int iIndex) const
{
    if (iIndex < 0)
        return nullptr;
    for (CSubUnit* pSubUnit : _subUnits)
    {
        if (iIndex == 0)
            return pSubUnit;
        --iIndex;
    }
    return nullptr;
}

CFixedPoint CUnit::GetStrength() const
{
    CFixedPoint fSum;
    for (const CSubUnit* pSubUnit : _subUnits)
        fSum += pSubUnit->GetStrength();
    return fSum;
}

CUnit* AsUnit(CIdObject* pObject)
{
    return dynamic_cast<CUnit*>(pObject);
}
