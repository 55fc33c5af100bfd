// CDiplomaticAction: one act of a country towards another (a marriage, a declaration of war,
// an alliance, a gift ...): the sending country (actor), the receiving one (recipient), the
// day it was sent, the day it was last filed, and whether it establishes or breaks (value).
//
// Only what the country record needs of it lives here: the fields, the kind's keyword and a
// copy. What each kind does, its texts, validity and acceptance come with the diplomatic
// actions' own rules; until then every kind is the same plain record told apart by its
// keyword. The null action stands for no action; the factory hands out a new one each time,
// owned by the caller like every other action it makes.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/keywords.h"

#include <cstdint>
#include <memory>

class CDiplomaticAction
{
public:
    CDiplomaticAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date, std::int32_t iStage,
                      bool bValue);
    virtual ~CDiplomaticAction();

    // The keyword of the kind; 0 for the null action.
    virtual std::uint32_t GetType() const = 0;
    // A new action of the same kind with the same actor, recipient, date, stage and value.
    virtual std::unique_ptr<CDiplomaticAction> Clone() const = 0;

    const CCountryTag& GetActor() const { return _actor; }
    const CCountryTag& GetRecipient() const { return _recipient; }
    void SetActor(const CCountryTag& tag) { _actor = tag; }
    void SetRecipient(const CCountryTag& tag) { _recipient = tag; }
    // 0 sent, 1 refused, 2 accepted.
    std::int32_t GetStage() const { return _iStage; }
    void SetStage(std::int32_t iStage) { _iStage = iStage; }
    const CDate& GetDate() const { return _date; }
    void SetDate(const CDate& date) { _date = date; }
    const CDate& GetLastCommandDate() const { return _lastCommandDate; }
    void SetLastCommandDate(const CDate& date) { _lastCommandDate = date; }
    bool GetValue() const { return _bValue; }
    void SetValue(bool bValue) { _bValue = bValue; }

private:
    CCountryTag _actor;
    CCountryTag _recipient;
    std::int32_t _iStage;       // saved as "type"
    CDate _date;                // the day it was sent
    CDate _lastCommandDate;     // the day it was last made a command or filed as pending
    bool _bValue;               // true: establish or propose; false: cancel or break
};

// One kind of action, named by its keyword.
template <std::uint32_t KEYWORD>
class CKeywordDiplomaticAction : public CDiplomaticAction
{
public:
    CKeywordDiplomaticAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}
    std::uint32_t GetType() const override { return KEYWORD; }
    std::unique_ptr<CDiplomaticAction> Clone() const override
    {
        return std::make_unique<CKeywordDiplomaticAction>(*this);
    }
};

using CRoyalMarriageAction = CKeywordDiplomaticAction<_KEYWORD_ROYAL_MARRIAGE_>;
using CDeclareWarAction = CKeywordDiplomaticAction<_KEYWORD_DECLAREWAR_>;
using CRequestPeaceAction = CKeywordDiplomaticAction<_KEYWORD_REQUESTPEACE_>;
using CAllianceAction = CKeywordDiplomaticAction<_KEYWORD_ALLIANCEACTION_>;
using CEmbargoAction = CKeywordDiplomaticAction<_KEYWORD_EMBARGOACTION_>;
using CTradeAgreementAction = CKeywordDiplomaticAction<_KEYWORD_TRADEAGREEMENTACTION_>;
using CAnnexationAction = CKeywordDiplomaticAction<_KEYWORD_ANNEXATIONACTION_>;
using CVassalAction = CKeywordDiplomaticAction<_KEYWORD_VASSALACTION_>;
using CGuaranteeAction = CKeywordDiplomaticAction<_KEYWORD_GUARANTEEACTION_>;
using CWarningAction = CKeywordDiplomaticAction<_KEYWORD_WARNINGACTION_>;
using CMilAccessAction = CKeywordDiplomaticAction<_KEYWORD_MILACCESS_>;
using COfferMilAccessAction = CKeywordDiplomaticAction<_KEYWORD_OFFERMILACCESS_>;
using CInsultAction = CKeywordDiplomaticAction<_KEYWORD_INSULTACTION_>;
using CGiftAction = CKeywordDiplomaticAction<_KEYWORD_GIFTACTION_>;
using CClaimAction = CKeywordDiplomaticAction<_KEYWORD_CLAIMACTION_>;
using CCallAction = CKeywordDiplomaticAction<_KEYWORD_CALLACTION_>;
using COfferLoanAction = CKeywordDiplomaticAction<_KEYWORD_OFFERLOAN_>;
using CWarSubsidyAction = CKeywordDiplomaticAction<_KEYWORD_WARSUBSIDY_>;
using CSellProvAction = CKeywordDiplomaticAction<_KEYWORD_SELLPROV_>;

// No action: null tags, the default date, stage 0, value 1.
class CNullDiplomaticAction : public CDiplomaticAction
{
public:
    CNullDiplomaticAction();
    std::uint32_t GetType() const override { return 0; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
};

// A new action of the kind the keyword names; for any other keyword a new null action. The
// caller owns what it gets in either case.
std::unique_ptr<CDiplomaticAction> CreateDiplomaticAction(std::uint32_t iKeyword);
