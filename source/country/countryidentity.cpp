// The country's identity: culture, religion, technology group, government, policies, ideas
// and buildings, its own history, its provinces, capital and cores, its prestige and
// stability, its place among the electors and the change of its tag.
#include "country/country.h"

#include "country/relation.h"
#include "database/building.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/culturegroup.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/policy.h"
#include "database/policysetting.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/religiongroup.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "history/countryhistoryentries.h"
#include "history/historyentries.h"
#include "history/provincehistory.h"
#include "history/provincehistoryindex.h"
#include "military/unit.h"
#include "province/colonyconstruction.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <ostream>

namespace
{
    // The tag of a database object for a history entry; empty for the null object.
    template <typename T>
    CString HistoryTag(const T* pObject)
    {
        // Lets the setters below write an entry for a null object too: its tag is then the empty
        // string, and no member of the object is read.
        return IsReal(pObject) ? pObject->GetTag() : CString();
    }

    // The lists of province ids hold each id once, in the order of arrival. Adding an id that is
    // already there changes nothing, so a repeated report from a province does no harm.
    void AddId(std::vector<int>& aiList, int iProvince)
    {
        if (std::find(aiList.begin(), aiList.end(), iProvince) == aiList.end())
            aiList.push_back(iProvince);
    }

    // Erasing one match is enough because AddId keeps ids unique. An absent id is ignored, and the
    // rest keep their order, which CheckCapital uses to break ties.
    void RemoveId(std::vector<int>& aiList, int iProvince)
    {
        auto it = std::find(aiList.begin(), aiList.end(), iProvince);
        if (it != aiList.end())
            aiList.erase(it);
    }

    // Both texts are taken by value, so raising them to upper case leaves the caller's strings
    // alone.
    bool SameTagText(CString sLeft, CString sRight)
    {
        sLeft.ToUpper();
        sRight.ToUpper();
        return sLeft == sRight;
    }

    // The latest date of an entry of that kind (owner, controller or add_core) naming the tag
    // in any letter case, anywhere in the history; the default date (year 1) when none does.
    // The history's index keeps it per kind and tag (provincehistoryindex.h).
    CDate LatestEntryDate(CProvince& province, std::uint32_t iType, const CCountryTag& tag)
    {
        // This default date is the sign for "no entry". UpdateCores relies on it: a year below 2
        // means the tag was never recorded as owner.
        CDate latest;
        if (!province.HasHistory())
            return latest;
        // The index is asked with the tag in upper case, which is how the match comes to ignore
        // letter case.
        CString sTag = tag.GetText();
        sTag.ToUpper();
        CDate found;
        if (province.GetHistory()->GetIndex().FindLatest(iType, sTag, found) && latest < found)
            latest = found;
        return latest;
    }
}

// Writes the history entry and nothing else; the level itself is not changed here. The table's
// keyword and tag tell the entries of different tables apart.
void CCountry::RecordTechnologyLevel(const CTechnologyTable& table, int iLevel)
{
    AddHistoryEntry(new CCountryHistoryLevel(_pHistoryTarget.get(), table.GetKeyword(), table.GetTag(), true, iLevel),
                    GetGameDate());
}

// With bHistory false only the field changes and no entry is left behind. The other setters with
// this flag follow the same pattern.
void CCountry::SetPrimaryCulture(CCulture* pCulture, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget.get(), _KEYWORD_PRIMARY_CULTURE_, HistoryTag(pCulture)),
                        GetGameDate());
    _pPrimaryCulture = pCulture;
}

void CCountry::AddAcceptedCulture(CCulture* pCulture, bool bHistory)
{
    // Tested before the history is written, so accepting a culture twice leaves neither a second
    // entry nor a second place in the list.
    if (std::find(_apAcceptedCultures.begin(), _apAcceptedCultures.end(), pCulture) != _apAcceptedCultures.end())
        return;
    if (bHistory)
        AddHistoryEntry(new CHistoryListEntry(_pHistoryTarget.get(), _KEYWORD_ADD_ACCEPTED_CULTURE_, _KEYWORD_ADD_ACCEPTED_CULTURE_,
                                                           HistoryTag(pCulture)),
                        GetGameDate());
    _apAcceptedCultures.push_back(pCulture);
}

void CCountry::RemoveAcceptedCulture(const CCulture* pCulture, bool bHistory)
{
    // The entry carries two keywords: the one for the removal and the add keyword that names the
    // list it acts on. AddAcceptedCulture passes the add keyword for both.
    if (bHistory)
        AddHistoryEntry(new CHistoryListEntry(_pHistoryTarget.get(), _KEYWORD_REMOVE_ACCEPTED_CULTURE_, _KEYWORD_ADD_ACCEPTED_CULTURE_,
                                                           HistoryTag(pCulture)),
                        GetGameDate());
    auto it = std::find(_apAcceptedCultures.begin(), _apAcceptedCultures.end(), pCulture);
    if (it != _apAcceptedCultures.end())
        _apAcceptedCultures.erase(it);
}

bool CCountry::IsAcceptedCulture(const CCulture* pCulture) const
{
    return std::find(_apAcceptedCultures.begin(), _apAcceptedCultures.end(), pCulture) != _apAcceptedCultures.end();
}

// Share of the core base tax that is of this culture, from 0 to 1 when taxes are not negative. For
// a culture other than the primary one every core counts, including cores that another country
// owns. UpdateAcceptedCultures compares the result with its two thresholds.
CFixedPoint CCountry::GetCultureSupport(const CCulture* pCulture) const
{
    // The primary culture is carried only by cores held abroad by people of the faith.
    const bool bPrimary = pCulture == _pPrimaryCulture;
    return CultureTaxShare(_aiCores, pCulture,
                           [this, bPrimary](const CProvince& province)
                           {
                               // The filter decides what enters the total as well as the part. For
                               // the primary culture, a core at home or one under an owner of the
                               // country but of another religion group drops out of both.
                               return !bPrimary
                                      || (province.GetOwnerTag().GetIndex() != _tag.GetIndex()
                                          && province.GetReligion()->GetGroup() == _pReligion->GetGroup());
                           });
}

CFixedPoint CCountry::GetCultureShareOfOwned(const CCulture* pCulture) const
{
    return CultureTaxShare(_aiOwnedProvinces, pCulture, [](const CProvince&) { return true; });
}

// Sums base tax over the provinces that pass the filter and divides the part of the given culture
// by that total. Provinces taxed 3, 5 and 2, with only the second of the culture, give 5 / 10, one
// half.
CFixedPoint CCountry::CultureTaxShare(const std::vector<int>& aiProvinces, const CCulture* pCulture,
                                      const std::function<bool(const CProvince&)>& counts) const
{
    CFixedPoint fTotal(0);
    CFixedPoint fPart(0);
    for (int iId : aiProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        // An id without a province is skipped before the filter is called, since the filter takes
        // a reference.
        if (pProvince == nullptr || !counts(*pProvince))
            continue;
        fTotal += pProvince->GetBaseTax();
        if (pProvince->GetCulture() == pCulture)
            fPart += pProvince->GetBaseTax();
    }
    // An empty list, or one whose provinces are all filtered out or untaxed, gives 0 instead of a
    // division by zero.
    return fTotal > CFixedPoint(0) ? fPart / fTotal : CFixedPoint(0);
}

// Works in two passes: first it drops accepted cultures whose support has fallen too low, then it
// accepts cultures that have gained enough. With bCheckOnly it changes nothing and logs each
// mismatch instead, which suits checking set-up data.
void CCountry::UpdateAcceptedCultures(bool bCheckOnly)
{
    const CDefines* pDefines = GetDefines();
    const CFixedPoint fDrop = pDefines->GetCountry(2);
    const CFixedPoint fAccept = pDefines->GetCountry(3);
    const CDate today = GetGameDate();

    // A copy: a culture dropped here must not be tested again, one accepted below not yet.
    const std::vector<CCulture*> apAccepted = _apAcceptedCultures;
    for (CCulture* pCulture : apAccepted)
    {
        // Support exactly at the drop threshold still keeps the culture. Where the accept
        // threshold is the higher one, a culture between the two keeps the state it has, so small
        // changes in tax do not make it flip back and forth.
        if (!(GetCultureSupport(pCulture) < fDrop))
            continue;
        if (bCheckOnly)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << today.ToString()
                << " : Accepted culture given, even if not enough cores to support it : " << pCulture->GetTag() << " for "
                << GetName() << std::endl;
            continue;
        }
        RemoveAcceptedCulture(pCulture);
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("CULTURE", pCulture->GetTag()));
        values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_GOV")));
        PostPlayerMessage("ACCEPTEDCULTURELOST", values, CCountryTag(), nullptr);
    }

    // The cultures of the owned cores, in core order, each once.
    std::vector<CCulture*> apCandidates;
    // Only cores the country owns put a culture forward, but its support is then measured over all
    // cores. A culture found only in cores held by others is therefore never newly accepted,
    // though it can stay accepted.
    for (int iId : _aiCores)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince == nullptr || pProvince->GetOwnerTag().GetIndex() != _tag.GetIndex())
            continue;
        if (std::find(apCandidates.begin(), apCandidates.end(), pProvince->GetCulture()) == apCandidates.end())
            apCandidates.push_back(pProvince->GetCulture());
    }
    for (CCulture* pCulture : apCandidates)
    {
        // Support exactly at the accept threshold is enough. The cheap tests stand first, so the
        // walk over all cores in GetCultureSupport is made only for cultures that could still be
        // added.
        if (pCulture == _pPrimaryCulture || IsAcceptedCulture(pCulture) || GetCultureSupport(pCulture) < fAccept)
            continue;
        if (bCheckOnly)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << today.ToString() << " : " << GetName()
                << "has not been given " << pCulture->GetTag() << " as accepted culture, even though they should "
                << std::endl;
            continue;
        }
        AddAcceptedCulture(pCulture);
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_GOV")));
        values.AddTail(CMessageValue("CULTURES", pCulture->GetTag()));
        values.AddTail(CMessageValue("CULTURE", pCulture->GetTag()));
        PostPlayerMessage("ACCEPTEDCULTUREGAINED", values, CCountryTag(), nullptr);
    }
}

void CCountry::SetReligion(CReligion* pReligion, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget.get(), _KEYWORD_RELIGION_, HistoryTag(pReligion)), GetGameDate());
    _pReligion = pReligion;
    // The screen is told after the field is set, so that it reads the new religion. During set-up
    // there may be no game state or no screen yet, hence the tests.
    const CGameState* pState = PeekGameState();
    if (pState != nullptr && pState->NotifiesScreen() && pState->GetScreen() != nullptr)
        pState->GetScreen()->OnChange();
}

CFixedPoint CCountry::GetTolerance(const CReligion* pReligion) const
{
    // The tolerances are indexed by religion id. A null religion, or an id outside the table,
    // counts as neutral and gives 0.
    if (pReligion == nullptr || pReligion->GetId() < 0 || pReligion->GetId() >= static_cast<int>(_afTolerance.size()))
        return CFixedPoint(0);
    return _afTolerance[static_cast<std::size_t>(pReligion->GetId())];
}

CFixedPoint CCountry::GetDefenderCost() const
{
    // The modifier is a fraction added to one: at 0.5 a base cost of 200 becomes 300, and at -0.25
    // it becomes 150.
    return GetDefines()->GetDiplomacy(0) * (CFixedPoint(1) + GetModifier(_KEYWORD_MISSIONARY_COST_));
}

bool CCountry::CanClaimDefender() const
{
    // Having exactly the cost is enough. The second test is about the faith as a whole: while it
    // has a defender, this country included, the title cannot be claimed.
    if (_fTreasury < GetDefenderCost())
        return false;
    return !_pReligion->HasDefender();
}

bool CCountry::IsDefenderOfFaith() const
{
    // HasDefender is asked before the index is compared, so an index is read only when the
    // religion has a defender.
    return IsReal(_pReligion) && _pReligion->HasDefender() && _pReligion->GetDefenderIndex() == _tag.GetIndex();
}

bool CCountry::CanConvertTo(const CReligion* pReligion) const
{
    // Decided by the tests themselves: a text may be empty in one language and not another.
    return GetConversionBlock(pReligion) == 0;
}

// Returns 0 when the conversion is allowed, otherwise the number of the first test that fails. The
// order decides which reason the player sees: a country at war with negative stability reports 3,
// not 4. The numbers are also positions in the key table of GetConversionBlockText, so both must
// change together.
int CCountry::GetConversionBlock(const CReligion* pReligion) const
{
    if (_bConverting)
        return 1;
    if (pReligion == _pReligion)
        return 2;
    if (IsAtWar())
        return 3;
    // Stability of exactly 0 still allows the conversion.
    if (_fStability < CFixedPoint(0))
        return 4;
    // The allowed list belongs to the present religion, so whether a change is legal depends on
    // the faith being left. The const_cast is there because Find takes a pointer to a non-const
    // religion; the object is only looked up.
    if (pReligion == nullptr || _pReligion->GetAllowedConversions().Find(const_cast<CReligion*>(pReligion)) == nullptr)
        return 5;
    if (IsDefenderOfFaith())
        return 6;
    return 0;
}

CString CCountry::GetConversionBlockText(const CReligion* pReligion) const
{
    // Indexed by the block number. The entry for 0 is null because nothing is blocked, and the one
    // for 5 because that text needs arguments and is built separately.
    static const char* const s_apKeys[] = {nullptr, "CONVREL_KINGFORCED", "CONVREL_SAME", "CONVREL_WAR", "CONVREL_STAB", nullptr, "CONVREL_DEF"};
    const int iBlock = GetConversionBlock(pReligion);
    if (iBlock == 5)
    {
        CText text = CTextRequest(__FILE__, __LINE__).GetText("CONVREL_NONLEGAL");
        // A null religion also leads to block 5, so its name has to be replaced by an empty string
        // here.
        text.SetArgument("NEW", pReligion != nullptr ? pReligion->GetName() : CString());
        text.SetArgument("OLD", _pReligion->GetName());
        return text.GetString(GetQevSettings().GetLanguage());
    }
    return s_apKeys[iBlock] != nullptr ? GetMessageText(s_apKeys[iBlock]) : CString();
}

void CCountry::SetTechnologyGroup(CTechnologyGroup* pGroup, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget.get(), _KEYWORD_TECHNOLOGY_GROUP_, HistoryTag(pGroup)),
                        GetGameDate());
    _pTechnologyGroup = pGroup;
}

void CCountry::SetGovernment(CGovernment* pGovernment, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget.get(), _KEYWORD_GOVERNMENT_, HistoryTag(pGovernment)),
                        GetGameDate());
    _pGovernment = pGovernment;
}

// A policy the country has no setting for gives 0, which the caller cannot tell from a setting
// that stands at 0.
int CCountry::GetPolicy(const CPolicy* pPolicy) const
{
    for (const CPolicySetting* pSetting : _apPolicySettings)
    {
        if (pSetting->GetPolicy() == pPolicy)
            return pSetting->GetValue();
    }
    return 0;
}

// Changes an existing setting only; for a policy without one nothing happens and no entry is
// written.
void CCountry::SetPolicy(const CPolicy* pPolicy, int iValue, bool bHistory)
{
    for (CPolicySetting* pSetting : _apPolicySettings)
    {
        if (pSetting->GetPolicy() != pPolicy)
            continue;
        pSetting->SetValue(iValue);
        // Without history the call ends here: the value is set, but modifiers and maximum manpower
        // are not worked out again. A caller that sets values silently has to bring those up to
        // date itself.
        if (!bHistory)
            return;
        // The value is read back from the setting instead of taken from iValue, so the entry
        // records what the setting really holds.
        AddHistoryEntry(new CCountryHistoryLevel(_pHistoryTarget.get(), pPolicy->GetKeyword(), pPolicy->GetTag(), false,
                                                 pSetting->GetValue()),
                        GetGameDate());
        // Modifiers come before manpower so that the maximum is worked out from the new ones.
        UpdateModifiers();
        UpdateMaxManpower();
        return;
    }
}

bool CCountry::CanChangePolicy() const
{
    // True from the stored date on, that day included; only an earlier game date blocks the
    // change.
    return !(GetGameDate() < _lastPolicyChange);
}

void CCountry::SetIdea(CIdea* pIdea, int iSlot, bool bHistory)
{
    // A real idea, a slot that exists and an idea not yet held in some slot are all required,
    // otherwise the call does nothing. This keeps each real idea in one slot at most.
    if (!IsReal(pIdea) || iSlot < 0 || iSlot >= static_cast<int>(_apIdeaSlots.size()) || HasIdea(pIdea))
        return;
    // A reference to the slot, so the assignment below changes the list itself. The old idea is
    // still readable through it until then.
    CIdea*& pSlot = _apIdeaSlots[static_cast<std::size_t>(iSlot)];
    // The idea being replaced is closed in the history first, then the new one is opened. An empty
    // slot holds nothing to close.
    if (bHistory && IsReal(pSlot))
        AddHistoryEntry(new CHistoryPresenceEntry(_pHistoryTarget.get(), pSlot->GetKeyword(), pSlot->GetTag(), false),
                        GetGameDate());
    pSlot = pIdea;
    if (bHistory)
        AddHistoryEntry(new CHistoryPresenceEntry(_pHistoryTarget.get(), pIdea->GetKeyword(), pIdea->GetTag(), true),
                        GetGameDate());
}

// Takes the first empty slot. With all slots full nothing happens, and an idea already held is
// refused by SetIdea. The limit set by technology is not asked here; GetFreeIdeaSlots answers
// that.
void CCountry::AddIdea(CIdea* pIdea, bool bHistory)
{
    for (std::size_t i = 0; i < _apIdeaSlots.size(); ++i)
    {
        if (!IsReal(_apIdeaSlots[i]))
        {
            SetIdea(pIdea, static_cast<int>(i), bHistory);
            return;
        }
    }
}

void CCountry::RemoveIdea(const CIdea* pIdea)
{
    // An empty slot holds the null idea: it is never removed.
    if (!IsReal(pIdea))
        return;
    // The slot is emptied, not erased, so the other ideas keep their slot numbers. No history
    // entry is written.
    for (CIdea*& pSlot : _apIdeaSlots)
    {
        if (pSlot == pIdea)
            pSlot = GetNullIdea();
    }
}

bool CCountry::HasIdea(const CIdea* pIdea) const
{
    return IsReal(pIdea) && std::find(_apIdeaSlots.begin(), _apIdeaSlots.end(), pIdea) != _apIdeaSlots.end();
}

int CCountry::CountIdeas() const
{
    return static_cast<int>(std::count_if(_apIdeaSlots.begin(), _apIdeaSlots.end(), [](const CIdea* pIdea) { return IsReal(pIdea); }));
}

int CCountry::GetFreeIdeaSlots() const
{
    // Measures against what technology allows, not against the length of the slot list. The result
    // can be negative: 2 allowed and 3 held gives -1.
    return _pTechnology->GetAllowedIdeas() - CountIdeas();
}

CFixedPoint CCountry::GetTradeEfficiency() const
{
    // The raw floor of 10 keeps the result above zero however large the negative modifiers become.
    // GetProductionEfficiency does the same.
    return std::max(_pTechnology->GetTradeEfficiency() + GetModifier(_KEYWORD_TRADE_EFFICIENCY_), CFixedPoint::FromRaw(10));
}

CFixedPoint CCountry::GetProductionEfficiency() const
{
    return std::max(_pTechnology->GetProductionEfficiency() + GetModifier(_KEYWORD_PRODUCTION_EFFICIENCY_),
                    CFixedPoint::FromRaw(10));
}

// The modifier scales the base cost first; for a building on the map the price then rises with the
// number the country already has.
CFixedPoint CCountry::GetBuildCost(const CBuilding* pBuilding) const
{
    CFixedPoint fCost = pBuilding->GetCost() * (CFixedPoint(1) + GetModifier(_KEYWORD_BUILD_COST_));
    if (pBuilding->IsOnMap())
    {
        const CFixedPoint fStep = CFixedPoint::FromRaw(200);
        // Buildings standing and buildings under way count alike, so ordering several at once
        // gives no discount. The rise is linear: with 3 standing and 1 under way the factor is one
        // plus four steps, not a step compounded four times.
        fCost = fCost * (CFixedPoint(1) + fStep * CFixedPoint(GetBuildingCount(pBuilding))
                         + fStep * CFixedPoint(GetBuildingsUnderConstruction(pBuilding)));
    }
    return fCost;
}

int CCountry::GetBuildTime(const CBuilding* pBuilding) const
{
    // Unlike the cost, the time takes no modifier and does not grow with the number built.
    return pBuilding->GetTime();
}

// The tests are all conditions on the province, the building and the technology, and the first
// that fails ends the call. The cost is not part of the answer.
bool CCountry::CanBuild(const CBuilding* pBuilding, const CProvince* pProvince) const
{
    if (pBuilding == nullptr || pProvince == nullptr)
        return false;
    if (pProvince->IsColony())
        return false;
    // An occupied province, whose controller is not its owner, cannot be built in.
    if (pProvince->GetOwnerTag().GetIndex() != pProvince->GetControllerTag().GetIndex())
        return false;
    if (pProvince->HasBuilding(pBuilding))
        return false;
    if (!_pTechnology->EnablesBuilding(pBuilding))
        return false;
    // A building, colonist or missionary under way blocks it.
    if (pProvince->HasNonMilitaryConstruction())
        return false;
    if (pBuilding->IsCapitalOnly() && pProvince->GetId() != _iCapital)
        return false;
    if (pBuilding->NeedsPort() && !pProvince->HasPort())
        return false;
    // One excluded building is enough to refuse, while below every prerequisite must be present.
    // Empty lists pass both loops.
    for (const CBuilding* pExclusion : pBuilding->GetExclusions())
    {
        if (pProvince->HasBuilding(pExclusion))
            return false;
    }
    for (const CBuilding* pPrerequisite : pBuilding->GetPrerequisites())
    {
        if (!pProvince->HasBuilding(pPrerequisite))
            return false;
    }
    return true;
}

// Entries of one day are gathered in one dated block. The first change of a day opens a block, a
// second on the same day joins it, and the next day's change opens another. The setters above all
// record through here.
void CCountry::AddHistoryEntry(CTargetHistory* pEntry, const CDate& date)
{
    if (pEntry == nullptr)
        return;
    // The last block can be read only if there is one; for an empty history the null pointer leads
    // straight to a new block.
    CHistoryBlock* pTail = _pHistory->HasChildren() ? _pHistory->GetChildren().GetTail()->GetValue() : nullptr;
    // Only a block of the country's own is added to: a record of the history database that
    // a starting game linked in must not take entries of this game.
    if (pTail != nullptr && pTail == _pOwnHistoryBlock && pTail->GetDate() == date)
    {
        pTail->AddEntry(pEntry);
        return;
    }
    CCountryHistory* pBlock = new CCountryHistory(_pHistoryTarget.get());
    pBlock->SetDate(date);
    // Filled before it joins the root, which would take an empty block for the initial state.
    pBlock->AddEntry(pEntry);
    _pHistory->SetDate(date);
    _pHistory->AddEntry(pBlock);
    // Remembered so that the next call can tell this block from a linked one. Without it each
    // entry would open a block of its own.
    _pOwnHistoryBlock = pBlock;
}

bool CCountry::HasHistory() const
{
    for (const CHistoryBlock* pChild : _pHistory->GetChildren())
    {
        // A dated block counts by its entries, an entry at the root by itself.
        if (pChild->HasChildren() || pChild->GetType() != _KEYWORD_COUNTRY_)
            return true;
    }
    return false;
}

void CCountry::SetCapital(int iProvince, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryIntegerEntry(_pHistoryTarget.get(), _KEYWORD_CAPITAL_, iProvince), GetGameDate());
    // Checked only against a world that has its provinces; set-up may come before them.
    const CGameState* pState = PeekGameState();
    // With 2000 provinces the valid ids run from 0 to 1999. A bad id becomes 0, which CheckCapital
    // treats as having no capital.
    if (iProvince < 0 || (pState != nullptr && pState->GetProvinceCount() > 0 && iProvince >= pState->GetProvinceCount()))
        iProvince = 0;
    _iCapital = iProvince;
}

CProvince* CCountry::GetCapitalProvince() const
{
    // Gives whatever FindProvince finds for the id; the callers here test the result for null.
    return FindProvince(_iCapital);
}

const void* CCountry::GetCapitalGroup() const
{
    const CProvince* pCapital = GetCapitalProvince();
    return pCapital != nullptr ? pCapital->GetProvinceGroup() : nullptr;
}

// Keeps the capital while the country still owns it. Once it is lost or was never set, the best
// owned province takes its place, and the move is written to the history. A country that does not
// exist is left alone.
void CCountry::CheckCapital()
{
    // Asked daily: the letters are compared only for a country without a capital.
    if (_iCapital == 0 && Exists() && !(_tag.IsNull() || _tag.IsXXX() || SameTagText(_tag.GetText(), "REB")))
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << _tag.GetText() << " has NO capital defined." << std::endl;
    const CProvince* pCapital = GetCapitalProvince();
    if (!Exists() || (_iCapital != 0 && pCapital != nullptr && pCapital->GetOwnerTag().GetIndex() == _tag.GetIndex()))
        return;
    int iBest = 0;
    int iBestWeight = 0;
    for (int iId : _aiOwnedProvinces)
    {
        const CProvince* pProvince = FindProvince(iId);
        if (pProvince == nullptr)
            continue;
        // One is added so that a province with a base tax of 0 still weighs more than the starting
        // weight and can be chosen.
        int iWeight = pProvince->GetBaseTax().ToInt() + 1;
        // Cores come well before other provinces: a core taxed 1 weighs 200, a non-core taxed 12
        // only 13. Tax decides among provinces of the same kind.
        if (pProvince->IsCore(_tag))
            iWeight *= 100;
        // Strictly greater, so the province that stands first in the owned list wins a tie.
        if (iWeight > iBestWeight)
        {
            iBestWeight = iWeight;
            iBest = iId;
        }
    }
    if (iBest != 0)
        SetCapital(iBest, true);
}

// Long ownership turns a city into a core, and a long absence takes a foreign core away. Both
// spans are measured from province history entries and come from the defines in years. The flag
// chooses between a log line and a player message; the core is added or removed in either case.
void CCountry::UpdateCores(bool bCheckOnly)
{
    if (!Exists())
        return;
    const CDate today = GetGameDate();
    const CDefines* pDefines = GetDefines();
    const int iGainYears = pDefines->GetCountry(8).ToInt();
    const int iLossYears = pDefines->GetCountry(7).ToInt();
    const auto coreValues = [](const CProvince& province)
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_CHAN")));
        values.AddTail(CMessageValue("PROV", province.GetName()));
        return values;
    };

    // A copy of each list: the province reports the new or lost core back here.
    const std::vector<int> aiOwned = _aiOwnedProvinces;
    for (int iId : aiOwned)
    {
        CProvince* pProvince = FindProvince(iId);
        if (pProvince == nullptr || pProvince->IsCore(_tag) || !pProvince->IsCity())
            continue;
        CDate since = LatestEntryDate(*pProvince, _KEYWORD_OWNER_, _tag);
        if (since.GetYear() < 2)
            continue;
        since.AddYears(iGainYears);
        // The span must have passed completely: on the anniversary itself the test still fails,
        // and the core comes the day after.
        if (!(since < today))
            continue;
        if (bCheckOnly)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << _tag.GetText() << " has #" << iId
                << " specified as non-core but it has been owned for enough years already." << std::endl;
        else
            PostPlayerMessage("COREGAIN", coreValues(*pProvince), _tag, pProvince);
        pProvince->AddCore(_tag, true);
    }

    const std::vector<int> aiCores = _aiCores;
    for (int iId : aiCores)
    {
        CProvince* pProvince = FindProvince(iId);
        // Only cores under another owner can be lost.
        if (pProvince == nullptr || pProvince->GetOwnerTag().GetIndex() == _tag.GetIndex())
            continue;
        const CRelation* pRelation = GetRelation(pProvince->GetOwnerTag().GetIndex());
        // A war now, or a subject agreement with the owner, keeps the core however old the claim
        // is. No relation means neither holds.
        if (pRelation != nullptr && (pRelation->HasSubjectAgreement() || pRelation->IsAtWar()))
            continue;
        // Cores whose culture is in the group of the primary culture do not expire.
        if (pProvince->GetCulture()->GetGroup() == _pPrimaryCulture->GetGroup())
            continue;
        CDate owned = LatestEntryDate(*pProvince, _KEYWORD_OWNER_, _tag);
        CDate claimed = LatestEntryDate(*pProvince, _KEYWORD_ADD_CORE_, _tag);
        // The last war may be missing just like the two entries; the default date then stands in.
        // Moved on by the years to wait it still lies far in the past, so a missing event does not
        // hold the core.
        CDate fought = pRelation != nullptr ? pRelation->GetLastWar() : CDate();
        owned.AddYears(iLossYears);
        claimed.AddYears(iLossYears);
        fought.AddYears(iLossYears);
        // All three must have run out. With a span of 50 years, a claim from 1450 and a war in
        // 1480, the core lasts until after the same day in 1530.
        if (!(owned < today && claimed < today && fought < today))
            continue;
        if (bCheckOnly)
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << _tag.GetText() << " has #" << iId
                << " specified as core but has not been in a war nor owned it the last 25 years." << std::endl;
        else
            PostPlayerMessage("CORELOSS", coreValues(*pProvince), _tag, pProvince);
        pProvince->RemoveCore(_tag, true);
    }
}

void CCountry::AddOwnedProvince(int iProvince)
{
    AddId(_aiOwnedProvinces, iProvince);
    // The blockade stamp moves with the list of owned provinces, even when the id was already
    // there. The lists of controlled provinces and of cores do not move it.
    CProvince::MoveBlockadeStamp();
}

void CCountry::RemoveOwnedProvince(int iProvince)
{
    RemoveId(_aiOwnedProvinces, iProvince);
    CProvince::MoveBlockadeStamp();
}

void CCountry::AddControlledProvince(int iProvince)
{
    AddId(_aiControlledProvinces, iProvince);
}

void CCountry::RemoveControlledProvince(int iProvince)
{
    RemoveId(_aiControlledProvinces, iProvince);
}

void CCountry::AddCore(int iProvince)
{
    AddId(_aiCores, iProvince);
}

void CCountry::RemoveCore(int iProvince)
{
    RemoveId(_aiCores, iProvince);
}

void CCountry::AddProvinceGroup(CProvinceGroup* pGroup)
{
    if (std::find(_apProvinceGroups.begin(), _apProvinceGroups.end(), pGroup) == _apProvinceGroups.end())
        _apProvinceGroups.push_back(pGroup);
}

void CCountry::RemoveProvinceGroup(CProvinceGroup* pGroup)
{
    auto it = std::find(_apProvinceGroups.begin(), _apProvinceGroups.end(), pGroup);
    if (it != _apProvinceGroups.end())
        _apProvinceGroups.erase(it);
}

// ---- prestige and stability

void CCountry::AddPrestige(CFixedPoint fDelta)
{
    // Prestige stays between -1 and 1; what goes beyond a bound is lost, not saved up.
    _fPrestige = std::clamp(_fPrestige + fDelta, CFixedPoint(-1), CFixedPoint(1));
}

// Rank 1 is the best. It is one more than the number of existing countries with strictly higher
// prestige, so equals share a rank: two at the top are both 1 and the next is 3.
int CCountry::GetPrestigeRank() const
{
    const CCountryDatabase* pDatabase = PeekCountryDatabase();
    int iRank = 1;
    for (int i = 0; pDatabase != nullptr && i < pDatabase->GetCount(); ++i)
    {
        const CCountry* pOther = pDatabase->Get(i);
        if (pOther != nullptr && pOther != this && pOther->Exists() && pOther->_fPrestige > _fPrestige)
            ++iRank;
    }
    return iRank;
}

CString CCountry::GetPrestigeBackground() const
{
    // Strictly above each threshold, from the top; the lowest step is the narrower one.
    static const std::int32_t THRESHOLDS[] = {900, 700, 500, 300, 100, -100, -300, -500, -700, -800};
    int iStep = 1;
    for (int i = 0; i < 10; ++i)
    {
        if (_fPrestige.GetRaw() > THRESHOLDS[i])
        {
            // Position 0 gives step 11 and position 9 gives step 2; step 1 is left for raw values
            // of -800 or less. A raw 0 first passes at -100, position 5, and gets step 6.
            iStep = 11 - i;
            break;
        }
    }
    return GetMessageText(CString("bg_prestige_") + CString(iStep));
}

void CCountry::ChangeStability(CFixedPoint fDelta)
{
    const CFixedPoint fOld = _fStability;
    _fStability += fDelta;
    const CFixedPoint fBound(3);
    // Judged before the bound is applied, so a push past the end is silent: from 3, a rise of 1
    // makes 4, which is outside, and the player hears nothing.
    const bool bWithin = !(_fStability < -fBound) && !(_fStability > fBound);
    if (fDelta != CFixedPoint(0) && _fStability != fOld && bWithin && IsPlayerCountry())
    {
        const bool bDown = fDelta < CFixedPoint(0);
        PlayPlayerSound(bDown ? "stabilitydown" : "stabilityup");
        PostPlayerMessage(bDown ? "STABDROP" : "STABINCREASE", CList<CMessageValue>(), CCountryTag(), nullptr);
    }
    _fStability = std::clamp(_fStability, -fBound, fBound);
}

CFixedPoint CCountry::GetStabilityCost() const
{
    CFixedPoint fCost = GetModifier(_KEYWORD_STABILITY_COST_) * (CFixedPoint(1) + GetModifier(_KEYWORD_STABILITY_COST_MODIFIER_));
    // The higher step is tested first, since a stability of 2 also passes the test for 1. From 2
    // up the cost is tripled, from 1 up to below 2 it is doubled, and below 1 it stays plain.
    if (!(_fStability < CFixedPoint(2)))
        fCost = fCost * CFixedPoint(3);
    else if (!(_fStability < CFixedPoint(1)))
        fCost = fCost * CFixedPoint(2);
    return fCost;
}

void CCountry::AddStabilityInvestment(CFixedPoint fAmount)
{
    _fStabilityInvestment += fAmount;
    const CFixedPoint fCost = GetStabilityCost();
    // At most one step is bought per call, and the rest stays invested. With a cost of 100, an
    // investment of 130 raises stability by 1 and leaves 30.
    if (!(_fStabilityInvestment < fCost))
    {
        _fStabilityInvestment -= fCost;
        ChangeStability(CFixedPoint(1));
    }
}

bool CCountry::IsElector() const
{
    const CGameState* pState = PeekGameState();
    // Either source is enough: the country's own flag or the empire's list, which can be asked
    // only while a game state exists.
    return _bElector || (pState != nullptr && pState->GetEmpire().IsElector(_tag));
}

void CCountry::AddToElectors()
{
    // The empire keeps its electors and saves none itself: the country's key carries them.
    if (CGameState* pState = PeekGameState())
    {
        // Asked first so that the empire does not get the same tag twice.
        if (!pState->GetEmpire().IsElector(_tag))
            pState->GetEmpire().AddElector(_tag, false);
    }
    else
        _bElector = true;
}

// Hands units, discoveries, provinces, constructions, colonists, control and cores over to the new
// tag. The country object and its province lists stay; what changes is the tag that the other
// objects carry for it.
void CCountry::ChangeTag(const CCountryTag& newTag)
{
    const CCountryTag oldTag = _tag;
    const CDate today = GetGameDate();

    // The units and their subunits carry the new owner; their models are made again for it.
    for (CUnit* pUnit : _units)
    {
        pUnit->SetOwnerTag(newTag);
        pUnit->UpdateGraphics();
    }

    if (const CGameState* pState = PeekGameState())
    {
        // Province 0 is left out, the id that also stands for "no capital". The new tag learns
        // what the old one knew, and provinces it has already discovered are not touched.
        for (int iId = 1; iId < pState->GetProvinceCount(); ++iId)
        {
            CProvince* pProvince = pState->GetProvince(iId);
            if (pProvince != nullptr && pProvince->IsDiscoveredBy(oldTag) && !pProvince->IsDiscoveredBy(newTag))
                pProvince->Discover(newTag, today, false, false);
        }
    }

    // The walks go over this country's own lists (copies: the provinces may report back),
    // never over the map by tag: the other country of an exchange changes in the same step.
    // The province stays in this country's lists, so the setters leave the lists alone.
    const std::vector<int> aiOwned = _aiOwnedProvinces;
    for (auto it = aiOwned.rbegin(); it != aiOwned.rend(); ++it)
    {
        CProvince* pProvince = FindProvince(*it);
        if (pProvince == nullptr)
            continue;
        // The date of the old tag's latest owner entry is passed on, not today's. It is looked up
        // as an argument, so before the owner changes.
        pProvince->SetOwner(newTag, LatestEntryDate(*pProvince, _KEYWORD_OWNER_, oldTag), true, true);
        for (CConstruction* pConstruction : pProvince->GetConstructions())
            pConstruction->SetCountry(newTag);
    }
    // The colonists move to the new tag's list as they are handed over: walk a copy.
    const std::vector<CColonyConstruction*> apColonists = _apColonists;
    for (CColonyConstruction* pColonist : apColonists)
        pColonist->SetCountry(newTag);
    const std::vector<int> aiControlled = _aiControlledProvinces;
    for (auto it = aiControlled.rbegin(); it != aiControlled.rend(); ++it)
    {
        CProvince* pProvince = FindProvince(*it);
        // The controller is checked again here, so a province that no longer answers to the old
        // tag is not taken over.
        if (pProvince != nullptr && pProvince->GetControllerTag().GetIndex() == oldTag.GetIndex())
            pProvince->SetController(
                newTag, LatestEntryDate(*pProvince, _KEYWORD_CONTROLLER_, oldTag), true);
    }
    const std::vector<int> aiCores = _aiCores;
    for (auto it = aiCores.rbegin(); it != aiCores.rend(); ++it)
    {
        // A core the new tag holds already stays as it is.
        CProvince* pProvince = FindProvince(*it);
        if (pProvince != nullptr && !pProvince->IsCore(newTag))
            pProvince->AddCore(newTag, true);
    }
    // Set last, after the new tag has been passed to everything above.
    _tag = newTag;
}
