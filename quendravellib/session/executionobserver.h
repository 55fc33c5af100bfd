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

// Which check of a command before its execution (CSession::PassesGuards) is under way; 0
// outside one. Two checks in a row of one pass over a session's commands have numbers in a
// row, and between them at most the first one's command executed.
std::uint64_t GetGuardCheck();
