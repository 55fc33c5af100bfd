/*
 * Applies one recorded change to a province, takes it back again, and writes the change out under
 * its keyword. Going forward, the number, owner, controller and discovery entries first keep what
 * they are about to replace and then call the province's setters; going backward they put it back,
 * while flags and advisors run the opposite call. What is kept belongs to the latest forward run,
 * so entries must be undone in the reverse of the order they were applied. With no province, Apply
 * does nothing.
 */
#include "history/provincehistoryentries.h"

#include <ostream>

#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentwriter.h"
#include "history/historyrecord.h"
#include "history/historyworld.h"
#include "history/provincehistorytarget.h"

namespace
{
// Turns a placeholder tag into "---", the form the target uses for no country. Only Apply uses it:
// Write gives out the tag as it was read, so the written text keeps its letters.
CString NoPlaceholder(const CString& sTag)
{
    return IsPlaceholderTag(sTag) ? CString("---") : sTag;
}
}

CProvinceHistoryNumber::CProvinceHistoryNumber(CProvinceHistoryTarget* pProvince, std::uint32_t iType, float fValue)
    : CProvinceHistory(pProvince), _iType(iType), _fValue(fValue)
{
}

void CProvinceHistoryNumber::Write(CPersistentWriter& writer) const
{
    writer.WriteFloat(_iType, _fValue);
}

CFixedPoint CProvinceHistoryNumber::Get() const
{
    CProvinceHistoryTarget* pProvince = GetProvince();
    switch (_iType)
    {
    case _KEYWORD_BASE_TAX_: return pProvince->GetBaseTax();
    case _KEYWORD_MANPOWER_: return pProvince->GetManpower();
    case _KEYWORD_REVOLT_RISK_: return pProvince->GetRevoltRisk();
    case _KEYWORD_CITYSIZE_: return pProvince->GetCitySize();
    // The default stands for native_size; a new number keyword needs its own case here and in Set,
    // or it would read and change the native size.
    default: return pProvince->GetNativeSize();
    }
}

void CProvinceHistoryNumber::Set(CFixedPoint fValue) const
{
    CProvinceHistoryTarget* pProvince = GetProvince();
    switch (_iType)
    {
    case _KEYWORD_BASE_TAX_: pProvince->SetBaseTax(fValue); break;
    case _KEYWORD_MANPOWER_: pProvince->SetManpower(fValue); break;
    case _KEYWORD_REVOLT_RISK_: pProvince->SetRevoltRisk(fValue); break;
    case _KEYWORD_CITYSIZE_: pProvince->SetCitySize(fValue); break;
    default: pProvince->SetNativeSize(fValue); break;
    }
}

// With base tax 3, entries of 5 and then 7 keep 3 and 5. Undone last first they give 5, then 3;
// undone in the other order the province would end at 5.
void CProvinceHistoryNumber::Apply(bool bForward)
{
    if (GetProvince() == nullptr)
        return;
    if (bForward)
    {
        // The whole value: an undo must give back 2.5, not 2.
        _fOld = Get();
        // The setter may store something else than it is given: a native size of -4 becomes 0.
        // Write still gives -4, as it uses the entry's own value.
        Set(CFixedPoint(_fValue));
    }
    else
    {
        Set(_fOld);
    }
}

CProvinceHistoryOwner::CProvinceHistoryOwner(CProvinceHistoryTarget* pProvince, const CString& sTag)
    : CProvinceHistory(pProvince), _sTag(sTag)
{
}

std::uint32_t CProvinceHistoryOwner::GetType() const
{
    return _KEYWORD_OWNER_;
}

void CProvinceHistoryOwner::Write(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_OWNER_, _sTag);
}

void CProvinceHistoryOwner::Apply(bool bForward)
{
    CProvinceHistoryTarget* pProvince = GetProvince();
    if (pProvince == nullptr)
        return;
    if (bForward)
    {
        // Both are read before ChangeOwner, which overwrites the controller along with the owner.
        _sOldOwner = pProvince->GetOwner();
        _sOldController = pProvince->GetController();
        pProvince->ChangeOwner(NoPlaceholder(_sTag));
    }
    else
    {
        // Two separate setters, since the old controller may differ from the old owner: a province
        // of A held by B must come back as A and B, where ChangeOwner would make both A.
        pProvince->SetOwner(_sOldOwner);
        pProvince->SetController(_sOldController);
    }
}

CProvinceHistoryController::CProvinceHistoryController(CProvinceHistoryTarget* pProvince, const CString& sTag)
    : CProvinceHistory(pProvince), _sTag(sTag)
{
}

std::uint32_t CProvinceHistoryController::GetType() const
{
    return _KEYWORD_CONTROLLER_;
}

void CProvinceHistoryController::Write(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_CONTROLLER_, _sTag);
}

void CProvinceHistoryController::Apply(bool bForward)
{
    CProvinceHistoryTarget* pProvince = GetProvince();
    if (pProvince == nullptr)
        return;
    if (!bForward)
    {
        pProvince->SetController(_sOld);
        return;
    }
    const CString sTag = NoPlaceholder(_sTag);
    // Only reported, the controller is set all the same. The check reads the owner at this moment,
    // so an owner entry has to be applied before the controller entry that relies on it.
    if (!IsHistoryCountryTag(pProvince->GetOwner()) && IsHistoryCountryTag(sTag))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << pProvince->GetName() << "has no owner set when " << sTag << " is set as controller. " << std::endl;
    _sOld = pProvince->GetController();
    pProvince->SetController(sTag);
}

CProvinceHistoryFlag::CProvinceHistoryFlag(CProvinceHistoryTarget* pProvince, std::uint32_t iType, bool bYes)
    : CProvinceHistory(pProvince), _iType(iType), _bYes(bYes)
{
}

void CProvinceHistoryFlag::Write(CPersistentWriter& writer) const
{
    writer.WriteKeyword(_iType, _bYes ? _KEYWORD_YES_ : _KEYWORD_NO_);
}

void CProvinceHistoryFlag::Apply(bool bForward)
{
    CProvinceHistoryTarget* pProvince = GetProvince();
    if (pProvince == nullptr)
        return;
    // True when the flag must end up set: "yes" going forward or "no" being undone. Undoing "hre =
    // no", for example, compares false with false and puts the province into the empire.
    const bool bOn = bForward == _bYes;
    if (_iType == _KEYWORD_HRE_)
    {
        if (bOn)
            pProvince->SetInEmpire();
        else
            pProvince->RemoveFromEmpire();
    }
    else if (bOn)
    {
        // Any type other than hre is handled as the centre of trade.
        pProvince->AddCenter();
    }
    else
    {
        pProvince->RemoveCenter();
    }
}

CProvinceHistoryDiscoveredBy::CProvinceHistoryDiscoveredBy(CProvinceHistoryTarget* pProvince, const CString& sGroup, const CString& sTag)
    : CProvinceHistory(pProvince), _sGroup(sGroup), _sTag(sTag)
{
}

std::uint32_t CProvinceHistoryDiscoveredBy::GetType() const
{
    return _KEYWORD_DISCOVERED_BY_;
}

void CProvinceHistoryDiscoveredBy::Write(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_DISCOVERED_BY_, _sGroup.IsEmpty() ? _sTag : _sGroup);
}

CString CProvinceHistoryDiscoveredBy::GetGroup() const
{
    // A country tag comes first and is answered with that country's group; otherwise the group
    // given is used. The province is used unchecked, so Apply tests it before calling.
    return IsHistoryCountryTag(_sTag) ? GetProvince()->GetCountryTechnologyGroup(_sTag) : _sGroup;
}

void CProvinceHistoryDiscoveredBy::Apply(bool bForward)
{
    CProvinceHistoryTarget* pProvince = GetProvince();
    if (pProvince == nullptr)
        return;
    const CString sGroup = GetGroup();
    const bool bByCountry = IsHistoryCountryTag(_sTag);
    if (bForward)
    {
        // Must be read before the discovery, which may lower the date.
        _oldDate = pProvince->GetDiscoveryDate(sGroup);
        if (bByCountry)
            pProvince->Discover(_sTag, sGroup, GetDate());
        else
            pProvince->SetDiscoveryDate(sGroup, GetDate(), false);
    }
    else
    {
        // Forced, because the old date is usually later than the entry's and would be refused
        // otherwise. If 1500 was lowered to 1450, this puts 1500 back; if there was no record, the
        // old date is DATE_NEVER and the record is erased.
        pProvince->SetDiscoveryDate(sGroup, _oldDate, true);
        if (bByCountry)
            pProvince->Undiscover(_sTag);
    }
}

// The pointer goes straight into a unique_ptr, so one advisor must not be given to two entries.
CProvinceHistoryAdvisor::CProvinceHistoryAdvisor(CProvinceHistoryTarget* pProvince, CIdObject* pAdvisor)
    : CProvinceHistory(pProvince), _pAdvisor(pAdvisor)
{
}

CProvinceHistoryAdvisor::~CProvinceHistoryAdvisor() = default;

std::uint32_t CProvinceHistoryAdvisor::GetType() const
{
    return _KEYWORD_ADVISOR_;
}

void CProvinceHistoryAdvisor::Write(CPersistentWriter& writer) const
{
    if (_pAdvisor != nullptr)
        writer.WriteObject(_KEYWORD_ADVISOR_, *_pAdvisor);
}

bool CProvinceHistoryAdvisor::HasFixedWrite() const
{
    // Without an advisor Write puts out nothing, so there is no text that could change.
    return _pAdvisor == nullptr || _pAdvisor->IsChangeMarked();
}

void CProvinceHistoryAdvisor::ClaimMarks(const CChangeWatch& watch) const
{
    CProvinceHistory::ClaimMarks(watch);
    if (_pAdvisor != nullptr)
        _pAdvisor->ClaimMarks(watch);
}

void CProvinceHistoryAdvisor::Apply(bool bForward)
{
    CProvinceHistoryTarget* pProvince = GetProvince();
    if (pProvince == nullptr || _pAdvisor == nullptr)
        return;
    if (bForward)
        pProvince->AddAdvisor(_pAdvisor.get());
    else
        pProvince->RemoveAdvisor(_pAdvisor.get());
}

CProvinceHistoryBuilding::CProvinceHistoryBuilding(CProvinceHistoryTarget* pProvince, std::uint32_t iKey,
                                                   const CString& sBuilding, bool bYes, bool bCapitalOnly)
    : CHistoryPresenceEntry(pProvince, iKey, sBuilding, bYes), _bCapitalOnly(bCapitalOnly)
{
}

void CProvinceHistoryBuilding::Apply(bool bForward)
{
    if (GetTarget() == nullptr)
        return;
    // The shared entry changes the building first, because the check looks at the resulting state.
    // It therefore also runs after an undo that puts a building back.
    CHistoryPresenceEntry::Apply(bForward);
    CheckCapital();
}

void CProvinceHistoryBuilding::CheckCapital() const
{
    // The cast holds because the constructor accepts only a CProvinceHistoryTarget.
    const CProvinceHistoryTarget* pProvince = static_cast<const CProvinceHistoryTarget*>(GetTarget());
    if (_bCapitalOnly && !pProvince->IsOwnerCapital() && pProvince->HasBuilding(GetTag()))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "A capital-only building '" << GetTag() << "' has been added to " << pProvince->GetName() << std::endl;
}
