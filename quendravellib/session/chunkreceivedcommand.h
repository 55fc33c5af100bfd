// CChunkReceivedCommand ("chunkreceived"): a receiver's acknowledgement of one chunk (or of
// the whole blob), executed by every machine so that all see each receiver's progress; the
// transfer listener hears it. A client may send it. Valid with a machine id and a progress
// within 0 to 1. A joining machine needs only each receiver's latest progress: the session
// keeps one acknowledgement per acknowledging machine.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

class CChunkReceivedCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CHUNKRECEIVED_;

    CChunkReceivedCommand();
    CChunkReceivedCommand(std::int32_t iMachineId, float fProgress, bool bDone);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The acknowledging machine.
    std::int64_t GetKeptSlot() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
    bool MayClientSend() const override;
    // A receiver acknowledges only its own chunks.
    bool MayComeFrom(std::uint32_t iMachineId) const override;

    std::int32_t GetUser() const { return _iUser; }
    float GetProgress() const { return _fUp; }
    bool IsAnnounceDone() const { return _bAnnounceDone; }

private:
    std::int32_t _iUser;    // "user": the acknowledging machine; -1 by default
    float _fUp;             // "up": its progress
    bool _bAnnounceDone;    // "announcedone"
};
