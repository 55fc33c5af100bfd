/*
 * Carries an event, an option index and a scope, and turns them into one answer to a waiting
 * event. IsValid only looks for the firing among the pending events, while Execute removes it,
 * reports to the local player and then runs the option's effects. Both match on event id and scope
 * together, so the scope has to survive writing, reading and cloning intact. It is made its own
 * root again after each copy and before each lookup.
 */
#include "command/selecteventoptioncommand.h"

#include "database/databasetext.h"
#include "event/event.h"
#include "event/eventoption.h"
#include "foundation/idref.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "province/province.h"

namespace
{
    // The title and option texts; the event window fills in the scope's variables, which the
    // world's event texts do not use.
    CString GetEventText(const CString& sKey)
    {
        return GetDatabaseText(sKey, __FILE__, __LINE__);
    }
}

CSelectEventOptionCommand::CSelectEventOptionCommand() : CCommand(_TYPE_, false, 0, 0), _iOption(0) {}

CSelectEventOptionCommand::CSelectEventOptionCommand(const CEvent* pEvent, const CEventScope& scope,
                                                     std::int32_t iOption)
    : CCommand(_TYPE_, false, 0, 0), _event(pEvent), _iOption(iOption), _scope(scope)
{
    // The member is a copy of the caller's scope, so it is made a root in its own right.
    _scope.MakeRoot();
}

CSelectEventOptionCommand::CSelectEventOptionCommand(const CSelectEventOptionCommand& other)
    : CCommand(other), _event(other._event), _iOption(other._iOption), _scope(other._scope)
{
    // Written out by hand for this call: a defaulted copy constructor would copy the scope without
    // making it a root. Clone relies on it.
    _scope.MakeRoot();
}

void CSelectEventOptionCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteId(_KEYWORD_EVENT_, _event.GetId());
    writer.WriteInt(_KEYWORD_OPTION_, _iOption);
    writer.WriteObject(_KEYWORD_SCOPE_, _scope);
}

void CSelectEventOptionCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_EVENT_:
        ReadIdRef(reader, _event);
        break;
    case _KEYWORD_OPTION_:
        // The index is taken as read, whatever its value; HasOption checks it later in IsValid and
        // Execute.
        _iOption = reader.GetValue().ToInt();
        break;
    case _KEYWORD_SCOPE_:
        reader.ReadObject(_scope);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CSelectEventOptionCommand::Execute()
{
    const CEvent* pEvent = _event.Get();
    // An answer that is no answer leaves the firing waiting for a real one.
    if (pEvent == nullptr || !pEvent->HasOption(_iOption))
        return;
    // The scope may have been refilled by HandleToken since construction, so it is made a root
    // before it is compared with the pending ones.
    _scope.MakeRoot();
    // Every machine takes the same firing, so a firing is answered once.
    if (!GetGameState().GetPendingEvents().Take(pEvent->GetId(), _scope))
        return;
    Report(*pEvent);
    // Reset directly before the effects, so that they draw from the start of the seed's sequence
    // and come out alike on every machine.
    _scope.ResetRandom();
    pEvent->ExecuteOption(_scope, _iOption);
}

void CSelectEventOptionCommand::Report(const CEvent& event) const
{
    const CGameState& state = GetGameState();
    CList<CMessageValue> values;
    // A country scope gives its own name; otherwise the province stands in, and if neither is
    // found the message goes without a COUNTRY value.
    if (_scope.GetCountry().NamesCountry())
        values.AddTail(CMessageValue("COUNTRY", _scope.GetCountry().GetName()));
    else if (const CProvince* pProvince = CEventScope::FindProvince(_scope.GetProvince()))
    {
        const CCountryTag owner = pProvince->GetOwnerTag();
        // An unowned province fills the COUNTRY value with its own name.
        values.AddTail(CMessageValue("COUNTRY", owner.NamesCountry() ? owner.GetName() : pProvince->GetName()));
    }
    values.AddTail(CMessageValue("EVENT", GetEventText(event.GetTitle())));
    // The check must come before the cast: as std::size_t, an index of -1 would become a huge one.
    if (event.HasOption(_iOption))
        values.AddTail(CMessageValue("OPTION", GetEventText(event.GetOptions()[static_cast<std::size_t>(_iOption)]->GetName())));

    // A machine without a country of its own (a server, a headless run) is told nothing.
    const CCountryTag player = state.GetPlayerTag();
    if (!player.NamesCountry())
        return;
    const CCountryTag country = GetEventCountry();
    const char* pType = nullptr;
    // The player's own events are reported whether or not the capital is discovered.
    if (country.GetIndex() == player.GetIndex())
        pType = "EVENTHAPPENUS";
    else
    {
        // Another country's event is told only if its capital exists and the player has discovered
        // it; otherwise pType stays null and nothing is sent.
        const CProvince* pCapital = state.GetCapitalProvince(country);
        // An event with one option offered no choice, so it gets the plain message type; from two
        // options on the type with the option is used.
        if (pCapital != nullptr && pCapital->IsDiscoveredBy(player))
            pType = event.GetOptions().size() >= 2 ? "EVENTHAPPENOTHEROPTION" : "EVENTHAPPENOTHER";
    }
    if (pType == nullptr)
        return;
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    pTypes->Dispatch<CMessageTypeDatabase>(CMessage(pTypes->Find(pType), values, country, nullptr, CCountryTag(),
                                                    CString(), CId()),
                                           nullptr, nullptr);
}

CCountryTag CSelectEventOptionCommand::GetEventCountry() const
{
    return _scope.GetCountryTag();
}

std::uint32_t CSelectEventOptionCommand::GetType() const { return _TYPE_; }

bool CSelectEventOptionCommand::IsLobbyCommand() const { return false; }

CCommand* CSelectEventOptionCommand::Clone(const CString&) const
{
    // Copied through the copy constructor, so the clone's scope is its own root; the caller gets a
    // newly allocated object.
    CSelectEventOptionCommand* pCopy = new CSelectEventOptionCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CSelectEventOptionCommand::IsValid()
{
    const CEvent* pEvent = _event.Get();
    if (pEvent == nullptr || !pEvent->HasOption(_iOption))
        return false;
    // Contains leaves the firing in place, so checking an order does not use it up; only Execute
    // takes it.
    _scope.MakeRoot();
    return GetGameState().GetPendingEvents().Contains(pEvent->GetId(), _scope);
}

bool CSelectEventOptionCommand::MayClientSend() const { return true; }
