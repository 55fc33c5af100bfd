// CClearBookmarkCommand ("clearbookmark", 381): the set-up's bookmark is cleared (its description
// and shields). Kept and replayed like every set-up step; the host alone sets the game up.
// No fields beyond the base keys.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CClearBookmarkCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CLEARBOOKMARK_;

    CClearBookmarkCommand();

    // The current screen's ClearBookmark.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
