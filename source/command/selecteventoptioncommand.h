// CSelectEventOptionCommand ("select_event_option", 783): the answer to an event that fired
// for a country: every machine executes the chosen option's effects in the event's scope on
// the same tick, after reporting the event to its own player. A computer player's answer is
// posted by the event manager on the authority; a human player's by the event window, so a
// client may send it, and the host relays it only from the machine that leads the event's
// country.
//
// Fields, after the base keys: "event" (730) the event's id block, "option" (734) the option's
// index from 0, "scope" (784) the scope block (country, province, seed). A valid answer names
// an event that fired in exactly that scope and still waits for its answer, and an option the
// event has; the answer takes the firing, so a second answer to it is dropped.
#pragma once

#include "command/countryorder.h"
#include "event/eventref.h"
#include "event/eventscope.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CEvent;

class CSelectEventOptionCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SELECT_EVENT_OPTION_;

    CSelectEventOptionCommand();
    // A copy of the scope, its own root.
    CSelectEventOptionCommand(const CEvent* pEvent, const CEventScope& scope, std::int32_t iOption);
    CSelectEventOptionCommand(const CSelectEventOptionCommand& other);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Takes the firing, reports the event to this machine's player, and executes the option's
    // effects with the scope's generator reset to its seed.
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    // The event exists, has the option, and waits for an answer in this scope.
    bool IsValid() override;
    bool MayClientSend() const override;

    const CEventRef& GetEvent() const { return _event; }
    std::int32_t GetOption() const { return _iOption; }
    const CEventScope& GetScope() const { return _scope; }
    // The country the event is about: the scope's, or the owner of its province.
    CCountryTag GetEventCountry() const;
    CCountryTag GetOrderingCountry() const override { return GetEventCountry(); }

private:
    // The report of the event to this machine's player, if it is told of it at all.
    void Report(const CEvent& event) const;

    CEventRef _event;       // "event"
    std::int32_t _iOption;  // "option"
    CEventScope _scope;     // "scope"; its own root
};
