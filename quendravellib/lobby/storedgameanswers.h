// The answers with a stored game's record and data: "startown" (283) to the stored-games
// receiver (28, 35), to host the game again, and "sendgame" (306) to the user games
// receiver (28, 36).
#pragma once

#include "lobby/gamerecordanswer.h"

class CStartOwnCommand : public CGameRecordAnswer
{
public:
    CStartOwnCommand();
    CStartOwnCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
};

class CSendGameCommand : public CGameRecordAnswer
{
public:
    CSendGameCommand();
    CSendGameCommand(const CGameRecord& game, std::uint32_t iAddress, std::uint16_t iPort);

    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;
};
