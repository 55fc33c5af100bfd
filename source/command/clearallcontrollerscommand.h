// CClearAllControllersCommand ("clear_all_controllers", 850): every country back to the computer
// and every player without a country (the primary flags stay). Nothing is logged and the game setup
// window is not told. Kept and replayed like every set-up step; only the host sends it.
// No fields beyond the base keys.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CClearAllControllersCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_CLEAR_ALL_CONTROLLERS_;

    CClearAllControllersCommand();

    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
