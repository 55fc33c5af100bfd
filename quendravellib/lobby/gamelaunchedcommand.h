// CGameLaunchedCommand ("gamelaunched", 247): the server recorded the launch; the game
// set-up window (28, 32) starts the game. No fields of its own.
#pragma once

#include "lobby/lobbyanswer.h"

class CGameLaunchedCommand : public CLobbyAnswer
{
public:
    CGameLaunchedCommand(std::uint32_t iAddress = 0, std::uint16_t iPort = 0);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
};
