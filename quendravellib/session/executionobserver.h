// An observer of every command a session executes, for tools that count what happened (the
// headless driver's tally). It sees the command after its Execute; nothing of the game reads
// it. Main thread only; null (the default) observes nothing.
#pragma once

class CCommand;

using FExecutionObserver = void (*)(const CCommand& command);

void SetExecutionObserver(FExecutionObserver pObserver);
FExecutionObserver GetExecutionObserver();
