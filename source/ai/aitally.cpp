#include "ai/aitally.h"

#include "gamestate/gamestate.h"
#include "session/command.h"

SAITally& GetAITally()
{
    static SAITally* s_pTally = new SAITally();
    return *s_pTally;
}

void PostAICommand(CCommand* pCommand)
{
    ++GetAITally()._posted[pCommand->GetType()];
    GetGameState().PostToScreenSession(pCommand);
}
