/*
 * Holds the state of one regiment or ship: type, strength, morale, home, owner and target. Combat
 * first gathers losses as pending and applies them later in one step, while other code sets
 * strength and morale directly through clamping setters. Changes to strength, type or mercenary
 * status tell the owning unit to drop its cached sums. When a save is read, HandleToken fills the
 * members and PostRead then registers the id, marking a duplicate instead of replacing its holder.
 */
#include "military/subunit.h"

#include "gamestate/savevalue.h"

#include "country/country.h"
#include "country/leader.h"
#include "database/countrydatabase.h"
#include "database/databasekey.h"
#include "database/technologystate.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "military/unit.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#include <cstdio>

CSubUnit::CSubUnit()
    : _pType(GetNullUnitType()), _fStrength(1), _fMorale(1), _pHome(nullptr), _pUnit(nullptr), _pAIWorkUnit(nullptr),
      _bMercenary(false), _bDuplicateId(false), _bUnknownType(false)
{
}

CSubUnit::~CSubUnit()
{
    // No computer player's work list keeps a subunit that is gone.
    if (CUnit* pWorkUnit = GetAIWorkUnit())
        pWorkUnit->GetAISubUnits().Remove(pWorkUnit->GetAISubUnits().Find(this));
}

// While the own unit's list is still pending, the subunit counts as working for that unit,
// whatever _pAIWorkUnit holds.
CUnit* CSubUnit::GetAIWorkUnit() const
{
    if (_pUnit != nullptr && _pUnit->IsAIListPending())
        return _pUnit;
    return _pAIWorkUnit;
}

void CSubUnit::SetAIWorkUnit(CUnit* pUnit)
{
    _pAIWorkUnit = pUnit;
    // Warns the own unit that one of its subunits now works for another, which it could not tell
    // from its own data.
    if (pUnit != nullptr && _pUnit != nullptr && pUnit != _pUnit)
        _pUnit->MarkForeignAIWorkUnit();
}

// Needed after every change to a value the unit sums up; without it the unit would go on using old
// totals.
void CSubUnit::TellUnit() const
{
    if (_pUnit != nullptr)
        _pUnit->ForgetSubUnitSums();
}

// Strength is kept from 0 to 1, where 1 is a full regiment or ship; an excessive loss ends at 0.
void CSubUnit::SetStrength(CFixedPoint fValue)
{
    if (fValue > CFixedPoint(1))
        fValue = CFixedPoint(1);
    if (fValue < CFixedPoint(0))
        fValue = CFixedPoint(0);
    _fStrength = fValue;
    TellUnit();
}

void CSubUnit::SetMercenary(bool bValue)
{
    _bMercenary = bValue;
    TellUnit();
}

bool CSubUnit::HasStrength() const
{
    // The smallest step above zero, 0.001, is one man of a regiment.
    return _fStrength >= CFixedPoint::FromRaw(1);
}

// Only the lower end is limited here; the upper one depends on the owner and is applied by
// RecoverMorale.
void CSubUnit::SetMorale(CFixedPoint fValue)
{
    _fMorale = fValue < CFixedPoint(0) ? CFixedPoint(0) : fValue;
}

void CSubUnit::SetUnitType(const CUnitType* pType)
{
    // Null becomes the null type, so the rest of the class can use _pType without a check.
    _pType = pType != nullptr ? pType : GetNullUnitType();
    TellUnit();
}

bool CSubUnit::IsTransport() const
{
    return _pType->GetCategory() == CUnitType::_TYPE_TRANSPORT_;
}

void CSubUnit::WriteMembers(CPersistentWriter& writer) const
{
    CIdObject::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    // 0 stands for no province, which is what a subunit without a home reads back as.
    writer.WriteInt(_KEYWORD_HOME_, _pHome != nullptr ? _pHome->GetId() : 0);
    writer.WriteString(_KEYWORD_TYPE_, _pType->GetUnitName());
    writer.WriteFixedPoint(_KEYWORD_MORALE_, _fMorale);
    writer.WriteFixedPoint(_KEYWORD_STRENGTH_, _fStrength);
    if (_bMercenary)
        writer.WriteKeyword(_KEYWORD_MERCENARY_, _KEYWORD_YES_);
}

void CSubUnit::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_sName);
    else if (iKey == _KEYWORD_TYPE_)
    {
        CString sName;
        if (reader.ReadString(sName))
        {
            CUnitType* pType = GetUnitTypeDatabase()->Find(sName);
            // The null type writes its own name; a name of no type of the game (or none at
            // all) is a damaged subunit, which its unit drops.
            _bUnknownType = (pType == nullptr || !pType->IsValid()) && sName != GetNullUnitType()->GetUnitName();
            // The null type's own name passes this test even if the lookup found nothing, because
            // SetUnitType turns a null pointer into the null type.
            if (_bUnknownType)
                LogSaveValueOutOfRange(reader, "the subunit is dropped");
            else
                SetUnitType(pType);
        }
    }
    else if (iKey == _KEYWORD_HOME_)
    {
        std::int32_t iId = 0;
        if (reader.ReadInt(iId))
            _pHome = FindSavedProvince(iId);
    }
    else if (iKey == _KEYWORD_MORALE_)
    {
        CFixedPoint fValue = _fMorale;
        ReadSaveFixedPoint(reader, fValue, CFixedPoint(0), HighestSaveFixedPoint());
        SetMorale(fValue);
    }
    else if (iKey == _KEYWORD_STRENGTH_)
    {
        // Starts from the present strength, so a read that leaves the variable alone changes
        // nothing; SetStrength then limits the value to 1.
        CFixedPoint fValue = _fStrength;
        ReadSaveFixedPoint(reader, fValue, CFixedPoint(0), HighestSaveFixedPoint());
        SetStrength(fValue);
    }
    else if (iKey == _KEYWORD_MERCENARY_)
    {
        SetMercenary(IsYesValue(reader));
        reader.SkipValue();
    }
    else
    {
        CIdObject::HandleToken(reader, iKey);
        // Type 0 holds the fixed ids of windows and the like: a subunit there would be found
        // in their place.
        if (iKey == _KEYWORD_ID_ && GetId().GetType() == 0 && !GetId().IsNull())
        {
            _bRefusedId = true;
            LogSaveEntrySkipped(reader, CString("subunit of id ") + CString(static_cast<unsigned int>(GetId().GetNumber())) +
                                            " of type 0, which is no subunit's");
        }
    }
}

// Registration waits until the whole entry is read. A subunit with a null or refused id stays
// unregistered, and if another object already holds the id, that one keeps it and this one is only
// marked.
void CSubUnit::PostRead()
{
    if (GetId().IsNull() || _bRefusedId)
        return;
    CIdObject* pHolder = FindIdObject(GetId());
    _bDuplicateId = pHolder != nullptr && pHolder != this;
    if (!_bDuplicateId)
        Register(GetId(), CString());
}

CCountry* CSubUnit::GetOwnerCountry() const
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    // Index 0 and below name no country, and an index past the database's end must not reach the
    // lookup.
    if (pCountries == nullptr || _owner.GetIndex() <= 0 || _owner.GetIndex() >= pCountries->GetCount())
        return nullptr;
    return pCountries->GetCountry(_owner);
}

// Adds 30 percent of the maximum and cuts off any excess: with a maximum of 2, morale 1 becomes
// 1.6 and 1.7 becomes 2. Morale above a lowered maximum drops to it at once.
void CSubUnit::RecoverMorale(CFixedPoint fMaximum)
{
    if (_fMorale < fMaximum)
        _fMorale += CFixedPoint::FromRaw(300) * fMaximum;
    if (_fMorale > fMaximum)
        _fMorale = fMaximum;
}

// Losses are only collected here, so strength and morale stay unchanged until ApplyPendingLosses.
void CSubUnit::AddPendingLosses(CFixedPoint fStrength, CFixedPoint fMorale)
{
    _fPendingStrengthLoss += fStrength;
    _fPendingMoraleLoss += fMorale;
}

bool CSubUnit::WouldBeDestroyed() const
{
    // Strict: with strength 0.4, a pending loss of 0.4 leaves 0 and does not count, while 0.401
    // does. It must be asked before ApplyPendingLosses, which clears the pending loss.
    return _fStrength - _fPendingStrengthLoss < CFixedPoint(0);
}

// Losses are capped at what is there, so neither value goes below 0. With strength 0.3, pending
// 0.5 and a size modifier of 2, the strength becomes 0 and 0.6 is returned.
CFixedPoint CSubUnit::ApplyPendingLosses()
{
    if (_fPendingStrengthLoss > _fStrength)
        _fPendingStrengthLoss = _fStrength;
    _fStrength = _fStrength - _fPendingStrengthLoss;
    // The strength was written without SetStrength, so the unit has to be told here.
    TellUnit();
    if (_fPendingMoraleLoss > _fMorale)
        _fPendingMoraleLoss = _fMorale;
    _fMorale = _fMorale - _fPendingMoraleLoss;
    const CFixedPoint fLost = _fPendingStrengthLoss * GetSizeModifier();
    _fPendingStrengthLoss = CFixedPoint(0);
    _fPendingMoraleLoss = CFixedPoint(0);
    return fLost;
}

CFixedPoint CSubUnit::GetTechnologyValue(bool bShock) const
{
    const int iCategory = _pType->GetCategory();
    const CCountry* pOwner = GetOwnerCountry();
    // The category picks the technology value, so one outside the known range is turned away
    // before the lookup.
    if (iCategory < 0 || iCategory >= CUnitType::_TYPE_COUNT_ || pOwner == nullptr || pOwner->GetTechnology() == nullptr)
        return CFixedPoint(0);
    const CTechnologyState& technology = *pOwner->GetTechnology();
    return bShock ? technology.GetShock(iCategory) : technology.GetFire(iCategory);
}

CSubUnit* CSubUnit::GetTarget() const
{
    if (_target.IsNull())
        return nullptr;
    // The target is kept as an id and looked up on each call, so no pointer to it has to be kept
    // valid; an object of another kind under that id gives null.
    return dynamic_cast<CSubUnit*>(FindIdObject(_target));
}

void CSubUnit::SetTarget(const CSubUnit* pTarget)
{
    _target = pTarget != nullptr ? pTarget->GetId() : CId();
}

// Multiplies morale percent, strength, the type's four combat values plus 1, and the leader's
// factor. Full morale, strength 0.5 and values summing to 4 give 250; a leader with fire and shock
// of 4 together makes it 300, and the penalty 270.
CFixedPoint CSubUnit::GetCombatValue(bool bCurve, bool bPenalty) const
{
    CFixedPoint fX = CFixedPoint(100) * _fMorale / GetMaxMorale();
    if (bCurve)
    {
        // The first band the value falls in; 35 and above stays.
        struct SBand
        {
            int _iBelow;
            std::int32_t _iDivisorRaw;
        };
        static const SBand BANDS[] = {{5, 50000}, {10, 25000}, {15, 12500}, {20, 7000},
                                      {25, 4500}, {30, 2000}, {35, 1500}};
        for (const SBand& band : BANDS)
        {
            // Low morale is worth far less than its percentage: 25 falls in the band below 30 and
            // is halved to 12.5, while 3 shrinks to 0.06. The break matters, since the reduced
            // value would also fit the later bands.
            if (fX < CFixedPoint(band._iBelow))
            {
                fX = fX / CFixedPoint::FromRaw(band._iDivisorRaw);
                break;
            }
        }
    }
    CFixedPoint fResult = fX * _fStrength;
    int iValues = _pType->GetOffensiveFire() + _pType->GetOffensiveShock() + _pType->GetDefensiveFire()
                  + _pType->GetDefensiveShock() + 1;
    if (iValues < 1)
        iValues = 1;
    fResult = fResult * CFixedPoint(iValues);
    CFixedPoint fFactor(1);
    if (_pUnit != nullptr && _pUnit->HasLeader())
    {
        const CLeader* pLeader = _pUnit->GetLeader();
        fFactor = fFactor * (CFixedPoint(1) + CFixedPoint::FromRaw(50) * CFixedPoint(pLeader->GetFire() + pLeader->GetShock()));
    }
    if (bPenalty)
        fFactor = fFactor * CFixedPoint::FromRaw(900);
    if (fFactor < CFixedPoint::FromRaw(-990))
        fFactor = CFixedPoint::FromRaw(-990);
    return fResult * fFactor;
}

// 850 men give "850", 12345 give "12,345" and 123999 give "123K": from 100000 on, the rest below a
// thousand is cut off, not rounded.
CString FormatMenCount(CFixedPoint fStrength)
{
    // Thousandths of a regiment are men.
    const std::int32_t iMen = fStrength.GetRaw();
    char acText[32];
    if (iMen < 1000)
        std::snprintf(acText, sizeof(acText), "%d", static_cast<int>(iMen));
    else if (iMen < 100000)
        std::snprintf(acText, sizeof(acText), "%d,%03d", static_cast<int>(iMen / 1000), static_cast<int>(iMen % 1000));
    else
        std::snprintf(acText, sizeof(acText), "%dK", static_cast<int>(iMen / 1000));
    return CString(acText);
}

CFixedPoint CSubUnit::GetOwnerMorale(bool bLand) const
{
    // Returned only when there is no owner or technology; it does not limit a country's own
    // morale. Being above zero, it can serve as the divisor in GetCombatValue.
    const CFixedPoint fFloor = CFixedPoint::FromRaw(100);
    const CCountry* pOwner = GetOwnerCountry();
    if (pOwner == nullptr || pOwner->GetTechnology() == nullptr)
        return fFloor;
    return bLand ? pOwner->GetLandMorale() : pOwner->GetNavalMorale();
}

CString CSubUnit::TooltipText(const char* pKey, const char* pName, const CString& sValue, const char* pName2,
                              const CString& sValue2)
{
    CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
    // A null name means that the text has no such argument, and its value is then ignored.
    if (pName != nullptr)
        text.SetArgument(pName, sValue);
    if (pName2 != nullptr)
        text.SetArgument(pName2, sValue2);
    return text.GetString(GetQevSettings().GetLanguage());
}

CString CSubUnit::PairText(int iOffensive, int iDefensive)
{
    char acText[32];
    std::snprintf(acText, sizeof(acText), "%d/%d", iOffensive, iDefensive);
    return CString(acText);
}

CString CSubUnit::NumberText(int iValue)
{
    char acText[16];
    std::snprintf(acText, sizeof(acText), "%d", iValue);
    return CString(acText);
}

CString CSubUnit::MoraleText() const
{
    char acText[32];
    std::snprintf(acText, sizeof(acText), "%.2f", _fMorale.ToDouble());
    return CString(acText);
}
