// A command that a client may send, as a player's order: it records into the same sink as
// CRecordingCommand ("value" travels), so host and client executions show in one list.
#pragma once

#include "recordingcommand.h"

class CPlayerOrderCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = 875;    // "assign_leader": any free keyword serves

    explicit CPlayerOrderCommand(std::int32_t iValue = 0, bool bTargeted = false)
        : CCommand(_TYPE_, bTargeted, 0, 0), _iValue(iValue)
    {
    }

    void WriteMembers(CPersistentWriter& writer) const override
    {
        CCommand::WriteMembers(writer);
        writer.WriteInt(CRecordingCommand::KEYWORD_VALUE, _iValue);
    }

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
    {
        if (iKey == CRecordingCommand::KEYWORD_VALUE)
            reader.ReadInt(_iValue);
        else
            CCommand::HandleToken(reader, iKey);
    }

    void Execute() override
    {
        CRecordingCommand::Sink().push_back(SExecution{_iValue, GetTickstamp(), GetIdentity(), GetSessionName(), 0});
    }

    std::uint32_t GetType() const override { return _TYPE_; }
    bool IsLobbyCommand() const override { return false; }
    CCommand* Clone(const CString& sSessionName) const override
    {
        CPlayerOrderCommand* pCopy = new CPlayerOrderCommand(*this);
        pCopy->SetSessionName(sSessionName);
        return pCopy;
    }
    bool IsValid() override { return _iValue >= 0; }
    bool MayClientSend() const override { return true; }

    std::int32_t GetValue() const { return _iValue; }

private:
    std::int32_t _iValue;   // "value"
};

inline void RegisterPlayerOrder(CCommandRegistry& registry)
{
    registry.Add(new CPlayerOrderCommand());
}
