// CDoAutosaveCommand ("doautosave", 966): the host tells every machine that the autosave is due
// (start yes) or written (start no). Only the host sends it.
//
// Fields, after the base keys: "start" (104) yes or no.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CDoAutosaveCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_DOAUTOSAVE_;

    CDoAutosaveCommand();
    explicit CDoAutosaveCommand(bool bStart);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The current screen's SetAutosavePending with the flag.
    void Execute() override;
    std::uint32_t GetType() const override;
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;

    bool IsStart() const { return _bStart; }

private:
    bool _bStart; // "start"; false: the autosave is done
};
