/*
 * Sets up a lasting one-way tie, a guarantee or a warning, through one base that holds the tests,
 * the texts and the effect. The derived classes supply what differs: a table of text keys, HasTie
 * for the question whether a tie stands, and NewRecord for an empty record of their kind.
 * IsPossible refuses while HasTie is true; DoEffect does not ask again, it takes a record from
 * NewRecord, fills it, files it and activates it before posting the messages.
 */
#include "diplomacy/guaranteeaction.h"

#include "country/country.h"
#include "country/guarantee.h"
#include "country/relation.h"
#include "country/warning.h"
#include "diplomacy/diplomacysupport.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/diplomacy.h"

using namespace DiplomacySupport;

// Only the address of the table is kept, and copies made by Clone share it, so the table must
// outlive every action that points to it.
CStandingTieAction::CStandingTieAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date,
                                       const SKeys& keys)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true), _pKeys(&keys)
{
}

bool CStandingTieAction::IsPossible() const
{
    const CCountry* pActor = GetActorCountry();
    if (pActor == nullptr || GetRecipientCountry() == nullptr)
        return false;
    const CRelation& relation = *pActor->GetRelation(GetRecipient());
    return !relation.IsAtWar() && !HasTie(relation);
}

CString CStandingTieAction::GetDescription() const
{
    const CString sShared = CDiplomaticAction::GetDescription();
    const CCountry* pActor = GetActorCountry();
    if (!sShared.IsEmpty() || pActor == nullptr || GetRecipientCountry() == nullptr)
        return sShared;
    const CRelation& relation = *pActor->GetRelation(GetRecipient());
    // The tie is tested before war, so an actor that already has one and is at war reads the text
    // for the tie.
    if (HasTie(relation))
        return GetMessageText(_pKeys->_pHas);
    if (relation.IsAtWar())
        return GetMessageText("WEWAR");
    return GetMessageText(_pKeys->_pDescription);
}

CString CStandingTieAction::GetShortDescription() const
{
    return FormatText(_pKeys->_pNew, {{"COUNTRY", GetRecipient().GetName()}});
}

void CStandingTieAction::DoEffect()
{
    std::shared_ptr<CDiplomaticAgreement> pRecord = NewRecord();
    // The record is created without parties or date, so they are set before anything else gets
    // hold of it.
    pRecord->Set(GetActor(), GetRecipient(), GetDate());
    GetGameState().GetDiplomacy().AddRelation(pRecord, false);
    pRecord->Activate();
    PostThreeWay(_pKeys->_apMessages[0], _pKeys->_apMessages[1], _pKeys->_apMessages[2],
                 PartyValues(GetActor(), GetRecipient()), GetActor(), GetRecipient());
    NotifyScreen();
}

namespace
{
    const CStandingTieAction::SKeys* GuaranteeKeys()
    {
        // The static local is built on the first call and then lives to the end of the program, as
        // the stored pointer needs. The strings fill SKeys by position, so their order must follow
        // the struct.
        static const CStandingTieAction::SKeys s_keys{
            "HASGUARANT", "GUARANTDESC", "GUARANTNEWDESC", {"WEGUARAT", "GUARATOUS", "GUARATOOTHER"}};
        return &s_keys;
    }

    const CStandingTieAction::SKeys* WarningKeys()
    {
        static const CStandingTieAction::SKeys s_keys{
            "HASWARN", "WARNDESC", "WARNNEWDESC", {"WEWARN", "WARNTOUS", "WARNTOOTHER"}};
        return &s_keys;
    }
}

CGuaranteeAction::CGuaranteeAction() : CGuaranteeAction(CCountryTag(), CCountryTag(), CDate()) {}

CGuaranteeAction::CGuaranteeAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CStandingTieAction(actor, recipient, date, *GuaranteeKeys())
{
}

std::unique_ptr<CDiplomaticAction> CGuaranteeAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CGuaranteeAction(*this));
}

bool CGuaranteeAction::HasTie(const CRelation& actorTowardsRecipient) const
{
    return actorTowardsRecipient.IsGuaranteeing();
}

std::shared_ptr<CDiplomaticAgreement> CGuaranteeAction::NewRecord() const { return std::make_shared<CGuarantee>(); }

CWarningAction::CWarningAction() : CWarningAction(CCountryTag(), CCountryTag(), CDate()) {}

CWarningAction::CWarningAction(const CCountryTag& actor, const CCountryTag& recipient, const CDate& date)
    : CStandingTieAction(actor, recipient, date, *WarningKeys())
{
}

std::unique_ptr<CDiplomaticAction> CWarningAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CWarningAction(*this));
}

bool CWarningAction::HasTie(const CRelation& actorTowardsRecipient) const { return actorTowardsRecipient.IsWarning(); }

std::shared_ptr<CDiplomaticAgreement> CWarningAction::NewRecord() const { return std::make_shared<CWarning>(); }
