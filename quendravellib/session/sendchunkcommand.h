// CSendChunkCommand ("sendchunk"): one chunk of a large blob, to the blob's target machine.
// Targeted. Valid with 1 to 2048 bytes; only the host may send it; a chunk for an id that is
// no blob on this machine is dropped.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "session/command.h"

class CLargeBlob;

class CSendChunkCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_SENDCHUNK_;

    CSendChunkCommand();
    CSendChunkCommand(const CByteBuffer& chunk, const CLargeBlob& blob, std::int32_t iTargetMachine);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;

    const CByteBuffer& GetChunk() const { return _Data; }
    const CId& GetHandler() const { return _Handler; }

private:
    CByteBuffer _Data;  // "data": the chunk's bytes
    CId _Handler;       // "handler": the blob's id
};
