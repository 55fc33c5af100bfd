/*
 * Carries the offer of one province for a fixed price, from the sender's test to the transfer of
 * land and money. IsPossible decides whether the offer stands, AIEvaluate scores it for a computer
 * buyer, and DoEffect reads the stage to report a refusal or carry out an accepted sale. All
 * three, and the message values, reach the province through GetProvince, so a bad number becomes
 * null in one place. Price and province number are the only state added to the base action; they
 * are saved, read back and compared together with it.
 */
#include "diplomacy/sellprovaction.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "country/relation.h"
#include "database/culture.h"
#include "database/religion.h"
#include "diplomacy/diplomacysupport.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "province/province.h"

using namespace DiplomacySupport;

CSellProvAction::CSellProvAction() : CDiplomaticAction(CCountryTag(), CCountryTag(), CDate(), _STAGE_SENT_, true) {}

CSellProvAction::CSellProvAction(const CCountryTag& actor, const CCountryTag& recipient, std::int32_t iProvince,
                                 std::int32_t iPrice, const CDate& date)
    : CDiplomaticAction(actor, recipient, date, _STAGE_SENT_, true), _iAmount(iPrice), _iProvince(iProvince)
{
}

std::unique_ptr<CDiplomaticAction> CSellProvAction::Clone() const
{
    // The copy constructor is private, so std::make_unique could not reach it; the copy has to be
    // made inside the class.
    return std::unique_ptr<CDiplomaticAction>(new CSellProvAction(*this));
}

void CSellProvAction::WriteMembers(CPersistentWriter& writer) const
{
    CDiplomaticAction::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
    writer.WriteInt(_KEYWORD_AMOUNT_, _iAmount);
}

void CSellProvAction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_PROVINCE_ || iKey == _KEYWORD_AMOUNT_)
    {
        // One reference serves both keys, so the two may come in either order.
        std::int32_t& iField = iKey == _KEYWORD_PROVINCE_ ? _iProvince : _iAmount;
        // A value that does not read names no province and no price.
        if (!reader.ReadInt(iField))
            iField = -1;
    }
    else
        CDiplomaticAction::HandleToken(reader, iKey);
}

bool CSellProvAction::HasSameTerms(const CDiplomaticAction& other) const
{
    const auto* pOther = dynamic_cast<const CSellProvAction*>(&other);
    // The null test comes first because the cast gives null for an action of another type. A new
    // price for the same province counts as different terms.
    return pOther != nullptr && CDiplomaticAction::HasSameTerms(other) && pOther->_iAmount == _iAmount &&
           pOther->_iProvince == _iProvince;
}

CString CSellProvAction::GetDescription() const { return GetMessageText("SELLPROVTITLE"); }

CProvince* CSellProvAction::GetProvince() const
{
    // The number is tested before the lookup, and a province that is not land is treated like an
    // unknown number.
    CProvince* pProvince = IsProvinceOfGame(_iProvince) ? GetGameState().GetProvince(_iProvince) : nullptr;
    return pProvince != nullptr && pProvince->IsLand() ? pProvince : nullptr;
}

bool CSellProvAction::IsPossible() const
{
    const CRelation* pRelation = RelationOf(GetActor(), GetRecipient());
    const CProvince* pProvince = GetProvince();
    // The base CanSend is named in full because this class's own CanSend calls IsPossible; a plain
    // call would recurse without end. A price of 0 passes, while the -1 left by a failed read does
    // not.
    if (!CDiplomaticAction::CanSend() || pRelation == nullptr || pRelation->IsAtWar() || pProvince == nullptr ||
        !IsAmount(_iAmount, 0))
        return false;
    const int iActor = GetActor().GetIndex();
    // Both are needed: a province the actor owns but another country controls cannot be sold.
    return pProvince->GetOwnerTag().GetIndex() == iActor && pProvince->GetControllerTag().GetIndex() == iActor;
}

CList<CMessageValue> CSellProvAction::SaleValues() const
{
    const CString sProvince = GetProvince() != nullptr ? GetProvince()->GetName() : CString();
    CList<CMessageValue> values = RecipientValues(GetRecipient());
    values.AddTail(CMessageValue::Plain("VALUE", CString(_iAmount)));
    values.AddTail(CMessageValue::Plain("PROVINCE", sProvince));
    values.AddTail(CMessageValue::Plain("PROV", sProvince));
    values.AddTail(CMessageValue::Plain("ACTOR", GetActor().GetName()));
    return values;
}

void CSellProvAction::DoEffect()
{
    CCountry* pSeller = GetActorCountry();
    CCountry* pBuyer = GetRecipientCountry();
    CProvince* pProvince = GetProvince();
    if (pSeller == nullptr || pBuyer == nullptr || pProvince == nullptr)
        return;
    // A refusal changes neither money nor prestige; only a local player who made the offer is
    // told.
    if (GetStage() == _STAGE_REFUSED_)
    {
        if (IsLocalPlayer(GetActor()))
            Post("THEYDECLINESELLPROV", SaleValues(), GetActor(), GetRecipient(), nullptr);
        return;
    }
    if (GetStage() != _STAGE_ACCEPTED_)
        return;
    // Raw units are thousandths, so this takes 0.01 prestige.
    pSeller->AddPrestige(CFixedPoint::FromRaw(-10));
    const char* pKey = IsLocalPlayer(GetRecipient()) ? "SELLPROV"
                       : IsLocalPlayer(GetActor())   ? "WESELLPROV"
                                                     : "OTHERSELLPROV";
    Post(pKey, SaleValues(), GetActor(), GetRecipient(), nullptr);
    const CFixedPoint fPrice(_iAmount);
    // The same price is booked on both sides, so the sale moves money and creates none.
    pSeller->AddIncome(CCountryLedger::_INCOME_PEACE_, fPrice);
    pBuyer->Spend(CCountryLedger::_EXPENSE_PEACE_, fPrice);
    pProvince->ChangeOwner(GetRecipient(), GetGameDate(), true);
}

int CSellProvAction::AIEvaluate() const
{
    const CProvince* pProvince = GetProvince();
    const CCountry* pBuyer = GetRecipientCountry();
    if (pProvince == nullptr || pBuyer == nullptr)
        return 0;
    const CCountryTag buyer = GetRecipient();
    const CFixedPoint fPrice(_iAmount);
    // Value for money: 25 times the base tax over the price, held to 1..40. Base tax 4 at price 9
    // gives 100 / 10 = 10; at price 0 it gives 100 and is cut to 40. The added 1 keeps a free
    // province from dividing by zero.
    CFixedPoint s = CFixedPoint(25) * pProvince->GetBaseTax() / (fPrice + CFixedPoint(1));
    if (s < CFixedPoint(1))
        s = CFixedPoint(1);
    if (s > CFixedPoint(40))
        s = CFixedPoint(40);
    if (pProvince->IsCore(buyer))
        s += CFixedPoint(20);
    const CCulture* pCulture = pProvince->GetCulture();
    const CCulture* pPrimary = pBuyer->GetPrimaryCulture();
    // The first match wins: primary culture adds 25, its group 10. An accepted culture outside the
    // group changes nothing; otherwise 20 are lost.
    if (pCulture != nullptr && pCulture == pPrimary)
        s += CFixedPoint(25);
    else if (pCulture != nullptr && pPrimary != nullptr && pCulture->GetGroup() == pPrimary->GetGroup())
        s += CFixedPoint(10);
    else if (!pBuyer->IsAcceptedCulture(pCulture))
        s -= CFixedPoint(20);
    const CReligion* pReligion = pProvince->GetReligion();
    const CReligion* pOwn = pBuyer->GetReligion();
    if (pReligion != nullptr && pReligion == pOwn)
        s += CFixedPoint(10);
    else if (pReligion != nullptr && pOwn != nullptr && pReligion->GetGroup() != pOwn->GetGroup())
        s -= CFixedPoint(10);
    // A port or a core of the buyer only spares a distant province the loss. Without either, the
    // score so far is at most 40 + 25 + 10 = 75, which 99 wipes out.
    if (pProvince->HasNeighbourOwnedBy(buyer))
        s += CFixedPoint(10);
    else if (!pProvince->HasPort() && !pProvince->IsCore(buyer))
        s -= CFixedPoint(99);
    s -= CFixedPoint(static_cast<int>(pProvince->GetCores().size()));
    const CFixedPoint fTreasury = pBuyer->GetTreasury();
    // The loss grows with the overdraft: price 100 against a treasury of 49 gives 100 / 50 - 1 =
    // 1, so 100 points go.
    if (_iAmount > fTreasury.ToInt())
        s -= CFixedPoint(100) * (fPrice / (fTreasury + CFixedPoint(1)) - CFixedPoint(1));
    return s.ToInt();
}
