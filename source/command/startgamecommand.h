// CStartGameCommand ("startgame", 855): the prepared game starts (the front end launches it), or a
// game loaded into a running session resumes (the in-game controller). Kept by the session and
// replayed on a machine that joins later. The host alone starts a game.
// No fields beyond the base keys.
#pragma once

#include "foundation/keywords.h"
#include "session/command.h"

#include <cstdint>

class CStartGameCommand : public CCommand
{
public:
    static constexpr std::uint32_t _TYPE_ = _KEYWORD_STARTGAME_;

    CStartGameCommand();

    // The current screen's StartGame.
    void Execute() override;
    std::uint32_t GetType() const override;
    // Yes: the session keeps it for machines that join later.
    bool IsLobbyCommand() const override;
    // The copy's session name is empty.
    CCommand* Clone(const CString& sSessionName) const override;
    bool IsValid() override;
};
