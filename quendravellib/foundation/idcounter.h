// This machine's run-time id numbering (GenerateId): the number of the last id handed out.
// Setting it leaves the registries as they are, so a new game in a running process numbers
// its objects from where the start-up left it, as a new process does.
#pragma once

#include <cstdint>

std::uint32_t GetIdCounter();
void SetIdCounter(std::uint32_t iCounter);
