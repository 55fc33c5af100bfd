// The country's rulers, leaders and advisors.
#include "country/country.h"

#include "command/leadertemplatecommand.h"
#include "country/advisor.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "database/countrydatabase.h"
#include "database/idea.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gamestate.h"
#include "history/countryhistory.h"
#include "history/countryhistoryentries.h"

#include <algorithm>

namespace
{
    const int RANDOM_NAMES = 14;
    // The limit is passed only at a difference of 26 calendar years, since RemoveOldLeaders tests
    // for more than this.
    const int SERVICE_YEARS = 25;
}

// The null monarch stands in while no ruler is set, which is why the methods below use the result
// without testing it for null.
CMonarch* CCountry::GetMonarch() const
{
    return _pRuler != nullptr ? _pRuler : GetNullMonarch();
}

// The outgoing ruler is not added to the previous ones here; that takes a separate call to
// AddPreviousMonarch. Passing null installs the null monarch, and with bHistory set that change is
// recorded too.
void CCountry::SetMonarch(CMonarch* pMonarch, bool bHistory)
{
    if (pMonarch == nullptr)
        pMonarch = GetNullMonarch();
    _rulerSince = CDate();
    _pRuler = pMonarch;
    if (bHistory)
        AddHistoryEntry(new CCountryHistoryMonarch(GetHistoryTarget(), pMonarch, pMonarch->IsValid()), GetGameDate());
}

// Keeps the order of addition and skips a monarch already listed, so repeated calls don't create
// doubles.
void CCountry::AddPreviousMonarch(CMonarch* pMonarch)
{
    if (pMonarch != nullptr && std::find(_apPreviousRulers.begin(), _apPreviousRulers.end(), pMonarch) == _apPreviousRulers.end())
        _apPreviousRulers.push_back(pMonarch);
}

// Turns the loaded ids into pointers, so the monarchs must already be registered. An id that finds
// nothing, another kind of object or an invalid monarch is dropped. The id list is emptied, so a
// second call adds nothing.
void CCountry::TakeLoadedPreviousMonarchs()
{
    for (const CId& id : _aLoadedPreviousRulers)
    {
        CMonarch* pMonarch = dynamic_cast<CMonarch*>(FindIdObject(id));
        if (pMonarch != nullptr && pMonarch->IsValid())
            AddPreviousMonarch(pMonarch);
    }
    _aLoadedPreviousRulers.clear();
}

void CCountry::RemoveLastPreviousMonarch()
{
    if (!_apPreviousRulers.empty())
        _apPreviousRulers.pop_back();
}

// Previous rulers come first in order of addition and the current one last. The list is never
// empty, because the null monarch fills the last place when there is no ruler.
std::vector<CMonarch*> CCountry::GetAllMonarchs() const
{
    std::vector<CMonarch*> apAll = _apPreviousRulers;
    apAll.push_back(GetMonarch());
    return apAll;
}

// Searches the history tree depth first. A monarch's entry is dated by the block that contains it,
// so the parent's date is returned. The default date means not found.
CDate CCountry::FindMonarchStartDate(const CId& id, const CHistoryBlock* pNode)
{
    if (pNode == nullptr)
        return CDate();
    for (const CHistoryBlock* pChild : pNode->GetChildren())
    {
        if (pChild->GetType() == _KEYWORD_MONARCH_)
        {
            const CCountryHistoryMonarch* pEntry = dynamic_cast<const CCountryHistoryMonarch*>(pChild);
            if (pEntry != nullptr && pEntry->GetMonarch() != nullptr && pEntry->GetMonarch()->GetId() == id)
                return pNode->GetDate();
            continue;
        }
        const CDate found = FindMonarchStartDate(id, pChild);
        // Only a year above 1 counts as a hit from a deeper block, which tells it from the default
        // date.
        if (found.GetYear() > 1)
            return found;
    }
    return CDate();
}

int CCountry::CountLeaders(int iType) const
{
    return static_cast<int>(std::count_if(_apLeaders.begin(), _apLeaders.end(),
                                          [iType](const CLeader* pLeader) { return pLeader->GetType() == iType; }));
}

// The activation date is the one given, but the history entry is filed under the current game
// date, so the two can differ.
void CCountry::AddLeader(CLeader* pLeader, const CDate& date, bool bHistory)
{
    if (pLeader == nullptr)
        return;
    pLeader->SetActivationDate(date);
    _apLeaders.push_back(pLeader);
    if (bHistory)
    {
        // The ruler's own leader record stays his.
        const bool bOwned = pLeader != GetMonarch()->GetLeader();
        AddHistoryEntry(new CCountryHistoryLeader(GetHistoryTarget(), pLeader, bOwned), GetGameDate());
    }
}

void CCountry::RemoveLeader(CLeader* pLeader)
{
    auto it = std::find(_apLeaders.begin(), _apLeaders.end(), pLeader);
    if (it != _apLeaders.end())
        _apLeaders.erase(it);
}

// Drops leaders from the list without deleting them. Death removes even the ruler's own leader
// record, which long service does not.
void CCountry::RemoveOldLeaders(const CDate& date)
{
    const CLeader* pRulersOwn = GetMonarch()->GetLeader();
    auto isGone = [&date, pRulersOwn](const CLeader* pLeader)
    {
        // Only the years are compared: a leader activated in December 1500 goes once the year is
        // 1526, whatever the month.
        const bool bOld = date.GetYear() - pLeader->GetActivationDate().GetYear() > SERVICE_YEARS && pLeader != pRulersOwn;
        const bool bDead = date > pLeader->GetDeathDate();
        return bOld || bDead;
    };
    _apLeaders.erase(std::remove_if(_apLeaders.begin(), _apLeaders.end(), isGone), _apLeaders.end());
}

bool CCountry::CanRulerLead() const
{
    const CMonarch* pRuler = GetMonarch();
    return pRuler->IsValid() && !pRuler->IsLeader() && !pRuler->IsFemale() && !pRuler->IsRegent() && !IsJuniorPartner();
}

// The result is the envoy kind that CanRecruitLeader looks up, so explorers and other leaders draw
// on different envoys.
int CCountry::GetLeaderEnvoyKind(int iType) { return IsExplorerType(iType) ? 0 : 4; }

// Only posts a command and changes nothing in the country itself. Neither envoys nor money are
// tested here; CanRecruitLeader answers that.
void CCountry::RequestLeader(int iType) const
{
    GetGameState().PostToScreenSession(new CCreateLeaderCommand(_tag, iType));
}

void CCountry::RequestRulerAsLeader() const
{
    GetGameState().PostToScreenSession(new CConvertKingCommand(_tag));
}

bool CCountry::CanRecruitLeader(int iType) const
{
    if (IsExplorerType(iType) &&
        std::none_of(_apIdeaSlots.begin(), _apIdeaSlots.end(),
                     [](const CIdea* pIdea) { return pIdea != nullptr && pIdea->IsValid() && pIdea->MayExplore(); }))
        return false;
    // A fraction of an envoy is not enough: at least one whole one must be there.
    if (GetEnvoys(GetLeaderEnvoyKind(iType)) < CFixedPoint(1))
        return false;
    // A treasury exactly equal to the cost is enough.
    return !(GetLeaderCost(iType, _tag) > _fTreasury);
}

// The country's present number of leaders of this type goes into the cost, along with its direct
// tax income and inflation. A country that can't be found yields 0.
CFixedPoint GetLeaderCost(int iType, const CCountryTag& country)
{
    const CCountry* pCountry = PeekCountry(country);
    if (pCountry == nullptr)
        return CFixedPoint(0);
    return GetLeaderCost(pCountry->GetDirectTaxIncome(), pCountry->GetInflation(), pCountry->CountLeaders(iType));
}

CString CCountry::GenerateLeaderName(bool bAllowUsed) const
{
    const int iCount = _rulerNames.GetCount();
    if (iCount == 0)
        return CString();
    bool bUnusedExists = false;
    for (int i = 0; i < iCount; ++i)
        bUnusedExists = bUnusedExists || !_rulerNames.GetEntry(i)._bMarked;
    // A list of used names only would be drawn from for ever: its first draw is taken. With
    // an unused name in the list the draws go on until one comes (the cap only guards the
    // loop).
    const CWeightedNameList::SEntry* pEntry = nullptr;
    for (int iTry = 0; iTry < 10000; ++iTry)
    {
        pEntry = _rulerNames.PickUniform(GetRandom(RANDOM_NAMES));
        if (bAllowUsed || !bUnusedExists || !pEntry->_bMarked)
            break;
    }
    CString sName;
    for (const CString& sWord : pEntry->_sName.Split(' '))
    {
        // Words starting with # are left out and each kept word gets a trailing space, which
        // separates it from the leader name added below. "Karl #3" with the leader name "Horn"
        // becomes "Karl Horn".
        if (sWord.Length() > 0 && sWord.GetAt(0) != '#')
            sName += sWord + " ";
    }
    if (!_apLeaderNames.empty())
        sName += *_apLeaderNames[static_cast<std::size_t>(GetRandom(RANDOM_NAMES)) % _apLeaderNames.size()];
    return sName;
}

void CCountry::AddAdvisor(CAdvisor* pAdvisor)
{
    if (pAdvisor == nullptr)
        return;
    _apAdvisors.push_back(pAdvisor);
    UpdateModifiers();
    UpdateMaxManpower();
}

// The modifiers and the manpower limit are worked out again even if the advisor was not in the
// list.
void CCountry::RemoveAdvisor(CAdvisor* pAdvisor)
{
    auto it = std::find(_apAdvisors.begin(), _apAdvisors.end(), pAdvisor);
    if (it != _apAdvisors.end())
        _apAdvisors.erase(it);
    UpdateModifiers();
    UpdateMaxManpower();
}

// Swaps in one go, so the modifiers are worked out once instead of twice. A null pNew just removes
// pOld, and pNew joins at the end of the list even if pOld is not found.
void CCountry::ReplaceAdvisor(CAdvisor* pOld, CAdvisor* pNew)
{
    auto it = std::find(_apAdvisors.begin(), _apAdvisors.end(), pOld);
    if (it != _apAdvisors.end())
        _apAdvisors.erase(it);
    if (pNew != nullptr)
        _apAdvisors.push_back(pNew);
    UpdateModifiers();
    UpdateMaxManpower();
}
