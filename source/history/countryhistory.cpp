/*
 * Turns the keys of a country's history into entry objects. The root, CCountryHistoryBlock, makes
 * a CCountryHistory for a date key and lets it read its own contents. Other keys, in the root or
 * in a dated block, reach CCountryHistory::HandleToken, which picks an entry class by keyword, or
 * by database name when no keyword fits, and adds the entry to the block being read. Names are
 * looked up while reading, so the databases must be filled before a history is read.
 */
#include "history/countryhistory.h"

#include <ostream>

#include "database/culturedatabase.h"
#include "database/gamelogchannel.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologytable.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "history/countryhistoryentries.h"
#include "history/countryhistorytarget.h"
#include "history/historyentries.h"
#include "history/historyworld.h"

namespace
{
// For log messages: empty without a country, and the bare tag while there is no history world to
// turn it into a name.
CString CountryName(const CCountryHistoryTarget* pCountry)
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    if (pCountry == nullptr)
        return CString();
    if (pWorld == nullptr)
        return pCountry->GetTag();
    return pWorld->GetCountryName(pWorld->FindCountryIndex(pCountry->GetTag()));
}

// The tag when the database knows it, else the null object's empty tag, logged.
CString Checked(bool bKnown, const CString& sValue, const char* pWhat, const CCountryHistoryTarget* pCountry)
{
    if (bKnown)
        return sValue;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown " << pWhat << " " << sValue << " in " << CountryName(pCountry) << std::endl;
    return CString();
}
}

CCountryHistory::CCountryHistory(CCountryHistoryTarget* pCountry) : CTargetHistory(pCountry) {}
CCountryHistory::~CCountryHistory() = default;

std::uint32_t CCountryHistory::GetType() const
{
    return _KEYWORD_COUNTRY_;
}

CCountryHistoryTarget* CCountryHistory::GetCountry() const
{
    // The targets of a province's or a country's history are always of that kind.
    return static_cast<CCountryHistoryTarget*>(GetTarget());
}

void CCountryHistory::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CToken& value = reader.GetValue();
    const CString& sValue = value.GetText();
    CHistoryBlock* pEntry = nullptr;
    switch (iKey)
    {
    case _KEYWORD_PRIMARY_CULTURE_:
        // An unknown tag still makes an entry, only with an empty value: Checked logs it and
        // reading goes on.
        pEntry = new CHistoryTextEntry(GetCountry(), iKey, Checked(GetCultureDatabase()->Find(sValue) != nullptr, sValue, "primary culture", GetCountry()));
        break;
    case _KEYWORD_ADD_ACCEPTED_CULTURE_:
    case _KEYWORD_REMOVE_ACCEPTED_CULTURE_:
        // Adding and removing are two entry types on one list, so both pass the adding keyword as
        // the list's key; AddToList and RemoveFromList of CCountryHistoryTarget know the list by
        // that keyword alone.
        pEntry = new CHistoryListEntry(GetCountry(), iKey, _KEYWORD_ADD_ACCEPTED_CULTURE_,
                                       Checked(GetCultureDatabase()->Find(sValue) != nullptr, sValue,
                                               iKey == _KEYWORD_ADD_ACCEPTED_CULTURE_ ? "add-culture" : "rem-culture",
                                               GetCountry()));
        break;
    case _KEYWORD_RELIGION_:
        pEntry = new CHistoryTextEntry(GetCountry(), iKey, Checked(GetReligionDatabase()->Find(sValue) != nullptr, sValue, "religion", GetCountry()));
        break;
    case _KEYWORD_GOVERNMENT_:
        pEntry = new CHistoryTextEntry(GetCountry(), iKey, Checked(GetGovernmentDatabase()->Find(sValue) != nullptr, sValue, "government", GetCountry()));
        break;
    case _KEYWORD_TECHNOLOGY_GROUP_:
        pEntry = new CHistoryTextEntry(GetCountry(), iKey, Checked(GetTechnologyDatabase()->FindGroup(sValue) != nullptr, sValue, "tech-group", GetCountry()));
        break;
    case _KEYWORD_CAPITAL_:
        if (!reader.IsOutOfRange(CPersistentReader::ENumberKind::_INT_))
            pEntry = new CHistoryIntegerEntry(GetCountry(), iKey, sValue.ToInt());
        break;
    case _KEYWORD_MONARCH_:
    case _KEYWORD_LEADER_:
    {
        // The target makes the person; without one there is nothing to make it.
        if (GetCountry() == nullptr)
        {
            reader.SkipValue();
            return;
        }
        // The true passed below makes the entry the owner, so ReadPerson must return a person that
        // nothing else deletes.
        CIdObject* pPerson = GetCountry()->ReadPerson(reader, iKey == _KEYWORD_MONARCH_);
        if (iKey == _KEYWORD_MONARCH_)
            pEntry = new CCountryHistoryMonarch(GetCountry(), pPerson, true);
        else
            pEntry = new CCountryHistoryLeader(GetCountry(), pPerson, true);
        break;
    }
    case _KEYWORD_ELECTOR_:
        // A word other than yes counts as no, and applying an elector entry with no takes the
        // country out of the electors.
        pEntry = new CCountryHistoryEmpire(GetCountry(), iKey, value.Is(_KEYWORD_YES_));
        break;
    case _KEYWORD_EMPEROR_:
        // The value is not looked at; the key alone makes the country's ruler emperor.
        reader.SkipValue();
        pEntry = new CCountryHistoryEmpire(GetCountry(), iKey, true);
        break;
    case _KEYWORD_SET_COUNTRY_FLAG_:
    case _KEYWORD_CLR_COUNTRY_FLAG_:
        pEntry = new CHistoryListEntry(GetCountry(), iKey, _KEYWORD_SET_COUNTRY_FLAG_, sValue);
        break;
    default:
    {
        const CString& sKey = reader.GetKey().GetText();
        // Keys without a case of their own are names from the databases, tried in the order
        // policy, idea, technology table; a name held by two of them goes to the first. For a key
        // that names a technology table, with the value 7, the first two lookups give null and the
        // entry holds level 7 for that table.
        if (const CPolicy* pPolicy = GetPolicyDatabase()->Find(sKey))
            pEntry = new CCountryHistoryLevel(GetCountry(), iKey, pPolicy->GetTag(), false, sValue.ToInt());
        else if (const CIdea* pIdea = GetIdeaDatabase()->Find(sKey))
            pEntry = new CHistoryPresenceEntry(GetCountry(), iKey, pIdea->GetTag(), value.Is(_KEYWORD_YES_));
        else if (const CTechnologyTable* pTable = GetTechnologyDatabase()->FindTable(sKey))
            pEntry = new CCountryHistoryLevel(GetCountry(), iKey, pTable->GetTag(), true, sValue.ToInt());
        if (pEntry == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "Unknown History Command ==>'" << sKey << "'<==  for Country" << reader.GetFileName() << std::endl;
            // Skipped so that reading can go on with the next key.
            reader.SkipValue();
            return;
        }
        break;
    }
    }
    AddEntry(pEntry);
}

CCountryHistoryBlock::CCountryHistoryBlock(CCountryHistoryTarget* pCountry) : CCountryHistory(pCountry) {}
CCountryHistoryBlock::~CCountryHistoryBlock() = default;

void CCountryHistoryBlock::WriteMembers(CPersistentWriter& writer) const
{
    WriteRootChildren(writer);
}

void CCountryHistoryBlock::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (IsDateKey(reader.GetKey().GetText()))
    {
        // Taken before ReadObject, which moves the reader on to other keys.
        const CDate date(reader.GetKey().GetText());
        // The dated block is a plain CCountryHistory, so it takes the factory's keys but opens no
        // further dated blocks inside itself.
        CCountryHistory* pBlock = new CCountryHistory(GetCountry());
        reader.ReadObject(*pBlock);
        SetDate(date);
        AddEntry(pBlock);
        return;
    }
    CCountryHistory::HandleToken(reader, iKey);
}
