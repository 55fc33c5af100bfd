/*
 * Lets country history, which speaks in names and plain id objects, read and write a live country.
 * Each name is looked up in its database on every call. Culture, religion, government and
 * technology group fall back on a null object when the name is unknown. Policies, accepted
 * cultures, technology levels and ideas fall back on the base class's plain fields, and their
 * getters and setters make the same choice so that a value is read where it was written. Persons
 * arrive as CIdObject and are cast back to monarch or leader; electors are kept in the game
 * state's empire.
 */
#include "gamestate/countryhistoryadapter.h"

#include "country/country.h"
#include "country/empire.h"
#include "country/flagset.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "foundation/persistentreader.h"
#include "gamestate/gamestate.h"

namespace
{
// Null for a name that is no real culture or idea (the databases answer their null object
// under its own tag).
CCulture* FindCulture(const CString& sTag)
{
    CCulture* pCulture = GetCultureDatabase()->Find(sTag);
    return pCulture != nullptr && pCulture->IsValid() ? pCulture : nullptr;
}

CIdea* FindIdea(const CString& sTag)
{
    CIdea* pIdea = GetIdeaDatabase()->Find(sTag);
    return pIdea != nullptr && pIdea->IsValid() ? pIdea : nullptr;
}
}

// Keeps a reference to the country, which must outlive the adapter. The base class gets the tag as
// text.
CCountryHistoryAdapter::CCountryHistoryAdapter(CCountry& country)
    : CCountryHistoryTarget(country.GetTag().GetText()), _country(country)
{
}

CCountryHistoryAdapter::~CCountryHistoryAdapter() = default;

CString CCountryHistoryAdapter::GetPrimaryCulture() const
{
    const CCulture* pCulture = _country.GetPrimaryCulture();
    return pCulture ? pCulture->GetTag() : CString();
}

// An unknown name becomes the null culture and the name itself is not kept, unlike an unknown
// accepted culture. Religion, government and technology group below work the same way.
void CCountryHistoryAdapter::SetPrimaryCulture(const CString& sTag)
{
    CCulture* pCulture = GetCultureDatabase()->Find(sTag);
    _country.SetPrimaryCulture(pCulture ? pCulture : GetNullCulture());
}

CString CCountryHistoryAdapter::GetReligion() const
{
    const CReligion* pReligion = _country.GetReligion();
    return pReligion ? pReligion->GetTag() : CString();
}

void CCountryHistoryAdapter::SetReligion(const CString& sTag)
{
    CReligion* pReligion = GetReligionDatabase()->Find(sTag);
    _country.SetReligion(pReligion ? pReligion : GetNullReligion());
}

int CCountryHistoryAdapter::GetCapital() const
{
    return _country.GetCapital();
}

void CCountryHistoryAdapter::SetCapital(int iProvince)
{
    _country.SetCapital(iProvince);
}

CString CCountryHistoryAdapter::GetGovernment() const
{
    const CGovernment* pGovernment = _country.GetGovernment();
    return pGovernment ? pGovernment->GetTag() : CString();
}

void CCountryHistoryAdapter::SetGovernment(const CString& sTag)
{
    CGovernment* pGovernment = GetGovernmentDatabase()->Find(sTag);
    _country.SetGovernment(pGovernment ? pGovernment : GetNullGovernment());
}

CString CCountryHistoryAdapter::GetTechnologyGroup() const
{
    const CTechnologyGroup* pGroup = _country.GetTechnologyGroup();
    return pGroup ? pGroup->GetTag() : CString();
}

void CCountryHistoryAdapter::SetTechnologyGroup(const CString& sTag)
{
    CTechnologyGroup* pGroup = GetTechnologyDatabase()->FindGroup(sTag);
    _country.SetTechnologyGroup(pGroup ? pGroup : GetNullTechnologyGroup());
}

// A policy the database knows is read from the country, any other from the plain fields. SetPolicy
// decides by the same lookup, so a value set under an unknown name is found again here.
int CCountryHistoryAdapter::GetPolicy(const CString& sPolicy) const
{
    if (const CPolicy* pPolicy = GetPolicyDatabase()->Find(sPolicy))
        return _country.GetPolicy(pPolicy);
    return CCountryHistoryTarget::GetPolicy(sPolicy);
}

void CCountryHistoryAdapter::SetPolicy(const CString& sPolicy, int iValue)
{
    if (const CPolicy* pPolicy = GetPolicyDatabase()->Find(sPolicy))
        _country.SetPolicy(pPolicy, iValue);
    else
        CCountryHistoryTarget::SetPolicy(sPolicy, iValue);
}

// The null culture of an unknown name is not a culture the country can accept: such a name
// stays in the plain fields, so undoing it still finds it there.
void CCountryHistoryAdapter::AddAcceptedCulture(const CString& sTag)
{
    if (CCulture* pCulture = FindCulture(sTag))
        _country.AddAcceptedCulture(pCulture);
    else
        CCountryHistoryTarget::AddAcceptedCulture(sTag);
}

// Must use the same lookup as AddAcceptedCulture: a name that was put in the plain fields can only
// be taken out there.
void CCountryHistoryAdapter::RemoveAcceptedCulture(const CString& sTag)
{
    if (const CCulture* pCulture = FindCulture(sTag))
        _country.RemoveAcceptedCulture(pCulture);
    else
        CCountryHistoryTarget::RemoveAcceptedCulture(sTag);
}

bool CCountryHistoryAdapter::HasAcceptedCulture(const CString& sTag) const
{
    if (const CCulture* pCulture = FindCulture(sTag))
        return _country.IsAcceptedCulture(pCulture);
    return CCountryHistoryTarget::HasAcceptedCulture(sTag);
}

int CCountryHistoryAdapter::GetTechnologyLevel(const CString& sTable) const
{
    const CTechnologyTable* pTable = GetTechnologyDatabase()->FindTable(sTable);
    // Two things are needed to use the country's own level: a known table and a technology object.
    // SetTechnologyLevel tests the same pair. A level written while the country has no technology
    // object goes to the plain fields, and nothing here moves it over later.
    if (pTable != nullptr && _country.GetTechnology() != nullptr)
        return _country.GetTechnology()->GetLevel(pTable);
    return CCountryHistoryTarget::GetTechnologyLevel(sTable);
}

// Not recorded: history entries set the level without adding history of their own.
void CCountryHistoryAdapter::SetTechnologyLevel(const CString& sTable, int iLevel)
{
    const CTechnologyTable* pTable = GetTechnologyDatabase()->FindTable(sTable);
    if (pTable != nullptr && _country.GetTechnology() != nullptr)
        _country.GetTechnology()->SetLevel(pTable, iLevel, false);
    else
        CCountryHistoryTarget::SetTechnologyLevel(sTable, iLevel);
}

bool CCountryHistoryAdapter::HasIdea(const CString& sIdea) const
{
    if (const CIdea* pIdea = FindIdea(sIdea))
        return _country.HasIdea(pIdea);
    return CCountryHistoryTarget::HasIdea(sIdea);
}

// HasIdea, AdoptIdea and DropIdea all go through FindIdea, which also rejects the database's null
// object. An unknown idea is thus adopted, found and dropped in the plain fields and never reaches
// the country.
void CCountryHistoryAdapter::AdoptIdea(const CString& sIdea)
{
    if (CIdea* pIdea = FindIdea(sIdea))
        _country.AddIdea(pIdea);
    else
        CCountryHistoryTarget::AdoptIdea(sIdea);
}

void CCountryHistoryAdapter::DropIdea(const CString& sIdea)
{
    if (const CIdea* pIdea = FindIdea(sIdea))
        _country.RemoveIdea(pIdea);
    else
        CCountryHistoryTarget::DropIdea(sIdea);
}

namespace
{
// Gives null for a null pointer and for a person of another type, so callers test the result
// instead of the type. It takes a const pointer so that the reading and the changing methods can
// share it; the const_cast gives the changing ones a monarch they can pass to the country.
CMonarch* AsMonarch(const CIdObject* pPerson)
{
    return dynamic_cast<CMonarch*>(const_cast<CIdObject*>(pPerson));
}

CLeader* AsLeader(const CIdObject* pPerson)
{
    return dynamic_cast<CLeader*>(const_cast<CIdObject*>(pPerson));
}
}

// Creates a monarch or a leader, fills it from the reader and makes sure that it ends up with an
// id. Nothing here keeps the new object, so the caller has to take charge of the returned pointer.
CIdObject* CCountryHistoryAdapter::ReadPerson(CPersistentReader& reader, bool bMonarch)
{
    if (bMonarch)
    {
        CMonarch* pMonarch = new CMonarch;
        reader.ReadObject(*pMonarch);
        // Asked only after the read, because the block may have given the person its id: one
        // already registered keeps it, and only one without gets a new id.
        if (!pMonarch->IsRegistered())
            pMonarch->AssignNewId();
        return pMonarch;
    }
    CLeader* pLeader = new CLeader;
    reader.ReadObject(*pLeader);
    if (!pLeader->IsRegistered())
        pLeader->AssignNewId();
    return pLeader;
}

// False for null, for an object that is neither monarch nor leader, and for a person whose own
// IsValid says no.
bool CCountryHistoryAdapter::IsRealPerson(const CIdObject* pPerson) const
{
    if (const CMonarch* pMonarch = AsMonarch(pPerson))
        return pMonarch->IsValid();
    const CLeader* pLeader = AsLeader(pPerson);
    return pLeader != nullptr && pLeader->IsValid();
}

// Null when the argument is no monarch; otherwise whatever leader the monarch has, which callers
// must expect to be null too.
CIdObject* CCountryHistoryAdapter::GetRulerLeader(const CIdObject* pMonarch) const
{
    const CMonarch* pRuler = AsMonarch(pMonarch);
    return pRuler != nullptr ? pRuler->GetLeader() : nullptr;
}

// "none" stands for a null pointer or an object that is neither monarch nor leader.
CString CCountryHistoryAdapter::GetPersonName(const CIdObject* pPerson) const
{
    if (const CMonarch* pMonarch = AsMonarch(pPerson))
        return pMonarch->GetName();
    if (const CLeader* pLeader = AsLeader(pPerson))
        return pLeader->GetName();
    return CString("none");
}

CIdObject* CCountryHistoryAdapter::GetMonarch() const
{
    return _country.GetMonarch();
}

// Null, or an object that is no monarch, is passed on as null, so this can leave the country
// without a ruler. AddPreviousMonarch differs: it skips such an argument, so the list gets no null
// entry from here.
void CCountryHistoryAdapter::SetMonarch(CIdObject* pMonarch)
{
    _country.SetMonarch(AsMonarch(pMonarch));
}

void CCountryHistoryAdapter::AddPreviousMonarch(CIdObject* pMonarch)
{
    if (CMonarch* pRuler = AsMonarch(pMonarch))
        _country.AddPreviousMonarch(pRuler);
}

void CCountryHistoryAdapter::RemoveLastPreviousMonarch()
{
    _country.RemoveLastPreviousMonarch();
}

int CCountryHistoryAdapter::GetPreviousMonarchCount() const
{
    return static_cast<int>(_country.GetPreviousMonarchs().size());
}

// The index is not checked here: it must run from 0 to GetPreviousMonarchCount() - 1. With two
// previous monarchs, 0 and 1 are valid; -1 would turn into a huge unsigned index.
CIdObject* CCountryHistoryAdapter::GetPreviousMonarch(int iIndex) const
{
    return _country.GetPreviousMonarchs()[static_cast<std::size_t>(iIndex)];
}

// The activation date comes from the caller, while RestoreLeader uses the one that the leader
// already carries. Something that is no leader is ignored in both.
void CCountryHistoryAdapter::AddLeader(CIdObject* pLeader, const CDate& activation)
{
    if (CLeader* pRecord = AsLeader(pLeader))
        _country.AddLeader(pRecord, activation);
}

// Puts a leader back under its own activation date, so a leader removed and then restored does not
// count as newly activated.
void CCountryHistoryAdapter::RestoreLeader(CIdObject* pLeader)
{
    if (CLeader* pRecord = AsLeader(pLeader))
        _country.AddLeader(pRecord, pRecord->GetActivationDate());
}

void CCountryHistoryAdapter::RemoveLeader(CIdObject* pLeader)
{
    if (CLeader* pRecord = AsLeader(pLeader))
        _country.RemoveLeader(pRecord);
}

int CCountryHistoryAdapter::GetLeaderCount() const
{
    return static_cast<int>(_country.GetLeaders().size());
}

// The index must be from 0 to GetLeaderCount() - 1 and is not checked here. GetLeaderActivation
// reads the same list, so one index names the same leader in both as long as no leader is added or
// removed in between.
CIdObject* CCountryHistoryAdapter::GetLeader(int iIndex) const
{
    return _country.GetLeaders()[static_cast<std::size_t>(iIndex)];
}

CDate CCountryHistoryAdapter::GetLeaderActivation(int iIndex) const
{
    return _country.GetLeaders()[static_cast<std::size_t>(iIndex)]->GetActivationDate();
}

// The game's empire keeps the one list of electors; history counts a country once.
void CCountryHistoryAdapter::AddElector()
{
    CEmpire& empire = GetGameState().GetEmpire();
    // A second call for the same country finds its tag on the list and changes nothing.
    if (!empire.IsElector(_country.GetTag()))
        empire.AddElector(_country.GetTag(), false);
}

void CCountryHistoryAdapter::RemoveElector()
{
    GetGameState().GetEmpire().RemoveElector(_country.GetTag(), false);
}

// Flags are free names with no database behind them, so the three flag methods go straight to the
// country's own set and need no plain-field fallback.
bool CCountryHistoryAdapter::HasFlag(const CString& sFlag) const
{
    return _country.GetFlags().IsSet(sFlag);
}

void CCountryHistoryAdapter::SetFlag(const CString& sFlag)
{
    _country.GetFlags().SetFlag(sFlag);
}

void CCountryHistoryAdapter::ClearFlag(const CString& sFlag)
{
    _country.GetFlags().ClearFlag(sFlag);
}
