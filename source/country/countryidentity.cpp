// The country's identity: culture, religion, technology group, government, policies and
// ideas, its own history, its provinces and capital, its place among the electors, its title
// and the change of its tag.
#include "country/country.h"

#include "country/monarch.h"
#include "database/culture.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/policy.h"
#include "database/policysetting.h"
#include "database/realobject.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "database/technologytable.h"
#include "foundation/keywords.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagevalue.h"
#include "history/countryhistoryentries.h"
#include "history/provincehistoryentries.h"
#include "military/unit.h"
#include "province/province.h"

#include <algorithm>

namespace
{
    // The tag of a database object for a history entry; empty for the null object.
    template <typename T>
    CString HistoryTag(const T* pObject)
    {
        return IsReal(pObject) ? pObject->GetTag() : CString();
    }

    void AddId(std::vector<int>& aiList, int iProvince)
    {
        if (std::find(aiList.begin(), aiList.end(), iProvince) == aiList.end())
            aiList.push_back(iProvince);
    }

    void RemoveId(std::vector<int>& aiList, int iProvince)
    {
        auto it = std::find(aiList.begin(), aiList.end(), iProvince);
        if (it != aiList.end())
            aiList.erase(it);
    }

    bool SameTagText(CString sLeft, CString sRight)
    {
        sLeft.ToUpper();
        sRight.ToUpper();
        return sLeft == sRight;
    }

    // The tag an owner or controller entry names; empty for any other node.
    CString EntryTag(const CHistoryBlock& node)
    {
        if (const auto* pOwner = dynamic_cast<const CProvinceHistoryOwner*>(&node))
            return pOwner->GetTag();
        if (const auto* pController = dynamic_cast<const CProvinceHistoryController*>(&node))
            return pController->GetTag();
        return CString();
    }

    // The latest date of an entry of that kind (owner or controller) naming the tag, depth
    // first through the history; left as it is when none does.
    void FindLatestEntry(const CHistoryBlock& node, std::uint32_t iType, const CString& sTag, CDate& latest)
    {
        for (const CHistoryBlock* pChild : node.GetChildren())
        {
            if (pChild->HasChildren())
                FindLatestEntry(*pChild, iType, sTag, latest);
            else if (pChild->GetType() == iType && SameTagText(EntryTag(*pChild), sTag) && latest < pChild->GetDate())
                latest = pChild->GetDate();
        }
    }

    // The default date (year 1) when the province's history has no such entry.
    CDate LatestEntryDate(CProvince& province, std::uint32_t iType, const CCountryTag& tag)
    {
        CDate latest;
        if (province.HasHistory())
            FindLatestEntry(*province.GetHistory(), iType, tag.GetText(), latest);
        return latest;
    }
}

void CCountry::RecordTechnologyLevel(const CTechnologyTable& table, int iLevel)
{
    AddHistoryEntry(new CCountryHistoryLevel(_pHistoryTarget.get(), table.GetKeyword(), table.GetTag(), true, iLevel),
                    GetGameDate());
}

void CCountry::SetPrimaryCulture(CCulture* pCulture, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget.get(), _KEYWORD_PRIMARY_CULTURE_, HistoryTag(pCulture)),
                        GetGameDate());
    _pPrimaryCulture = pCulture;
}

void CCountry::AddAcceptedCulture(CCulture* pCulture, bool bHistory)
{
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
    if (bHistory)
        AddHistoryEntry(new CHistoryListEntry(_pHistoryTarget.get(), _KEYWORD_REMOVE_ACCEPTED_CULTURE_, _KEYWORD_ADD_ACCEPTED_CULTURE_,
                                                           HistoryTag(pCulture)),
                        GetGameDate());
    auto it = std::find(_apAcceptedCultures.begin(), _apAcceptedCultures.end(), pCulture);
    if (it != _apAcceptedCultures.end())
        _apAcceptedCultures.erase(it);
}

bool CCountry::HasAcceptedCulture(const CCulture* pCulture) const
{
    return std::find(_apAcceptedCultures.begin(), _apAcceptedCultures.end(), pCulture) != _apAcceptedCultures.end();
}

void CCountry::UpdateAcceptedCultures(bool)
{
    // The accepted cultures follow the cores once the culture rules exist.
}

void CCountry::SetReligion(CReligion* pReligion, bool bHistory)
{
    if (bHistory)
        AddHistoryEntry(new CHistoryTextEntry(_pHistoryTarget.get(), _KEYWORD_RELIGION_, HistoryTag(pReligion)), GetGameDate());
    _pReligion = pReligion;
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

int CCountry::GetPolicy(const CPolicy* pPolicy) const
{
    for (const CPolicySetting* pSetting : _apPolicySettings)
    {
        if (pSetting->GetPolicy() == pPolicy)
            return pSetting->GetValue();
    }
    return 0;
}

void CCountry::SetPolicy(const CPolicy* pPolicy, int iValue, bool bHistory)
{
    for (CPolicySetting* pSetting : _apPolicySettings)
    {
        if (pSetting->GetPolicy() != pPolicy)
            continue;
        pSetting->SetValue(iValue);
        if (bHistory)
            AddHistoryEntry(new CCountryHistoryLevel(_pHistoryTarget.get(), pPolicy->GetKeyword(), pPolicy->GetTag(),
                                                     false, pSetting->GetValue()),
                            GetGameDate());
    }
}

void CCountry::AddIdea(CIdea* pIdea, bool bHistory)
{
    if (!IsReal(pIdea) || std::find(_apIdeaSlots.begin(), _apIdeaSlots.end(), pIdea) != _apIdeaSlots.end())
        return;
    for (CIdea*& pSlot : _apIdeaSlots)
    {
        if (!IsReal(pSlot))
        {
            // The slot was empty: there is no idea whose removal to file.
            pSlot = pIdea;
            if (bHistory)
                AddHistoryEntry(new CHistoryPresenceEntry(_pHistoryTarget.get(), pIdea->GetKeyword(), pIdea->GetTag(), true),
                                GetGameDate());
            return;
        }
    }
}

void CCountry::RemoveIdea(const CIdea* pIdea)
{
    // An empty slot holds the null idea: it is never removed.
    if (!IsReal(pIdea))
        return;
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

void CCountry::AddHistoryEntry(CTargetHistory* pEntry, const CDate& date)
{
    if (pEntry == nullptr)
        return;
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
    if (pState != nullptr && pState->GetProvinceCount() > 0 && iProvince >= pState->GetProvinceCount())
        iProvince = 0;
    _iCapital = iProvince;
}

CProvince* CCountry::GetCapitalProvince() const
{
    return FindProvince(_iCapital);
}

void CCountry::AddOwnedProvince(int iProvince)
{
    if (std::find(_aiOwnedProvinces.begin(), _aiOwnedProvinces.end(), iProvince) == _aiOwnedProvinces.end())
        _aiOwnedProvinces.push_back(iProvince);
}

void CCountry::RemoveOwnedProvince(int iProvince)
{
    auto it = std::find(_aiOwnedProvinces.begin(), _aiOwnedProvinces.end(), iProvince);
    if (it != _aiOwnedProvinces.end())
        _aiOwnedProvinces.erase(it);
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

bool CCountry::IsElector() const
{
    const CGameState* pState = PeekGameState();
    return _bElector || (pState != nullptr && pState->GetEmpire().IsElector(_tag));
}

void CCountry::AddToElectors()
{
    // The empire keeps its electors and saves none itself: the country's key carries them.
    if (CGameState* pState = PeekGameState())
    {
        if (!pState->GetEmpire().IsElector(_tag))
            pState->GetEmpire().AddElector(_tag, false);
    }
    else
        _bElector = true;
}

CList<CMessageValue> CCountry::GetTitleText() const
{
    // Message values carry text keys: the ruler's name, the government's ruler title, the
    // country's tag (its name key).
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("MONARCHNAME", _pRuler != nullptr ? _pRuler->GetName() : CString()));
    values.AddTail(CMessageValue("MONARCHTITLE", IsReal(_pGovernment) ? _pGovernment->GetTag() + "_ruler" : CString()));
    values.AddTail(CMessageValue("COUNTRY", _tag.GetText()));
    return values;
}

void CCountry::ChangeTag(const CCountryTag& newTag)
{
    const CCountryTag oldTag = _tag;
    const CDate today = GetGameDate();

    // The map models, their animations and the battles and sieges they show come with the
    // map; the unit and its subunits carry the owner.
    for (CUnit* pUnit : _units)
    {
        pUnit->SetOwnerTag(newTag);
        pUnit->UpdateGraphics();
    }

    if (const CGameState* pState = PeekGameState())
    {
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
        pProvince->SetOwner(newTag, LatestEntryDate(*pProvince, _KEYWORD_OWNER_, oldTag), true, true);
        // Constructions and colonists under way carry no country yet.
    }
    const std::vector<int> aiControlled = _aiControlledProvinces;
    for (auto it = aiControlled.rbegin(); it != aiControlled.rend(); ++it)
    {
        CProvince* pProvince = FindProvince(*it);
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
    _tag = newTag;
}
