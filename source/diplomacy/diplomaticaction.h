// CDiplomaticAction: one act of a country towards another (a marriage, a declaration of war,
// a peace request, a call to arms ...): the sending country (actor), the receiving one
// (recipient), the day it was sent, the day it was last filed, its stage (0 sent, 1 refused,
// 2 accepted) and whether it establishes or breaks (value). An action never changes the game
// where it is made: it travels inside a CDiplomaticActionCommand and takes effect when that
// executes, the same on every machine.
//
// Written form: "type" (the stage), "actor", "recipient", "date", "value", "last_command_date",
// then the kind's own keys. Reading never looks at the game state: tags are found in the
// country database, provinces are kept as ids and looked up when the action takes effect.
//
// Every kind is a class of its own (declaration of war, call to arms, peace request, royal
// marriage, alliance, embargo, trade agreement, vassalage, annexation, guarantee, warning,
// military access, insult, gift, claim, loan offer, war subsidies, province sale). The null
// action stands for no action; the factory hands out a new one each time, owned by the caller
// like every other action it makes.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/keywords.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>

class CCountry;
class CDiplomaticActionCommand;

class CDiplomaticAction : public CPersistent
{
public:
    static constexpr std::int32_t _STAGE_SENT_ = 0;
    static constexpr std::int32_t _STAGE_REFUSED_ = 1;
    static constexpr std::int32_t _STAGE_ACCEPTED_ = 2;
    // The diplomats among the envoy kinds.
    static constexpr int _DIPLOMATS_ = 4;

    CDiplomaticAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date, std::int32_t iStage,
                      bool bValue);
    ~CDiplomaticAction() override;

    // The six base keys.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Stamps the last command date with today and returns a command owning a clone.
    virtual std::unique_ptr<CDiplomaticActionCommand> CreateCommand();
    // The effect of the current stage; runs on every machine inside the command's execution.
    virtual void DoEffect() {}
    // The localised text of the keyword followed by "TITLE".
    virtual CString GetTitle() const;
    // The first shared reason ("ENROUTE", "NODIPLOMATS") that applies, else empty; the kinds
    // add their own reasons and description after it.
    virtual CString GetDescription() const;
    virtual CString GetShortDescription() const { return CString(); }
    // Whether the action can take effect now; kinds without their rules never can.
    virtual bool IsPossible() const { return false; }
    // The actor has at least one whole diplomat.
    virtual bool CanSend() const;
    // A stage 0 command of this action may come from a sender: what the sender's view offers
    // (CanSend) with terms that hold. Executing machines test it again.
    virtual bool MayBePosted() const { return CanSend(); }
    // The ids the action brings for what it creates are of the sending machine's range (the
    // host's test before it relays).
    virtual bool IsFromMachine(std::uint32_t) const { return true; }
    // The keyword of the kind; 0 for the null action.
    virtual std::uint32_t GetType() const = 0;
    // A new action of the same kind with the same actor, recipient, date, stage, value and own
    // fields (not the last command date).
    virtual std::unique_ptr<CDiplomaticAction> Clone() const = 0;
    // The chance in percent that a computer recipient accepts; 0 for actions nobody answers.
    virtual int AIEvaluate() const { return 0; }
    // The recipient is to answer the action at stage 0.
    virtual bool IsProposal() const { return false; }
    virtual CString GetKeyword() const { return CString(); }
    // The same kind, parties, date, value and own fields (stage and last command date aside):
    // an answer must carry the proposal as it was sent.
    virtual bool HasSameTerms(const CDiplomaticAction& other) const;
    // What the sender may not have sent (only whole stages and values, two different real
    // countries, a date not in the future): refused by the host and on every machine.
    bool IsWellFormed() const;

    const CCountryTag& GetActor() const { return _actor; }
    const CCountryTag& GetRecipient() const { return _recipient; }
    void SetActor(const CCountryTag& tag) { _actor = tag; }
    void SetRecipient(const CCountryTag& tag) { _recipient = tag; }
    std::int32_t GetStage() const { return _iStage; }
    void SetStage(std::int32_t iStage) { _iStage = iStage; }
    const CDate& GetDate() const { return _date; }
    void SetDate(const CDate& date) { _date = date; }
    const CDate& GetLastCommandDate() const { return _lastCommandDate; }
    void SetLastCommandDate(const CDate& date) { _lastCommandDate = date; }
    bool GetValue() const { return _iValue != 0; }
    void SetValue(bool bValue) { _iValue = bValue ? 1 : 0; }
    // The value as read; anything but 0 and 1 is malformed.
    std::int32_t GetRawValue() const { return _iValue; }
    // A proposal of this kind from this actor to this recipient waits for its answer (the
    // game state's record of proposals, the same on every machine).
    bool IsAlreadyPending() const;

    // The countries of the parties; null for a tag outside the game.
    CCountry* GetActorCountry() const;
    CCountry* GetRecipientCountry() const;

protected:
    CDiplomaticAction(const CDiplomaticAction& other);

private:
    CCountryTag _actor;
    CCountryTag _recipient;
    std::int32_t _iStage;       // saved as "type"
    CDate _date;                // the day it was sent
    CDate _lastCommandDate;     // the day it was last made a command or filed as pending
    std::int32_t _iValue;       // 1: establish or propose; 0: cancel or break
};

// No action: null tags, the default date, stage 0, value 1.
class CNullDiplomaticAction : public CDiplomaticAction
{
public:
    CNullDiplomaticAction();
    std::uint32_t GetType() const override { return 0; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    CString GetTitle() const override { return CString(); }
    CString GetDescription() const override { return CString(); }
    bool CanSend() const override { return false; }
};

// A new action of the kind the keyword names; for any other keyword a new null action. The
// caller owns what it gets in either case.
std::unique_ptr<CDiplomaticAction> CreateDiplomaticAction(std::uint32_t iKeyword);

class CRandom;

// A computer player's daily answer, on the authority only: every proposal of stage 0 in the
// country's pending list that still waits for its answer is accepted when a draw of the
// generator modulo 100 lies below its chance, else refused, and the answer is posted; the
// answer takes the entry off the list when it executes, on every machine.
void AnswerPendingProposals(CCountry& country, CRandom& generator);
// The tutorial's answer: every proposal is accepted.
void AcceptPendingProposals(CCountry& country);
