// An observer of every command a session executes, for tools that count what happened (the
// headless driver's tally). It sees the command once it has passed its checks, just before its
// Execute, as it was sent; nothing of the game reads it. Main thread only; null (the default)
// observes nothing.
#pragma once

#include <cstdint>

class CCommand;

using FExecutionObserver = void (*)(const CCommand& command);

void SetExecutionObserver(FExecutionObserver pObserver);
FExecutionObserver GetExecutionObserver();

// How many commands the sessions have executed: what only commands change stays as it was
// while the count does.
std::uint64_t GetExecutedCommandCount();
