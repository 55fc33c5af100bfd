// A command for the session tests: it records every execution into a sink, so the order of
// execution is checked without any game command. "value" (606) travels; a negative value
// makes it invalid; the unwritten field never travels, so its executed copy shows the
// default. An optional hook runs inside Execute (re-entry tests).
#pragma once

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "session/command.h"
#include "session/commandregistry.h"

#include <functional>
#include <vector>

struct SExecution
{
    std::int32_t _iValue;
    std::uint16_t _iTickstamp;
    std::uint32_t _iIdentity;
    CString _sSessionName;
    std::int32_t _iUnwritten;
};

class CRecordingCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_PAUSEGAME_;    // any free keyword serves
    static constexpr std::uint32_t _LOBBY_TYPE_ = _KEYWORD_QUIT_;

    explicit CRecordingCommand(std::int32_t iValue = 0, bool bLobby = false, std::int32_t iUnwritten = 0)
        : CCommand(bLobby ? _LOBBY_TYPE_ : _TYPE_, false, 0, 0), _iValue(iValue), _bLobby(bLobby),
          _iUnwritten(iUnwritten)
    {
    }

    void WriteMembers(CPersistentWriter& writer) const override
    {
        CCommand::WriteMembers(writer);
        writer.WriteInt(_KEYWORD_VALUE_, _iValue);
    }

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
    {
        if (iKey == _KEYWORD_VALUE_)
            reader.ReadInt(_iValue);
        else
            CCommand::HandleToken(reader, iKey);
    }

    void Execute() override
    {
        Sink().push_back(SExecution{_iValue, GetTickstamp(), GetIdentity(), GetSessionName(), _iUnwritten});
        if (Hook())
            Hook()(*this);
    }

    std::uint32_t GetType() const override { return _bLobby ? _LOBBY_TYPE_ : _TYPE_; }
    bool IsLobbyCommand() const override { return _bLobby; }

    CCommand* Clone(const CString& sSessionName) const override
    {
        CRecordingCommand* pCopy = new CRecordingCommand(*this);
        pCopy->SetSessionName(ClaimsToCloneAsCopy() ? CString() : sSessionName);
        return pCopy;
    }

    bool IsValid() override { return _iValue >= 0 && _iValue != RefusedValue(); }
    bool ReadsBackUnchanged() const override { return ClaimsToReadBackUnchanged(); }
    bool ClonesAsCopy() const override { return ClaimsToCloneAsCopy(); }

    std::int32_t GetValue() const { return _iValue; }

    static std::vector<SExecution>& Sink()
    {
        static std::vector<SExecution> s_aSink;
        return s_aSink;
    }

    // A value that turns invalid from now on (-1: none).
    static std::int32_t& RefusedValue()
    {
        static std::int32_t s_iRefused = -1;
        return s_iRefused;
    }

    // Whether the commands claim to read back unchanged (though the unwritten field does not),
    // so that a local host copies them; no unless a test says so.
    static bool& ClaimsToReadBackUnchanged()
    {
        static bool s_bClaims = false;
        return s_bClaims;
    }

    // Whether Clone empties the name as the game's commands do, and says so; no unless a test
    // says so.
    static bool& ClaimsToCloneAsCopy()
    {
        static bool s_bClaims = false;
        return s_bClaims;
    }

    static std::function<void(CRecordingCommand&)>& Hook()
    {
        static std::function<void(CRecordingCommand&)> s_Hook;
        return s_Hook;
    }

    // The values executed so far, in order.
    static std::vector<std::int32_t> Values()
    {
        std::vector<std::int32_t> aValues;
        for (const SExecution& execution : Sink())
            aValues.push_back(execution._iValue);
        return aValues;
    }

private:
    std::int32_t _iValue;       // "value"
    bool _bLobby;               // which of the two types
    std::int32_t _iUnwritten;   // never written
};

// Registers both test types once for the test program, on top of the session's own.
inline void RegisterTestCommands(CCommandRegistry& registry)
{
    registry.Add(new CRecordingCommand(0, false));
    registry.Add(new CRecordingCommand(0, true));
}
