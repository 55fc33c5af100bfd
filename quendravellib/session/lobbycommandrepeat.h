// The session keeps a copy of every executed lobby command for the machines that join later.
// A peer that repeats one order (a player added again and again) must not grow that list: the
// game installs a test of whether a new copy repeats an earlier one to the letter, and such a
// copy takes the earlier one's place, where the commands after it still find what it made.
#pragma once

#include "foundation/list.h"

class CCommand;

// True when the newer command repeats the earlier one; null: none does.
using FLobbyCommandRepeats = bool (*)(const CCommand& newer, const CCommand& earlier);

void SetLobbyCommandRepeatTest(FLobbyCommandRepeats pTest);
// Takes the copy into the list, in the place of an earlier copy it repeats (which is deleted),
// else at the tail.
void KeepLobbyCommand(CList<CCommand*>& apCommands, CCommand* pCopy);
