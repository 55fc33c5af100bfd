// CSelectEventOptionCommand ("select_event_option", 783): the answer chosen for an event that
// fired for a country: every machine runs that option's effects in the event's scope.
//
// Fields, after the base keys: "event" (730) as an id block, "option" (734) the index of the
// chosen option from 0, then "scope" (784) as a block of "country" (the tag's letters),
// "province" and "seed" (785).
//
// The frame only: there are no event scripts yet, so no event is ever found and the order is
// dropped; its effects wait for the event scripts.
#pragma once

#include "command/countryorder.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "foundation/string.h"
#include "session/command.h"

#include <cstdint>

class CSelectEventOptionCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SELECT_EVENT_OPTION_;

    CSelectEventOptionCommand();
    CSelectEventOptionCommand(const CId& event, const CString& sScopeCountry, std::int32_t iScopeProvince,
                              std::int32_t iScopeSeed, std::int32_t iOption);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    // The event is found by its id.
    bool IsValid() override;
    bool MayClientSend() const override;
    // The scope's country, or the owner of its province.
    CCountryTag GetOrderingCountry() const override;

    const CId& GetEvent() const { return _event; }
    std::int32_t GetOption() const { return _iOption; }

private:
    CId _event;                 // "event"
    std::int32_t _iOption;      // "option"
    CString _sScopeCountry;     // "scope": "country"; "---" for none
    std::int32_t _iScopeProvince; // "scope": "province"; 0 for none
    std::int32_t _iScopeSeed;   // "scope": "seed"
};
