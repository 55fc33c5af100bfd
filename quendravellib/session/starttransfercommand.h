// CStartTransferCommand ("starttransfer"): announces a large blob to its target machine,
// which makes (or reuses) its receiving blob under the sender's id and hands it to the
// transfer listener, which owns it from then on; a machine without a listener (a game that
// runs) makes none. Targeted: only the target executes it. From the wire it is valid only
// with a chunk count within the blob's limit; only the host may send it.
#pragma once

#include "foundation/id.h"
#include "foundation/keywords.h"
#include "foundation/string.h"
#include "session/command.h"

class CLargeBlob;

class CStartTransferCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_STARTTRANSFER_;

    CStartTransferCommand();
    // Addressed to the target machine of the blob's session.
    CStartTransferCommand(std::int32_t iChunkCount, const CLargeBlob& blob, std::int32_t iTargetMachine,
                          const CString& sName, std::int32_t iData);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;

    std::int32_t GetChunkCount() const { return _iSize; }
    const CId& GetHandler() const { return _Handler; }

private:
    std::int32_t _iSize;    // "size": chunk count; -1 by default
    CId _Handler;           // "handler": the blob's id
    std::int32_t _iData;    // "data"
    CString _sName;         // "name"
};
