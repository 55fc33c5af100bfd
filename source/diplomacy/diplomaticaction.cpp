#include "diplomacy/diplomaticaction.h"

CDiplomaticAction::CDiplomaticAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date,
                                     std::int32_t iStage, bool bValue)
    : _actor(actor), _recipient(recipient), _iStage(iStage), _date(date), _lastCommandDate(date), _bValue(bValue)
{
}

CDiplomaticAction::~CDiplomaticAction() = default;

CNullDiplomaticAction::CNullDiplomaticAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), 0, true) {}

std::unique_ptr<CDiplomaticAction> CNullDiplomaticAction::Clone() const
{
    return std::make_unique<CNullDiplomaticAction>();
}

std::unique_ptr<CDiplomaticAction> CreateDiplomaticAction(std::uint32_t iKeyword)
{
    switch (iKeyword)
    {
    case _KEYWORD_ROYAL_MARRIAGE_: return std::make_unique<CRoyalMarriageAction>();
    case _KEYWORD_DECLAREWAR_: return std::make_unique<CDeclareWarAction>();
    case _KEYWORD_REQUESTPEACE_: return std::make_unique<CRequestPeaceAction>();
    case _KEYWORD_ALLIANCEACTION_: return std::make_unique<CAllianceAction>();
    case _KEYWORD_EMBARGOACTION_: return std::make_unique<CEmbargoAction>();
    case _KEYWORD_TRADEAGREEMENTACTION_: return std::make_unique<CTradeAgreementAction>();
    case _KEYWORD_ANNEXATIONACTION_: return std::make_unique<CAnnexationAction>();
    case _KEYWORD_VASSALACTION_: return std::make_unique<CVassalAction>();
    case _KEYWORD_GUARANTEEACTION_: return std::make_unique<CGuaranteeAction>();
    case _KEYWORD_WARNINGACTION_: return std::make_unique<CWarningAction>();
    case _KEYWORD_MILACCESS_: return std::make_unique<CMilAccessAction>();
    case _KEYWORD_OFFERMILACCESS_: return std::make_unique<COfferMilAccessAction>();
    case _KEYWORD_INSULTACTION_: return std::make_unique<CInsultAction>();
    case _KEYWORD_GIFTACTION_: return std::make_unique<CGiftAction>();
    case _KEYWORD_CLAIMACTION_: return std::make_unique<CClaimAction>();
    case _KEYWORD_CALLACTION_: return std::make_unique<CCallAction>();
    case _KEYWORD_OFFERLOAN_: return std::make_unique<COfferLoanAction>();
    case _KEYWORD_WARSUBSIDY_: return std::make_unique<CWarSubsidyAction>();
    case _KEYWORD_SELLPROV_: return std::make_unique<CSellProvAction>();
    default: return std::make_unique<CNullDiplomaticAction>();
    }
}
