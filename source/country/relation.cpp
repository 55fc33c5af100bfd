/*
 * Holds one country's view of another and answers questions about it from weak links, a raw war
 * pointer and a few flags. Agreements are linked in from outside through the setters; the query
 * methods lock the links or test them for expiry, so a freed agreement needs no clean-up before it
 * reads as absent. Direction is not stored: it is worked out by comparing an agreement's first or
 * second side with _other. The war stamp is shared by all records and moves whenever an answer
 * about war may have changed, so a cached answer holds only while the stamp stands still.
 */
#include "country/relation.h"

#include "country/agreementowner.h"
#include "country/casusbelli.h"
#include "foundation/keywords.h"
#include "country/datestatement.h"
#include "country/subsidies.h"
#include "database/databasekey.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace
{
    // Starts above 0, so that no answer kept against it is taken before the first one.
    std::atomic<std::uint64_t> s_iWarStamp{1};

    void MoveWarStamp()
    {
        // Relaxed is enough for a counter: no increment is lost, but the stamp does not order
        // other memory between threads.
        s_iWarStamp.fetch_add(1, std::memory_order_relaxed);
    }
    const CDate& DefaultDate()
    {
        // Year 1 means "no date yet": WriteMembers leaves such dates out, and a truce counted from
        // it ends in year 6.
        static const CDate s_default("1.1.1");
        return s_default;
    }
}

CRelation::CRelation(const CCountryTag& other)
    : _other(other), _pWar(nullptr), _bPermanentCasusBelli(false), _bTradeRefusal(false),
      _bMilitaryAccess(false), _bWarFlag(false), _bChanged(false)
{
    // The owner's byte is still null here, so Reset leaves it alone; the changed mark stays false.
    Reset();
}

CRelation::~CRelation()
{
    // Answers cached against the stamp must not outlive the record they were taken from.
    MoveWarStamp();
}

std::uint64_t GetRelationWarStamp()
{
    return s_iWarStamp.load(std::memory_order_relaxed);
}

// Drops this side's links only: the agreements and the other country's record are untouched, and
// the link to the owner's byte stays in place.
void CRelation::Reset()
{
    _pSubsidies.reset();
    _pAlliance.reset();
    _pSubject.reset();
    _pRoyalMarriage.reset();
    _pTradeAgreement.reset();
    for (int i : {_GIVEN_, _RECEIVED_})
    {
        _apGuarantee[i].reset();
        _apWarning[i].reset();
    }
    _pWar = nullptr;
    // Must follow the line above, because the byte is derived from _pWar.
    WriteAtWarByte();
    MoveWarStamp();
    _fValue = CFixedPoint(0);
    _aCasusBelli.clear();
    _bPermanentCasusBelli = false;
    _bTradeRefusal = false;
    _bMilitaryAccess = false;
    _bWarFlag = false;
    _lastSendDiplomat = DefaultDate();
    _lastWar = DefaultDate();
}

// 250 is stored as 200 and -250 as -200. The mark is set even when the value stays the same.
void CRelation::SetValue(CFixedPoint fValue)
{
    _bChanged = true;
    if (fValue > CFixedPoint(200))
        fValue = CFixedPoint(200);
    if (fValue < CFixedPoint(-200))
        fValue = CFixedPoint(-200);
    _fValue = fValue;
}

void CRelation::SetAlliance(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { _pAlliance = pAgreement; _bChanged = true; }
void CRelation::SetSubjectAgreement(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { _pSubject = pAgreement; _bChanged = true; }
void CRelation::SetRoyalMarriage(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { _pRoyalMarriage = pAgreement; _bChanged = true; }
void CRelation::SetTradeAgreement(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { _pTradeAgreement = pAgreement; _bChanged = true; }
// With _other as the agreement's first side, the other country gives and this one receives;
// anything else counts as given, a null too, so Place tests for null first.
int CRelation::SlotOf(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) const
{
    return FirstIs(pAgreement, _other) ? _RECEIVED_ : _GIVEN_;
}

void CRelation::Place(std::weak_ptr<CDiplomaticAgreement> (&apSlots)[2], const std::shared_ptr<CDiplomaticAgreement>& pAgreement)
{
    // Only the slot of the same direction is replaced: a new guarantee given leaves one received
    // in place.
    if (pAgreement)
        apSlots[SlotOf(pAgreement)] = pAgreement;
    else
    {
        apSlots[_GIVEN_].reset();
        apSlots[_RECEIVED_].reset();
    }
    _bChanged = true;
}

void CRelation::SetGuarantee(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { Place(_apGuarantee, pAgreement); }

void CRelation::SetWarning(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { Place(_apWarning, pAgreement); }

// Compares addresses, so the agreement must still be held by a shared pointer to match. A slot
// whose agreement is already freed locks to null, which reads as absent anyway.
void CRelation::Unlink(std::weak_ptr<CDiplomaticAgreement> (&apSlots)[2], const CDiplomaticAgreement* pAgreement)
{
    for (std::weak_ptr<CDiplomaticAgreement>& pSlot : apSlots)
    {
        if (pSlot.lock().get() == pAgreement)
            pSlot.reset();
    }
}

void CRelation::UnlinkGuarantee(const CDiplomaticAgreement* pAgreement)
{
    Unlink(_apGuarantee, pAgreement);
    _bChanged = true;
}

void CRelation::UnlinkWarning(const CDiplomaticAgreement* pAgreement)
{
    Unlink(_apWarning, pAgreement);
    _bChanged = true;
}

std::shared_ptr<CDiplomaticAgreement> CRelation::GetGuarantee() const
{
    std::shared_ptr<CDiplomaticAgreement> p = GetGuaranteeGiven();
    return p ? p : GetGuaranteeReceived();
}

std::shared_ptr<CDiplomaticAgreement> CRelation::GetWarning() const
{
    std::shared_ptr<CDiplomaticAgreement> p = GetWarningGiven();
    return p ? p : GetWarningReceived();
}

// Slots are copied index for index without asking SlotOf, so the source must see the pair from the
// same side; the other country's record would swap given and received.
void CRelation::CopyGuaranteesAndWarnings(const CRelation& from)
{
    for (int i : {_GIVEN_, _RECEIVED_})
    {
        _apGuarantee[i] = from._apGuarantee[i];
        _apWarning[i] = from._apWarning[i];
    }
    _bChanged = true;
}
void CRelation::SetSubsidies(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) { _pSubsidies = pAgreement; }
// The war is a raw pointer whose end goes unnoticed here, so null must be set before the war is
// freed. The byte is written after the pointer it is derived from.
void CRelation::SetWar(CWar* pWar)
{
    _pWar = pWar;
    WriteAtWarByte();
    _bChanged = true;
    MoveWarStamp();
}

std::shared_ptr<CSubsidies> CRelation::GetSubsidies() const
{
    return std::dynamic_pointer_cast<CSubsidies>(_pSubsidies.lock());
}

// Duplicates are not checked: one added twice is listed twice, and RemoveCasusBelli takes out both
// entries.
void CRelation::AddCasusBelli(const std::shared_ptr<CCasusBelli>& pCasusBelli)
{
    _aCasusBelli.push_back(pCasusBelli);
    _bChanged = true;
}

void CRelation::RemoveCasusBelli(const CCasusBelli* pCasusBelli)
{
    // Freed entries go with it.
    std::erase_if(_aCasusBelli, [pCasusBelli](const std::weak_ptr<CCasusBelli>& pEntry) {
        std::shared_ptr<CCasusBelli> pLocked = pEntry.lock();
        return !pLocked || pLocked.get() == pCasusBelli;
    });
    _bChanged = true;
}

// The permanent casus belli is a separate flag and stays, so HasCasusBelli may still answer true.
void CRelation::ClearCasusBelli()
{
    _aCasusBelli.clear();
    _bChanged = true;
}

void CRelation::SetPermanentCasusBelli(bool bPermanent)
{
    _bPermanentCasusBelli = bPermanent;
    _bChanged = true;
}

std::vector<std::shared_ptr<CCasusBelli>> CRelation::GetCasusBelliList() const
{
    std::vector<std::shared_ptr<CCasusBelli>> aList;
    for (const std::weak_ptr<CCasusBelli>& pEntry : _aCasusBelli)
    {
        if (std::shared_ptr<CCasusBelli> pLocked = pEntry.lock())
            aList.push_back(pLocked);
    }
    return aList;
}

// The screen's change notice belongs to the game state, which sends it when it is running.
void CRelation::SetTradeRefusal(bool bRefusal)
{
    _bTradeRefusal = bRefusal;
    _bChanged = true;
}

void CRelation::SetMilitaryAccess(bool bAccess)
{
    _bMilitaryAccess = bAccess;
    _bChanged = true;
}

// Reading clears the mark, so a change is reported to one caller only; a second call gets false.
bool CRelation::ConsumeChanged()
{
    const bool bChanged = _bChanged;
    _bChanged = false;
    return bChanged;
}

void CRelation::MonthlyUpdate(const CDate& today, CAgreementOwner* pOwner)
{
    // Walks a copy, because RemoveCasusBelli erases from the member vector. The copy's strong
    // pointers also keep each entry alive while the owner lets go of it.
    for (const std::shared_ptr<CCasusBelli>& pCasusBelli : GetCasusBelliList())
    {
        if (!pCasusBelli->IsExpired(today))
            continue;
        RemoveCasusBelli(pCasusBelli.get());
        if (pOwner)
            pOwner->RemoveAgreement(pCasusBelli.get());
    }
    // This strong pointer keeps the subsidies alive for Deactivate after the owner has dropped
    // them.
    std::shared_ptr<CDiplomaticAgreement> pSubsidies = _pSubsidies.lock();
    if (pSubsidies && (pSubsidies->IsExpired(today) || IsAtWar()))
    {
        if (pOwner)
            pOwner->RemoveAgreement(pSubsidies.get());
        pSubsidies->Deactivate();
        _pSubsidies.reset();
    }
}

// After a last war on 1500.1.1 the truce covers 1504.12.31 but no longer 1505.1.1. A last war
// later than today gives none.
bool CRelation::HasTruce(const CDate& today) const
{
    if (IsAtWar())
        return false;
    CDate end = _lastWar;
    if (end > today)
        return false;
    end.AddYears(5);
    return end > today;
}

bool CRelation::FirstIs(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, const CCountryTag& tag)
{
    return pAgreement && pAgreement->GetFirst().GetIndex() == tag.GetIndex();
}

bool CRelation::SecondIs(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, const CCountryTag& tag)
{
    return pAgreement && pAgreement->GetSecond().GetIndex() == tag.GetIndex();
}

// Unions and vassalages share one link, so the type is checked before the side. With the other
// country first, this one is the junior partner or vassal.
bool CRelation::SubjectIs(std::uint32_t iType, bool bOtherIsFirst) const
{
    std::shared_ptr<CDiplomaticAgreement> pSubject = _pSubject.lock();
    if (!pSubject || pSubject->GetType() != iType)
        return false;
    return bOtherIsFirst ? FirstIs(pSubject, _other) : SecondIs(pSubject, _other);
}

bool CRelation::UnionIs(bool bOtherIsFirst) const { return SubjectIs(_KEYWORD_UNION_, bOtherIsFirst); }
bool CRelation::VassalageIs(bool bOtherIsFirst) const { return SubjectIs(_KEYWORD_VASSAL_, bOtherIsFirst); }

bool CRelation::IsUnion() const
{
    std::shared_ptr<CDiplomaticAgreement> pSubject = _pSubject.lock();
    return pSubject && pSubject->GetType() == _KEYWORD_UNION_;
}


bool CRelation::IsGuaranteeing() const { return GetGuaranteeGiven() != nullptr; }
bool CRelation::IsGuaranteed() const { return GetGuaranteeReceived() != nullptr; }
bool CRelation::IsWarning() const { return GetWarningGiven() != nullptr; }
bool CRelation::IsWarned() const { return GetWarningReceived() != nullptr; }
bool CRelation::PaysSubsidies() const { return SecondIs(_pSubsidies.lock(), _other); }

bool CRelation::GetsSubsidies() const
{
    std::shared_ptr<CDiplomaticAgreement> p = _pSubsidies.lock();
    // The null test is needed: SecondIs is false for a missing agreement too, which would read as
    // being paid.
    return p && !SecondIs(p, _other);
}

bool CRelation::HasCasusBelli() const
{
    if (_bPermanentCasusBelli)
        return true;
    // Freed entries stay in the vector until the next removal, so a non-empty vector proves
    // nothing.
    for (const std::weak_ptr<CCasusBelli>& pEntry : _aCasusBelli)
    {
        if (!pEntry.expired())
            return true;
    }
    return false;
}

// Warnings count neither here nor as hostile. Both answers can be true at once, as with a trade
// agreement beside a casus belli.
bool CRelation::HasFriendlyRelation() const
{
    return HasRoyalMarriage() || HasTradeAgreement() || HasAlliance() || IsUnion() || GivesMilitaryAccess()
        || LeadsUnion() || IsInUnion() || IsOverlord() || IsVassal() || IsGuaranteeing() || IsGuaranteed()
        || HasSubsidies();
}

bool CRelation::HasHostileRelation() const
{
    return IsAtWar() || HasCasusBelli() || IsTradeRefused();
}

void CRelation::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_VALUE_)
    {
        CFixedPoint fValue;
        // Goes through SetValue, so a value from the file is clamped too; one that cannot be read
        // leaves the old value.
        if (reader.ReadFixedPoint(fValue))
            SetValue(fValue);
    }
    else if (iKey == _KEYWORD_TRADE_REFUSAL_)
        _bTradeRefusal = IsYesValue(reader);
    else if (iKey == _KEYWORD_MILITARY_ACCESS_)
        _bMilitaryAccess = IsYesValue(reader);
    else if (iKey == _KEYWORD_LAST_WAR_ || iKey == _KEYWORD_LAST_SEND_DIPLOMAT_)
    {
        reader.ReadDate(iKey == _KEYWORD_LAST_WAR_ ? _lastWar : _lastSendDiplomat);
    }
    else
        reader.SkipValue();
}

void CRelation::PrefetchWriteDates() const
{
    PrefetchDateText(_lastSendDiplomat);
    PrefetchDateText(_lastWar);
}

// Apart from the value, only what differs from the defaults is written, so a block must be loaded
// into a fresh or reset record. Links, war and casus belli are not part of it.
void CRelation::WriteMembers(CPersistentWriter& writer) const
{
    // In full: the monthly drift moves the value by fractions, and a loaded game must go on
    // from the same value.
    writer.WriteFixedPoint(_KEYWORD_VALUE_, _fValue);
    if (_bTradeRefusal)
        writer.WriteKeyword(_KEYWORD_TRADE_REFUSAL_, _KEYWORD_YES_);
    if (_bMilitaryAccess)
        writer.WriteKeyword(_KEYWORD_MILITARY_ACCESS_, _KEYWORD_YES_);
    if (_lastSendDiplomat.GetYear() > 1)
        WriteDateStatement(writer, _KEYWORD_LAST_SEND_DIPLOMAT_, _lastSendDiplomat);
    if (_lastWar.GetYear() > 1)
        WriteDateStatement(writer, _KEYWORD_LAST_WAR_, _lastWar);
}
