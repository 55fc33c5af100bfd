/*
 * Sorts the advisors waiting for hire by the technology group of whoever owns their province, and
 * tops the supply up month by month. The vector of groups is the shared state and is indexed by
 * technology group id, so operations that add an advisor or fetch a group call MatchGroups first.
 * MonthlyUpdate starts with Regroup, takes out the dead, counts waiting and hired advisors
 * together and calls AddNewAdvisor for each gap. That step picks a province, generates the
 * advisor, hands him to the province's history and announces him to the player.
 */
#include "country/advisorpool.h"

#include "country/advisor.h"
#include "country/advisorpoolgroup.h"
#include "country/country.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/countrydatabase.h"
#include "database/countrytag.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "foundation/id.h"
#include "foundation/list.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "foundation/token.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "history/provincehistoryentries.h"
#include "province/province.h"

#include <algorithm>
#include <ostream>

namespace
{
    // Caller id of the location draw in PickLocation, kept apart from ids 1 and 2, which the
    // advisor's own death and generation draws use.
    const int RANDOM_ADVISOR_LOCATION = 3;
    // Every group has room for three advisors, and three more per country of the group.
    const int ADVISORS_PER_GROUP = 3;
    // A group with 4 existing countries is filled up to 3 + 4 x 3 = 15 advisors.
    const int ADVISORS_PER_COUNTRY = 3;

    // Not the placeholder tag either: it names no country.
    CCountry* FindCountry(const CCountryTag& tag)
    {
        return tag.NamesCountry() ? PeekCountry(tag) : nullptr;
    }

    // 0 for the null group and for a country without a group.
    int GroupIdOf(const CCountry* pCountry)
    {
        const CTechnologyGroup* pGroup = pCountry != nullptr ? pCountry->GetTechnologyGroup() : nullptr;
        // The id doubles as the index into the pool's groups, so a result of 0 sends the advisor
        // to the group that is never refilled.
        return pGroup != nullptr ? pGroup->GetId() : 0;
    }

    // Looks the message type up by its name and dispatches one message about the province; the
    // same country fills both country arguments.
    void Post(const char* pType, const CList<CMessageValue>& values, const CCountryTag& country, CProvince& province)
    {
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find(pType), values, country, &province, country, CString(), NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }
}

CAdvisorPool::CAdvisorPool()
{
    MatchGroups();
}

CAdvisorPool::~CAdvisorPool() = default;

void CAdvisorPool::MatchGroups()
{
    // At least one group is kept even while the database is empty, so index 0 can be used without
    // a check after this call.
    const std::size_t iCount = static_cast<std::size_t>(std::max(GetTechnologyDatabase()->GetGroupCount(), 1));
    while (_apGroups.size() < iCount)
        _apGroups.push_back(std::make_unique<CAdvisorPoolGroup>());
    // After the loop the vector is never shorter than iCount, so this only cuts surplus groups and
    // cannot add null pointers. The cut groups are destroyed, but their advisors live on, since a
    // group merely points to them.
    _apGroups.resize(iCount);
}

CString CAdvisorPool::GetGroupTag(int iIndex) const
{
    CTechnologyDatabase* pDatabase = GetTechnologyDatabase();
    // The fallback serves index 0 while the database holds no groups: WriteMembers still writes
    // one block then, and it needs a tag.
    if (iIndex < pDatabase->GetGroupCount())
        return pDatabase->GetGroup(iIndex)->GetTag();
    return GetNullTechnologyGroup()->GetTag();
}

void CAdvisorPool::WriteMembers(CPersistentWriter& writer) const
{
    // Written as the database has the groups, also before a use has matched them.
    static const CAdvisorPoolGroup s_empty;
    // Being const, this cannot call MatchGroups, so it counts as MatchGroups does and writes the
    // shared empty group for an index the vector does not reach yet.
    const int iCount = std::max(GetTechnologyDatabase()->GetGroupCount(), 1);
    for (int i = 0; i < iCount; ++i)
    {
        const std::size_t iIndex = static_cast<std::size_t>(i);
        writer.WriteNamedObject(GetGroupTag(i), iIndex < _apGroups.size() ? *_apGroups[iIndex] : s_empty);
    }
}

void CAdvisorPool::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    MatchGroups();
    // Blocks are matched by tag and not by position, so a save still loads into the right groups
    // when the database orders them differently.
    const CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(reader.GetKey().GetText());
    CAdvisorPoolGroup* pPoolGroup = pGroup != nullptr ? GetGroup(pGroup->GetId()) : nullptr;
    if (pPoolGroup != nullptr)
        reader.ReadObject(*pPoolGroup);
    else
        reader.SkipValue();
}

int CAdvisorPool::FindGroupIndex(const CAdvisor& advisor) const
{
    const CGameState* pState = PeekGameState();
    const int iProvince = advisor.GetLocation();
    // Location 0 is what a default advisor carries, so it counts as no province and leads to group
    // 0, like a number past the last province.
    if (pState == nullptr || iProvince <= 0 || iProvince >= pState->GetProvinceCount())
        return 0;
    const CProvince* pProvince = pState->GetProvince(iProvince);
    const int iGroup = pProvince != nullptr ? GroupIdOf(FindCountry(pProvince->GetOwnerTag())) : 0;
    // An id beyond the vector falls back to 0, so callers may index with the result unchecked as
    // long as MatchGroups has run.
    return iGroup > 0 && static_cast<std::size_t>(iGroup) < _apGroups.size() ? iGroup : 0;
}

void CAdvisorPool::AddAdvisor(CAdvisor* pAdvisor)
{
    if (pAdvisor == nullptr)
        return;
    // Must come before FindGroupIndex, which checks against the vector's present size: with too
    // few groups, an advisor of a real group would land in group 0.
    MatchGroups();
    _apGroups[static_cast<std::size_t>(FindGroupIndex(*pAdvisor))]->AddAdvisor(pAdvisor);
}

void CAdvisorPool::InsertAdvisorByDate(CAdvisor* pAdvisor)
{
    if (pAdvisor == nullptr)
        return;
    MatchGroups();
    _apGroups[static_cast<std::size_t>(FindGroupIndex(*pAdvisor))]->InsertByDate(pAdvisor);
}

void CAdvisorPool::RemoveAdvisor(CAdvisor* pAdvisor)
{
    // Searches every group instead of asking FindGroupIndex, because the province may have changed
    // owner since he was added and he would then be sought in the wrong group.
    for (const std::unique_ptr<CAdvisorPoolGroup>& pGroup : _apGroups)
        pGroup->RemoveAdvisor(pAdvisor);
}

bool CAdvisorPool::IsInPool(const CAdvisor* pAdvisor) const
{
    for (const std::unique_ptr<CAdvisorPoolGroup>& pGroup : _apGroups)
    {
        if (pGroup->HoldsAdvisor(pAdvisor))
            return true;
    }
    return false;
}

void CAdvisorPool::Clear()
{
    for (const std::unique_ptr<CAdvisorPoolGroup>& pGroup : _apGroups)
        pGroup->Clear();
    MatchGroups();
}

CAdvisorPoolGroup* CAdvisorPool::GetGroup(int iIndex)
{
    MatchGroups();
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= _apGroups.size())
        return nullptr;
    return _apGroups[static_cast<std::size_t>(iIndex)].get();
}

CAdvisorPoolGroup* CAdvisorPool::GetGroupFor(const CCountryTag& country)
{
    CAdvisorPoolGroup* pGroup = GetGroup(GroupIdOf(FindCountry(country)));
    // Group 0 always exists once GetGroup has matched the groups, so callers get a usable group
    // for every tag.
    return pGroup != nullptr ? pGroup : GetGroup(0);
}

int CAdvisorPool::GetGroupCount()
{
    MatchGroups();
    return static_cast<int>(_apGroups.size());
}

void CAdvisorPool::Regroup()
{
    MatchGroups();
    // Only group 0 is looked through: an advisor already in a real group stays there even if his
    // province passes to an owner of another group.
    CList<CAdvisor*>& waiting = _apGroups[0]->GetAdvisors();
    waiting.Walk([this](CList<CAdvisor*>::CNode* pNode) {
        CAdvisor* pAdvisor = pNode->GetValue();
        const int iGroup = FindGroupIndex(*pAdvisor);
        if (iGroup == 0)
            return;
        // Removal marks his node in the list being walked, and the new node goes into another
        // group's list, so the walk neither breaks nor meets him again.
        RemoveAdvisor(pAdvisor);
        _apGroups[static_cast<std::size_t>(iGroup)]->AddAdvisor(pAdvisor);
    });
}

void CAdvisorPool::Expire()
{
    MatchGroups();
    const int iLimit = GetDefines()->GetCountry(1).ToInt();
    const CDate today = GetGameDate();
    for (const std::unique_ptr<CAdvisorPoolGroup>& pGroup : _apGroups)
    {
        pGroup->GetAdvisors().Walk([this, iLimit, &today](CList<CAdvisor*>::CNode* pNode) {
            CAdvisor* pAdvisor = pNode->GetValue();
            // Only the years are compared: with a limit of 20, an advisor dated December 1450
            // leaves on any day of 1470. The death date must lie before today, so one whose death
            // date is today stays.
            if (today.GetYear() - pAdvisor->GetDate().GetYear() >= iLimit || pAdvisor->GetDeathDate() < today)
                RemoveAdvisor(pAdvisor);
        });
    }
    // Comes after the removals, so that only advisors who stay are moved to their real groups.
    Regroup();
}

CProvince* CAdvisorPool::PickLocation(int iGroup) const
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr)
        return nullptr;
    std::vector<CProvince*> apCandidates;
    for (int i = 0; i < pState->GetProvinceCount(); ++i)
    {
        CProvince* pProvince = pState->GetProvince(i);
        if (pProvince == nullptr || !pProvince->GetOwnerTag().NamesCountry())
            continue;
        const CCountry* pOwner = FindCountry(pProvince->GetOwnerTag());
        // The null check matters for group 0: GroupIdOf gives 0 for a missing country, which would
        // otherwise pass as a match.
        if (pOwner == nullptr || GroupIdOf(pOwner) != iGroup)
            continue;
        // Once, and once more per whole unit of base tax.
        const int iEntries = 1 + std::max(pProvince->GetBaseTax().ToInt(), 0);
        // A province of base tax 4 gets 5 entries and one of base tax 0 gets 1, so the first is
        // picked about five times in six. A negative base tax counts as 0 and still leaves one
        // entry.
        apCandidates.insert(apCandidates.end(), static_cast<std::size_t>(iEntries), pProvince);
    }
    if (apCandidates.empty())
        return nullptr;
    const int iDraw = GetRandom(RANDOM_ADVISOR_LOCATION);
    // The candidates stand in province order, so the same draw gives the same province on every
    // machine. With 6 entries, a draw of 13 takes index 1.
    return apCandidates[static_cast<std::size_t>(iDraw) % apCandidates.size()];
}

// Keeps a strict order, because deaths and arrivals both draw random numbers: groups by index,
// advisors in list order, and all deaths before the first arrival.
void CAdvisorPool::MonthlyUpdate()
{
    Regroup();
    const std::size_t iGroups = _apGroups.size();
    std::vector<int> aiHave(iGroups, 0);
    std::vector<int> aiWant(iGroups, ADVISORS_PER_GROUP);
    std::vector<int> aiCountries(iGroups, 0);
    const CDate today = GetGameDate();
    for (std::size_t g = 0; g < iGroups; ++g)
    {
        CList<CAdvisor*>& waiting = _apGroups[g]->GetAdvisors();
        waiting.Walk([&waiting, &today](CList<CAdvisor*>::CNode* pNode) {
            CAdvisor* pAdvisor = pNode->GetValue();
            if (!pAdvisor->ShouldDie(today))
                return;
            // He is only taken off the list, not deleted, since his history entry owns him. He
            // serves no country, so OnDeath gets a default tag.
            waiting.Remove(pNode);
            pAdvisor->OnDeath(CCountryTag());
        });
        // Counted after the walk, so this month's dead leave gaps that are filled below.
        aiHave[g] += _apGroups[g]->GetAdvisorCount();
    }
    const CGameState& state = GetGameState();
    for (int i = 0; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        if (pCountry == nullptr || !pCountry->Exists())
            continue;
        const std::size_t g = static_cast<std::size_t>(GroupIdOf(pCountry));
        if (g >= iGroups)
            continue;
        // Hired advisors count towards the target too. With 2 countries the group wants 3 + 2 x 3
        // = 9; 4 waiting and 3 hired make 7, so 2 new ones come.
        aiHave[g] += static_cast<int>(pCountry->GetAdvisors().size());
        aiWant[g] += ADVISORS_PER_COUNTRY;
        ++aiCountries[g];
    }
    // The counts stay as they are while the new advisors come; group 0 never gets any. A group
    // whose countries are all gone has no province to place one in: the course of the game, not
    // an error (there is nothing to draw from either).
    for (std::size_t g = 1; g < iGroups; ++g)
    {
        if (aiCountries[g] == 0)
            continue;
        // A group above its target gets none and loses none. The loop runs on the counts taken
        // earlier, so it ends even when AddNewAdvisor makes no advisor.
        for (int i = aiHave[g]; i < aiWant[g]; ++i)
            AddNewAdvisor(static_cast<int>(g));
    }
}

void CAdvisorPool::AddNewAdvisor(int iGroup)
{
    // Without a real advisor type there is no advisor to make, and nothing is drawn.
    if (GetAdvisorTypeDatabase()->GetCount() <= 1)
        return;
    CProvince* pProvince = PickLocation(iGroup);
    if (pProvince == nullptr)
    {
        // MonthlyUpdate skips groups without existing countries, so this is reached when the
        // group's countries exist but own no province to choose from.
        CLogStream("advisorpool", __LINE__, _LOG_ERROR_)
            << "Unable to find location for new advisor in " << GetTechnologyDatabase()->GetGroup(iGroup)->GetName()
            << std::endl;
        return;
    }
    CAdvisor* pAdvisor = new CAdvisor;
    if (!pAdvisor->Generate(*pProvince))
    {
        // Nothing owns or points to him yet, so he has to be deleted here; once the history entry
        // below holds him, this function must not delete him.
        delete pAdvisor;
        return;
    }
    // Needs the type and skill that Generate has just set, and must precede AnnounceArrival, which
    // may show the effect text of these modifiers.
    pAdvisor->UpdateModifiers();
    pAdvisor->AssignNewId();
    _apGroups[static_cast<std::size_t>(iGroup)]->AddAdvisor(pAdvisor);
    // The province's history owns him from here on.
    pProvince->AddHistoryEntry(new CProvinceHistoryAdvisor(pProvince->GetHistoryTarget(), pAdvisor), GetGameDate());
    AnnounceArrival(*pAdvisor, *pProvince, iGroup);
}

// Sends at most one message: the full one if the player owns the province, a shorter one if he
// only shares the technology group, otherwise none.
void CAdvisorPool::AnnounceArrival(const CAdvisor& advisor, CProvince& province, int iGroup) const
{
    const CCountryTag player = GetGameState().GetPlayerTag();
    const CCountryTag owner = province.GetOwnerTag();
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("ADVISORNAME", advisor.GetName()));
    values.AddTail(CMessageValue("PROV", province.GetName()));
    if (owner.GetIndex() == player.GetIndex())
    {
        // Skill, type and effects are added only for the owner; a player who merely shares the
        // group is told the name and the province.
        values.AddTail(CMessageValue("LVL", CString(advisor.GetSkill())));
        values.AddTail(CMessageValue("TYPE", advisor.GetType()->GetName()));
        values.AddTail(CMessageValue("STAT", advisor.GetModifiers().GetEffectText()));
        Post("ADVISOR_ARRIVED_PROV", values, owner, province);
        return;
    }
    // The owner's group is the one the advisor came for.
    if (player.NamesCountry() && GroupIdOf(FindCountry(player)) == iGroup)
        Post("ADVISOR_ARRIVED_TECH", values, player, province);
}
