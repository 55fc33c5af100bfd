/*
 * Holds the state that a country's history acts on, in plain lists and maps. Callers that know a
 * value only by its keyword come through GetText, SetText, GetInteger, SetInteger and the list
 * methods, which pass on to the named getters and setters; the country's own entries call those
 * directly. Lists of tags are kept free of duplicates, while the list of leaders is not checked
 * for them. Persons are held as bare pointers and not deleted here, so their owners must outlive
 * their use. CEmpireHistoryTarget keeps the electors in the same way.
 */
#include "history/countryhistorytarget.h"

#include <algorithm>

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "history/historyperson.h"
#include "history/historyworld.h"

namespace
{
// Needs only ==, so it serves both tags and person pointers; pointers are compared by address, not
// by content. A value added twice is there once, and a single RemoveOne then takes it away
// completely.
template <typename T>
void AddOnce(std::vector<T>& aValues, const T& value)
{
    if (std::find(aValues.begin(), aValues.end(), value) == aValues.end())
        aValues.push_back(value);
}

template <typename T>
void RemoveOne(std::vector<T>& aValues, const T& value)
{
    auto it = std::find(aValues.begin(), aValues.end(), value);
    if (it != aValues.end())
        aValues.erase(it);
}

template <typename T>
bool Contains(const std::vector<T>& aValues, const T& value)
{
    return std::find(aValues.begin(), aValues.end(), value) != aValues.end();
}

// Each tag is followed by a blank, the last one too: tags A and B give "A B ", and an empty list
// gives an empty text.
CString Joined(const std::vector<CString>& aTags)
{
    CString sText;
    for (const CString& sTag : aTags)
        sText += sTag + " ";
    return sText;
}

}

CCountryHistoryTarget::CCountryHistoryTarget(const CString& sTag) : _sTag(sTag) {}
CCountryHistoryTarget::~CCountryHistoryTarget() = default;

CString CCountryHistoryTarget::GetText(std::uint32_t iKey) const
{
    switch (iKey)
    {
    case _KEYWORD_PRIMARY_CULTURE_: return GetPrimaryCulture();
    case _KEYWORD_RELIGION_: return GetReligion();
    case _KEYWORD_GOVERNMENT_: return GetGovernment();
    case _KEYWORD_TECHNOLOGY_GROUP_: return GetTechnologyGroup();
    default: return CHistoryTarget::GetText(iKey);
    }
}

void CCountryHistoryTarget::SetText(std::uint32_t iKey, const CString& sValue)
{
    switch (iKey)
    {
    case _KEYWORD_PRIMARY_CULTURE_: SetPrimaryCulture(sValue); break;
    case _KEYWORD_RELIGION_: SetReligion(sValue); break;
    case _KEYWORD_GOVERNMENT_: SetGovernment(sValue); break;
    case _KEYWORD_TECHNOLOGY_GROUP_: SetTechnologyGroup(sValue); break;
    default: CHistoryTarget::SetText(iKey, sValue); break;
    }
}

int CCountryHistoryTarget::GetInteger(std::uint32_t iKey) const
{
    return iKey == _KEYWORD_CAPITAL_ ? GetCapital() : CHistoryTarget::GetInteger(iKey);
}

void CCountryHistoryTarget::SetInteger(std::uint32_t iKey, int iValue)
{
    if (iKey == _KEYWORD_CAPITAL_)
        SetCapital(iValue);
}

void CCountryHistoryTarget::AddToList(std::uint32_t iList, const CString& sName)
{
    // iList is the keyword that adds to a list, even when an entry removes from it, so the
    // removing keywords need no case here or in RemoveFromList.
    if (iList == _KEYWORD_ADD_ACCEPTED_CULTURE_)
        AddAcceptedCulture(sName);
    else if (iList == _KEYWORD_SET_COUNTRY_FLAG_)
        SetFlag(sName);
}

void CCountryHistoryTarget::RemoveFromList(std::uint32_t iList, const CString& sName)
{
    if (iList == _KEYWORD_ADD_ACCEPTED_CULTURE_)
        RemoveAcceptedCulture(sName);
    else if (iList == _KEYWORD_SET_COUNTRY_FLAG_)
        ClearFlag(sName);
}

bool CCountryHistoryTarget::HasThing(const CString& sTag) const
{
    return HasIdea(sTag);
}

void CCountryHistoryTarget::AddThing(const CString& sTag)
{
    AdoptIdea(sTag);
}

void CCountryHistoryTarget::RemoveThing(const CString& sTag)
{
    DropIdea(sTag);
}

void CCountryHistoryTarget::AddAcceptedCulture(const CString& sTag) { AddOnce(_aAcceptedCultures, sTag); }
void CCountryHistoryTarget::RemoveAcceptedCulture(const CString& sTag) { RemoveOne(_aAcceptedCultures, sTag); }
bool CCountryHistoryTarget::HasAcceptedCulture(const CString& sTag) const { return Contains(_aAcceptedCultures, sTag); }

int CCountryHistoryTarget::GetPolicy(const CString& sPolicy) const
{
    // A slider never set reads 0, and find adds nothing to the map, as operator[] would. Undoing
    // the first change of a slider therefore sets it to 0.
    auto it = _mPolicies.find(sPolicy);
    return it != _mPolicies.end() ? it->second : 0;
}

int CCountryHistoryTarget::GetTechnologyLevel(const CString& sTable) const
{
    auto it = _mTechnology.find(sTable);
    return it != _mTechnology.end() ? it->second : 0;
}

bool CCountryHistoryTarget::HasIdea(const CString& sIdea) const { return Contains(_aIdeas, sIdea); }
void CCountryHistoryTarget::AdoptIdea(const CString& sIdea) { AddOnce(_aIdeas, sIdea); }
void CCountryHistoryTarget::DropIdea(const CString& sIdea) { RemoveOne(_aIdeas, sIdea); }

CIdObject* CCountryHistoryTarget::ReadPerson(CPersistentReader& reader, bool)
{
    // The caller takes the new person over; CCountryHistory hands it to an entry that deletes it.
    // The flag for ruler or leader is unused, as one class serves for both.
    CHistoryPerson* pPerson = new CHistoryPerson;
    reader.ReadObject(*pPerson);
    return pPerson;
}

CIdObject* CCountryHistoryTarget::GetRulerLeader(const CIdObject* pMonarch) const
{
    // The cast gives null for a null pointer and for a person of another class alike, so both
    // count as having no leader.
    const CHistoryPerson* pPerson = dynamic_cast<const CHistoryPerson*>(pMonarch);
    return pPerson != nullptr ? pPerson->GetLeader() : nullptr;
}

CString CCountryHistoryTarget::GetPersonName(const CIdObject* pPerson) const
{
    const CHistoryPerson* pRecord = dynamic_cast<const CHistoryPerson*>(pPerson);
    return pRecord != nullptr ? pRecord->GetPersonName() : CString("none");
}

void CCountryHistoryTarget::AddPreviousMonarch(CIdObject* pMonarch)
{
    AddOnce(_aPreviousMonarchs, pMonarch);
}

void CCountryHistoryTarget::RemoveLastPreviousMonarch()
{
    // Relies on rulers being undone last first. After rulers A, B and C the list holds A and B;
    // undoing C takes off B, who rules again.
    if (!_aPreviousMonarchs.empty())
        _aPreviousMonarchs.pop_back();
}

void CCountryHistoryTarget::AddLeader(CIdObject* pLeader, const CDate& activation)
{
    // The date is kept twice: in the list, where RemoveLeader erases it, and in the map, which
    // RemoveLeader leaves alone so that RestoreLeader can still find it.
    _aLeaders.push_back({ pLeader, activation });
    _mActivations[pLeader] = activation;
}

void CCountryHistoryTarget::RestoreLeader(CIdObject* pLeader)
{
    auto it = _mActivations.find(pLeader);
    // The leader goes to the end of the list; one with no date noted gets a default CDate.
    _aLeaders.push_back({ pLeader, it != _mActivations.end() ? it->second : CDate() });
}

void CCountryHistoryTarget::RemoveLeader(CIdObject* pLeader)
{
    for (auto it = _aLeaders.begin(); it != _aLeaders.end(); ++it)
    {
        if (it->_pLeader == pLeader)
        {
            _aLeaders.erase(it);
            // Leaves at once, because erase has made the iterator invalid and the loop would go on
            // using it.
            return;
        }
    }
}

void CCountryHistoryTarget::AddElector()
{
    // Electors are kept by the empire, so the country only passes its tag on; with no world or no
    // empire the call does nothing.
    CHistoryWorld* pWorld = GetHistoryWorld();
    if (pWorld != nullptr && pWorld->GetEmpire() != nullptr)
        pWorld->GetEmpire()->AddElector(_sTag);
}

void CCountryHistoryTarget::RemoveElector()
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    if (pWorld != nullptr && pWorld->GetEmpire() != nullptr)
        pWorld->GetEmpire()->RemoveElector(_sTag);
}

bool CCountryHistoryTarget::HasFlag(const CString& sFlag) const { return Contains(_aFlags, sFlag); }
void CCountryHistoryTarget::SetFlag(const CString& sFlag) { AddOnce(_aFlags, sFlag); }
void CCountryHistoryTarget::ClearFlag(const CString& sFlag) { RemoveOne(_aFlags, sFlag); }

// Lists are told in their own order, persons by name and each leader with his activation date
// after an @, so the same leaders in another order give a different text.
CString CCountryHistoryTarget::Describe() const
{
    CString sText = _sTag + ": culture " + _sPrimaryCulture + " accepted " + Joined(_aAcceptedCultures) + " religion "
                    + _sReligion + " capital " + CString(_iCapital) + " government " + _sGovernment + " group "
                    + _sTechnologyGroup + "\n";
    // A slider or level of 0 reads the same as one never set.
    for (const auto& policy : _mPolicies)
    {
        if (policy.second != 0)
            sText += "policy " + policy.first + " " + CString(policy.second) + "\n";
    }
    for (const auto& level : _mTechnology)
    {
        if (level.second != 0)
            sText += "technology " + level.first + " " + CString(level.second) + "\n";
    }
    sText += "ideas " + Joined(_aIdeas) + " flags " + Joined(_aFlags) + "\n";
    sText += "ruler " + (IsRealPerson(GetMonarch()) ? GetPersonName(GetMonarch()) : CString("none")) + " earlier";
    for (int i = 0; i < GetPreviousMonarchCount(); ++i)
        sText += " " + GetPersonName(GetPreviousMonarch(i));
    sText += "\nleaders";
    for (int i = 0; i < GetLeaderCount(); ++i)
        sText += " " + GetPersonName(GetLeader(i)) + "@" + GetLeaderActivation(i).ToString();
    return sText + "\n";
}

CEmpireHistoryTarget::CEmpireHistoryTarget() = default;
CEmpireHistoryTarget::~CEmpireHistoryTarget() = default;

void CEmpireHistoryTarget::AddElector(const CString& sTag) { AddOnce(_aElectors, sTag); }
void CEmpireHistoryTarget::RemoveElector(const CString& sTag) { RemoveOne(_aElectors, sTag); }
bool CEmpireHistoryTarget::IsElector(const CString& sTag) const { return Contains(_aElectors, sTag); }

CString CEmpireHistoryTarget::Describe() const
{
    // The electors stand in the order they were added; one removed and added again comes last.
    return "electors " + Joined(_aElectors) + " emperor " + _sEmperor + "\n";
}
