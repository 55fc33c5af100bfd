// Military access, one flag in the guest's relation record towards the host:
// - CMilAccessAction ("milaccess", "MILACC" / "CANCELMILACC"): the actor asks the recipient for
//   access to the recipient's land (value 1, a proposal), or gives up the access it has
//   (value 0, at once);
// - COfferMilAccessAction ("offermilaccess", "OFFERMILACC" / "REVOKEMILACC"): the actor offers
//   the recipient access to the actor's land (value 1, a proposal), or revokes it (value 0, at
//   once, which also ends any access the actor had in the recipient's land).
// Granting raises the relation by 10, a refusal lowers it by 10, giving up or revoking by 20.
// No unit moves here: units whose access ended leave by the unit list's own check.
#pragma once

#include "diplomacy/diplomaticaction.h"

class CRelation;

class CAccessAction : public CDiplomaticAction
{
public:
    struct SKeys
    {
        const char* _apKeywords[2];     // value 0, value 1
        const char* _apNew[2];          // as the recipient sees it, value 0, value 1
        const char* _apAccepted[3];
        const char* _apRefused[3];
    };

    void DoEffect() override;
    // Value 1: the guest's record towards the host has no access flag; value 0: it has.
    bool IsPossible() const override;
    // Diplomats, not at war, then possible.
    bool CanSend() const override;
    bool IsProposal() const override { return GetStage() == _STAGE_SENT_ && GetValue(); }
    CString GetShortDescription() const override;

protected:
    CAccessAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date, const SKeys& keys);
    CAccessAction(const CAccessAction& other) = default;
    // The guest's record towards the host: the actor's (request) or the recipient's (offer).
    virtual CRelation* GuestRecord() const = 0;
    CString KeywordOf() const { return _pKeys->_apKeywords[GetValue() ? 1 : 0]; }
    // The recipient's value towards the actor as a whole number; false when they are at war.
    bool RecipientValue(int& iValue) const;

private:
    const SKeys* _pKeys;
};

class CMilAccessAction : public CAccessAction
{
public:
    CMilAccessAction();
    CMilAccessAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);
    std::uint32_t GetType() const override { return _KEYWORD_MILACCESS_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    CString GetKeyword() const override { return KeywordOf(); }
    CString GetDescription() const override;
    // The host's chance of granting: relation above -50 gives the relation + 50; else 0 unless
    // the actor has more than twice the host's provinces, then (relation + 200) / 5 + 5.
    int AIEvaluate() const override;

private:
    CMilAccessAction(const CMilAccessAction& other) = default;
    CRelation* GuestRecord() const override;
};

class COfferMilAccessAction : public CAccessAction
{
public:
    COfferMilAccessAction();
    COfferMilAccessAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date);
    std::uint32_t GetType() const override { return _KEYWORD_OFFERMILACCESS_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    CString GetKeyword() const override { return KeywordOf(); }
    CString GetDescription() const override;
    // The guest's chance of accepting: (relation + 200) / 4.
    int AIEvaluate() const override;

private:
    COfferMilAccessAction(const COfferMilAccessAction& other) = default;
    CRelation* GuestRecord() const override;
};
