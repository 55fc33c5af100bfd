// CRelation: one country's record about one other country: weak links to the agreements of
// the pair, the war between them, the relation value (always within -200..200), casus belli,
// trade refusal, military access and two dates. The record never owns what it links: an
// agreement freed elsewhere reads as absent here.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/persistent.h"

#include <cstdint>
#include <memory>
#include <vector>

class CAgreementOwner;
class CCasusBelli;
class CDiplomaticAgreement;
class CSubsidies;
class CWar;

class CRelation : public CPersistent
{
public:
    explicit CRelation(const CCountryTag& other);
    ~CRelation() override;
    CRelation(const CRelation&) = delete;
    CRelation& operator=(const CRelation&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Unlinks everything, value 0, flags and dates cleared; the changed mark stays.
    void Reset();

    CFixedPoint GetValue() const { return _fValue; }
    // Clamped to -200..200; marks the record changed.
    void SetValue(CFixedPoint fValue);

    // The link setters mark the record changed, but for the subsidies.
    void SetAlliance(const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    void SetSubjectAgreement(const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    void SetRoyalMarriage(const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    void SetTradeAgreement(const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    void SetGuarantee(const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    void SetWarning(const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    void SetSubsidies(const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    void SetWar(CWar* pWar);
    // The owning country's byte for this relation, kept as IsAtWar answers (see CCountry).
    void LinkAtWarByte(std::uint8_t* pByte)
    {
        _pAtWarByte = pByte;
        WriteAtWarByte();
    }

    std::shared_ptr<CDiplomaticAgreement> GetAlliance() const { return _pAlliance.lock(); }
    std::shared_ptr<CDiplomaticAgreement> GetSubjectAgreement() const { return _pSubject.lock(); }
    std::shared_ptr<CDiplomaticAgreement> GetRoyalMarriage() const { return _pRoyalMarriage.lock(); }
    std::shared_ptr<CDiplomaticAgreement> GetTradeAgreement() const { return _pTradeAgreement.lock(); }
    // Guarantees and warnings keep one slot per direction, given (this record's country is
    // the first) and received (the other country is), so that one each way never displaces
    // the other. A setter files the agreement by its direction; a null one clears both.
    // The plain getters give the given one, else the received one.
    std::shared_ptr<CDiplomaticAgreement> GetGuarantee() const;
    // Whether GetGuarantee would give one, without taking a hold of it.
    bool HasGuarantee() const { return !_apGuarantee[_GIVEN_].expired() || !_apGuarantee[_RECEIVED_].expired(); }
    std::shared_ptr<CDiplomaticAgreement> GetWarning() const;
    std::shared_ptr<CDiplomaticAgreement> GetGuaranteeGiven() const { return _apGuarantee[_GIVEN_].lock(); }
    std::shared_ptr<CDiplomaticAgreement> GetGuaranteeReceived() const { return _apGuarantee[_RECEIVED_].lock(); }
    std::shared_ptr<CDiplomaticAgreement> GetWarningGiven() const { return _apWarning[_GIVEN_].lock(); }
    std::shared_ptr<CDiplomaticAgreement> GetWarningReceived() const { return _apWarning[_RECEIVED_].lock(); }
    // Clears the slot that links this agreement; the other direction stays.
    void UnlinkGuarantee(const CDiplomaticAgreement* pAgreement);
    void UnlinkWarning(const CDiplomaticAgreement* pAgreement);
    // Both directions' guarantees and warnings as the other record links them.
    void CopyGuaranteesAndWarnings(const CRelation& from);
    std::shared_ptr<CSubsidies> GetSubsidies() const;
    CWar* GetWar() const { return _pWar; }
    CCountryTag GetTargetTag() const { return _other; }
    // Asks the memory for the lines a write of the relation reads, ahead of it.
    void PrefetchWrite() const
    {
        __builtin_prefetch(&_other);
        __builtin_prefetch(&_fValue);
        __builtin_prefetch(&_lastWar);
    }
    // Once those came: for the texts of its dates.
    void PrefetchWriteDates() const;
    // Asks the memory for the line HasAlliance reads first.
    void PrefetchAlliance() const { __builtin_prefetch(&_pAlliance); }

    void AddCasusBelli(const std::shared_ptr<CCasusBelli>& pCasusBelli);
    void RemoveCasusBelli(const CCasusBelli* pCasusBelli);
    void ClearCasusBelli();
    void SetPermanentCasusBelli(bool bPermanent);
    bool GetPermanentCasusBelli() const { return _bPermanentCasusBelli; }
    // The casus belli still alive, in the order added.
    std::vector<std::shared_ptr<CCasusBelli>> GetCasusBelliList() const;

    void SetTradeRefusal(bool bRefusal);
    void SetMilitaryAccess(bool bAccess);
    void SetLastWar(const CDate& date) { _lastWar = date; }
    void SetLastSendDiplomat(const CDate& date) { _lastSendDiplomat = date; }
    CDate GetLastWar() const { return _lastWar; }
    CDate GetLastSendDiplomat() const { return _lastSendDiplomat; }
    bool GetWarFlag() const { return _bWarFlag; }
    void SetWarFlag(bool bFlag) { _bWarFlag = bFlag; }
    // The changed mark, cleared.
    bool ConsumeChanged();

    // Ends expired casus belli, and the subsidies when expired or at war: each is taken out
    // of the owner's list (and so freed) and unlinked.
    void MonthlyUpdate(const CDate& today, CAgreementOwner* pOwner);

    bool HasAlliance() const { return !_pAlliance.expired(); }
    bool IsAtWar() const { return _pWar != nullptr; }
    // Not at war, and last war <= today < last war + 5 years.
    bool HasTruce(const CDate& today) const;
    bool HasRoyalMarriage() const { return !_pRoyalMarriage.expired(); }
    bool HasTradeAgreement() const { return !_pTradeAgreement.expired(); }
    bool HasSubjectAgreement() const { return !_pSubject.expired(); }
    bool IsUnion() const;
    // Most relations hold no subject agreement: they answer without a lock.
    bool LeadsUnion() const { return HasSubjectAgreement() && UnionIs(false); }
    bool IsInUnion() const { return HasSubjectAgreement() && UnionIs(true); }
    bool IsOverlord() const { return HasSubjectAgreement() && VassalageIs(false); }
    bool IsVassal() const { return HasSubjectAgreement() && VassalageIs(true); }
    bool IsGuaranteeing() const;
    bool IsGuaranteed() const;
    bool IsWarning() const;
    bool IsWarned() const;
    bool HasSubsidies() const { return !_pSubsidies.expired(); }
    bool PaysSubsidies() const;
    bool GetsSubsidies() const;
    bool HasCasusBelli() const;
    bool IsTradeRefused() const { return _bTradeRefusal; }
    bool GivesMilitaryAccess() const { return _bMilitaryAccess; }
    bool HasFriendlyRelation() const;
    bool HasHostileRelation() const;

private:
    // The subject agreement is of this kind and its first (or second) side is the other country.
    bool SubjectIs(std::uint32_t iType, bool bOtherIsFirst) const;
    bool UnionIs(bool bOtherIsFirst) const;
    bool VassalageIs(bool bOtherIsFirst) const;
    static bool FirstIs(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, const CCountryTag& tag);
    static bool SecondIs(const std::shared_ptr<CDiplomaticAgreement>& pAgreement, const CCountryTag& tag);

    CCountryTag _other;                                     // never changes
    std::weak_ptr<CDiplomaticAgreement> _pSubsidies;
    std::weak_ptr<CDiplomaticAgreement> _pAlliance;
    std::weak_ptr<CDiplomaticAgreement> _pSubject;          // union or vassal
    std::weak_ptr<CDiplomaticAgreement> _pRoyalMarriage;
    std::weak_ptr<CDiplomaticAgreement> _pTradeAgreement;
    static constexpr int _GIVEN_ = 0;
    static constexpr int _RECEIVED_ = 1;
    // The slot of the agreement's direction in this record.
    int SlotOf(const std::shared_ptr<CDiplomaticAgreement>& pAgreement) const;
    // The agreement into its slot of the pair; null empties both.
    void Place(std::weak_ptr<CDiplomaticAgreement> (&apSlots)[2], const std::shared_ptr<CDiplomaticAgreement>& pAgreement);
    static void Unlink(std::weak_ptr<CDiplomaticAgreement> (&apSlots)[2], const CDiplomaticAgreement* pAgreement);
    // The owner's byte follows the war link.
    void WriteAtWarByte()
    {
        if (_pAtWarByte != nullptr)
            *_pAtWarByte = _pWar != nullptr ? 1 : 0;
    }

    std::weak_ptr<CDiplomaticAgreement> _apGuarantee[2];    // given, received
    std::weak_ptr<CDiplomaticAgreement> _apWarning[2];      // given, received
    CWar* _pWar;                                            // owned by the war list
    std::uint8_t* _pAtWarByte = nullptr;                    // the owner's; null when unlinked
    CFixedPoint _fValue;                                    // -200..200
    std::vector<std::weak_ptr<CCasusBelli>> _aCasusBelli;   // held by this country
    bool _bPermanentCasusBelli;
    bool _bTradeRefusal;
    bool _bMilitaryAccess;
    CDate _lastSendDiplomat;
    CDate _lastWar;
    bool _bWarFlag;
    bool _bChanged;
};

// Beside the relations: moves on whenever a relation is made, reset or freed or its war set.
std::uint64_t GetRelationWarStamp();
