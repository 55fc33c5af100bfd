// The country's relations with every other country: the records and their drift, badboy,
// the diplomats' pause, the offers it can make and those it received; and its overlord and
// where its units may go.
#include "country/country.h"
#include "foundation/prefetch.h"

#include "country/diplomaticagreement.h"
#include "country/empire.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/defines.h"
#include "database/religion.h"
#include "database/technologydatabase.h"
#include "database/technologystate.h"
#include "diplomacy/diplomaticaction.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "province/province.h"
#include "province/provincegroup.h"

#include <algorithm>

namespace
{
    // The relation's drift a month never exceeds this either way (5/12).
    const CFixedPoint DRIFT_LIMIT = CFixedPoint::FromRaw(417);
    // Above this value a relation no longer rises by drift, though it can still fall.
    const CFixedPoint DRIFT_CEILING(100);
    // Offers to a country no human holds are dropped after these days.
    const int OFFER_DAYS = 3;

    // Gives null when the index is outside the database or there is no database, so callers test
    // the result rather than the index.
    CCountry* CountryAt(int iIndex)
    {
        CCountryDatabase* pDatabase = PeekCountryDatabase();
        if (pDatabase == nullptr || iIndex < 0 || iIndex >= pDatabase->GetCount())
            return nullptr;
        return pDatabase->Get(iIndex);
    }

    // A missing religion gives a null group, so two countries that both lack one compare as the
    // same group. The culture version below works alike.
    const CReligionGroup* GroupOf(const CReligion* pReligion)
    {
        return pReligion != nullptr ? pReligion->GetGroup() : nullptr;
    }

    const CCultureGroup* GroupOf(const CCulture* pCulture)
    {
        return pCulture != nullptr ? pCulture->GetGroup() : nullptr;
    }
}

// Deletes the former records, so pointers to them must not be used after this call. Record i is
// built for the database's tag i, and the arrays filled below have one element for each record.
void CCountry::CreateRelations(int iCountryCount)
{
    for (CRelation* pRelation : _apRelations)
        delete pRelation;
    _apRelations.clear();
    CCountryDatabase* pDatabase = GetCountryDatabase();
    for (int i = 0; i < iCountryCount; ++i)
        _apRelations.push_back(new CRelation(pDatabase->GetTag(i)));
    _abAtWarWith.assign(static_cast<std::size_t>(iCountryCount), 0);
    // The byte array already has its full size here: each record is handed the address of its own
    // byte, and a later resize could move the bytes away.
    for (std::size_t i = 0; i < _apRelations.size(); ++i)
        _apRelations[i]->LinkAtWarByte(&_abAtWarWith[i]);
    _aiNeighbourFlags.assign(static_cast<std::size_t>(iCountryCount), 0);
    _afBorderWeights.assign(static_cast<std::size_t>(iCountryCount), CFixedPoint(0));
}

// Each side keeps its own value and both get the same delta: values of 50 and 20 with a delta of
// 10 are set to 60 and 30. A side without a record is skipped.
void CCountry::ChangeRelation(const CCountryTag& tag, CFixedPoint fDelta)
{
    CRelation* pOwn = GetRelation(tag.GetIndex());
    if (pOwn != nullptr)
        pOwn->SetValue(pOwn->GetValue() + fDelta);
    const CCountry* pOther = CountryAt(tag.GetIndex());
    CRelation* pTheirs = pOther != nullptr ? pOther->GetRelation(_tag.GetIndex()) : nullptr;
    if (pTheirs != nullptr)
        pTheirs->SetValue(pTheirs->GetValue() + fDelta);
}

// Works out one month's drift for this country's record only; MonthlyRelations applies it. The two
// directions can differ, since badboy, a technology lead, tolerance and prestige depend on which
// side is asking.
CFixedPoint CCountry::GetMonthlyRelationChange(const CCountryTag& tag) const
{
    const CRelation* pRelation = GetRelation(tag.GetIndex());
    const CCountry* pOther = CountryAt(tag.GetIndex());
    if (pRelation == nullptr || pOther == nullptr)
        return CFixedPoint(0);
    const CRelation& relation = *pRelation;
    const CCountry& other = *pOther;
    // Raw values are thousandths, so 250 is 0.25 and 50 is 0.05.
    const CFixedPoint fQuarter = CFixedPoint::FromRaw(250);
    const CFixedPoint fTenth = CFixedPoint::FromRaw(100);
    const CFixedPoint fHalf = CFixedPoint::FromRaw(500);
    const CFixedPoint fTwentieth = CFixedPoint::FromRaw(50);
    CFixedPoint fChange(0);
    if (relation.HasAlliance())
        fChange += fQuarter;
    if (relation.HasRoyalMarriage())
        fChange += fQuarter;
    if (relation.HasSubjectAgreement())
        fChange += fQuarter;
    if (relation.IsTradeRefused())
        fChange -= fTenth;
    if (relation.IsAtWar())
        fChange -= fTenth;
    // The steps add up: a badboy of 16 passes 10 and 15 and costs 1.0, while exactly 10 costs
    // nothing.
    for (int iStep : {10, 15, 20})
    {
        if (_fBadboy > CFixedPoint(iStep))
            fChange -= fHalf;
    }
    if (IsNeighbour(tag))
    {
        int iAhead = 0;
        {
            for (const CTechnologyTable* pTable : GetTechnologyDatabase()->GetTables())
            {
                // A lead of a single level is ignored. Three tables with a lead of two or more
                // give 3/12, or 0.25 a month.
                if (_pTechnology->GetLevel(pTable) - other._pTechnology->GetLevel(pTable) > 1)
                    ++iAhead;
            }
        }
        fChange += CFixedPoint(iAhead) / CFixedPoint(12);
        if (!other.IsAtWar() && !IsAtWar())
            fChange += fTwentieth;
    }
    // A different group means a different religion as well, so both deductions apply and make 0.1;
    // another religion of the same group costs 0.05.
    if (GroupOf(other._pReligion) != GroupOf(_pReligion))
        fChange -= fTwentieth;
    if (other._pReligion != _pReligion)
        fChange -= fTwentieth;
    // A tolerance of 2 adds 0.05, and a negative tolerance subtracts.
    fChange += GetTolerance(other._pReligion) * CFixedPoint::FromRaw(25);
    if (relation.HasGuarantee())
        fChange += CFixedPoint::FromRaw(80);
    if (GroupOf(other._pPrimaryCulture) == GroupOf(_pPrimaryCulture))
        fChange += CFixedPoint::FromRaw(10);
    if (relation.HasTradeAgreement())
        fChange += fTwentieth;
    if (relation.GivesMilitaryAccess())
        fChange += CFixedPoint::FromRaw(25);
    fChange += other._fPrestige * fTenth;
    // The limit applies to the finished sum, not to the single terms: an alliance and a royal
    // marriage alone make 0.5 and are cut to 0.417, while deductions can still offset what lies
    // above the limit.
    fChange = std::clamp(fChange, -DRIFT_LIMIT, DRIFT_LIMIT);
    // A relation of exactly 100 still passes and may gain once more; above that only losses go
    // through.
    if (relation.GetValue() > DRIFT_CEILING && fChange > CFixedPoint(0))
        fChange = CFixedPoint(0);
    return fChange;
}

CFixedPoint CCountry::GetBadboyLimit() const
{
    // The limit test and the badboy text both use this sum, so a change in the modifier moves
    // both.
    return GetDefines()->GetCountry(5) + GetModifier(_KEYWORD_BADBOY_LIMIT_);
}

bool CCountry::IsOverBadboyLimit() const
{
    // A computer-controlled country is never reported as over the limit, however high its badboy.
    if (GetGameState().IsComputerControlled(_tag))
        return false;
    return _fBadboy > GetBadboyLimit();
}

CString CCountry::GetBadboyText() const
{
    const CFixedPoint fShare = _fBadboy / GetBadboyLimit();
    // The upper bounds of levels 0 to 8, in thousandths; beyond them level 9.
    const std::int32_t aiBounds[] = {10, 100, 200, 400, 600, 800, 1000, 1200, 1400};
    int iLevel = 0;
    // A share of 0.5 has the raw value 500: it passes 10, 100, 200 and 400 and stops at 600, which
    // gives level 4. A share equal to a bound belongs to the next level. Testing iLevel first
    // keeps the index inside the nine bounds.
    while (iLevel < 9 && fShare.GetRaw() >= aiBounds[iLevel])
        ++iLevel;
    const CString sKey = CString(IsPlayerCountry() ? "BADBOY" : "BADBOYOTHER") + CString(iLevel);
    return GetMessageText(sKey);
}

bool CCountry::HasRecentDiplomat(const CCountryTag& tag) const
{
    const CRelation* pRelation = GetRelation(tag.GetIndex());
    // The stored date is the end of the pause, and that day itself still counts as recent.
    return pRelation != nullptr && !(pRelation->GetLastSendDiplomat() < GetGameDate());
}

void CCountry::SetLastSendDiplomat(const CCountryTag& tag, const CDate& date)
{
    CRelation* pRelation = GetRelation(tag.GetIndex());
    if (pRelation == nullptr)
        return;
    // The end of the pause is stored, not the day of sending: a diplomat sent on 1 March stores 1
    // April.
    CDate end = date;
    end.AddMonths(1);
    pRelation->SetLastSendDiplomat(end);
}

// Returns the end of the pause as stored by SetLastSendDiplomat, or the default date when there is
// no record.
CDate CCountry::GetLastSendDiplomat(const CCountryTag& tag) const
{
    const CRelation* pRelation = GetRelation(tag.GetIndex());
    return pRelation != nullptr ? pRelation->GetLastSendDiplomat() : CDate();
}

// The caller owns the new action; it is neither sent nor added to a pending list here.
std::unique_ptr<CDiplomaticAction> CCountry::MakeDiplomaticAction(std::uint32_t iKeyword, const CCountryTag& recipient,
                                                                  bool bValue) const
{
    std::unique_ptr<CDiplomaticAction> pAction = CreateDiplomaticAction(iKeyword);
    pAction->SetActor(_tag);
    pAction->SetRecipient(recipient);
    pAction->SetValue(bValue);
    return pAction;
}

// Lists actions without testing whether they are allowed at present. Where an action concerns a
// standing arrangement, its value is mostly the opposite of the current state, so an existing
// alliance yields the alliance action with false.
std::vector<std::unique_ptr<CDiplomaticAction>> CCountry::GetDiplomaticActions(const CCountryTag& tag) const
{
    std::vector<std::unique_ptr<CDiplomaticAction>> apActions;
    const CRelation* pRelation = GetRelation(tag.GetIndex());
    if (pRelation == nullptr)
        return apActions;
    const CRelation& relation = *pRelation;
    auto offer = [&](std::uint32_t iKeyword, bool bValue) { apActions.push_back(MakeDiplomaticAction(iKeyword, tag, bValue)); };
    offer(relation.IsAtWar() ? _KEYWORD_REQUESTPEACE_ : _KEYWORD_DECLAREWAR_, true);
    if (relation.IsOverlord())
        offer(_KEYWORD_ANNEXATIONACTION_, false);
    offer(_KEYWORD_ROYAL_MARRIAGE_, !relation.HasRoyalMarriage());
    offer(_KEYWORD_ALLIANCEACTION_, !relation.HasAlliance());
    offer(_KEYWORD_EMBARGOACTION_, !relation.IsTradeRefused());
    offer(_KEYWORD_TRADEAGREEMENTACTION_, !relation.HasTradeAgreement());
    // Being overlord or vassal of the other country both turn the value to false.
    offer(_KEYWORD_VASSALACTION_, !relation.IsOverlord() && !relation.IsVassal());
    offer(_KEYWORD_GUARANTEEACTION_, true);
    offer(_KEYWORD_WARNINGACTION_, true);
    offer(_KEYWORD_MILACCESS_, !relation.GivesMilitaryAccess());
    const CCountry* pOther = CountryAt(tag.GetIndex());
    const CRelation* pTheirs = pOther != nullptr ? pOther->GetRelation(_tag.GetIndex()) : nullptr;
    // The access flag in a record speaks for the units of the country holding it, as
    // HasTerritoryAccess reads it. Access offered to the other country is therefore judged by that
    // country's record.
    offer(_KEYWORD_OFFERMILACCESS_, pTheirs == nullptr || !pTheirs->GivesMilitaryAccess());
    offer(_KEYWORD_GIFTACTION_, true);
    offer(_KEYWORD_INSULTACTION_, true);
    offer(_KEYWORD_CLAIMACTION_, true);
    offer(_KEYWORD_OFFERLOAN_, true);
    // Left out while the other country pays.
    if (!relation.HasSubsidies())
        offer(_KEYWORD_WARSUBSIDY_, true);
    else if (relation.PaysSubsidies())
        offer(_KEYWORD_WARSUBSIDY_, false);
    offer(_KEYWORD_SELLPROV_, true);
    return apActions;
}

// The list takes ownership of the action, which must not be null. The date set here starts the
// count that ExpireComputerOffers goes by.
void CCountry::AddPendingAction(CDiplomaticAction* pAction)
{
    pAction->SetLastCommandDate(GetGameDate());
    _apPending.push_back(pAction);
}

void CCountry::ClearPendingList()
{
    for (CDiplomaticAction* pAction : _apPending)
        delete pAction;
    _apPending.clear();
}

// Deletes every pending action with the same terms, not just the first. The answer is compared
// throughout the loop, so it must not itself be an entry of this list.
void CCountry::TakePendingProposal(const CDiplomaticAction& answer)
{
    std::erase_if(_apPending, [&answer](CDiplomaticAction* pAction) {
        if (!pAction->HasSameTerms(answer))
            return false;
        delete pAction;
        return true;
    });
}

void CCountry::ExpireComputerOffers()
{
    // The game state's test is the same on every machine; a computer player is attached only
    // where the computer players run, so testing for one would let the machines' lists differ.
    if (_apPending.empty() || !GetGameState().IsComputerControlled(_tag))
        return;
    const CDate today = GetGameDate();
    std::vector<CDiplomaticAction*> apKept;
    for (CDiplomaticAction* pAction : _apPending)
    {
        CDate expiry = pAction->GetLastCommandDate();
        expiry.AddDays(OFFER_DAYS);
        // An offer dated the 10th expires on the 13th and is deleted from the 14th on.
        if (expiry < today)
            delete pAction;
        else
            apKept.push_back(pAction);
    }
    _apPending = std::move(apKept);
}

void CCountry::MonthlyReputation()
{
    // The modifier is an amount per year: 1.2 adds 0.1 each month.
    AddBadboy(GetModifier(_KEYWORD_BADBOY_) / CFixedPoint(12));
}

void CCountry::MonthlyRelations()
{
    const CDate today = GetGameDate();
    CAgreementOwner* pOwner = &GetGameState().GetDiplomacy();
    // The relations lie apart in memory and are read once a month: the one after next is
    // asked of memory while this one is worked out.
    constexpr std::size_t AHEAD = 2;
    for (std::size_t i = 0; i < _apRelations.size(); ++i)
    {
        if (i + AHEAD < _apRelations.size())
            PrefetchBytes(_apRelations[i + AHEAD], sizeof(CRelation));
        CRelation* pRelation = _apRelations[i];
        // The drift is added before MonthlyUpdate runs on the record, so it goes by the agreements
        // as they stood until then.
        pRelation->SetValue(pRelation->GetValue() + GetMonthlyRelationChange(pRelation->GetTargetTag()));
        pRelation->MonthlyUpdate(today, pOwner);
    }
}

// ---- overlords, subjects and movement access

namespace
{
    // What a country asks of the walk: may its land route end in the goal group, whatever
    // entering that group would cost. The walk itself costs every other group it enters.
    class CGoalAcceptingCost : public CGroupCostFunctor
    {
    public:
        CGoalAcceptingCost(const CGroupCostFunctor& cost, const CProvinceGroup* pGoal) : _cost(cost), _pGoal(pGoal) {}

        float GetCost(const CProvinceGroup& group) const override
        {
            const float fCost = _cost.GetCost(group);
            // Only a negative cost for the goal is replaced: -1 becomes 1, while 3 stays 3. Other
            // groups keep a negative cost as it is.
            return &group == _pGoal && fCost < 0.0f ? 1.0f : fCost;
        }

    private:
        // Held by reference, so the wrapped functor must live as long as this object.
        const CGroupCostFunctor& _cost;
        const CProvinceGroup* _pGoal;
    };
}

void CCountry::UpdateOverlord()
{
    // The fields only mirror the relation records. Clearing them first lets an ended union or
    // vassalage disappear, and this must run again whenever such a tie changes.
    _bVassal = _bSubject = _bJuniorPartner = false;
    _overlord = CCountryTag();
    // Flags set on the way stay; with several matches the last record in index order names
    // the overlord.
    for (CRelation* pRelation : _apRelations)
    {
        if (pRelation->IsInUnion())
        {
            _bSubject = _bJuniorPartner = true;
            _overlord = pRelation->GetTargetTag();
        }
        if (pRelation->IsVassal())
        {
            _bSubject = _bVassal = true;
            _overlord = pRelation->GetTargetTag();
        }
    }
}

// Answers for this country's units in the territory of tag. A union opens it in both directions,
// but the overlord rule works one way: it lets an overlord into its subject's land, not the
// subject into the overlord's.
bool CCountry::HasTerritoryAccess(const CCountryTag& tag) const
{
    if (tag.GetIndex() == _tag.GetIndex())
        return true;
    const CCountry* pOther = CountryAt(tag.GetIndex());
    const CRelation* pTheirs = pOther != nullptr ? pOther->GetRelation(_tag.GetIndex()) : nullptr;
    if (pTheirs != nullptr && (pTheirs->LeadsUnion() || pTheirs->IsInUnion()))
        return true;
    if (pOther != nullptr && pOther->GetOverlord().GetIndex() == _tag.GetIndex())
        return true;
    // An alliance opens the territory only while this country is itself at war.
    if (pTheirs != nullptr && IsAtWar() && (pTheirs->HasAlliance() || pTheirs->GetWarFlag()))
        return true;
    const CRelation* pOwn = GetRelation(tag.GetIndex());
    return pOwn != nullptr && pOwn->GivesMilitaryAccess();
}

// Every test before the last can only grant entry, so their order affects the work done and not
// the answer. A war with the owner or the controller is enough, and so is access from either of
// them.
bool CCountry::CanEnterProvince(const CProvince& province) const
{
    const CCountryTag& owner = province.GetOwnerTag();
    const CCountryTag& controller = province.GetControllerTag();
    // The answers for a tag depend on its index alone: an owner that controls is asked once.
    const bool bOneTag = owner.GetIndex() == controller.GetIndex();
    const auto atWar = [this](const CCountryTag& tag) { return HasWarWith(tag.GetIndex()); };
    if (atWar(owner) || (!bOneTag && atWar(controller)))
        return true;
    if (!province.IsLand())
        return true;
    if (HasTerritoryAccess(controller) || (!bOneTag && HasTerritoryAccess(owner)))
        return true;
    if (IsAtWar() && province.IsInEmpire())
    {
        // In a province of the empire, a country at war may enter if it is the emperor or is
        // fighting the emperor.
        const CCountryTag emperor = GetGameState().GetEmpire().GetEmperor();
        if (emperor.GetIndex() == _tag.GetIndex() || IsAtWarWith(emperor))
            return true;
    }
    if (owner.GetIndex() == 0 || owner.IsXXX())
        return true;
    // Rebels may enter any province, so for them the answer is yes whatever the tests above found.
    return _tag.IsRebels();
}

// Works on province groups, not single provinces. Two provinces of one group count as connected
// without any test of access, and a province without a group can't be reached or left.
bool CCountry::CanReach(const CProvince& a, const CProvince& b) const
{
    CProvinceGroup* pFrom = a.GetProvinceGroup();
    CProvinceGroup* pTo = b.GetProvinceGroup();
    if (pFrom == nullptr || pTo == nullptr)
        return false;
    if (pFrom == pTo)
        return true;
    std::vector<CProvinceGroup*> apRoute;
    // Both functors are temporaries that live until the end of this statement, which covers the
    // whole search. Storing the outer one in a variable would leave it referring to a destroyed
    // cost functor. The route itself is discarded.
    return FindPath(pFrom, pTo, CGoalAcceptingCost(CProvinceCostFunctor(_tag), pTo), apRoute);
}
