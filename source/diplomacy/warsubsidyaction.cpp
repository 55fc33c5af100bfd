/*
 * Starts or cancels regular payments from the actor to the recipient, without waiting for an
 * answer: DoEffect looks at the value and never at the stage. A grant is turned into a subsidies
 * agreement that is handed to the game's diplomacy, while a cancellation ends the existing one.
 * Amount and duration are the terms that are saved, read back, compared and checked by IsPossible.
 */
#include "diplomacy/warsubsidyaction.h"

#include "country/country.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "diplomacy/diplomacysupport.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/diplomacy.h"

using namespace DiplomacySupport;

CWarSubsidyAction::CWarSubsidyAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), _STAGE_SENT_, true)
{
}

CWarSubsidyAction::CWarSubsidyAction(const CCountryTag& actor, const CCountryTag& recipient, std::int32_t iAmount,
                                     std::int32_t iMonths, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true), _iAmount(iAmount), _iDuration(iMonths)
{
}

std::unique_ptr<CDiplomaticAction> CWarSubsidyAction::Clone() const
{
    return std::unique_ptr<CDiplomaticAction>(new CWarSubsidyAction(*this));
}

void CWarSubsidyAction::WriteMembers(CPersistentWriter& writer) const
{
    CDiplomaticAction::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_DURATION_, _iDuration);
    writer.WriteInt(_KEYWORD_AMOUNT_, _iAmount);
}

void CWarSubsidyAction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_DURATION_ || iKey == _KEYWORD_AMOUNT_)
    {
        // One reference serves both keys. A value that does not read becomes 0, and a duration of
        // 0 then fails the test in IsPossible.
        std::int32_t& iField = iKey == _KEYWORD_DURATION_ ? _iDuration : _iAmount;
        if (!reader.ReadInt(iField))
            iField = 0;
    }
    else
        CDiplomaticAction::HandleToken(reader, iKey);
}

bool CWarSubsidyAction::HasSameTerms(const CDiplomaticAction& other) const
{
    const auto* pOther = dynamic_cast<const CWarSubsidyAction*>(&other);
    // The cast gives null for another type of action, so it is tested before the fields are read.
    return pOther != nullptr && CDiplomaticAction::HasSameTerms(other) && pOther->_iAmount == _iAmount &&
           pOther->_iDuration == _iDuration;
}

bool CWarSubsidyAction::IsPossible() const
{
    const CRelation* pRelation = RelationOf(GetActor(), GetRecipient());
    if (pRelation == nullptr)
        return false;
    // A cancellation needs only existing subsidies; its amount and duration are not looked at.
    if (!GetValue())
        return pRelation->HasSubsidies();
    // New subsidies cannot be stacked on running ones, and the duration may be anything from 1 to
    // _MAX_MONTHS_, both included.
    return !pRelation->HasSubsidies() && IsAmount(_iAmount) && _iDuration >= 1 && _iDuration <= _MAX_MONTHS_;
}

bool CWarSubsidyAction::CanSend() const
{
    const CRelation* pRelation = RelationOf(GetActor(), GetRecipient());
    // Only war and the base tests count here; the terms and any running subsidies are the concern
    // of IsPossible.
    return pRelation != nullptr && !pRelation->IsAtWar() && CDiplomaticAction::CanSend();
}

CString CWarSubsidyAction::GetDescription() const { return GetMessageText("WAR_SUBSIDIESTITLE"); }

CString CWarSubsidyAction::GetShortDescription() const
{
    // A grant has no short text; only a cancellation does.
    if (GetValue())
        return CString();
    return FormatText("CANCELWARSUBDESC", {{"COUNTRY", GetRecipient().GetName()}});
}

void CWarSubsidyAction::DoEffect()
{
    CCountry* pRecipient = GetRecipientCountry();
    if (GetActorCountry() == nullptr || pRecipient == nullptr)
        return;
    if (GetValue())
    {
        // Parties, date and terms are filled in before Activate, and the agreement is added to the
        // game's diplomacy last, so it arrives there complete. It is held by shared pointer and
        // does not depend on this action staying alive.
        auto pSubsidies = std::make_shared<CSubsidies>();
        pSubsidies->Set(GetActor(), GetRecipient(), GetDate());
        pSubsidies->SetAmount(_iAmount);
        pSubsidies->SetDuration(_iDuration);
        pSubsidies->Activate();
        GetGameState().GetDiplomacy().AddRelation(pSubsidies, false);
    }
    else
        EndAgreement(pRecipient->GetRelation(GetActor())->GetSubsidies().get());
    // The effect is already done, so returning here skips only the message. That message is for a
    // local player on the receiving side, and both a grant and a cancellation reach this point.
    if (!IsLocalPlayer(GetRecipient()))
        return;
    CList<CMessageValue> values = RecipientValues(GetRecipient());
    values.AddTail(CMessageValue::Plain("VALUE", CString(_iAmount)));
    values.AddTail(CMessageValue::Plain("ACTOR", GetActor().GetName()));
    values.AddTail(CMessageValue::Plain("DURATION", CString(_iDuration)));
    Post("WARSUBSIDIES", values, GetActor(), GetRecipient(), nullptr);
}
