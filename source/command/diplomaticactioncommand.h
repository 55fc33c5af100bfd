// CDiplomaticActionCommand ("diplomaticactioncommand", 678): carries one diplomatic action, in
// its written form under its kind's keyword after the base keys, and carries it out on every
// machine on the same tick.
//
// Who may send it: a stage 0 action only for the country that leads it (the actor), an answer
// (stage 1 or 2) only for the recipient; the host relays a client's command only when a player
// of that machine leads that country, and only when the command passes the same test every
// machine makes before executing it (CanExecute):
// - one action, of a kind whose rules are built; a second action block makes the command void;
// - stage 0 to 2 and value 0 or 1; actor and recipient two different countries of the game; the
//   date not in the future;
// - stage 0: the actor's pause towards the recipient is over, the date at most three days old
//   (a proposal is never kept shorter), the action is one the sender's view may send (CanSend)
//   and its terms hold;
// - stage 1 or 2: a proposal with the same kind, parties, date and terms is outstanding in the
//   game's record of proposals;
// - and the action is possible now.
// Reading the command looks only at the databases, never at the game state.
#pragma once

#include "command/countryorder.h"
#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>
#include <memory>

class CDiplomaticAction;

class CDiplomaticActionCommand : public CCommand, public CCountryOrder
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_DIPLOMATICACTIONCOMMAND_;

    CDiplomaticActionCommand();
    explicit CDiplomaticActionCommand(std::unique_ptr<CDiplomaticAction> pAction);
    ~CDiplomaticActionCommand() override;
    // The action cloned with its last command date.
    CDiplomaticActionCommand(const CDiplomaticActionCommand& other);
    CDiplomaticActionCommand& operator=(const CDiplomaticActionCommand&) = delete;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The action cloned, its last command date kept; the copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
    bool MayClientSend() const override;
    // The host's own test before it relays: the one every machine makes, and the ids the
    // action brings of that machine's range.
    bool MayComeFrom(std::uint32_t iMachineId) const override;
    // The actor at stage 0, the recipient for an answer.
    CCountryTag GetOrderingCountry() const override;

    // The test above.
    bool CanExecute() const;
    // The execution's steps without the sender's tests: the calls to arms a declaration makes
    // run through it directly.
    void ExecuteAction();
    // The action carried; the shared null action when there is none.
    const CDiplomaticAction& GetAction() const;

private:
    std::unique_ptr<CDiplomaticAction> _pAction; // null: none
    bool _bVoid = false;                          // a second action block was read
};
