// CCommand: the base of every order, set-up step, chat line, transfer chunk and lobby
// request. Nothing changes a running game directly: a command is built, posted to the
// session, carried by a transport in the binary token form and executed on every machine.
//
// Written form: the type keyword as the key, then a block with "tickstamp" (196, integer),
// "istargetasynchronous" (201, boolean) and "identity" (244, unsigned) and the class's own
// fields. A class with fields writes them and calls CCommand::WriteMembers, before or after
// its own (the unit orders call it after theirs); reading goes by key, so any order reads.
// A command with tickstamp 65535 and identity 0 has not been handled by a transport yet.
//
// The taken flag is for the locked queue only. Prototypes in the registry are never
// executed; only their clones are. The owner of a command deletes it through the virtual
// destructor.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCommand : public CPersistent
{
public:
    static constexpr std::uint16_t _UNSTAMPED_ = 0xFFFF;

    CCommand(std::uint32_t iType, bool bAsynchronous, std::uint32_t iSenderAddress, std::uint16_t iSenderPort);
    ~CCommand() override;

    // The three base fields; derived classes call it from their own WriteMembers.
    void WriteMembers(CPersistentWriter& writer) const override;
    // Gives an empty session name the reader's name, then reads the base keys; every other
    // key is skipped without an error.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The order's effect; the base does nothing.
    virtual void Execute();
    virtual std::uint32_t GetType() const = 0;
    virtual std::uint32_t GetSenderAddress() const;
    virtual std::uint16_t GetSenderPort() const;
    virtual void SetSenderPort(std::uint16_t iPort);
    virtual void SetSenderAddress(std::uint32_t iAddress);
    // Executed lobby commands are kept by the session and replayed on a joining machine.
    virtual bool IsLobbyCommand() const = 0;
    // Whether a machine that joins later needs this executed lobby command replayed: no for
    // one whose execution changed nothing. Yes by default.
    virtual bool NeedsKeeping() const;
    // The slot of the state a kept copy stands for (a machine's progress): a later copy of the
    // same type and slot takes the earlier one's place, which leaves the kept list. -1, the
    // default: no slot, every copy is kept.
    virtual std::int64_t GetKeptSlot() const;
    // At most this many copies of the type are kept, the oldest leaving first; 0, the
    // default: no bound.
    virtual std::size_t GetKeptLimit() const;
    // For a type whose copies a joiner replays as a path of states (a pause toggled on and
    // off): the state this executed copy left. A copy that leaves a state an earlier kept copy
    // of its type left closes a loop: the copies kept after that one leave the list, and this
    // one is not kept. -1, the default: no such state, every copy is kept.
    virtual std::int64_t GetKeptState() const;
    // For a type whose copy can undo the copy kept in its slot (a player's removal undoes his
    // addition): whether this executed copy does. When the slot holds a copy, both leave the
    // list, and so do the copies of the GetKeptFollowers types kept after it in the same slot
    // (what the player did, which means nothing without him). When it holds none (what is
    // undone came from elsewhere, a saved game), this copy is kept outside the slot, for good.
    virtual bool UndoesKeptSlot() const;
    virtual std::vector<std::uint32_t> GetKeptFollowers() const;
    // A new command of the same class, every field copied, the session name set; the caller
    // owns it.
    virtual CCommand* Clone(const CString& sSessionName) const = 0;
    // Whether the order may execute now on this machine.
    virtual bool IsValid() = 0;
    // Whether a game host takes this order from a client and relays it. No by default: what
    // only the host decides (the daily tick, set-up, the clock, loading, quitting) never comes
    // from a client; a player's own orders answer yes.
    virtual bool MayClientSend() const;
    // Whether a client machine of that id may have sent this order: a command that names the
    // machine it speaks for answers for that machine only.
    virtual bool MayComeFrom(std::uint32_t iMachineId) const;
    // Whether a game host takes this order from a client with "istargetasynchronous" set, and
    // then runs it alone, relaying it to nobody. No by default: an order that changes the game
    // must run on every machine, so a targeted one from a client is refused.
    virtual bool MayClientTarget() const;
    // Whether this command, written and read back into a clone of its class's registered
    // prototype, equals a clone of it in everything but look-up caches: every field is
    // written and reads back to the value it had, and a field written only when set is unset
    // in a new command of the class. A local host copies such a command rather than writing
    // and reading it. No by default.
    virtual bool ReadsBackUnchanged() const;
    // Whether Clone is a copy of every field with the session name emptied, and nothing else:
    // an owner that would clone the command and delete it may as well empty the name and keep
    // the command itself. No by default.
    virtual bool ClonesAsCopy() const;

    std::uint32_t GetTypeField() const { return _iType; }
    std::uint16_t GetTickstamp() const { return _iTickstamp; }
    void SetTickstamp(std::uint16_t iTick) { _iTickstamp = iTick; }
    bool IsTargetAsynchronous() const { return _bTargetAsynchronous; }
    void SetTargetAsynchronous(bool bValue) { _bTargetAsynchronous = bValue; }
    bool IsTaken() const { return _bTaken; }
    void SetTaken(bool bValue) { _bTaken = bValue; }
    std::uint32_t GetIdentity() const { return _iIdentity; }
    void SetIdentity(std::uint32_t iIdentity) { _iIdentity = iIdentity; }
    const CString& GetSessionName() const { return _sSessionName; }
    void SetSessionName(const CString& sName) { _sSessionName = sName; }

protected:
    CCommand(const CCommand& other) = default;
    CCommand& operator=(const CCommand& other) = default;

private:
    CString _sSessionName;              // the session the command belongs to
    std::uint32_t _iSenderAddress;      // IPv4 host part of the peer it came from
    std::uint16_t _iSenderPort;         // port of that peer
    std::uint32_t _iTypeFirst;          // the type keyword, kept twice as the wire layout has it
    std::uint32_t _iType;               // the key of the registry
    std::uint16_t _iTickstamp;          // low 16 bits of the stamping machine's tick
    bool _bTargetAsynchronous;          // sent at once, not with the tick's batch
    bool _bTaken;                       // locked queue only
    std::uint32_t _iIdentity;           // sequence number; 0 until numbered
};
