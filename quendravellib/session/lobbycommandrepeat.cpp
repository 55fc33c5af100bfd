/*
 * Adds a command to the list, or swaps it in for the first entry the installed test matches; with
 * no test installed it appends.
 */
#include "session/lobbycommandrepeat.h"

#include "session/command.h"

namespace
{
    FLobbyCommandRepeats s_pRepeats = nullptr;
}

void SetLobbyCommandRepeatTest(FLobbyCommandRepeats pTest)
{
    s_pRepeats = pTest;
}

void KeepLobbyCommand(CList<CCommand*>& apCommands, CCommand* pCopy)
{
    if (s_pRepeats != nullptr)
    {
        for (CList<CCommand*>::CNode* pNode = apCommands.GetHead(); pNode != nullptr; pNode = pNode->GetNext())
        {
            if (s_pRepeats(*pCopy, *pNode->GetValue()))
            {
                delete pNode->GetValue();
                // The node stays linked, so the new copy inherits its position.
                pNode->GetValue() = pCopy;
                return;
            }
        }
    }
    apCommands.AddTail(pCopy);
}
