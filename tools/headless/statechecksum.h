// The save text of the running game, as the save file would hold it, written into memory,
// and a 64-bit hash of it: two machines or two runs whose hashes of a day differ reached
// different states. The hash is FNV-1a over the bytes, shown as 16 lower-case hex digits.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/string.h"

#include <cstdint>

class CGameState;

// The state's save-game members through the text writer (line feeds only, no CR).
CByteBuffer WriteSaveText(const CGameState& state);
std::uint64_t HashBytes(const std::uint8_t* pData, std::uint32_t iSize);
// HashBytes of WriteSaveText, as text.
CString ComputeStateChecksum(const CGameState& state);
