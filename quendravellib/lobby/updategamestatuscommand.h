// CUpdateGameStatusCommand ("updategamestatus", 258): a game's new status: "status" (0 to 5,
// low 8 bits), "identity" (the game's number; the last "identity" read counts), "winner"
// and "userslist" (the drawers, only when there are some). A finished game counts for every
// player's ladder figures and queues the rating change. Only the game's creator or staff may
// set it, and a game finished once cannot be finished again. No answer.
#pragma once

#include "foundation/list.h"
#include "lobby/metaservercommand.h"

class CUpdateGameStatusCommand : public CMetaServerCommand
{
public:
    CUpdateGameStatusCommand();
    CUpdateGameStatusCommand(std::int32_t iGame, std::int32_t iStatus, const CString& sUser, const CString& sPassword,
                             const CString& sWinner, const CList<CString>& aDrawers);

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Execute() override;
    std::uint32_t GetType() const override;
    CCommand* Clone(const CString& sSessionName) const override;

private:
    void CountOutcome();

    std::int32_t _iStatus;      // "status"
    std::int32_t _iGame;        // "identity"
    CString _sWinner;           // "winner"
    CList<CString> _aDrawers;   // "userslist"
};
