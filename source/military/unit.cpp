#include "military/unit.h"
#include "foundation/prefetch.h"

#include "gamestate/graphicalmapbase.h"
#include "gamestate/savevalue.h"

#include "ai/aiobject.h"

#include "command/moveordercommand.h"
#include "country/country.h"
#include "country/leader.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "database/countrydatabase.h"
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
#include "military/combat.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "military/subunit.h"
#include "foundation/keywords.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "province/province.h"
#include "shell/soundsystem.h"
#include "shell/qevsettings.h"
#include "foundation/textrequest.h"
#include "province/port.h"

#include <cstring>
#include <ostream>
#include <typeinfo>
#include <vector>

CUnit::CUnit(bool bArmy)
    : _bGraphicsRefresh(false), _bArmy(bArmy), _pLeader(GetNullLeader()), _pLocation(nullptr), _pPrevious(nullptr),
      _iArrowState(0), _bRetreat(false), _bEvicted(false), _iLegPercent(0), _sName("NoNameDefined"),
      _bDuplicateId(false)
{
}

CUnit::~CUnit()
{
    if (IsRandomLogEnabled())
        CLogStream(__FILE__, __LINE__, _LOG_RANDOM_) << "Deleting unit " << GetId().GetNumber() << " " << GetId().GetType()
                                                     << std::endl;
    // A leader must not keep pointing at a unit that is gone.
    SetLeader(nullptr);
    GetCurrentGraphicalMap().ForgetUnit(*this);
    DetachFromAI();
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
    if (_pLocation == nullptr)
        return CTooltip(_sName, CString());
    // The units standing with this one: a fleet in port lists the port's fleets, an army at
    // sea is aboard and not listed, nor are the fleets in an army's land province.
    const bool bInPort = IsNavy() && _pLocation->IsLand() && _pLocation->GetPort() != nullptr;
    const bool bAtSea = !_pLocation->IsLand();
    const CGameState* pState = PeekGameState();
    const CCountryTag player = pState != nullptr ? pState->GetPlayerTag() : CCountryTag();
    CString sText;
    if (bInPort)
    {
        for (const CNavy* pNavy : _pLocation->GetPort()->GetNavies())
            sText += pNavy->GetTooltipLine(player);
        return CTooltip(sText, CString());
    }
    for (const CUnit* pUnit : _pLocation->GetUnits())
    {
        if ((bAtSea && pUnit->IsArmy()) || (IsArmy() && !bAtSea && pUnit->IsNavy()))
            continue;
        sText += pUnit->GetTooltipLine(player);
    }
    return CTooltip(sText, CString());
}

CString CUnit::GetTooltipLine(const CCountryTag& player) const
{
    CString sLine;
    if (_owner.GetIndex() != player.GetIndex())
    {
        const CCountry* pOwner = GetOwnerCountry();
        sLine += CString("@") + CString(_owner.GetLetters()) + "(" + (pOwner != nullptr ? pOwner->GetName() : CString())
                 + ") - ";
    }
    sLine += _sName;
    if (HasLeader())
        sLine += CString(" (") + _pLeader->GetName() + ")";
    sLine += "\n";
    if (IsArmy())
        sLine += CString(" (") + FormatMenCount(GetStrengthOfCategory(CUnitType::_TYPE_CAVALRY_)) + " / "
                 + FormatMenCount(GetStrengthOfCategory(CUnitType::_TYPE_INFANTRY_)) + " / "
                 + FormatMenCount(GetStrengthOfCategory(CUnitType::_TYPE_ARTILLERY_)) + ")\n";
    else
        sLine += CString(" #") + CString(GetNumSubUnits()) + "\n";
    const CProvince* pNext = GetNextProvince();
    if (pNext != nullptr && !IsInBattle())
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("ESTIMATE_ARIVAL");
        text.SetArgument("DATE", GetArrivalDate().ToLocalizedString());
        text.SetArgument("PROV", pNext->GetName());
        sLine += text.GetString(GetQevSettings().GetLanguage()) + "\n";
    }
    return sLine;
}

CString CUnit::GetSubUnitListText() const
{
    CString sText;
    int iLines = 0;
    for (const CSubUnit* pSubUnit : _subUnits)
    {
        if (iLines++ == _MAX_SUBUNIT_LINES_)
            break;
        const CUnitType* pType = pSubUnit->GetUnitType();
        sText += pSubUnit->GetName() + " " + pSubUnit->GetSizeText() + " (" + (pType != nullptr ? pType->GetName() : CString())
                 + ")\n";
    }
    return sText;
}

void CUnit::WriteMembers(CPersistentWriter& writer) const
{
    // The subunits' objects asked for all at once, to come while the unit's own are written.
    for (const CList<CSubUnit*>::CNode* pNode = _subUnits.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
        PrefetchBytes(pNode->GetValue(), 128);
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
    for (auto it = _subUnits.begin(); it != _subUnits.end(); ++it)
    {
        // The next one's name, whose object came by now, asked for while this one is written.
        const auto* pNext = it.GetNode()->GetNext();
        if (pNext != nullptr && !pNext->IsRemoved())
            __builtin_prefetch(pNext->GetValue()->GetName().CStr());
        const CSubUnit* pSubUnit = *it;
        writer.WriteObject(pSubUnit->IsRegiment() ? _KEYWORD_REGIMENT_ : _KEYWORD_SHIP_, *pSubUnit);
    }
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
            else
                LogSaveEntrySkipped(reader, CString("the unit's leader ") + SaveIdText(id) + ", which names no leader");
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
        if (pSubUnit->HasDuplicateId())
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Subunit " << pSubUnit->GetId().GetNumber() << " " << pSubUnit->GetId().GetType() << " of unit "
                << GetId().GetNumber() << " dropped: its id is another object's" << std::endl;
            delete pSubUnit;
        }
        else if (pSubUnit->HasUnknownType() || pSubUnit->HasRefusedId())
            delete pSubUnit;   // logged with its line as it was read
        else
            AddSubUnit(pSubUnit);
    }
    else
        CIdObject::HandleToken(reader, iKey);
}

void CUnit::PostRead()
{
    if (!GetId().IsNull())
    {
        // Two objects under one id would make every look-up find the wrong one.
        CIdObject* pHolder = FindIdObject(GetId());
        _bDuplicateId = pHolder != nullptr && pHolder != this;
        if (!_bDuplicateId)
            Register(GetId(), CString());
    }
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
    if (_pLocation != nullptr)
        _pLocation->OnUnitOwnerChanged();
}

void CUnit::SetLocation(CProvince* pProvince)
{
    if (_pLocation != nullptr && _pLocation != pProvince)
        GetCurrentGraphicalMap().RemoveUnitMarker(*this);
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
    if (pProvince != nullptr)
        GetCurrentGraphicalMap().AddUnitMarker(*this);
}

void CUnit::UpdateGraphics() { GetCurrentGraphicalMap().UpdateUnitGraphics(*this); }

bool CUnit::GetMapPosition(const CProvince* pProvince, float& fX, float& fY) const
{
    const CProvinceTemplate* pTemplate = pProvince != nullptr ? pProvince->GetTemplate() : nullptr;
    if (pTemplate == nullptr)
        return false;
    if (IsNavy() && pTemplate->IsLand())
    {
        fX = pTemplate->_port.x;
        fY = pTemplate->_port.y;
        return true;
    }
    fX = static_cast<float>(pTemplate->_unitPosition.x);
    fY = static_cast<float>(pTemplate->_unitPosition.y);
    return true;
}

void CUnit::OnSelected(CSelection&)
{
    GetCurrentGraphicalMap().BuildMoveArrow(*this);
    GetCurrentGraphicalMap().AddSelectionMarker(*this);
    if (CGameState* pState = PeekGameState(); pState != nullptr && pState->GetScreen() != nullptr)
    {
        pState->GetScreen()->AddSelectedUnit(this);
        PlaySoundOnce(IsArmy() ? "army_click" : "boat_click");
    }
}

void CUnit::OnDeselected()
{
    GetCurrentGraphicalMap().DeleteMoveArrow(*this, true);
    GetCurrentGraphicalMap().RemoveSelectionMarker(*this);
    if (CGameState* pState = PeekGameState(); pState != nullptr && pState->GetScreen() != nullptr)
        pState->GetScreen()->RemoveSelectedUnit(this);
}

void CUnit::AddSubUnit(CSubUnit* pSubUnit)
{
    if (pSubUnit == nullptr)
        return;
    CopyPendingAIList();
    if (pSubUnit->GetRecordedAIWorkUnit() != nullptr && pSubUnit->GetRecordedAIWorkUnit() != this)
        _bForeignAIWorkUnit = true;
    // A subunit still in another unit's list would change without telling that unit.
    if (CUnit* pOther = pSubUnit->GetUnit(); pOther != nullptr && pOther != this)
        pOther->_bSumsShared = true;
    _bSumsKept = false;
    _subUnits.AddTail(pSubUnit);
    pSubUnit->SetOwner(_owner);
    pSubUnit->SetUnit(this);
}

void CUnit::RemoveSubUnit(CSubUnit* pSubUnit)
{
    CopyPendingAIList();
    _bSumsKept = false;
    if (_subUnits.Remove(_subUnits.Find(pSubUnit)))
        pSubUnit->SetUnit(nullptr);
    // Outside the planning day a subunit that leaves names this unit no longer.
    if (pSubUnit->GetAIWorkUnit() == this && !_bAIPlanning)
        pSubUnit->SetAIWorkUnit(nullptr);
}

void CUnit::SetRetreat(bool bValue)
{
    const bool bChanged = bValue != _bRetreat;
    _bRetreat = bValue;
    if (bChanged)
        GetCurrentGraphicalMap().UpdateUnitMarker(*this);
}

void CUnit::SetBattle(const std::shared_ptr<CCombat>& pBattle)
{
    _battle = pBattle;
    GetCurrentGraphicalMap().UpdateUnitMarker(*this);
}

void CUnit::ClearBattle()
{
    const bool bWasInBattle = IsInBattle();
    _battle.reset();
    if (bWasInBattle)
        GetCurrentGraphicalMap().UpdateUnitMarker(*this);
    for (CSubUnit* pSubUnit : _subUnits)
        pSubUnit->SetTarget(nullptr);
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

const CUnit::SSubUnitSums& CUnit::GetSubUnitSums() const
{
    static_assert(_SUM_CATEGORIES_ == CUnitType::_TYPE_COUNT_, "a sum for every category");
    if (_bSumsKept && !_bSumsShared)
        return _sums;
    _sums = SSubUnitSums();
    for (const CSubUnit* pSubUnit : _subUnits)
    {
        const CFixedPoint fStrength = pSubUnit->GetStrength();
        _sums._fStrength += fStrength;
        const int iCategory = pSubUnit->GetUnitType()->GetCategory();
        if (iCategory >= 0 && iCategory < _SUM_CATEGORIES_)
        {
            _sums._afStrength[iCategory] += fStrength;
            ++_sums._aiCount[iCategory];
        }
        if (pSubUnit->IsMercenary())
            ++_sums._iMercenaries;
    }
    _bSumsKept = true;
    return _sums;
}

CFixedPoint CUnit::GetStrength() const
{
    return GetSubUnitSums()._fStrength;
}

namespace
{
    bool IsOutlaw(const CCountryTag& tag)
    {
        const char* pLetters = tag.GetLetters();
        return std::strcmp(pLetters, "REB") == 0 || std::strcmp(pLetters, "NAT") == 0 || std::strcmp(pLetters, "PIR") == 0;
    }

    CCountry* CountryOf(const CCountryTag& tag)
    {
        CCountryDatabase* pCountries = PeekCountryDatabase();
        if (pCountries == nullptr || tag.GetIndex() <= 0 || tag.GetIndex() >= pCountries->GetCount())
            return nullptr;
        return pCountries->GetCountry(tag);
    }

    // A share of the subunits as a fixed-point quotient; 0 without subunits.
    CFixedPoint PerSubUnit(CFixedPoint fSum, int iCount)
    {
        return iCount > 0 ? fSum / CFixedPoint(iCount) : CFixedPoint(0);
    }

    const CFixedPoint REBEL_REMOVAL_STRENGTH = CFixedPoint::FromRaw(100);
}

bool CUnit::CheckReadUnit() const
{
    const char* pReason = nullptr;
    if (_bDuplicateId)
        pReason = "its id is another object's";
    else if (_pLocation == nullptr)
        pReason = "its location names no province";
    if (pReason == nullptr)
        return true;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unit " << GetId().GetNumber() << " " << GetId().GetType() << " \""
                                                << _sName << "\" of " << _owner.GetText() << " dropped: " << pReason
                                                << std::endl;
    return false;
}

void DiscardReadUnit(CUnit* pUnit)
{
    if (pUnit == nullptr)
        return;
    if (CNavy* pNavy = pUnit->AsNavy())
    {
        // Taken off a copy: each deletion unloads its army from the navy's list.
        std::vector<CArmy*> apCarried(pNavy->GetTransportedArmies().begin(), pNavy->GetTransportedArmies().end());
        for (CArmy* pArmy : apCarried)
        {
            if (CCountry* pOwner = CountryOf(pArmy->GetOwnerTag()))
                pOwner->RemoveUnit(pArmy);
            delete pArmy;
        }
    }
    delete pUnit;
}

bool CUnit::CanTakeLeader(const CLeader* pLeader) const
{
    if (pLeader == nullptr || pLeader->IsLandLeader() != IsArmy())
        return false;
    return pLeader->GetUnit() == nullptr || pLeader->GetUnit() == this;
}

bool CUnit::CanEngage(const CUnit* pOther) const
{
    if (pOther == nullptr || _bEvicted || pOther->_bEvicted)
        return false;
    if (pOther == this || _owner.GetIndex() == pOther->_owner.GetIndex())
        return false;
    if (_bRetreat || pOther->_bRetreat)
        return false;
    // The war test reads the owner's small table: before the kinds and the ground, which read
    // further lines of both units and of the province (allied stacks meet each other daily).
    const CCountry* pOwner = CountryOf(_owner);
    if (pOwner == nullptr || !pOwner->IsAtWarWith(pOther->_owner))
        return false;
    if (IsArmy() != pOther->IsArmy())
        return false;
    if (_pLocation != nullptr && _pLocation->IsLand() != IsArmy())
        return false;
    // Last, for the locks: every test answers alike in any order, and two units are locked
    // only when both are in a battle.
    if (!IsInBattle() || !pOther->IsInBattle())
        return true;
    return GetBattle() == pOther->GetBattle();
}

bool CUnit::IsAtWarWithAnyOf(const std::vector<CCountryTag>& owners) const
{
    const CCountry* pOwner = CountryOf(_owner);
    if (pOwner == nullptr)
        return false;
    for (const CCountryTag& tag : owners)
    {
        if (tag.GetIndex() != _owner.GetIndex() && pOwner->IsAtWarWith(tag))
            return true;
    }
    return false;
}

bool CUnit::IsIdleWithStrength() const
{
    return !IsMoving() && !_bRetreat && GetStrength() > CFixedPoint::FromRaw(1);
}

void CUnit::SetEvicted(bool bValue)
{
    _bEvicted = bValue && !IsOutlaw(_owner);
}

CFixedPoint CUnit::GetStrengthOfCategory(int iCategory) const
{
    if (iCategory >= 0 && iCategory < _SUM_CATEGORIES_)
        return GetSubUnitSums()._afStrength[iCategory];
    CFixedPoint fSum;
    for (const CSubUnit* pSubUnit : _subUnits)
    {
        if (pSubUnit->GetUnitType()->GetCategory() == iCategory)
            fSum += pSubUnit->GetStrength();
    }
    return fSum;
}

CFixedPoint CUnit::GetStrengthOfCategories(int iFirst, int iLast) const
{
    const SSubUnitSums& sums = GetSubUnitSums();
    CFixedPoint fSum;
    for (int i = iFirst; i <= iLast; ++i)
        fSum += sums._afStrength[i];
    return fSum;
}

bool CUnit::HasMercenaries() const
{
    return GetSubUnitSums()._iMercenaries > 0;
}

int CUnit::CountMercenaries() const
{
    return GetSubUnitSums()._iMercenaries;
}

int CUnit::CountSubUnitsOfCategory(int iCategory) const
{
    if (iCategory >= 0 && iCategory < _SUM_CATEGORIES_)
        return GetSubUnitSums()._aiCount[iCategory];
    int iCount = 0;
    for (const CSubUnit* pSubUnit : _subUnits)
    {
        if (pSubUnit->GetUnitType()->GetCategory() == iCategory)
            ++iCount;
    }
    return iCount;
}

int CUnit::GetNumTransports() const
{
    return CountSubUnitsOfCategory(CUnitType::_TYPE_TRANSPORT_);
}

CFixedPoint CUnit::GetMercenaryShare() const
{
    int iMercenaries = 0;
    for (const CSubUnit* pSubUnit : _subUnits)
    {
        if (pSubUnit->IsMercenary())
            ++iMercenaries;
    }
    return PerSubUnit(CFixedPoint(iMercenaries), GetNumSubUnits());
}

CFixedPoint CUnit::GetAverageMorale() const
{
    CFixedPoint fSum;
    for (const CSubUnit* pSubUnit : _subUnits)
        fSum += pSubUnit->GetMorale();
    return PerSubUnit(fSum, GetNumSubUnits());
}

CFixedPoint CUnit::GetAverageSailSpeed() const
{
    int iSum = 0;
    for (const CSubUnit* pSubUnit : _subUnits)
        iSum += pSubUnit->GetUnitType()->GetSailSpeed();
    return PerSubUnit(CFixedPoint(iSum), GetNumSubUnits());
}

CFixedPoint CUnit::ApplyPendingLosses()
{
    CFixedPoint fLost;
    for (CSubUnit* pSubUnit : _subUnits)
        fLost += pSubUnit->ApplyPendingLosses();
    return fLost;
}

void CUnit::RemoveDestroyedSubUnits(bool bKeepRegiments)
{
    if (bKeepRegiments && IsArmy())
        return;
    // Walked safely: removal during the walk only marks the node.
    _subUnits.Walk([this](CList<CSubUnit*>::CNode* pNode) {
        if (!pNode->GetValue()->HasStrength())
            DeleteSubUnit(pNode);
    });
}

void CUnit::DeleteSubUnit(CList<CSubUnit*>::CNode* pNode)
{
    CopyPendingAIList();
    CSubUnit* pSubUnit = pNode->GetValue();
    // Its battle's lines must not keep a pointer to it.
    if (const std::shared_ptr<CCombat> pBattle = GetBattle())
    {
        pBattle->GetAttacker().RemoveSubUnit(pSubUnit);
        pBattle->GetDefender().RemoveSubUnit(pSubUnit);
    }
    _subUnits.Remove(pNode);
    _bSumsKept = false;
    _aiSubUnits.Remove(_aiSubUnits.Find(pSubUnit));
    pSubUnit->SetUnit(nullptr);
    delete pSubUnit;
}

CFixedPoint CUnit::GetCombatValue(bool bCurve, bool bPenalty) const
{
    CFixedPoint fSum;
    for (const CSubUnit* pSubUnit : _subUnits)
        fSum += pSubUnit->GetCombatValue(bCurve, bPenalty);
    return fSum;
}

void CUnit::RecoverMorale()
{
    // A regiment's maximum is its owner's land morale, a ship's the naval one.
    for (CSubUnit* pSubUnit : _subUnits)
        pSubUnit->RecoverMorale(pSubUnit->GetMaxMorale());
}

void CUnit::FillAISubUnitList()
{
    CopyPendingAIList();
    for (CSubUnit* pSubUnit : _subUnits)
    {
        _aiSubUnits.AddTail(pSubUnit);
        pSubUnit->SetAIWorkUnit(this);
    }
    _bAIPlanning = true;
    // Every subunit names this unit now.
    _bForeignAIWorkUnit = false;
}

void CUnit::BeginAIPlanning()
{
    if (_bAIPlanning || !_aiSubUnits.IsEmpty() || _bForeignAIWorkUnit)
    {
        FillAISubUnitList();
        return;
    }
    _bAIPlanning = true;
    _bAIListPending = true;
}

void CUnit::CopyAIList()
{
    _bAIListPending = false;
    for (CSubUnit* pSubUnit : _subUnits)
    {
        _aiSubUnits.AddTail(pSubUnit);
        pSubUnit->SetAIWorkUnit(this);
    }
}

void CUnit::ClearAISubUnitList()
{
    // A list never copied is the real one: every subunit is this unit's, and the work list is
    // empty. A subunit whose recorded work unit is not this one names no unit but its own or
    // none (the foreign ones are filled at once), and both read alike outside the planning day.
    if (_bAIListPending)
    {
        _bAIListPending = false;
        _bAIPlanning = false;
        return;
    }
    // Its own subunits keep the unit recorded; another unit's forget it, so that none names a
    // unit it is not in once the day is over.
    for (CSubUnit* pSubUnit : _aiSubUnits)
    {
        if (pSubUnit->GetAIWorkUnit() == this && pSubUnit->GetUnit() != this)
            pSubUnit->SetAIWorkUnit(nullptr);
    }
    _aiSubUnits.Clear();
    _bAIPlanning = false;
}

void CUnit::SetAIAgent(CAIObject* pAgent)
{
    if (pAgent == _pAIAgent)
        return;
    if (_pAIAgent != nullptr)
        _pAIAgent->RemoveNamingUnit();
    _pAIAgent = pAgent;
    if (pAgent != nullptr)
        pAgent->AddNamingUnit();
}

void CUnit::DetachFromAI()
{
    CopyPendingAIList();
    if (CAIObject* pAgent = _pAIAgent)
    {
        SetAIAgent(nullptr);
        if (IsArmy())
            pAgent->ReleaseArmy(this);
        else
            pAgent->ReleaseFleet(this);
    }
    while (!_aiExcluders.IsEmpty())
    {
        CAIObject* pExcluder = _aiExcluders.PopHead();
        pExcluder->ForgetExcludedUnit(this);
    }
    // A subunit moved in the plan stays in another unit's list; one moved into this unit's
    // list is another's real subunit.
    for (CSubUnit* pSubUnit : _subUnits)
    {
        CUnit* pWorkUnit = pSubUnit->GetAIWorkUnit();
        if (pWorkUnit != nullptr && pWorkUnit != this)
            pWorkUnit->_aiSubUnits.Remove(pWorkUnit->_aiSubUnits.Find(pSubUnit));
        pSubUnit->SetAIWorkUnit(nullptr);
    }
    ClearAISubUnitList();
}

bool CUnit::IsInAssault() const
{
    const auto* pSiege = dynamic_cast<const CSiegeCombat*>(GetSiege().get());
    return pSiege != nullptr && pSiege->IsAssaulting();
}

void CUnit::DailyUpdate()
{
    UpdateMovement();
    if (_bEvicted && _pLocation != nullptr)
    {
        const CCountry* pOwner = CountryOf(_owner);
        if (pOwner != nullptr && pOwner->CanEnterProvince(*_pLocation))
            _bEvicted = false;
    }
    // A pending model refresh on a quiet day.
    if (_bGraphicsRefresh && !IsInBattle() && !IsMoving() && !(IsInSiege() && IsInAssault()))
    {
        _bGraphicsRefresh = false;
        UpdateGraphics();
        if (_pLocation != nullptr)
            PlaceModel(_pLocation);
    }
    // Units that already stand together may start a fight.
    if (!IsMoving() && !_bRetreat && !IsInSiege() && !IsInBattle())
        GetGameState().GetCombatManager().OnUnitEnteredProvince(this, _pLocation);
    // A retreat ends where the unit stops.
    if (_bRetreat && !IsMoving())
        _bRetreat = false;
    // A navy stranded in a port it may no longer enter sails out to the port's sea. An empty
    // one would have its order refused (it has no ships to sail), day after day.
    CGameState& state = GetGameState();
    if (IsNavy() && GetNumSubUnits() > 0 && state.HasAuthority() && _pLocation != nullptr && _pLocation->IsLand()
        && _pLocation->HasPort() && !IsMoving() && _pLocation->GetTemplate() != nullptr && _pLocation->GetTemplate()->_iSeaZone > 0
        && !CanEnter(_pLocation))
        state.PostToScreenSession(new CMoveOrderCommand(this, _pLocation->GetTemplate()->_iSeaZone, true));
    // A spent rebel band goes after the tick.
    if (!IsInBattle() && !IsInSiege() && _owner.IsRebels() && GetStrength() < REBEL_REMOVAL_STRENGTH)
        GetGameState().RemoveUnitLater(this);
}

void CUnit::MonthlyUpdate()
{
    if (!IsInBattle())
    {
        // Game logic, never the screen's: the same on every machine, headless or not.
        if (GetGameState().IsInPlay())
        {
            Attrition();
            if (!_bRetreat)
                GetReinforcement(true);
        }
        if (!(IsInSiege() && IsInAssault()))
            RecoverMorale();
    }
    // Months at sea count also during a battle.
    if (CNavy* pNavy = AsNavy())
    {
        const CCountry* pOwner = CountryOf(_owner);
        const bool bReducedAttrition = pOwner != nullptr && pOwner->GetTechnology() != nullptr
                                       && pOwner->GetTechnology()->HasReducedNavalAttrition();
        if (_pLocation != nullptr && !_pLocation->IsLand() && !_pLocation->HasNeighbourOwnedOrControlledBy(_owner)
            && !bReducedAttrition)
            pNavy->SetMonthsAtSea(pNavy->GetMonthsAtSea() + 1);
    }
}

CUnit* AsUnit(CIdObject* pObject)
{
    // Almost every id asked for is an army's or a navy's: their exact type answers without
    // the cast's search of the class tree. Anything else the cast decides as before.
    if (pObject == nullptr)
        return nullptr;
    const std::type_info& type = typeid(*pObject);
    if (type == typeid(CArmy))
        return static_cast<CArmy*>(pObject);
    if (type == typeid(CNavy))
        return static_cast<CNavy*>(pObject);
    return dynamic_cast<CUnit*>(pObject);
}
