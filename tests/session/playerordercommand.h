// A command that a client may send, as a player's order: it records into the same sink as
// CRecordingCommand ("value" travels), so host and client executions show in one list. A
// CTargetableOrderCommand is the same order of a kind that a client may also send targeted.
#pragma once

#include "foundation/keywords.h"
#include "recordingcommand.h"

class CPlayerOrderCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_ASSIGN_LEADER_;    // any free keyword serves

    explicit CPlayerOrderCommand(std::int32_t iValue = 0, bool bTargeted = false)
        : CPlayerOrderCommand(_TYPE_, iValue, bTargeted)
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
        CRecordingCommand::Sink().push_back(SExecution{_iValue, GetTickstamp(), GetIdentity(), GetSessionName(), 0});
    }

    std::uint32_t GetType() const override { return GetTypeField(); }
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

protected:
    CPlayerOrderCommand(std::uint32_t iType, std::int32_t iValue, bool bTargeted)
        : CCommand(iType, bTargeted, 0, 0), _iValue(iValue)
    {
    }

private:
    std::int32_t _iValue;   // "value"
};

class CTargetableOrderCommand : public CPlayerOrderCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_STAGING_PROVINCE_;    // any free keyword serves

    explicit CTargetableOrderCommand(std::int32_t iValue = 0) : CPlayerOrderCommand(_TYPE_, iValue, true) {}

    CCommand* Clone(const CString& sSessionName) const override
    {
        CTargetableOrderCommand* pCopy = new CTargetableOrderCommand(*this);
        pCopy->SetSessionName(sSessionName);
        return pCopy;
    }
    bool MayClientTarget() const override { return true; }
};

inline void RegisterPlayerOrder(CCommandRegistry& registry)
{
    registry.Add(new CPlayerOrderCommand());
    registry.Add(new CTargetableOrderCommand());
}
